/*
 * Keeps what one board cell holds, one item slot per layer, and answers what may be done with it:
 * switch, tap, match, dye, fall or generate. Items enter through ReplaceItem, Born or FallTo and
 * leave through RemoveItem or LeaveFrom. The fall flags are cached, and OnItemChanged works them
 * out again, so a change to the slots has to be followed by that call before anyone relies on
 * them. Neighbours, spawners, exits and portals decide where items come from and go to, and the
 * notifications at the end are passed on to the items.
 */
#include "engine/board/EliminateGrid.h"

#include <algorithm>

#include "engine/board/EliminateGridBackground.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/core/EliminateUtility.h"
#include "engine/rules/EliminateExit.h"
#include "engine/rules/EliminatePortal.h"
#include "engine/rules/EliminateSpawn.h"

namespace EliminateModule {

EliminatePage* EliminateGrid::GetParentPage() const { return parentPage; }

// Takes the flag as a member pointer, so one loop serves every freeze flag. Layers below `lowest`
// are left out: the Can methods start at Up1 to ask about covers alone.
bool EliminateGrid::AnyItemHas(bool EliminateItemTraits::*flag, EliminateLayer lowest) const {
  for (size_t slot = size_t(lowest); slot < items.size(); ++slot) {
    if (items[slot] && items[slot]->*flag) return true;
  }
  return false;
}

EliminateItem* EliminateGrid::TopItem(EliminateLayer lowest) const {
  // The counter is a signed int because it ends at -1 when `lowest` is slot 0; an unsigned one
  // would wrap round and never stop.
  for (int slot = kLayerCount - 1; slot >= int(lowest); --slot) {
    if (items[slot]) return items[slot];
  }
  return nullptr;
}

EliminateItem* EliminateGrid::GetTopCoverItem() const { return TopItem(EliminateLayer::Up1); }

Node* EliminateGrid::GetLayerRoot(EliminateLayer layer) {
  // A reference into the array, so the assignment below fills the cache and the page is asked only
  // while the slot is null.
  Node*& root = gridRoots.at(size_t(layer));
  if (!root) root = parentPage->GetGridRootInLayer(layer, hIndex, wIndex);
  return root;
}

// Overwrites the slot without telling an item that was there. Keeping the world position stops a
// falling item from jumping when its parent changes.
void EliminateGrid::Seat(EliminateItem& item) {
  items.at(size_t(item.layer)) = &item;
  item.GetNode()->SetParent(GetLayerRoot(item.layer), Keep::World);
}

// Puts an item into the slot of its own layer; null is ignored. Without shouldFrush the fall flags
// stay as they were, so the caller must see to OnItemChanged.
void EliminateGrid::ReplaceItem(EliminateItem* item, bool shouldReset, bool shouldResetTrans, bool shouldFrush) {
  if (!item) return;
  Seat(*item);
  if (shouldReset) item->InitialItem(this);
  item->JustSetParentGrid(this);
  if (shouldResetTrans) ResetTransform(*item->GetNode());
  if (shouldFrush) OnItemChanged();
  item->SetSortingOrder(hIndex, wIndex);
}

bool EliminateGrid::RemoveItem(EliminateItem* item, bool shouldFrush) {
  // Has to be worked out before the replace, which wipes the evidence.
  const bool wasHere = item && std::count(items.begin(), items.end(), item) > 0;
  std::replace(items.begin(), items.end(), item, static_cast<EliminateItem*>(nullptr));
  if (shouldFrush) OnItemChanged();
  // Taking a cover away can uncover a middle item that is open to dye, so this is checked after
  // the slot has been cleared.
  if (EliminateItem* dyed = DyeItem()) manager->GridDye(dyed);
  if (!wasHere) return false;
  // Only a real removal reaches this point: the remaining middle item is told and the cell's speed
  // is reset.
  if (EliminateItem* middle = GetMatchItem()) middle->OnBelongedGridRemoveItem();
  speed = 0;
  return true;
}

// Seats the item and lets it travel here by itself; its transform is not reset. The item must not
// be null, unlike in ReplaceItem.
EliminateItem* EliminateGrid::FallTo(EliminateItem* fallItem) {
  Seat(*fallItem);
  fallItem->SetSortingOrder(hIndex, wIndex);
  fallItem->FallTo(this);
  OnItemChanged();
  return fallItem;
}

// Also moves the planned ids on: with {7, 9} planned, a middle item with id 7 leaves {9}, while
// one with id 9 changes nothing because only the front is compared.
EliminateItem* EliminateGrid::LeaveFrom(EliminateItem* fallItem, float leaveSpeed) {
  RemoveItem(fallItem, true);
  std::vector<int>& planned = dynamicStrategyItemIDList;
  if (fallItem->layer == EliminateLayer::Middle && !planned.empty() && planned.front() == fallItem->dynamicStrategyID) {
    planned.erase(planned.begin());
  }
  // Must follow RemoveItem, which sets the speed to 0.
  speed = leaveSpeed;
  return fallItem;
}

void EliminateGrid::Born(EliminateItem* bornItem, bool isPropBorn, bool shouldLock) {
  // Initialises the item and refreshes the flags but leaves its transform alone.
  ReplaceItem(bornItem, true, false, true);
  bornItem->Born(isPropBorn, shouldLock, false);
}

void EliminateGrid::InitialItem(EliminateItem* item) { item->InitialItem(this); }

// The cell and its middle item must both allow the switch, the item must not be busy, and no cover
// may freeze it. CanDoubleTap follows the same pattern; CanMatch has no flag on the cell.
bool EliminateGrid::CanSwitch() const {
  const EliminateItem* middle = GetMatchItem();
  return enableSwitch && middle && middle->enableSwitch && !middle->IsItemBusy() &&
         !AnyItemHas(&EliminateItem::freezeSwitch, EliminateLayer::Up1);
}

bool EliminateGrid::CanDoubleTap() const {
  const EliminateItem* middle = GetMatchItem();
  return enableDoubleTap && middle && middle->enableDoubleTap && !middle->IsItemBusy() &&
         !AnyItemHas(&EliminateItem::freezeDoubleTap, EliminateLayer::Up1);
}

bool EliminateGrid::CanMatch() const {
  const EliminateItem* middle = GetMatchItem();
  return middle && middle->enableMatch && !middle->IsItemBusy() &&
         !AnyItemHas(&EliminateItem::freezeMatch, EliminateLayer::Up1);
}

// Any cover rules it out; an empty middle slot allows it.
bool EliminateGrid::EnableGenerateItem() const {
  return !GetTopCoverItem() && (!GetMatchItem() || GetMatchItem()->enableGenerateItem);
}

// Returns the middle item if it is of the cell's varyType and can be dyed now, otherwise null.
// Only the topmost cover is tested, and covers other than the listed lockers and ice do not block
// dye.
EliminateItem* EliminateGrid::DyeItem() const {
  using enum EliminateItemType;
  EliminateItem* middle = GetMatchItem();
  if (!EnableDye() || !middle || middle->itemType != varyType || middle->dying) return nullptr;
  const EliminateItem* cover = GetTopCoverItem();
  const bool isSealed = cover && IsOneOf(cover->itemType, {Locker, Locker1, Locker2, CoverIce1, CoverIce2});
  return isSealed ? nullptr : middle;
}

void EliminateGrid::OnItemChanged() {
  isFallFreezed = AnyItemHas(&EliminateItem::freezeFall);
  // A spawner feeds the cell only if no clapboard stands on the side opposite to the fall
  // direction, where new items come in.
  const bool isFed = ExistSpawner() && !ExistClapBoard(EliminateUtility::OppositeDirection(direction));
  // A fed cell can be a source even with an empty middle slot. A freeze overrides both cases and
  // also closes every slot in canFallTo.
  canFallFrom = !isFallFreezed && ((GetMatchItem() && GetMatchItem()->enableFall) || isFed);
  for (size_t slot = 0; slot < items.size(); ++slot) canFallTo[slot] = !items[slot] && !isFallFreezed;
}

// A view into enabledDirGrids, not a copy: FrushEnabledNextGrids makes earlier results invalid.
std::span<const EliminateGrid::NextGrid> EliminateGrid::GetNextGrids() const {
  if (enableInDisableOut) return {};
  return enabledDirGrids.at(size_t(direction));
}

void EliminateGrid::FrushEnabledNextGrids() {
  for (size_t side = 0; side < kSideCount; ++side) {
    enabledDirGrids[side].clear();
    for (EliminateGrid* next : directionGrids[side]) {
      const int rows = next->hIndex - hIndex, columns = next->wIndex - wIndex;
      // Offsets of -1 to 1 become indexes 0 to 2, so a neighbour one row down in the same column
      // is looked up at [0][1].
      if (clapBoardStopedGrids.at(rows + 1).at(columns + 1)) continue;
      // The second value is true for a straight neighbour and false for a diagonal one. The order
      // of directionGrids is kept.
      enabledDirGrids[side].push_back({next, rows == 0 || columns == 0});
    }
  }
}

EliminateGrid::Items EliminateGrid::Spawn(EliminateGrid* spawnedToGrid) {
  return ExistSpawner() ? GetSpawner()->Spawn(spawnedToGrid) : Items{};
}

void EliminateGrid::AddPrePageItems(std::vector<OneGridItems> prePageItems, EliminateDirection side) {
  // Items for a side without a spawner are dropped.
  if (EliminateSpawn* spawner = spawners.at(size_t(side))) spawner->prePageItems = std::move(prePageItems);
}

// Only the exit on the current fall direction counts. The result is empty if there is none or if
// it turns the item down; otherwise it is the exit's position.
std::optional<Vec3> EliminateGrid::Exit(EliminateItem* exitItem) const {
  const EliminateExit* exit = exits.at(size_t(direction));
  if (!exit || !exit->Exit(exitItem)) return std::nullopt;
  return exit->GetNode()->Position();
}

std::optional<EliminateGrid::PortalInfo> EliminateGrid::ExistPortal() const {
  if (!portal || isPortalRemoved) return std::nullopt;
  PortalInfo info{.portalPosition = portal->GetNode()->Position()};
  portal->GetPortalInfo(info.freightPosition, info.outterGrid);
  return info;
}

// Has two uses. A positive value sets the lock, and zero or less lets one frame pass. The result
// is true only on the call in which the lock runs out.
bool EliminateGrid::FallLockCountDown(float newCountDown) {
  if (newCountDown > 0) {
    const bool isEndless = fallLockCountDown > EliminateConstant::FLOAT_MAXVALUE_HALF;
    // A finite lock can only be lengthened: at 0.5 left, 0.3 changes nothing and 0.8 is taken. An
    // endless one gives way to any positive value.
    if (isEndless || fallLockCountDown < newCountDown) fallLockCountDown = newCountDown;
    return false;
  }
  if (!IsFallLocked()) return false;
  fallLockCountDown -= Time::Delta();
  return !IsFallLocked();
}

void EliminateGrid::MissleLock(bool shouldLock, bool record) {
  missleLock = shouldLock;
  manager->MissleLockChanged();
  // Runs after the manager has been told, so during MissleLockChanged the count still has its old
  // value. Calls with `record` must come in pairs to bring it back.
  if (record) missleLockCount += shouldLock ? 1 : -1;
}

bool EliminateGrid::IsGridBusyWithNoMissleInfo() {
  isGridBusyWithNoMissleInfo = false;
  for (const EliminateItem* item : items) isGridBusyWithNoMissleInfo |= item && item->IsItemBusy();
  return isGridBusyWithNoMissleInfo;
}

void EliminateGrid::SetDynamicStrategyItemIDs(std::vector<int> itemIDList, std::vector<int> syntheticPropIDList) {
  dynamicStrategyItemIDList = std::move(itemIDList);
  dynamicStrategySyntheticPropIDList = std::move(syntheticPropIDList);
}

// No plan means that any id will do; otherwise only the first planned id matches.
bool EliminateGrid::IsDynamicStrategyItemIDMatch(int itemID) const {
  return dynamicStrategyItemIDList.empty() || dynamicStrategyItemIDList.front() == itemID;
}

// Removes the first occurrence wherever it stands: {5, 7, 5} without 5 becomes {7, 5}.
void EliminateGrid::RemoveDynamicStrategyItemID(int itemID) {
  std::vector<int>& planned = dynamicStrategyItemIDList;
  const auto found = std::find(planned.begin(), planned.end(), itemID);
  if (found != planned.end()) planned.erase(found);
}

void EliminateGrid::ResetSpawnerDynamicStrategyItems() {
  for (EliminateSpawn* spawner : spawners) {
    if (spawner) spawner->SetDynamicStrategyGenerateItems({}, {});
  }
}

// Hands out ids from the back and uses them up: {3, 8} gives 8, then 3, then -1 for none left.
int EliminateGrid::GetDynamicStrategySyntheticPropID() {
  if (dynamicStrategySyntheticPropIDList.empty()) return -1;
  const int id = dynamicStrategySyntheticPropIDList.back();
  dynamicStrategySyntheticPropIDList.pop_back();
  return id;
}

void EliminateGrid::Clicked() {
  if (EliminateItem* top = TopItem(EliminateLayer::Bottom)) top->Clicked();
}

void EliminateGrid::SwitchFail(Vec3 endPosition, EliminateGrid* neighborGrid) {
  const EliminateItem* other = neighborGrid ? neighborGrid->GetMatchItem() : nullptr;
  // A neighbour whose middle item can switch ends it here. The failed move is played only towards
  // a missing neighbour, an empty one or one that can't switch.
  if (other && other->enableSwitch) return;
  if (EliminateItem* middle = GetMatchItem()) middle->SwitchFailed(Position(), endPosition);
}

void EliminateGrid::Wave(Vec3 influenceCenter, float influenceFactor, float delay) {
  if (AnyItemHas(&EliminateItem::freezeWave)) return;
  GetNode()->SetPosition(Vec3(Vec2(Position()), 0));
  // Normalizing leaves only the direction away from the centre, so distance does not weaken the
  // push; the caller sets the strength by influenceFactor.
  const Vec3 force =
      Normalized(Position() - influenceCenter) * influenceFactor * EliminateMoveConfig::Instance().waveScale;
  for (EliminateItem* item : items) {
    if (item && item->enableWave) item->Wave(force, delay);
  }
}

void EliminateGrid::ShowGridEffect() {
  if (background) background->ShowGridEffect();
}

void EliminateGrid::StopRoutines() {
  StopAllRoutines();
  ForEachItem(&EliminateItem::StopAllRoutines);
}

// Reads each slot as the loop reaches it, so an item that an earlier notification removed from a
// later slot is skipped.
void EliminateGrid::ForEachItem(void (EliminateItem::*notify)()) {
  for (EliminateItem* item : items) {
    if (item) (item->*notify)();
  }
}

void EliminateGrid::OnOneInteractionDoneBeforeReaction() {
  ForEachItem(&EliminateItem::OnOneInteractionDoneBeforeReaction);
}

void EliminateGrid::OnOneInteractionDoneAfterReaction() {
  ForEachItem(&EliminateItem::OnOneInteractionDoneAfterReaction);
}

void EliminateGrid::OnOneInteractionReactionDone() { ForEachItem(&EliminateItem::OnOneInteractionReactionDone); }

// Has its own loop because it passes an argument. The set goes by reference, so all items of the
// cell work on the same one.
void EliminateGrid::OnOneInteractionDone(std::set<EliminateItemType>& destroyTypes) {
  for (EliminateItem* item : items) {
    if (item) item->OnOneInteractionDone(destroyTypes);
  }
}

}  // namespace EliminateModule
