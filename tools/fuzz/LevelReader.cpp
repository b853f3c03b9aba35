#include <fmt/format.h>

#include "engine/level/EliminateLevelData.h"
#include "platform/assets/Assets.h"
#include "tools/fuzz/Readers.h"

namespace Fuzz {
namespace {

using namespace EliminateModule;

// The level texts that the build compiles from the shipped maps.
std::vector<std::string> BuiltInLevels() {
  std::vector<std::string> texts;
  while (auto text = BuiltInLevel(int(texts.size()) + 1)) texts.push_back(std::move(*text));
  if (texts.empty()) throw std::runtime_error("The built-in levels are missing: build the levels target");
  return texts;
}

// As the engine loads a level: each variant is read, then checked against what building and playing it will index.
// Throws LevelFormatError for a text that the engine refuses.
std::optional<EliminateLevelCoverData> Load(std::string_view text) {
  auto cover = EliminateLevelCoverData::ToCoverData(text);
  if (cover) {
    for (const EliminateLevelData& level : cover->subLevels) ValidateLevel(level);
  }
  return cover;
}

Verdict Read(const Mutator::Input& input) {
  try {
    return Load(input.bytes) ? Verdict::Read : Verdict::Refused;
  } catch (const LevelFormatError&) {
    return Verdict::Refused;
  }
}

}  // namespace

std::optional<std::string> BuiltInLevel(int number) {
  return Assets::FindText(fmt::format("eliminate/level/main/{}.txt", number));
}

Reader LevelReader() {
  std::vector<std::string> openers;
  for (const char separator : kSplitSymbol) openers.emplace_back(1, separator);
  return {BuiltInLevels(), openers, Read};
}

}  // namespace Fuzz
