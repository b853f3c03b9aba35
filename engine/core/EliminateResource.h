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

  void SetLoadLevelABData(LoadLevelABDataDelegate delegate) { LoadLevelABData = std::move(delegate); }
  // Why a level text cannot be played in every one of its variants, or empty when it can.
  static std::string ProblemOf(std::string_view text);
  // The variant for that play count. Nothing when the text is missing or broken, which is logged.
  std::optional<EliminateLevelData> LoadLevelData(int level, int times, PlayerType playerType,
                                                  int& subLevelIndex) const;

 private:
  // An asset of a batch, and its load, which holds the asset once it has finished.
  struct LoadInfo {
    std::string name;
    std::shared_ptr<std::optional<const Node*>> request;
  };
  Routine LoadInBackground(std::vector<ResourceInfo> infos, Progress OnResourceLoading);
  const Node* LoadLazy(const std::string& name, const std::string& path);
  struct LevelText {
    std::string path, text;
  };
  // A download first, then the text that the game ships with.
  std::optional<LevelText> FindLevelText(int level, PlayerType playerType) const;
  // Throws when the text is not a level.
  static std::optional<EliminateLevelCoverData> ReadLevelText(std::string_view text);

  std::map<std::string, const Node*, std::less<>> loadedAssets;  // Never forgets, not even what was missing.
  float loadedProgress = 0;                                      // Of the batch under way.
  bool isLoadedDone = false;
  std::vector<ResourceInfo> lastHalfResourceInfos;
  // The assets loaded when first asked for, and what comes with each.
  std::map<std::string, std::string, std::less<>> levelLoadResourcePaths;
  std::map<std::string, std::vector<std::string>, std::less<>> relateMap;
  LoadLevelABDataDelegate LoadLevelABData;
};

}  // namespace EliminateModule
