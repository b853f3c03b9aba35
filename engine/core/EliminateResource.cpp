/*
 * Supplies templates by name and level data by number. The preload list is split: entries marked
 * "yes" are loaded in two background batches, the others keep only their path until GetResource
 * first needs them. Both ways fill one table of loaded templates, which GetResource asks first, so
 * InitialManager has to read the list before names can be resolved. Level texts are searched
 * folder by folder, then parsed and validated, and a bad one ends in a warning or a message, not
 * in an exception for the caller.
 */
#include "engine/core/EliminateResource.h"

#include "engine/core/EliminateConstant.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace EliminateModule {
namespace {

// Where the game keeps the texts that it ships with.
constexpr char kBuiltInLevels[] = "eliminate/level";

}  // namespace

EliminateResource* EliminateResource::InitialManager(Progress OnResourceLoading) {
  std::vector<ResourceInfo> background;
  const std::string list = fmt::format("eliminate/{}", EliminateConstant::PreloadList);
  for (const ResourceInfo& info : Assets::LoadRecord<ResourcesInfoCover>(list).resInfos) {
    if (info.pre == "yes") {
      background.push_back(info);
      continue;
    }
    // A later entry of the same name takes over the path, and the companions only when it names some.
    levelLoadResourcePaths[info.name] = info.path;
    // Text of two characters or fewer counts as naming no companions.
    if (info.relate.size() <= 2) continue;
    std::vector<std::string>& companions = relateMap[info.name] = {};
    for (std::string_view rest = info.relate; !rest.empty();) companions.emplace_back(TakeUntil(rest, '|'));
  }
  // The division comes first and rounds down: of 10 entries 6 load now and 4 later, of 2 entries
  // none now and both later.
  const auto secondHalf = background.begin() + std::ptrdiff_t(background.size() / 3 * 2);
  lastHalfResourceInfos.assign(secondHalf, background.end());
  StartRoutine(LoadInBackground({background.begin(), secondHalf}, std::move(OnResourceLoading)));
  return this;
}

// Taking the list out empties it, so a second call answers false. The callback is then not used.
bool EliminateResource::LoadLastHalfResource(Progress OnResourceLoading) {
  if (lastHalfResourceInfos.empty()) return false;
  StartRoutine(LoadInBackground(std::exchange(lastHalfResourceInfos, {}), std::move(OnResourceLoading)));
  return true;
}

Routine EliminateResource::LoadInBackground(std::vector<ResourceInfo> infos, Progress OnResourceLoading) {
  std::vector<LoadInfo> loads;
  for (const ResourceInfo& info : infos) {
    // The outer optional tells whether the load has finished, the pointer inside what it found,
    // null included. The task and the routine share it, so either may end first.
    auto request = std::make_shared<std::optional<const Node*>>();
    // Finished before it is read, so that a broken template cannot hold the batch up.
    Assets::LoadLater({this, [request, path = info.path] {
                         *request = nullptr;
                         *request = Assets::FindTemplate(path);
                       }});
    loads.push_back({info.name, std::move(request)});
  }
  loadedProgress = 0;
  isLoadedDone = false;
  for (bool isDone = false; !isDone;) {
    const auto finished = std::count_if(loads.begin(), loads.end(), [](const LoadInfo& load) { return *load.request; });
    isDone = size_t(finished) == loads.size();
    // A batch of nothing is complete at once.
    loadedProgress = isDone ? 1 : float(finished) / float(loads.size());
    // A full batch is reported as 1 but not yet done; the done report follows a frame later, once
    // the table is filled.
    if (OnResourceLoading) OnResourceLoading(loadedProgress, false);
    co_await NextFrame();
  }
  // A template that was not found is stored as null, and GetResource then answers null for that
  // name without trying a path.
  for (const LoadInfo& load : loads) loadedAssets[load.name] = **load.request;
  if (OnResourceLoading) OnResourceLoading(1, true);
  isLoadedDone = true;
  co_await NextFrame();
}

