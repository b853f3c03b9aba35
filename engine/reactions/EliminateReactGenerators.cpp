#include <numeric>

#include "engine/core/ControllerMove.h"
#include "engine/level/EliminateItemData.h"
#include "engine/reactions/ReactionSupport.h"

// Pieces that make other pieces, and how those find their cells.
namespace EliminateModule {

// Pieces of one kind that a broken multi-cell piece throws out.
struct EliminateReact::Split {
  EliminateItemType firstWhole, lastWhole;
  EliminateItemType part;
  std::vector<Vec2> starts;  // One for each part, from the middle of the whole.
  // For a part of two cells: where its second cell lies, and what fills both.
  EliminateDirection partnerSide = EliminateDirection::None;
  EliminateItemType listenerType = EliminateItemType::None;

  bool IsPair() const { return partnerSide != EliminateDirection::None; }
  // Divides cells among parts, so that no two share one. Each part is named by its first cell.
  Grids Fit(Grids cells, const GridTable& grids) const;
  Grids CellsOf(EliminateGrid* first, const GridTable& grids) const {
    return IsPair() ? Grids{first, grids.At(first->Place() + StepToward(partnerSide))} : Grids{first};
  }
};

namespace {

using enum EliminateItemType;

constexpr int kMatch6PerRound = 3;

// A piece is never thrown onto one of its own kind. Answers the place of the cell in the list, or -1 when every
// candidate holds one.
int GetGenerateGridIndex(const EliminateReact::Grids& candidates, EliminateItemType generateType) {
  std::vector<int> qualifying;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const EliminateItem* item = candidates[i]->GetMatchItem();
    if (!item || item->GetItemType() != generateType) qualifying.push_back(int(i));
  }
  return qualifying.empty() ? -1 : PickAtRandom(qualifying);
}

}  // namespace

EliminateItemType EliminateReact::RandomGetItemType(std::span<const EliminateItemType> randomTypes,
                                                    std::span<const int> randomRates) {
  const int total = std::accumulate(randomRates.begin(), randomRates.end(), 0);
  if (total <= 0 || randomTypes.empty()) return None;
  const auto rates = randomRates.first(std::min(randomRates.size(), randomTypes.size()));
  return randomTypes[DrawDye(rates, total).value_or(randomTypes.size() - 1)];
}

// The cells that accept a generated piece and to which nothing is flying yet.
EliminateReact::Grids EliminateReact::FreeGrids() const {
  Grids free;
  for (EliminateGrid* grid : *CurrentGrids()) {
    if (grid->EnableGenerateItem() && !grid->missleLock) free.push_back(grid);
  }
  return free;
}

void EliminateReact::GenerateItemsOnDestroy(EliminateItem* destroyedItem,
                                            std::span<const EliminateGenerateData> generateDatas) {
  if (!CurrentGrids()) return;
  const EliminateItemType type = destroyedItem->itemType;
  if (type == BubbleMachine) {
    GenerateBubbles(destroyedItem);
  } else if (type == Generator3) {
    if (TakeMatch6Quota()) ApplyGenerateRule(destroyedItem, {.mustTypes = ItemTypes(kMatch6PerRound, Match6)});
  } else {
    const auto rule = std::find_if(generateDatas.begin(), generateDatas.end(),
                                   [type](const EliminateGenerateData& data) { return data.destroyType == type; });
    if (rule != generateDatas.end()) ApplyGenerateRule(destroyedItem, *rule);
  }
}

void EliminateReact::ApplyGenerateRule(const EliminateItem* generator, const EliminateGenerateData& rule) {
  EliminateGrid* ownGrid = generator->parentGrid;
  Grids candidates = FreeGrids();
  std::erase(candidates, ownGrid);

  if (const EliminateItemType type = RandomGetItemType(rule.samePlaceTypes, rule.samePlaceRates); type != None) {
    GenerateOneItem(type, None, {ownGrid});
    manager_->PlaySound(EliminateSoundType::MysteryBagCreateProp, ownGrid->Position());
  }
  const auto throwOne = [&](EliminateItemType type) {
    const int index = type == None ? -1 : GetGenerateGridIndex(candidates, type);
    if (index < 0) return;
    EliminateGrid* grid = candidates[size_t(index)];
    candidates.erase(candidates.begin() + index);
    GenerateOneItemFly(generator->itemType, type, None, generator->Position(), {grid}, TakeFlyCopy(type));
  };
  for (const EliminateItemType type : rule.mustTypes) throwOne(type);
  // Nothing is drawn for a piece that could find no cell.
  for (int i = 0; i < rule.mayCount && !candidates.empty(); ++i)
    throwOne(RandomGetItemType(rule.mayTypes, rule.mayRates));
}

