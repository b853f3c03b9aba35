/*
 * Rates the double taps and swaps of the current board, measured in plain sweets. Appraisal first
 * looks the board over once and notes what is collected, which cells block a way down and what a
 * blast is worth in each cell. Moves then goes through the cells and adds up from these notes what
 * a move would clear, touch and make. The board itself is never changed; a swap is only imagined.
 * The notes hold for that one moment, so FindMoves builds a new Appraisal each time.
 */
#include "tools/playtest/MoveFinder.h"

#include <algorithm>
#include <set>

#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/rules/RuleHelpers.h"
#include "engine/rules/Shapes.h"

namespace Playtest {
namespace {

using namespace EliminateModule;
using enum EliminateItemType;
using Type = EliminateItemType;

// What a hit is worth, in plain sweets.
constexpr float kSweet = 1, kObstacle = 3, kWantedSweet = 4, kSource = 8, kWantedObstacle = 10;
// These two are added to the worth of a piece, while the values above are alternatives of which
// one is chosen.
constexpr float kUncovering = 5, kOpeningTheWay = 7;
// A match far down stirs more of the board.
constexpr float kPerRowDown = 0.15f;
// A prop that is kept can still be aimed or paired, so firing one gives up a share of what making it was worth.
constexpr float kKeptShare = 0.6f;
// Measured from the centre, so a reach of 2 covers 5 by 5 cells and one of 4 covers 9 by 9.
constexpr int kBombReach = 2, kBigBombReach = 4;

float WorthOfMaking(Type prop) {
  switch (prop) {
    case Exchange: return 32;
    case Bomb: return 22;
    case Horizon:
    case Vertical: return 13;
    case Missle: return 11;
    default: return 0;
  }
}

// Kinds that bring targets onto the board, or do harm while they are left alone.
bool IsSource(Type type) {
  return IsOneOf(type, {JamJar, IceGenerator, BearGenerator, CookieBox, Generator3, UFO, Virus, Plasticine}) ||
         InRange(type, FishBiscuitBox, FishBiscuitBoxVertical) || IsJigsawColor(type);
}

class Appraisal {
 public:
  // The order of the loops matters: IsWanted reads the collected kinds, and HitWorth reads both
  // these and the marked way.
  explicit Appraisal(const EliminateManager& manager) : manager_(manager), grids_(*manager.GetCurrentGrids()) {
    for (const auto& row : manager.GetCurrentPage()->GetCollectors()) {
      for (const EliminateItem* collector : row) {
        if (collector) collected_.insert(collector->CollectType());
      }
    }
    for (const EliminateGrid* grid : grids_) {
      if (MatchTypeOf(*grid) == DoughNut && IsWanted(DoughNut)) MarkWayDown(grid);
    }
    // Rated once, as a hit by a bomb, and then used for the blasts of all props, so that rating a
    // move only has to add up cells.
    for (const EliminateGrid* grid : grids_) blastWorth_[grid->hIndex][grid->wIndex] = HitWorth(*grid, Bomb);
  }

  std::vector<RatedMove> Moves() const {
    std::vector<RatedMove> moves;
    for (const EliminateGrid* grid : grids_) {
      const Type type = MatchTypeOf(*grid);
      // A double tap is written as a move from a cell to itself. The commonest colour stands in
      // for the partner that a swap would supply.
      if (IsProp(type) && grid->CanDoubleTap()) {
        moves.push_back({{grid->Place(), grid->Place()}, FiringWorth(type, grid->Place(), CommonestColor())});
      }
      for (const EliminateDirection side : kSides) {
        const EliminateGrid* other = grids_.At(grid->Place() + StepToward(side));
        if (!other || grid->ExistClapBoard(side) || !grid->CanSwitch() || !other->CanSwitch()) continue;
        if (const auto worth = SwapWorth(*grid, *other)) moves.push_back({{grid->Place(), other->Place()}, *worth});
      }
    }
    return moves;
  }

 private:
  bool IsWanted(Type type) const {
    if (type == None) return false;
    if (collected_.contains(type) || manager_.IsCurrentPageTarget(type)) return true;
    // A target that has been met is no longer wanted. Coin is the exception and stays wanted for
    // as long as it is a target.
    return manager_.IsTarget(type) && (type == Coin || manager_.TargetCount(type) > 0);
  }

