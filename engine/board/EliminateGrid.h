#pragma once

#include <set>

#include "engine/board/GridTable.h"
#include "engine/level/EliminateGridData.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

class EliminateClapBoard;
class EliminateExit;
class EliminateGridBackground;
class EliminateItem;
class EliminateManager;
class EliminatePage;
class EliminatePortal;
class EliminateSpawn;
struct EliminateItemTraits;

// The pieces of one cell that are carried over to a spawner of the next page.
struct OneGridItems {
  Ref<EliminateItem> middleLayerItem, upLayerItem;
};

// One cell of a page: a slot for each layer, its gravity and fall links, and what is attached to its sides.
class EliminateGrid : public Component {
 public:
  using Slots = std::array<EliminateItem*, kLayerCount>;
  using Items = std::vector<EliminateItem*>;
  // Which neighbours the fences cut off: [1][1] is the cell itself and [2][0] the neighbour above and to the left.
  using StopMap = std::array<std::array<bool, 3>, 3>;
  using FenceCallback = std::function<void(Node* fence)>;

  struct NextGrid {
    EliminateGrid* grid;
    bool isStraight;  // In the same row or column.
  };
  struct PortalInfo {
    Vec3 portalPosition;   // Where a piece disappears,
    Vec3 freightPosition;  // and where it comes out again.
    EliminateGrid* outterGrid;
  };

  // Set-up. The page takes every cell through one step before it begins the next.

  void PreInitialize(EliminatePage* page, const EliminateGridData& gridData);
  void InitialGrid(const EliminateGridData& gridData, const GridTable& grids);
  void InitialPortal(const EliminatePortalData& portalData, const GridTable& grids);
  void InitialClapBoards(std::span<const EliminateClapBoardData> clapBoardDatas, const GridTable& grids);
  void SetGridBackground(EliminateGridBackground* tile);

  GridPosition Place() const { return {hIndex, wIndex}; }
  Vec3 Position() const { return GetNode()->Position(); }
  int GridLayer() const { return gridLayer; }
  float Speed() const { return speed; }
  EliminatePage* GetParentPage() const;

  // Slots. `shouldFrush` brings the fall state up to date.

  EliminateItem* GetItemInLayer(EliminateLayer layer) const { return items.at(size_t(layer)); }
  EliminateItem* GetMatchItem() const { return items[size_t(EliminateLayer::Middle)]; }
  const Slots& GetAllItems() const { return items; }
  const Slots& GetGridFallItems() const { return items; }
  EliminateItem* GetTopCoverItem() const;
  Node* GetLayerRoot(EliminateLayer layer);
  void ReplaceItem(EliminateItem* item, bool shouldReset, bool shouldResetTrans, bool shouldFrush);
  bool RemoveItem(EliminateItem* item, bool shouldFrush);
  EliminateItem* FallTo(EliminateItem* fallItem);
  EliminateItem* LeaveFrom(EliminateItem* fallItem, float leaveSpeed);
  // The piece's own layer decides its slot.
  void Born(EliminateItem* bornItem, bool isPropBorn, bool shouldLock);
  void InitialItem(EliminateItem* item);

  // Gates.

  bool CanSwitch() const;
  bool CanDoubleTap() const;
  bool CanMatch() const;
  bool CanBorn() const { return !GetTopCoverItem(); }
  bool EnableGenerateItem() const;
  // The piece that this cell's marker dyes, or null. Whoever brings a piece to rest hands it to the manager.
  EliminateItem* DyeItem() const;
  bool EnableDye() const { return varyType != EliminateItemType::None; }
  void SetEnableSwitch(bool enable) { enableSwitch = enable; }
  void SetEnableDoubleTap(bool enable) { enableDoubleTap = enable; }

  // Fall state and links.

