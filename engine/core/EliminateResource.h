#pragma once

#include <map>

#include "engine/core/EliminateEnums.h"
#include "engine/level/EliminateLevelData.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

// Finds the engine's templates by name, and the text of a level.
class EliminateResource : public Component {
 public:
  using Progress = std::function<void(float progress, bool isComplete)>;
  // Answers an empty text for a path that it does not have.
  using LoadLevelABDataDelegate = std::function<std::string(const std::string& levelPath)>;

  struct ResourceInfo {
    std::string name, path;
    std::string pre;     // "yes": loaded in the background.
    std::string relate;  // Others to load with it, separated by "|".
    FIELDS(name, path, pre, relate)
  };
  struct ResourcesInfoCover {
    std::vector<ResourceInfo> resInfos;
    FIELDS(resInfos)
  };

  // Starts on the first two thirds of the background assets.
  EliminateResource* InitialManager(Progress OnResourceLoading);
  // Starts on the rest; false when there is none.
  bool LoadLastHalfResource(Progress OnResourceLoading);

  // Null for a background asset that has not arrived. `resPath` is tried for a name that the list does not have.
  const Node* GetResource(std::string_view resName, std::string_view resPath = "");
  // Where an asset that is no template is; empty when the list does not have it.
  std::string_view PathOf(std::string_view resName) const;

  void SetLoadLevelABData(LoadLevelABDataDelegate delegate) { loadLevelABData_ = std::move(delegate); }
  // The variant for that play count. Nothing when the text is missing or broken.
  std::optional<EliminateLevelData> LoadLevelData(int level, int times, PlayerType playerType,
                                                  int& subLevelIndex) const;

 private:
  Routine LoadInBackground(std::vector<ResourceInfo> infos, Progress OnResourceLoading);
  const Node* LoadLazy(const ResourceInfo& info);
  std::string FindLevelText(int level, PlayerType playerType) const;

  std::map<std::string, const Node*, std::less<>> loadedAssets_;
  std::map<std::string, ResourceInfo, std::less<>> lazyInfos_;
  std::vector<ResourceInfo> lastHalfResourceInfos_;
  LoadLevelABDataDelegate loadLevelABData_;
};

}  // namespace EliminateModule
