#include "shell/level/update/EliminateLevelLoader.h"

#include "engine/core/Eliminate.h"
#include "platform/base/Log.h"
#include "platform/io/Files.h"
#include "platform/scene/World.h"

namespace EliminateLevelLoader {
namespace {

struct State {
  std::filesystem::path levelsFolder = World::Current().Settings().dataFolder;
};

}  // namespace

void Initialize(const std::filesystem::path& levelsFolder) { PerWorld<State>().levelsFolder = levelsFolder; }

const std::filesystem::path& LevelsFolder() { return PerWorld<State>().levelsFolder; }

std::string Load(const std::string& path) {
  const std::string fullPath = LevelsFolder().string() + "/" + path;
  if (std::error_code ignored; !std::filesystem::exists(fullPath, ignored)) return "";
  const std::optional<std::string> text = ReadFile(fullPath);
  if (!text) {
    Log::Error("加载云更关卡失败{}", fullPath);
    return "";
  }
  // A download that cannot be played must not hide the level that the game ships with, which an empty answer brings.
  if (const std::string problem = Eliminate::ProblemOfLevelText(*text); !problem.empty()) {
    Log::Error("加载云更关卡失败{}: {}", fullPath, problem);
    return "";
  }
  Log::Info("加载云更关卡成功{}", fullPath);
  return *text;
}

}  // namespace EliminateLevelLoader
