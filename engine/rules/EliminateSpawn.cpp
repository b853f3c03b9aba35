/*
 * Feeds new pieces into the board from one spawner. Setup sorts the level's kinds, rates and
 * thresholds into two sets of parallel lists, one for covers and one for the other pieces. A
 * request takes the first source that applies: a colour for a won game, the fixed sequence, pieces
 * carried over, or a weighted draw; a piece from the sequence or the draw may get a cover on top.
 * The last colours are remembered to steer later draws, and the end of an interaction resets part
 * of that memory.
 */
#include "engine/rules/EliminateSpawn.h"

#include <algorithm>
#include <limits>

#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/rules/RuleHelpers.h"

namespace EliminateModule {
namespace {

using Type = EliminateItemType;

// Switches off both limits: no count of pieces is below -1, and a maximum takes effect only above
// 0.
constexpr int kNoThreshold = -1;

bool IsCover(Type type) { return type == Type::CoverIce1 || type == Type::CoverIce2; }

}  // namespace

REGISTER_COMPONENT(EliminateSpawn);

void EliminateSpawn::InitialSpawner(EliminateManager* manager, EliminateGrid* belongGrid,
                                    const EliminateSpwanData& spwanData, EliminateDirection direction) {
  manager_ = manager;
  belongGrid_ = belongGrid;
  direction_ = direction;
  ShowIcons(spwanData.showSpawnTypes);
  certainTypes = spwanData.centernTypes;
  breakTripple_ = spwanData.breakTripple;

  // A list of thresholds counts only when it covers every kind.
  const size_t count = spwanData.itemTypes.size();
  const bool hasMinima = spwanData.mustExistThresholds.size() >= count;
  const bool hasMaxima = spwanData.sameTimeThresholds.size() >= count;
  for (size_t i = 0; i < count; ++i) {
    // The lists refer to the member vectors, so these additions last; running the setup again
    // would append the kinds a second time.
    const SpawnLists lists = IsCover(spwanData.itemTypes[i]) ? UpLists() : MiddleLists();
    lists.types.push_back(spwanData.itemTypes[i]);
    lists.rates.push_back(spwanData.rates.at(i));
    lists.mustThresholds.push_back(hasMinima ? spwanData.mustExistThresholds[i] : kNoThreshold);
    lists.sameTimeThresholds.push_back(hasMaxima ? spwanData.sameTimeThresholds[i] : kNoThreshold);
    lists.lessThanTargetCounts.push_back(hasMaxima && spwanData.lessThanTargetCounts.at(i));
    lists.isFreezed.push_back(false);
  }
  manager->AddOnOneInteractionDoneListener(Handler<>(this, &EliminateSpawn::OnOneInteractionDone));
}

void EliminateSpawn::ShowIcons(std::span<const Type> types) {
  propShowRootGO->SetActive(!types.empty());
  if (types.empty()) return;
  propShowRootGO->SetRotation(MarkerAngle(direction_));
  const auto show = [&](SpriteRenderer& icon, bool isUsed, size_t index) {
    icon.GetNode()->SetActive(isUsed);
    icon.GetNode()->SetRotation(0);
    if (!isUsed) return;
    if (Node* piece = manager_->GetInstance(EliminateConstant::GetItemAssetName(types[index], false), false)) {
      icon.sprite = piece->Require<EliminateItem>()->GetMaxSprite();
      piece->Destroy();
    }
  };
  show(*onePropRenderer, types.size() == 1, 0);
  for (size_t i = 0; i < twoPropRenderers.size(); ++i) show(*twoPropRenderers[i], types.size() > 1, i);
}

std::vector<EliminateItem*> EliminateSpawn::Spawn(EliminateGrid* spawnedToGrid) {
  if (manager_->isWin) return {Place(WinnedSpwan(), spawnedToGrid)};

  const bool isCertain = certainIndex < certainTypes.size();
  // The fixed sequence goes first, in the tutorial too, while a tutorial leaves the carried pieces
  // waiting.
  if (!isCertain && !prePageItems.empty() && !manager_->ShouldTutoral()) return GiveCarried(spawnedToGrid);
  const std::optional<Type> type = isCertain ? certainTypes[certainIndex++] : ChooseMiddleType();
  if (!type) return {};

  lastSpawneredItemType = IsColor(*type) ? *type : Type::None;
  // Newest first. A piece that is no colour is noted as None and so breaks a run of equal colours.
  lastSpawnerdTwo = {lastSpawneredItemType, lastSpawnerdTwo[0]};
  ++dynamicStrategySameInteractionRoundSpawnCount;
  EliminateItem* item = Place(*type, spawnedToGrid);
  if (!item) return {};
  EliminateItem* cover = UpLayerSpawnItem(spawnedToGrid);
  if (!cover) return {item};
  return {item, cover};
}

EliminateItem* EliminateSpawn::UpLayerSpawnItem(EliminateGrid* spawnedToGrid) {
  const std::optional<Type> cover = Draw(UpLists(), {});
  return cover ? Place(*cover, spawnedToGrid) : nullptr;
}

std::vector<EliminateItem*> EliminateSpawn::GiveCarried(EliminateGrid* grid) {
  const OneGridItems carried = prePageItems.front();
  prePageItems.erase(prePageItems.begin());
  std::vector<EliminateItem*> items;
  // The cover is placed first, but each piece is inserted at the front, so the result lists the
  // middle piece before its cover, as Spawn does.
  for (EliminateItem* item : {carried.upLayerItem.Get(), carried.middleLayerItem.Get()}) {
    if (!item) continue;
    grid->ReplaceItem(item, false, true, true);
    item->GetNode()->SetPosition(GetNode()->Position());
    manager_->AddItemCount(item->GetOriginItemType());
    items.insert(items.begin(), item);
  }
  return items;
}

// Under the dynamic difficulty the last colour either comes again or is barred from the draw.
EliminateSpawn::SpawnLists EliminateSpawn::MiddleLists() {
  return {spawnTypes, spawnRate, mustExistThresholds, sameTimeThresholds, lessThanTargetCounts, typesIsFreezed};
}

EliminateSpawn::SpawnLists EliminateSpawn::UpLists() {
  return {upSpawnTypes, upSpawnRates, upMustThresholds, upSameTimeThresholds, upLessThanTargetCounts, upTypesIsFreezed};
}

std::optional<Type> EliminateSpawn::ChooseMiddleType() {
  Type excluded = Type::None;
  // The count is that of the pieces already chosen in this round, without carried ones, and a
  // round starts with no last colour: with a threshold of 3, pieces 2 to 4 can be steered.
  if (IsColor(lastSpawneredItemType) && !manager_->ShouldTutoral() &&
      dynamicStrategySameInteractionRoundSpawnCount <= dynamicStrategySameInteractionRoundCountThreshold) {
    if (const float rate = manager_->GetDynamicStrategySpawnSameTypeRate(this); rate > 0) {
      // A repeat is returned before thresholds, rates and breakTripple_ are looked at. With a rate
      // of 0.3 the colour comes again in about 3 of 10 cases and is barred from the draw in the
      // others.
      if (Random::Range(0.f, 1.f) <= rate) return lastSpawneredItemType;
      excluded = lastSpawneredItemType;
    }
  }
  return Draw(MiddleLists(), {excluded, breakTripple_ ? RepeatedColor() : Type::None});
}

// Limits come before minima: a capped or barred kind is passed over even when too few are on the
// page. A free kind below its minimum is returned at once, whatever its rate, and later isFreezed
// entries keep their former values. Otherwise rates of 3 and 2 give 4 and 2 chances out of 6.
std::optional<Type> EliminateSpawn::Draw(const SpawnLists& lists, std::initializer_list<Type> barred) {
  std::vector<Type> free;
  std::vector<int> rates;
  int total = 0;
  for (size_t i = 0; i < lists.types.size(); ++i) {
    const Type type = lists.types[i];
    const int countOnPage = manager_->GetItemCount(type);
    const bool isFreezed = (lists.sameTimeThresholds[i] > 0 && countOnPage >= lists.sameTimeThresholds[i]) ||
                           (lists.lessThanTargetCounts[i] && countOnPage >= manager_->TargetCount(type)) ||
                           std::count(barred.begin(), barred.end(), type) > 0;
    lists.isFreezed[i] = isFreezed;
    if (isFreezed) continue;
    free.push_back(type);
    rates.push_back(lists.rates[i]);
    total += lists.rates[i];
    if (countOnPage >= lists.mustThresholds[i]) continue;
    if (type != Type::None) return type;
    break;
  }
  if (total == 0) return std::nullopt;

  // The draw includes the total, which gives the first free kind one chance more than its weight.
  const std::optional<size_t> drawn = DrawWeighted(Random::Game(), rates, total + 1);
  return drawn ? std::optional(free[*drawn]) : std::nullopt;
}

// Also None when the last two were not colours, since both are stored as None.
Type EliminateSpawn::RepeatedColor() const {
  return lastSpawnerdTwo[0] == lastSpawnerdTwo[1] ? lastSpawnerdTwo[0] : Type::None;
}

// winnedItemTypes needs two different colours, so that one is left to pick when the other has just
// come twice.
Type EliminateSpawn::WinnedSpwan() const {
  std::vector<Type> colors(winnedItemTypes.begin(), winnedItemTypes.end());
  std::erase(colors, RepeatedColor());
  return PickAtRandom(colors);
}

// Null for a kind without a template.
EliminateItem* EliminateSpawn::Place(Type type, EliminateGrid* grid) {
  EliminateItem* item = grid->GetParentPage()->TakeItem(type, grid->Place());
  if (!item) return nullptr;
  grid->ReplaceItem(item, true, false, true);
  item->GetNode()->SetPosition(GetNode()->Position());
  item->dynamicStrategyID = -1;
  return item;
}

// lastSpawnerdTwo is kept, so a run of equal colours is still seen across interactions.
void EliminateSpawn::OnOneInteractionDone() {
  lastSpawneredItemType = Type::None;
  dynamicStrategySameInteractionRoundSpawnCount = 0;
}

// A spawner facing up or down is measured by columns: at column 2 with the move at column 5 the
// distance is 3. One facing sideways is measured by rows, and one without a direction counts as
// farthest away.
int EliminateSpawn::DistanceToInteractionLine() const {
  if (direction_ == EliminateDirection::None) return std::numeric_limits<int>::max();
  const GridPosition move = manager_->GetInteractionIndex();
  return StepToward(direction_).h != 0 ? std::abs(belongGrid_->wIndex - move.w)
                                       : std::abs(belongGrid_->hIndex - move.h);
}

void EliminateSpawn::SetDynamicStrategyGenerateItems(std::vector<int> itemIDs, std::vector<Type> itemTypes) {
  dynamicStrategyItemIDList = std::move(itemIDs);
  dynamicStrategyItemTypeList = std::move(itemTypes);
}

}  // namespace EliminateModule