  void OnItemChanged();
  bool IsFallFreezed() const { return isFallFreezed; }
  bool CanFallFrom() const { return canFallFrom; }
  bool CanFallTo(EliminateLayer layer) const { return !IsFallLocked() && CanFallToWithNoFallLock(layer); }
  bool CanFallToWithNoFallLock(EliminateLayer layer) const { return canFallTo.at(size_t(layer)); }
  // Under the present gravity, without those that fences cut off. Valid until a fence is added or removed.
  std::span<const NextGrid> GetNextGrids() const;
  EliminateDirection GetCurrentDirection() const { return direction; }
  void ChangeDirection(EliminateDirection gravity) { direction = gravity; }
  void FrushEnabledNextGrids();

  // Side attachments. Where no side is given, it is the side of the present gravity.

  // Empty when nothing was spawned.
  Items Spawn(EliminateGrid* spawnedToGrid);
  EliminateSpawn* GetSpawner() const { return spawners.at(size_t(direction)); }
  bool ExistSpawner() const { return GetSpawner(); }
  bool ExistSpawner(EliminateDirection side) const { return spawners.at(size_t(side)); }
  void AddPrePageItems(std::vector<OneGridItems> prePageItems, EliminateDirection side);
  // Where the piece leaves the board, when an exit accepts it.
  std::optional<Vec3> Exit(EliminateItem* exitItem) const;
  std::optional<PortalInfo> ExistPortal() const;
  void RemovePortal() { isPortalRemoved = true; }
  void SetEnableInDisableOut(bool holds) { enableInDisableOut = holds; }
  bool EnableInDisableOut() const { return enableInDisableOut; }
  void SetConveryBelt(bool exists) { existConveyBelt = exists; }
  bool ExistConveyBelt() const { return existConveyBelt; }

  // Locks.

  // Above 0, raises the fall lock to that many seconds; an endless lock gives way to any. Otherwise counts the lock
  // down by one frame, and answers whether it ran out in this one.
  bool FallLockCountDown(float newCountDown);
  void ForceSetFallLockCountDown(float seconds) { fallLockCountDown = seconds; }
  float GetFallLockCountDown() const { return fallLockCountDown; }
  bool IsFallLocked() const { return fallLockCountDown > 0; }
  void MissleLock(bool shouldLock, bool record);
  bool IsMissleLock() const { return missleLock; }
  int MissleLockCount() const { return missleLockCount; }
  // Tests the pieces and remembers the answer, which `IsGridBusy` uses without testing them again.
  bool IsGridBusyWithNoMissleInfo();
  bool IsGridBusy() const { return isGridBusyWithNoMissleInfo || missleLock || IsFallLocked(); }

  // The identities that the dynamic difficulty has planned for this cell.

  void SetDynamicStrategyItemIDs(std::vector<int> itemIDList, std::vector<int> syntheticPropIDList);
  bool IsDynamicStrategyItemIDMatch(int itemID) const;
  void RemoveDynamicStrategyItemID(int itemID);
  void ResetSpawnerDynamicStrategyItems();
  int GetDynamicStrategySyntheticPropID();

  // Touch and display.

  void Clicked();
  void SwitchFail(Vec3 endPosition, EliminateGrid* neighborGrid);
  void Wave(Vec3 influenceCenter, float influenceFactor, float delay);
  void ShowGridEffect();
  void StopRoutines();

  // The pieces that a hit reaches, topmost first.

  Items TryNormalDestroy(EliminateItemType destroyItemType) const;
  Items TryPropDestroy(EliminateItemType destroyItemType) const;
  Items TryEliminateInfluenceDestroy(EliminateItemType itemType) const;
  Items TryPropInfluenceDestroy(EliminateItemType itemType) const;
  EliminateItem* TryExchangeShine(EliminateItemType itemType) const;
  bool ExistLineStopper() const;

  // What spreads.

  bool ExistGrass() const;
  bool FreezeGrassSpread() const;
  bool CanSpreadGrass() const;
  bool SpreadGrass();
  bool ExistVirus() const;
  bool ExistNotDestroyedVirus() const;
  bool CanVirusSpread() const;
  bool ExistPlasticine() const;
  bool ExistNotDestroyedPlasticine() const;
  bool CanPlasticineSpread() const;

  // Fences. One fence stands in the slots of both cells that it parts.