  bool IsWanted(const EliminateItem& item) const {
    // A piece with a controller is judged by that controller, since the part that is hit may be of
    // a kind nobody asks for.
    const EliminateItem& owner = item.GetItemController() ? *item.GetItemController() : item;
    const Type type = owner.GetItemType();
    if (IsStripeHead(type)) return IsWanted(IsHardStripeHead(type) ? CandyStripeHard : CandyStripeSoft);
    if (type == TrainPathListener) return IsWanted(Train);
    return IsWanted(type) || IsWanted(owner.TargetType()) || IsWanted(owner.TargetTypeOnDestroy());
  }

  // Follows the cells a piece would pass on its way, through a portal if there is one and
  // otherwise straight on. It marks the starting cell too, and stops at a cell that is already
  // marked, which ends loops and ways that join.
  void MarkWayDown(const EliminateGrid* grid) {
    while (grid && !std::exchange(isInTheWay_[grid->hIndex][grid->wIndex], true)) {
      const auto nexts = grid->GetNextGrids();
      const auto straight = std::find_if(nexts.begin(), nexts.end(), [](const auto& next) { return next.isStraight; });
      const auto portal = grid->ExistPortal();
      grid = portal ? portal->outterGrid : straight != nexts.end() ? straight->grid : nullptr;
    }
  }

  // Picks a base worth by kind and by whether the piece is wanted, then adds what its removal
  // opens up. A wanted obstacle that stands in the way and covers a wanted floor comes to 10 + 7 +
  // 5 = 22.
  float PieceWorth(const EliminateGrid& grid, const EliminateItem& item) const {
    const Type type = (item.GetItemController() ? item.GetItemController() : &item)->GetItemType();
    const bool isSweet = IsColor(type);
    float worth = IsWanted(item) ? (isSweet ? kWantedSweet : kWantedObstacle) : isSweet ? kSweet : kObstacle;
    // A maximum and not a sum, so a source that is wanted anyway stays at 10.
    if (IsSource(item.itemType) || IsSource(type)) worth = std::max(worth, kSource);
    if (item.layer >= EliminateLayer::Middle && isInTheWay_[grid.hIndex][grid.wIndex]) worth += kOpeningTheWay;

    const auto isPrize = [this](const EliminateItem* under) {
      return under && !IsColor(under->GetItemType()) && IsWanted(*under);
    };
    // Looks only at the slots below the piece. A sweet gets no such bonus, because a hit on it
    // goes on to the floor and counts that directly.
    if (!isSweet && std::any_of(grid.items.begin(), grid.items.begin() + int(item.layer), isPrize))
      worth += kUncovering;
    return worth;
  }

  // A hit stops at the first piece, unless that is a sweet: then it reaches the floor too.
  float HitWorth(const EliminateGrid& grid, Type destroyer) const {
    float worth = 0;
    // From the top slot down. A piece that the destroyer cannot harm shields everything beneath
    // it, so the cell may be worth 0.
    for (auto slot = grid.items.rbegin(); slot != grid.items.rend(); ++slot) {
      if (!*slot) continue;
      if (!(*slot)->EnableDestroy(destroyer)) break;
      worth += PieceWorth(grid, **slot);
      if (!(*slot)->enableMatch) break;
    }
    return worth;
  }

  float NeighbourWorth(const std::vector<GridPosition>& matched, Type color) const {
    std::set<const EliminateItem*> hit;
    float worth = 0;
    for (const GridPosition place : matched) {
      for (const EliminateDirection side : kSides) {
        const EliminateGrid* neighbour = grids_.At(place + StepToward(side));
        if (!neighbour) continue;
        for (const EliminateItem* item : neighbour->TryEliminateInfluenceDestroy(color)) {
          const EliminateItem* owner = item->GetItemController() ? item->GetItemController() : item;
          // A large piece touches the match in several cells, but its controller enters the set
          // once, so it is rated once.
          if (hit.insert(owner).second) worth += PieceWorth(*neighbour, *item);
        }
      }
    }
    return worth;
  }

