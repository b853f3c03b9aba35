/*
 * Finds a move to suggest and plans a shuffle of the coloured pieces. A hint search turns the
 * board into row bit sets, tries swap patterns at each place for one type after another and keeps
 * the strongest; props are looked at when no pattern fits. The shuffle reserves three cells that
 * make a swap possible, fills them with one colour and deals the other pieces at random. Its
 * result is a list of moves for the caller to carry out.
 */
#include <algorithm>

#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateReactInfo.h"
#include "engine/rules/RuleHelpers.h"
#include "engine/rules/Shapes.h"
#include "platform/base/Log.h"

namespace EliminateModule {
namespace {

using Type = EliminateItemType;
using Items = std::vector<EliminateItem*>;

constexpr size_t kLineLength = 3;
// The neighbours of a cell in the order in which they are tried.
constexpr EliminateDirection neighborOffset[] = {EliminateDirection::Up, EliminateDirection::Down,
                                                 EliminateDirection::Right, EliminateDirection::Left};
constexpr int neighborCount = int(std::size(neighborOffset));

// The wall is looked up on the cell that the piece leaves, on the side facing the target.
bool IsStoppedByClapboard(const EliminateGrid& from, const EliminateGrid& to) {
  return std::any_of(kSides.begin(), kSides.end(), [&](EliminateDirection side) {
    return from.Place() + StepToward(side) == to.Place() && from.ExistClapBoard(side);
  });
}

std::optional<EliminateHintInfo> HintFor(const Shape& shape, GridPosition corner, const GridTable& grids,
                                         const RowStates& canSwitch) {
  // The target cell is not part of the pattern, so the fit says nothing about it. A set bit also
  // vouches that the cell exists, which the dereference below needs.
  if (!IsSet(canSwitch, corner + shape.switchToIndex)) return std::nullopt;
  EliminateGrid* from = grids.At(corner + shape.switchFromIndex);
  EliminateGrid* to = grids.At(corner + shape.switchToIndex);
  if (IsStoppedByClapboard(*from, *to)) return std::nullopt;
  EliminateHintInfo hint{.switchFromGrid = from, .switchToGrid = to};
  for (GridPosition place : shape.Places(corner)) {
    if (place != from->Place()) hint.otherGrids.push_back(grids.At(place));
  }
  return hint;
}

// Takes the first neighbour that qualifies. A prop will do as it is, while a coloured piece must
// also be able to match.
EliminateGrid* FindBallPartner(const EliminateGrid& ball, const GridTable& grids) {
  for (EliminateDirection side : std::span(neighborOffset, neighborCount)) {
    EliminateGrid* neighbor = grids.At(ball.Place() + StepToward(side));
    if (!neighbor || !neighbor->CanSwitch() || ball.ExistClapBoard(side)) continue;
    const Type type = MatchTypeOf(*neighbor);
    if (IsProp(type) || (IsColor(type) && neighbor->CanMatch())) return neighbor;
  }
  return nullptr;
}

bool IsRefreshable(const EliminateGrid& grid) {
  return !grid.GetTopCoverItem() && !grid.EnableInDisableOut() && IsColor(MatchTypeOf(grid));
}

// Three cells that, given one colour, are a swap away from a line.
std::vector<EliminateGrid*> FindRefreshGridSlots(const GridTable& grids) {
  // One bit set serves both tests below: the three cells and the cell that the swap goes to must
  // each hold a coloured piece that the shuffle may move.
  const RowStates states = StatesWhere(grids, IsRefreshable);
  for (GridPosition corner : kBoardPlaces) {
    for (const Shape& shape : MatchAfterSwitchShapes().back().shapes) {
      if (!shape.Fits(states, corner) || !IsSet(states, corner + shape.switchToIndex)) continue;
      std::vector<EliminateGrid*> slots;
      for (GridPosition place : shape.Places(corner)) slots.push_back(grids.At(place));
      return slots;
    }
  }
  return {};
}

// The pieces of the cells that a shuffle may move, by colour; bottom row first, and from the right within a row.
std::map<Type, Items> InitialRefreshGridsStates(const GridTable& grids) {
  std::map<Type, Items> itemLists;
  for (GridPosition place : kBoardPlaces) {
    const EliminateGrid* grid = grids.At(place.h, kMaxGridWidth - 1 - place.w);
    if (grid && IsRefreshable(*grid)) itemLists[MatchTypeOf(*grid)].push_back(grid->GetMatchItem());
  }
  return itemLists;
}

// The first colour with enough pieces for the slots, or else any colour, topped up with hidden new pieces.
Items& AddOverThreeToMatchSlots(std::map<Type, Items>& itemLists, const EliminateGrid& slot) {
  for (auto& [type, items] : itemLists) {
    if (items.size() >= kLineLength) return items;
  }
  // Reached when no colour has three pieces. The colour drawn may already have some: with two on
  // the board one is made, with none three are.
  const Type type = EliminateRule::matchTypes[FoldedIndex(EliminateRule::matchTypes.size())];
  Items& items = itemLists[type];
  while (items.size() < kLineLength) {
    EliminateItem* made = slot.GetParentPage()->TakeItem(type, slot.Place());
    if (!made) Assets::ThrowMissing("template", EliminateConstant::GetItemAssetName(type, false));
    // RefreshGrids tells a made piece from one on the board by this inactive state.
    made->GetNode()->SetActive(false);
    items.push_back(made);
  }
  return items;
}

// Each free cell in turn, drawn at random, takes a piece drawn at random.
template <class Send>
void FillGrids(std::vector<EliminateGrid*>& gridList, Items& itemList, Send send) {
  while (!gridList.empty()) {
    EliminateGrid* cell = TakeFolded(gridList);
    send(TakeFolded(itemList), cell);
  }
}

}  // namespace

std::optional<EliminateHintInfo> EliminateRule::FindMostHint() const {
  const GridTable* grids = Grids();
  if (!grids) return std::nullopt;
  const RowStates canSwitch = GetCanSwitchArray(*grids);
  std::optional<EliminateHintInfo> hint;
  // Starts one past the last group, so that every group is open at first. A hit lowers it to the
  // group found, and an equal group of a later colour then changes nothing.
  size_t shapePriority = MatchAfterSwitchShapes().size();
  for (Type type : matchTypes) FindOneTypeMatchHint(type, *grids, canSwitch, hint, shapePriority);
  FindOneTypeMatchHint(Type::WaterBalloon, *grids, canSwitch, hint, shapePriority);
  return hint ? hint : FindPropHint(*grids);
}

RowStates EliminateRule::GetCanSwitchArray(const GridTable& grids) {
  return StatesWhere(grids, [](const EliminateGrid& grid) { return grid.CanSwitch() && !grid.GetTopCoverItem(); });
}

// Only a stronger group replaces the hint of an earlier place; at one place the last pattern of a group wins.
void EliminateRule::FindOneTypeMatchHint(Type type, const GridTable& grids, const RowStates& canSwitch,
                                         std::optional<EliminateHintInfo>& matchHint, size_t& shapePriority) {
  const RowStates states = InitialMatchStates(grids, canSwitch, type);
  for (GridPosition corner : kBoardPlaces) {
    // Nothing of this type lies at this column or beyond it in the row. With columns 0 and 1 set
    // the row is 0b11, and a shift by 2 leaves 0.
    if (states[corner.h] >> corner.w == 0) continue;
    for (size_t priority = 0; priority < shapePriority; ++priority) {
      const MatchAfterSwitchInfo& group = MatchAfterSwitchShapes()[priority];
      for (const Shape& shape : group.shapes) {
        if (!shape.Fits(states, corner)) continue;
        if (std::optional<EliminateHintInfo> hint = HintFor(shape, corner, grids, canSwitch)) {
          matchHint = std::move(hint);
          matchHint->isMatch = group.syntheticType == Type::None;
          // This also ends the loop over the groups once the present group is done, as the next
          // index is no longer below it.
          shapePriority = priority;
        }
      }
    }
  }
}

std::optional<EliminateHintInfo> EliminateRule::FindPropHint(const GridTable& grids) {
  for (EliminateGrid* grid : grids) {
    const Type type = MatchTypeOf(*grid);
    if (!IsProp(type) || grid->GetTopCoverItem()) continue;
    // A prop that works by double tap needs no swap, so its hint sets no switch cells and lists
    // just the prop's own cell.
    if (type != Type::Exchange) {
      if (grid->CanDoubleTap()) return EliminateHintInfo{.otherGrids = {grid}};
    } else if (EliminateGrid* partner = FindBallPartner(*grid, grids)) {
      return EliminateHintInfo{.switchFromGrid = grid, .switchToGrid = partner, .otherGrids = {partner}};
    }
  }
  return std::nullopt;
}

bool EliminateRule::RefreshGrids(std::vector<EliminateRefreshInfo>& refreshInfos) {
  refreshInfos.clear();
  const GridTable* grids = Grids();
  if (!grids) return false;
  const std::vector<EliminateGrid*> slots = FindRefreshGridSlots(*grids);
  if (slots.empty()) {
    Log::Info("<color=red>需要刷新，但是居然找不到刷新的三个槽</color>");
    return false;
  }
  // A hidden piece in a slot is one made for it, whatever cell a pooled piece last stood in.
  const auto sendToSlot = [&](EliminateItem* item, EliminateGrid* to) {
    refreshInfos.push_back({.fromG = item->IsActive() ? item->parentGrid.Get() : nullptr, .toG = to, .item = item});
  };
  const auto send = [&](EliminateItem* item, EliminateGrid* to) {
    refreshInfos.push_back({.fromG = item->parentGrid, .toG = to, .item = item});
  };

  std::map<Type, Items> itemLists = InitialRefreshGridsStates(*grids);
  // Collected before pieces are made for the slots: those join itemLists too, but leave no cell on
  // the board free.
  std::vector<EliminateGrid*> freeCells;
  for (const auto& [type, items] : itemLists) {
    for (const EliminateItem* item : items) freeCells.push_back(item->parentGrid);
  }

  Items& slotItems = AddOverThreeToMatchSlots(itemLists, *slots.front());
  for (size_t i = kLineLength; i-- > 0;) {
    sendToSlot(slotItems[i], slots[i]);
    std::erase(freeCells, slots[i]);
  }
  // slotItems refers to the list inside itemLists, so this keeps the three pieces out of the loose
  // ones. Made pieces go as well, since the list was topped up to exactly three.
  slotItems.erase(slotItems.begin(), slotItems.begin() + kLineLength);

  Items loose;
  for (const auto& [type, items] : itemLists) loose.insert(loose.end(), items.begin(), items.end());
  // With 10 movable cells and one made piece there are 11 pieces; three fill the slots and 8
  // remain for 7 cells, so one is left over.
  FillGrids(freeCells, loose, send);
  // As many pieces lose their place as were made for the slots.
  for (EliminateItem* item : loose) send(item, nullptr);
  return true;
}

}  // namespace EliminateModule
