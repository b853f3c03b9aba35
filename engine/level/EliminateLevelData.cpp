/*
 * Reads and writes a whole level text: a cover record that holds the level's variants, a list of
 * play counts and a list of the variants they select. Reading goes from the cover to each variant
 * and on to its pages, targets and generate rules; `SubLevelIndexFor` then picks a variant by play
 * count. Settings from field 5 of a variant onwards may be missing and get defaults. Writing can
 * change the level it is given, because defaults are filled in and unused weights cleared first.
 */
#include "engine/level/EliminateLevelData.h"

#include <algorithm>

#include "engine/level/RecordText.h"
#include "platform/base/Log.h"

namespace EliminateModule {
namespace {

// Symbol indexes of the two outer records. The writers and readers share them, and a text can be
// read only with the index it was written with.
constexpr int kCoverSymbol = 0;
constexpr int kLevelSymbol = 2;
constexpr size_t kMaxSubLevels = 20;
constexpr size_t kMinTextLength = 10;
constexpr size_t kDyeColorCount = 6;
constexpr int kDefaultMissleTargetWeight = 100;

std::vector<int> ReadDyeRates(const RecordReader& record, size_t field) {
  // Without rates, all six colours are equally likely.
  if (record.Optional(field).empty()) return std::vector<int>(kDyeColorCount, 1);
  std::vector<int> rates = record.Numbers(field);
  if (rates.size() > kDyeColorCount) throw LevelFormatError("too many dye rates");
  // Colours without a rate get 0, so the rates 3 and 2 become 3, 2, 0, 0, 0, 0.
  rates.resize(kDyeColorCount);
  return rates;
}

// A list of kinds counts only when the list of weights after it is there.
void ReadWeightedKinds(const RecordReader& record, size_t field, std::vector<EliminateItemType>& kinds,
                       std::vector<int>& weights) {
  if (record.Optional(field + 1).empty()) return;
  kinds = record.Numbers<EliminateItemType>(field, 0);
  weights = record.Numbers(field + 1);
}

// Play counts and variant positions take every character as a letter, so a line break that ends a saved file adds
// only an entry that no play count reaches. A position that names no variant is refused when it is chosen.
std::vector<int> ReadPlayLetters(std::string_view text) {
  std::vector<int> numbers;
  for (char letter : text) numbers.push_back(WordToNumber(letter));
  return numbers;
}

}  // namespace

std::string EliminateLevelData::ToLevelString(EliminateLevelData& level) {
  // Not the same as leaving the field out: `ReadDyeRates` gives a missing field six ones, while
  // this default sets the sixth colour to 0.
  if (level.dyeRates.empty()) level.dyeRates = {1, 1, 1, 1, 1, 0};
  // `ReadWeightedKinds` decides by the weights, so leftover weights would make it read a list of
  // kinds that is empty.
  if (level.missleHitTypes.empty()) level.missleHitWeights.clear();
  if (level.magicBottleTargetTypes.empty()) level.magicBottleTargetWeights.clear();

  // Writes fields 0 to 12. `ToLevelData` reads them by number, so their order is part of the
  // format.
  RecordWriter record(kLevelSymbol);
  record.Records(level.pages, EliminatePageData::ToPageString);
  record.Records(level.targets, EliminateTargetData::ToTargetString);
  record.Number(level.countDown).Numbers(level.scores);
  record.Records(level.generateDatas, EliminateGenerateData::ToGenerateString);
  record.Flag(level.preView).Numbers(level.dyeRates);
  record.Numbers(level.missleHitTypes).Numbers(level.missleHitWeights).Flag(level.useDyeRate);
  record.Numbers(level.magicBottleTargetTypes).Numbers(level.magicBottleTargetWeights);
  return record.Numbers(level.missleHitTargetWeights).Text();
}

EliminateLevelData EliminateLevelData::ToLevelData(std::string_view text) {
  const RecordReader record(text, kLevelSymbol);
  EliminateLevelData level;
  level.pages = record.Records(0, EliminatePageData::ToPageData, 0);
  level.targets = record.Records(1, EliminateTargetData::ToTargetData);
  level.countDown = record.Number(2);
  level.scores = record.Numbers(3, 0);
  level.generateDatas = record.Records(4, EliminateGenerateData::ToGenerateData);
  // A missing flag means true, but a flag that is present must be "1" to count as true.
  level.preView = record.Optional(5).empty() || record[5] == "1";
  level.dyeRates = ReadDyeRates(record, 6);
  ReadWeightedKinds(record, 7, level.missleHitTypes, level.missleHitWeights);
  level.useDyeRate = record.Optional(9) == "1";
  ReadWeightedKinds(record, 10, level.magicBottleTargetTypes, level.magicBottleTargetWeights);
  // Each hit kind needs a target weight, so a text without them gets 100 for each: three kinds
  // give 100, 100, 100. Without hit kinds the list is empty, whatever field 12 says.
  if (level.missleHitTypes.empty() || record.Optional(12).empty()) {
    level.missleHitTargetWeights.assign(level.missleHitTypes.size(), kDefaultMissleTargetWeight);
  } else {
    level.missleHitTargetWeights = record.Numbers(12);
  }
  return level;
}

int EliminateLevelCoverData::SubLevelIndexFor(int playCount) const {
  // With `times` 2, 5 and `index` 1, 0, play 2 gets variant 1, play 5 gets variant 0, and play 3
  // falls back to 0. If a count is listed twice, its first entry decides.
  const size_t position = std::find(times.begin(), times.end(), playCount) - times.begin();
  if (position == times.size()) return 0;
  // The position is tested against the length of `index` before it is used, since the two lists
  // can differ in length. The fallback above skips these checks and returns 0 even when there are
  // no variants.
  if (position >= index.size() || index[position] < 0 || index[position] >= std::ssize(subLevels)) {
    throw LevelFormatError("a play count selects no variant of the level");
  }
  return index[position];
}

std::string EliminateLevelCoverData::ToCoverString(EliminateLevelCoverData& cover) {
  // Exactly 20 variants are still written. Above that nothing is, so a caller must not take the
  // empty result for a level text.
  if (cover.subLevels.size() > kMaxSubLevels) {
    Log::Warning("<color=red>副关卡数量太多了，超过20个，不予保存！</color>");
    return "";
  }
  std::vector<std::string> levels;
  // Each variant is changed in place by its writer, which is why `cover` is not const.
  for (EliminateLevelData& level : cover.subLevels) levels.push_back(EliminateLevelData::ToLevelString(level));
  return RecordWriter(kCoverSymbol).Entries(levels).Letters(cover.times).Letters(cover.index).Text();
}

std::optional<EliminateLevelCoverData> EliminateLevelCoverData::ToCoverData(std::string_view text) {
  if (text.size() < kMinTextLength) return std::nullopt;
  const RecordReader record(text, kCoverSymbol);
  EliminateLevelCoverData cover{.times = ReadPlayLetters(record[1]), .index = ReadPlayLetters(record[2])};
  // Reads all variants, not just the one to be played, so a format error in one of them refuses
  // the whole level.
  for (std::string_view level : record.Entries(0, 0)) cover.subLevels.push_back(EliminateLevelData::ToLevelData(level));
  return cover;
}

}  // namespace EliminateModule