  // The strongest match that the piece of `from` makes when it is put in `to`.
  std::optional<float> MatchWorth(const EliminateGrid& from, const EliminateGrid& to) const {
    const Type color = MatchTypeOf(from);
    // Swapping two pieces of one kind changes nothing, so it cannot make a match.
    if (!from.CanMatch() || color == MatchTypeOf(to)) return std::nullopt;
    // Describes the board as it would be after the swap: `to` holds the colour, `from` no longer
    // does, and the other cells are as they are now.
    const RowStates states = StatesWhere(grids_, [&](const EliminateGrid& grid) {
      return &grid == &to || (&grid != &from && MatchTypeOf(grid) == color && grid.CanMatch());
    });
    // The first shape that fits decides, so MatchShapes has to list the stronger groups first for
    // the result to be the strongest.
    for (const MatchInfo& group : MatchShapes()) {
      for (const Shape& shape : group.shapes) {
        if (const auto places = FitOver(shape, states, to.Place())) {
          return ClearingWorth(*places, from, to) + NeighbourWorth(*places, color) + MakingWorth(group.syntheticType);
        }
      }
    }
    return std::nullopt;
  }

  static std::optional<std::vector<GridPosition>> FitOver(const Shape& shape, const RowStates& states,
                                                          GridPosition place) {
    // Lays each filled cell of the shape over the place in turn. For a place at row 4, column 5,
    // the shape's cell at row 1, column 2 puts the corner at row 3, column 3. The bounds on row
    // and column keep the corner from going below 0.
    for (int row = 0; row < shape.height && row <= place.h; ++row) {
      for (int column = 0; shape.rows[row] >> column != 0 && column <= place.w; ++column) {
        const GridPosition corner{place.h - row, place.w - column};
        if ((shape.rows[row] >> column & 1) != 0 && shape.Fits(states, corner)) return shape.Places(corner);
      }
    }
    return std::nullopt;
  }

  float ClearingWorth(const std::vector<GridPosition>& places, const EliminateGrid& from,
                      const EliminateGrid& to) const {
    // The cell `to` is rated apart from the others because the board still shows the displaced
    // piece there, while the match clears the one that arrives. A match three rows further down
    // gains 3 * 0.15 = 0.45.
    float worth = PieceWorth(to, *from.GetMatchItem()) + float(kMaxGridHeight - to.hIndex) * kPerRowDown;
    for (const GridPosition place : places) {
      if (place != to.Place()) worth += HitWorth(grids_.Require(place), MatchTypeOf(from));
    }
    // Only the topmost floor under the arriving piece is reached, so the search ends at the first
    // one found.
    for (int layer = int(EliminateLayer::Middle) - 1; layer >= 0; --layer) {
      if (const EliminateItem* floor = to.items[layer]) return worth + PieceWorth(to, *floor);
    }
    return worth;
  }

  // A prop is of no use without a move to fire it.
  float MakingWorth(Type prop) const { return manager_.GetInteractionCountDown() > 1 ? WorthOfMaking(prop) : 0; }

  template <class Test>
  float BlastWorth(Test reaches) const {
    float worth = 0;
    for (const EliminateGrid* grid : grids_) {
      if (reaches(*grid)) worth += blastWorth_[grid->hIndex][grid->wIndex];
    }
    return worth;
  }

  // Rows and columns within `reach` of the place.
  float CrossWorth(GridPosition at, int reach) const {
    // A cell that lies in both a row and a column is counted once. Reach 0 gives one row and one
    // column, reach 1 three of each.
    return BlastWorth([=](const EliminateGrid& grid) {
      return std::abs(grid.hIndex - at.h) <= reach || std::abs(grid.wIndex - at.w) <= reach;
    });
  }

  float SquareWorth(GridPosition at, int reach) const {
    return BlastWorth([=](const EliminateGrid& grid) {
      return std::abs(grid.hIndex - at.h) <= reach && std::abs(grid.wIndex - at.w) <= reach;
    });
  }

  float BestCellWorth() const {
    float best = 0;
    for (const auto& row : blastWorth_) best = std::max(best, *std::max_element(row.begin(), row.end()));
    return best;
  }

  Type CommonestColor() const {
    const auto countOf = [this](Type color) {
      return std::count_if(grids_.begin(), grids_.end(), [=](auto* grid) { return MatchTypeOf(*grid) == color; });
    };
    return *std::max_element(EliminateRule::matchTypes.begin(), EliminateRule::matchTypes.end(),
                             [&](Type a, Type b) { return countOf(a) < countOf(b); });
  }