  void AddClapBoard(EliminateClapBoard* clapBoard, EliminateDirection side);
  // False for `None`.
  bool ExistClapBoard(EliminateDirection side) const { return size_t(side) < kSideCount && clapBoards[size_t(side)]; }
  const StopMap& ClapBoardStopped();
  void FrushNeighborClapboardInfluence();
  // These two break the fences: all of them, or those on the listed sides.
  void RemoveClapBoard(const FenceCallback& onOneClapboardDestroyed);
  void RemoveClapBoard(std::span<const EliminateDirection> sides, const FenceCallback& onOneClapboardDestroyed);
  // Only forgets the fence on that side.
  void RemoveClapBoard(EliminateDirection side);
  // The sides whose fence the blast breaks.
  std::vector<EliminateDirection> CoveredClapBoard(const PaddedMap<bool>& outOfRangeMap) const;

  // The events of a move, passed to each piece from the bottom slot up.

  void OnOneInteractionDoneBeforeReaction();
  void OnOneInteractionDoneAfterReaction();
  void OnOneInteractionDone(std::set<EliminateItemType>& destroyTypes);
  void OnOneInteractionReactionDone();

  int wIndex = 0, hIndex = 0;
  int weight = 0;
  int gridLayer = 0;
  // A piece always leaves its slot before it is pooled, so these are plain pointers: they are read in every scan.
  Slots items{};
  EliminateDirection direction = EliminateDirection::Down;
  EliminateItemType varyType = EliminateItemType::None;
  Ref<EliminateManager> manager;
  Ref<EliminatePage> parentPage;
  Ref<EliminateGridBackground> background;

  // By side.
  std::array<EliminateSpawn*, kSideCount> spawners{};
  std::array<EliminateExit*, kSideCount> exits{};
  std::array<EliminateClapBoard*, kSideCount> clapBoards{};
  StopMap clapBoardStopedGrids{};
  EliminatePortal* portal = nullptr;
  bool isPortalRemoved = false;

  bool enableDoubleTap = true, enableSwitch = true;
  bool enableInDisableOut = false;  // Under a phonograph's line: pieces may enter, but neither leave nor be hit.
  bool existConveyBelt = false;
  bool grassSpreaded = false;

  bool missleLock = false;  // Something is flying to this cell.
  int missleLockCount = 0;
  float fallLockCountDown = -1;
  float speed = 0;  // At which the last falling piece left.

  // Kept up to date by `OnItemChanged`.
  bool isFallFreezed = false, canFallFrom = false;
  std::array<bool, kLayerCount> canFallTo{};
  bool isGridBusyWithNoMissleInfo = false;

  std::vector<int> dynamicStrategyItemIDList, dynamicStrategySyntheticPropIDList;

 private:
  bool AnyItemHas(bool EliminateItemTraits::*flag, EliminateLayer lowest = EliminateLayer::Bottom) const;
  EliminateItem* TopItem(EliminateLayer lowest) const;
  void ForEachItem(void (EliminateItem::*notify)());
  void Seat(EliminateItem& item);
  void InitialNextGrids(const EliminateGridData& gridData, const GridTable& grids);
  void InitialItems(std::span<const EliminateItemData> itemDatas, const GridTable& grids);
  void InitialConveyerBelt(EliminateItem& belt, const EliminateItemData& record);
  void PlaceRecordedItem(EliminateItem& item, const EliminateItemData& record, const GridTable& grids);
  void ApplyRecordedKind(EliminateItem& item, const EliminateItemData& record, const GridTable& grids);
  void InitialSpawners(std::span<const EliminateSpwanData> spawnDatas);
  void InitialExits(std::span<const EliminateExitData> exitDatas);
  void OnFencesChanged();
  bool IsCornerCutOff(EliminateDirection vertical, EliminateDirection horizontal) const;
  Routine GrowGrass();

  std::array<Node*, kLayerCount> gridRoots{};
  // By gravity direction: the next cells that the level gives, and those of them that no fence cuts off.
  std::array<std::vector<EliminateGrid*>, kSideCount> directionGrids;
  std::array<std::vector<NextGrid>, kSideCount> enabledDirGrids;
};

}  // namespace EliminateModule