// Looks among the loaded templates, then in the list, and uses the caller's path only for a name
// that neither knows. What that path yields is not stored here.
const Node* EliminateResource::GetResource(std::string_view resName, std::string_view resPath) {
  if (const auto cached = loadedAssets.find(resName); cached != loadedAssets.end()) return cached->second;
  const auto lazy = levelLoadResourcePaths.find(resName);
  if (lazy == levelLoadResourcePaths.end()) return resPath.size() < 2 ? nullptr : Assets::FindTemplate(resPath);

  const Node* asset = LoadLazy(lazy->first, lazy->second);
  const auto companions = relateMap.find(resName);
  if (companions == relateMap.end()) return asset;
  for (const std::string& name : companions->second) {
    const auto companion = levelLoadResourcePaths.find(name);
    // Companions are loaded directly and not through GetResource, so their own companions are not
    // followed and two that name each other cause no endless loop.
    if (companion != levelLoadResourcePaths.end() && !loadedAssets.contains(name)) LoadLazy(name, companion->second);
  }
  return asset;
}

const Node* EliminateResource::LoadLazy(const std::string& name, const std::string& path) {
  return loadedAssets[name] = Assets::FindTemplate(path);
}

// The view points into the table, so it holds only while that entry is unchanged. An unlisted name
// gives an empty one.
std::string_view EliminateResource::PathOf(std::string_view resName) const {
  const auto lazy = levelLoadResourcePaths.find(resName);
  return lazy == levelLoadResourcePaths.end() ? std::string_view() : std::string_view(lazy->second);
}

// Any downloaded text wins over any built-in one, and within each the player's own folder comes
// before "main". For type C the order is downloaded c, downloaded main, built-in c, built-in main.
std::optional<EliminateResource::LevelText> EliminateResource::FindLevelText(int level, PlayerType playerType) const {
  std::vector<std::string> folders = {"main"};
  if (playerType >= PlayerType::A && playerType <= PlayerType::G) {
    folders.emplace(folders.begin(), 1, char('a' + int(playerType) - int(PlayerType::A)));
  }
  for (const std::string& folder : folders) {
    std::string path = fmt::format("Level/{}/{}.txt", folder, level);
    // An empty answer means that nothing was downloaded.
    if (std::string text = LoadLevelABData ? LoadLevelABData(path) : ""; !text.empty()) {
      return LevelText{std::move(path), std::move(text)};
    }
  }
  for (const std::string& folder : folders) {
    std::string path = fmt::format("{}/{}/{}.txt", kBuiltInLevels, folder, level);
    if (auto builtIn = Assets::FindText(path)) return LevelText{std::move(path), std::move(*builtIn)};
  }
  return std::nullopt;
}

// Throws instead of answering nothing, so the result always holds a value.
std::optional<EliminateLevelCoverData> EliminateResource::ReadLevelText(std::string_view text) {
  auto cover = EliminateLevelCoverData::ToCoverData(text);
  if (!cover) throw std::runtime_error(text.empty() ? "it is empty" : "it is too short");
  return cover;
}

// An empty answer means no problem. Every sublevel is checked here, while LoadLevelData checks
// only the one it picks.
std::string EliminateResource::ProblemOf(std::string_view text) {
  try {
    const auto cover = ReadLevelText(text);
    for (const EliminateLevelData& subLevel : cover->subLevels) ValidateLevel(subLevel);
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

std::optional<EliminateLevelData> EliminateResource::LoadLevelData(int level, int times, PlayerType playerType,
                                                                   int& subLevelIndex) const {
  const std::optional<LevelText> text = FindLevelText(level, playerType);
  if (!text) {
    Log::Warning("Level {} cannot be read: it has no text", level);
    return std::nullopt;
  }
  try {
    const auto cover = ReadLevelText(text->text);
    const int index = cover->SubLevelIndexFor(times);
    // An index out of range, a negative one included, throws here and ends in the warning below.
    ValidateLevel(cover->subLevels.at(size_t(index)));
    // Written only after validation, so a failed load leaves the caller's index alone.
    subLevelIndex = index;
    return cover->subLevels[size_t(index)];
  } catch (const std::exception& error) {
    Log::Warning("Level {} cannot be read: {}: {}", level, text->path, error.what());
    return std::nullopt;
  }
}

}  // namespace EliminateModule
