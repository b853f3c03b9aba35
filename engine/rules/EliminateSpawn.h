#pragma once

#include "engine/board/EliminateGrid.h"
#include "platform/render/Renderer.h"

namespace EliminateModule {

// Chooses the pieces that enter the board through one side of a cell.
class EliminateSpawn : public Component {
 public:
  using OneGridItems = EliminateModule::OneGridItems;

  Ref<Node> propShowRootGO;
  Ref<SpriteRenderer> onePropRenderer;
  std::array<Ref<SpriteRenderer>, 2> twoPropRenderers;
  FIELDS_OF(Component, propShowRootGO, onePropRenderer, twoPropRenderers)

  // Carried over from the page before, and given ahead of any drawn piece.
  std::vector<OneGridItems> prePageItems;

  void InitialSpawner(EliminateManager* manager, EliminateGrid* belongGrid, const EliminateSpwanData& spwanData,
                      EliminateDirection direction);
  // Nothing, a piece, or a piece and its cover: already in `spawnedToGrid`, but standing at the spawner.
  std::vector<EliminateItem*> Spawn(EliminateGrid* spawnedToGrid);
  void OnOneInteractionDone();
  // In columns for a spawner that feeds a column, otherwise in rows.
  int DistanceToInteractionLine() const;
  void SetDynamicStrategyGenerateItems(std::vector<int> itemIDs, std::vector<EliminateItemType> itemTypes);

 private:
  // The bias toward the last colour ends once a spawner has given more than this many pieces in one move.
  static constexpr int dynamicStrategySameInteractionRoundCountThreshold = 6;
  // The colours of bonus time.
  static constexpr std::array winnedItemTypes{EliminateItemType::Match1, EliminateItemType::Match2,
                                              EliminateItemType::Match3, EliminateItemType::Match4,
                                              EliminateItemType::Match5};

  // One layer's kinds with their weights and thresholds, side by side, and which of them the last choice froze.
  struct SpawnLists {
    std::vector<EliminateItemType>& types;
    std::vector<int>& rates;
    std::vector<int>& mustThresholds;
    std::vector<int>& sameTimeThresholds;
    std::vector<bool>& lessThanTargetCounts;
    std::vector<bool>& isFreezed;
  };

  void ShowIcons(std::span<const EliminateItemType> types);
  std::vector<EliminateItem*> GiveCarried(EliminateGrid* grid);
  std::optional<EliminateItemType> ChooseMiddleType();
  std::optional<EliminateItemType> Draw(const SpawnLists& lists, std::initializer_list<EliminateItemType> barred);
  SpawnLists MiddleLists();
  SpawnLists UpLists();
  EliminateItemType RepeatedColor() const;
  EliminateItemType WinnedSpwan() const;
  // Nothing when no cover comes.
  EliminateItem* UpLayerSpawnItem(EliminateGrid* spawnedToGrid);
  EliminateItem* Place(EliminateItemType type, EliminateGrid* grid);

  Ref<EliminateManager> manager_;
  Ref<EliminateGrid> belongGrid_;
  EliminateDirection direction_ = EliminateDirection::None;
  std::vector<EliminateItemType> certainTypes;
  size_t certainIndex = 0;
  std::vector<EliminateItemType> spawnTypes;
  std::vector<int> spawnRate, mustExistThresholds, sameTimeThresholds;
  std::vector<bool> lessThanTargetCounts, typesIsFreezed;
  std::vector<EliminateItemType> upSpawnTypes;
  std::vector<int> upSpawnRates, upMustThresholds, upSameTimeThresholds;
  std::vector<bool> upLessThanTargetCounts, upTypesIsFreezed;
  bool breakTripple_ = true;
  // The latest first. Whatever is not a colour counts as `None`.
  std::array<EliminateItemType, 2> lastSpawnerdTwo{};
  // These two begin afresh with every move.
  EliminateItemType lastSpawneredItemType = EliminateItemType::None;
  int dynamicStrategySameInteractionRoundSpawnCount = 0;
  std::vector<int> dynamicStrategyItemIDList;
  std::vector<EliminateItemType> dynamicStrategyItemTypeList;
};

}  // namespace EliminateModule