// The generators of `Match6` together make what the level and its collectors need, rounded up, and then close.
bool EliminateReact::TakeMatch6Quota() {
  if (!generatorGenerateMatch6LeftCount) {
    int needed = manager_->TargetCount(Match6);
    for (const auto& row : manager_->currentPage->GetCollectors()) {
      for (const EliminateItem* collector : row) {
        if (collector && collector->CollectType() == Match6) needed += collector->collectCount + 1;
      }
    }
    generatorGenerateMatch6LeftCount = needed;
  }
  int& left = *generatorGenerateMatch6LeftCount;
  if (left <= 0) return false;
  left = std::max(0, left - kMatch6PerRound);
  if (left <= 0) {
    for (const EliminateGrid* grid : *CurrentGrids()) {
      if (EliminateItem* item = grid->GetMatchItem()) item->OnItemGenerateEnough();
    }
  }
  return true;
}

void EliminateReact::SlotGenerateItems(std::span<const EliminateItemType> itemTypes,
                                       std::span<const Vec3> slotPositions) {
  const GridTable* grids = CurrentGrids();
  if (!grids) return;
  Grids candidates;
  for (EliminateGrid* grid : *grids) {
    const EliminateItem* item = grid->GetMatchItem();
    if (grid->EnableGenerateItem() && !(item && IsProp(item->itemType))) candidates.push_back(grid);
  }
  for (size_t i = 0; i < std::min(itemTypes.size(), slotPositions.size()) && !candidates.empty(); ++i) {
    Node* copy = itemTypes[i] == Missle ? manager_->GetEffect(EliminateConstant::GENERATE_FLY_MISSLE, false)
                                        : TakeFlyCopy(itemTypes[i]);
    GenerateOneItemFly(Slots, itemTypes[i], None, slotPositions[i], {TakeAtRandom(candidates)}, copy);
  }
}

void EliminateReact::GenerateItemController(EliminateItem* destroyItem) {
  using enum EliminateDirection;
  static const std::vector<Vec2> kStacked{{0, -kHalfCell}, {0, kHalfCell}}, kAbreast{{-kHalfCell, 0}, {kHalfCell, 0}};
  static const Split kSplits[] = {
      {Diaper2, Diaper3, Diaper1, kStacked},
      {Diaper4, Diaper6, Diaper3, kAbreast, Down, DiaperListener},
      {FishBiscuitBox, FishBiscuitBox, FishBiscuitBoxHorizon, {Vec2{}}, Left, FishBiscuitBoxMoveListener},
      {FishBiscuitBox, FishBiscuitBox, FishBiscuitBoxVertical, {Vec2{}}, Down, FishBiscuitBoxMoveListener},
      {FishBiscuitBoxHorizon, FishBiscuitBoxHorizon, FishBiscuit, kAbreast},
      {FishBiscuitBoxVertical, FishBiscuitBoxVertical, FishBiscuit, kStacked},
  };
  if (!CurrentGrids()) return;
  for (const Split& split : kSplits) {
    if (InRange(destroyItem->itemType, split.firstWhole, split.lastWhole)) ThrowSplit(destroyItem, split);
  }
}

EliminateReact::Grids EliminateReact::Split::Fit(Grids cells, const GridTable& grids) const {
  if (!IsPair()) return cells;
  std::set<const EliminateGrid*> unused(cells.begin(), cells.end());
  Grids firsts;
  for (EliminateGrid* first : cells) {
    const EliminateGrid* second = CellsOf(first, grids).back();
    if (!unused.contains(first) || !unused.contains(second) || first->ExistClapBoard(partnerSide)) continue;
    unused.erase(first);
    unused.erase(second);
    firsts.push_back(first);
  }
  return firsts;
}

// When the board has no room, the parts fall back on the cells of the whole.
void EliminateReact::ThrowSplit(const EliminateItem* whole, const Split& split) {
  const GridTable& grids = *CurrentGrids();
  Grids allowed = FreeGrids();
  std::erase_if(allowed, [&](const EliminateGrid* grid) {
    return grid->enableInDisableOut || (split.IsPair() && grid->existConveyBelt);
  });
  Grids candidates = split.Fit(allowed, grids);
  Grids fallback = split.Fit(Grids(whole->listenerGrids.begin(), whole->listenerGrids.end()), grids);
  for (EliminateGrid* grid : candidates) std::erase(fallback, grid);

  for (const Vec2 offset : split.starts) {
    if (candidates.empty()) candidates.swap(fallback);
    if (candidates.empty()) return;
    GenerateOneItemFly(whole->itemType, split.part, split.listenerType, Vec3(Vec2(whole->Position()) + offset, 0),
                       split.CellsOf(TakeAtRandom(candidates), grids), TakeFlyCopy(split.part));
  }
}