  float PropWorth(Type prop, GridPosition at, Type color) const {
    switch (prop) {
      case Horizon: return BlastWorth([=](const EliminateGrid& grid) { return grid.hIndex == at.h; });
      case Vertical: return BlastWorth([=](const EliminateGrid& grid) { return grid.wIndex == at.w; });
      case Bomb: return SquareWorth(at, kBombReach);
      // Rated as a strike on the best cell of the board, plus half the worth of the 3 by 3 cells
      // around the start.
      case Missle: return BestCellWorth() + SquareWorth(at, 1) / 2;
      default: return ColorWorth(color);
    }
  }

  float ColorWorth(Type color) const {
    std::vector<GridPosition> places;
    for (const EliminateGrid* grid : grids_) {
      if (MatchTypeOf(*grid) == color) places.push_back(grid->Place());
    }
    return BlastWorth([=](const EliminateGrid& grid) { return MatchTypeOf(grid) == color; }) +
           NeighbourWorth(places, color);
  }

  // Takes off what is lost by not keeping the prop: a bomb that clears 20 is worth 20 - 0.6 * 22 =
  // 6.8. One that clears 10 would fall to -3.2 and is raised to 1, so firing always remains a
  // choice. On the last move making is worth 0, so nothing is taken off.
  float FiringWorth(Type prop, GridPosition at, Type color) const {
    return std::max(kSweet, PropWorth(prop, at, color) - kKeptShare * MakingWorth(prop));
  }

  // The tests run from the strongest partner down, and each one relies on those before it. After
  // Exchange, Missle and Bomb only two line props remain, which clear one row and one column
  // whichever way they point.
  float PairWorth(Type a, Type b, GridPosition at) const {
    const auto either = [=](Type prop) { return a == prop || b == prop; };
    if (either(Exchange)) return BlastWorth([](const EliminateGrid&) { return true; }) * (a == b ? 1 : 0.8f);
    // None will do as the colour, since Exchange, the one prop that needs it, was dealt with
    // above.
    if (either(Missle)) return 2 * BestCellWorth() + PropWorth(a, at, None) + PropWorth(b, at, None);
    if (either(Bomb)) return a == b ? SquareWorth(at, kBigBombReach) : CrossWorth(at, 1);
    return CrossWorth(at, 0);
  }

  // Nothing for a swap that would be refused, or that is the same move as its reverse.
  std::optional<float> SwapWorth(const EliminateGrid& from, const EliminateGrid& to) const {
    const Type moved = MatchTypeOf(from), displaced = MatchTypeOf(to);
    // A sweet moved onto a prop is left out here, because the same swap is rated when the prop's
    // own cell is `from`.
    if (moved == None || (IsProp(displaced) && !IsProp(moved))) return std::nullopt;
    if (IsProp(displaced)) return PairWorth(moved, displaced, to.Place());
    if (moved == Exchange) {
      // Exchange takes the colour of the sweet it is swapped with, so a neighbour without a colour
      // gives no move.
      return IsColor(displaced) ? std::optional(FiringWorth(moved, to.Place(), displaced)) : std::nullopt;
    }
    const std::optional<float> forth = IsProp(moved) ? FiringWorth(moved, to.Place(), None) : MatchWorth(from, to);
    if (!forth) return std::nullopt;
    // The displaced piece may match as well: 6 for the one and 4 for the other make 10. If only
    // the displaced piece matches, the line above has already returned nothing, and the move is
    // found from the other cell.
    return *forth + (displaced == None ? 0 : MatchWorth(to, from).value_or(0));
  }

  const EliminateManager& manager_;
  const GridTable& grids_;
  // Kinds that the page's collectors take, which are wanted even when they are not listed as
  // targets.
  std::set<Type> collected_;
  BoardMap<bool> isInTheWay_{};  // Of a piece that has to reach an exit.
  // Cells outside the board keep the 0 they start with, which BestCellWorth needs, as it runs over
  // the whole map.
  BoardMap<float> blastWorth_{};
};

}  // namespace

std::vector<RatedMove> FindMoves(const EliminateManager& manager) { return Appraisal(manager).Moves(); }

}  // namespace Playtest
