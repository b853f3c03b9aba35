#include "engine/core/EliminateResource.h"

#include "engine/core/EliminateConstant.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace EliminateModule {

EliminateResource* EliminateResource::InitialManager(Progress OnResourceLoading) {
  std::vector<ResourceInfo> background;
  const std::string list = fmt::format("eliminate/{}", EliminateConstant::PreloadList);
  for (const ResourceInfo& info : Assets::LoadRecord<ResourcesInfoCover>(list).resInfos) {
    if (info.pre == "yes") {
      background.push_back(info);
      continue;
    }
    // A later entry of the same name takes over the path, and the companions only when it names some.
    ResourceInfo& lazy = lazyInfos_[info.name];
    lazy.name = info.name;
    lazy.path = info.path;
    if (info.relate.size() > 2) lazy.relate = info.relate;
  }
  const auto secondHalf = background.begin() + std::ptrdiff_t(background.size() / 3 * 2);
  lastHalfResourceInfos_.assign(secondHalf, background.end());
  StartRoutine(LoadInBackground({background.begin(), secondHalf}, std::move(OnResourceLoading)));
  return this;
}

bool EliminateResource::LoadLastHalfResource(Progress OnResourceLoading) {
  if (lastHalfResourceInfos_.empty()) return false;
  StartRoutine(LoadInBackground(std::exchange(lastHalfResourceInfos_, {}), std::move(OnResourceLoading)));
  return true;
}

Routine EliminateResource::LoadInBackground(std::vector<ResourceInfo> infos, Progress OnResourceLoading) {
  const auto loaded = std::make_shared<std::vector<const Node*>>();
  for (const ResourceInfo& info : infos) {
    // Counted before it is read, so that a broken template cannot hold the batch up.
    Assets::LoadLater({this, [loaded, path = info.path] {
                         loaded->push_back(nullptr);
                         loaded->back() = Assets::FindTemplate(path);
                       }});
  }
  for (bool isDone = false; !isDone;) {
    isDone = loaded->size() == infos.size();
    if (OnResourceLoading) OnResourceLoading(isDone ? 1 : float(loaded->size()) / float(infos.size()), false);
    co_await NextFrame();
  }
  for (size_t i = 0; i < infos.size(); ++i) loadedAssets_[infos[i].name] = loaded->at(i);
  if (OnResourceLoading) OnResourceLoading(1, true);
}

const Node* EliminateResource::GetResource(std::string_view resName, std::string_view resPath) {
  if (const auto cached = loadedAssets_.find(resName); cached != loadedAssets_.end()) return cached->second;
  const auto lazy = lazyInfos_.find(resName);
  if (lazy == lazyInfos_.end()) return resPath.size() < 2 ? nullptr : Assets::FindTemplate(resPath);

  const Node* asset = LoadLazy(lazy->second);
  std::string_view companions = lazy->second.relate;
  if (companions.size() <= 2) return asset;
  while (!companions.empty()) {
    const auto companion = lazyInfos_.find(TakeUntil(companions, '|'));
    if (companion != lazyInfos_.end() && !loadedAssets_.contains(companion->first)) LoadLazy(companion->second);
  }
  return asset;
}

const Node* EliminateResource::LoadLazy(const ResourceInfo& info) {
  return loadedAssets_[info.name] = Assets::FindTemplate(info.path);
}

std::string_view EliminateResource::PathOf(std::string_view resName) const {
  const auto lazy = lazyInfos_.find(resName);
  return lazy == lazyInfos_.end() ? std::string_view() : lazy->second.path;
}

std::string EliminateResource::FindLevelText(int level, PlayerType playerType) const {
  std::vector<std::string> folders = {"main"};
  if (playerType >= PlayerType::A && playerType <= PlayerType::G) {
    folders.emplace(folders.begin(), 1, char('a' + int(playerType) - int(PlayerType::A)));
  }
  for (const std::string& folder : folders) {
    std::string downloaded = loadLevelABData_ ? loadLevelABData_(fmt::format("Level/{}/{}.txt", folder, level)) : "";
    if (!downloaded.empty()) return downloaded;
  }
  for (const std::string& folder : folders) {
    if (auto builtIn = Assets::FindText(fmt::format("eliminate/level/{}/{}.txt", folder, level))) return *builtIn;
  }
  return {};
}

std::optional<EliminateLevelData> EliminateResource::LoadLevelData(int level, int times, PlayerType playerType,
                                                                   int& subLevelIndex) const {
  try {
    const auto cover = EliminateLevelCoverData::ToCoverData(FindLevelText(level, playerType));
    if (!cover) return std::nullopt;
    const int index = cover->SubLevelIndexFor(times);
    ValidateLevel(cover->subLevels.at(size_t(index)));
    subLevelIndex = index;
    return cover->subLevels[size_t(index)];
  } catch (const std::exception& error) {
    Log::Warning("Level {} cannot be read: {}", level, error.what());
    return std::nullopt;
  }
}

}  // namespace EliminateModule