// The cells are kept from missiles, other generators and falling pieces until the copy lands.
void EliminateReact::GenerateOneItemFly(EliminateItemType generatorType, EliminateItemType generateType,
                                        EliminateItemType listenerType, Vec3 startPosition, const Grids& generateGrids,
                                        Node* flyGO) {
  Vec3 end{};
  for (EliminateGrid* grid : generateGrids) {
    grid->MissleLock(true, false);
    end += grid->Position() / float(generateGrids.size());
  }
  // Without a copy nothing flies, so nothing is held either.
  if (!flyGO) return GenerateOneItem(generateType, listenerType, generateGrids);
  if (generatorType == Generator3) manager_->PlaySound(EliminateSoundType::GeneratorCreateFly, startPosition);
  for (EliminateGrid* grid : generateGrids) grid->FallLockCountDown(kEndlessHold);
  FlyAlongCurve(flyGO, ThrowArc(startPosition, end), [this, generateType, listenerType, generateGrids] {
    GenerateOneItem(generateType, listenerType, generateGrids);
    for (EliminateGrid* grid : generateGrids) grid->FallLockCountDown(kHoldRelease);
  });
}

void EliminateReact::GenerateOneItem(EliminateItemType generateType, EliminateItemType listenerType,
                                     const Grids& generateGrids) {
  for (EliminateGrid* grid : generateGrids) grid->MissleLock(false, false);
  if (generateType == None) return;
  FlyList flyList;
  if (listenerType == None) {
    PlaceSingleItem(TakeItem(generateType), generateGrids.at(0), flyList);
  } else {
    PlaceMultiCellItem(TakeItem(generateType), listenerType, generateGrids, flyList);
  }
  if (!flyList.empty()) TargetFlyReaction(flyList, false);
}

void EliminateReact::PlaceSingleItem(EliminateItem* item, EliminateGrid* grid, FlyList& flyList) {
  if (!ClearSlot(grid, item->layer, flyList)) {
    return CreditUnplaced(item, grid, item->FlyTypeOnDestroy() != EliminateFlyType::None, flyList);
  }
  grid->Born(item, false, true);
  manager_->OnOneItemGenerateDone();
  ShowBaseParticle(EliminateConstant::PARTICLE_GENERATE, grid->Position());
  CollectDyeItem(grid);
  manager_->TryExitMove(grid);
}

void EliminateReact::PlaceMultiCellItem(EliminateItem* controller, EliminateItemType listenerType, const Grids& grids,
                                        FlyList& flyList) {
  EliminateGrid* first = grids.at(0);
  // All the room is made first: a prop that is in the way goes off, and must not hit a piece that is half built.
  std::vector<std::pair<EliminateGrid*, EliminateItem*>> seats;
  for (EliminateGrid* grid : grids) {
    EliminateItem* listener = TakeItem(listenerType);
    if (ClearSlot(grid, listener->layer, flyList)) {
      seats.emplace_back(grid, listener);
    } else {
      CreditUnplaced(listener, grid, true, flyList);
    }
  }
  std::vector<Ref<EliminateItem>> listeners;
  for (const auto& [grid, listener] : seats) {
    grid->ReplaceItem(listener, true, false, true);
    listener->SetItemController(controller);
    listener->SetSortingOrder(first->hIndex, first->wIndex);
    listeners.push_back(listener);
  }
  if (listeners.empty()) return manager_->ReleaseItemInstance(controller->GetNode(), controller, controller->itemType);

  controller->InitialItem(first);
  controller->Born(false, true, false);
  controller->SetSortingOrder(first->hIndex, first->wIndex);
  controller->SetItemListeners(listeners, controller->itemType);
  ShowBaseParticle(EliminateConstant::PARTICLE_GENERATE, controller->Position());
  // A piece falls as a block only when its first cell holds a falling listener.
  if (seats.front().first == first && listeners.front()->enableFall) {
    auto block = std::make_shared<ControllerMove>();
    block->Initialize(listeners.front());
    controller->SetControllerMove(std::move(block));
  }
}

// A piece that cannot be placed counts as destroyed where it would have stood.
void EliminateReact::CreditUnplaced(EliminateItem* item, EliminateGrid* grid, bool flies, FlyList& flyList) {
  CheckBabyTarget(nullptr, item->TargetTypeOnDestroy(), grid->Position(), kNoDelay);
  if (const EliminateItemType target = item->TargetTypeOnDestroy(); manager_->IsTarget(target)) {
    if (flies) {
      flyList.push_back(
          {.targetType = target, .position = grid->Position(), .flyType = EliminateFlyType::TargetNormal});
    } else {
      manager_->FreshTarget(target, -1, false);
    }
  }
  manager_->ReleaseItemInstance(item->GetNode(), item, item->itemType);
}

}  // namespace EliminateModule
