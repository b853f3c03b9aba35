/*
 * Finds matches and prop combinations on the current page and picks colours and cells for props.
 * Matching works on row masks: the cells that can match are narrowed to one kind, HoldsAnyMatch
 * throws out hopeless masks, and the shapes are then tried corner by corner, each match taking its
 * bits out of the mask. Combine looks a pair up in combineMap through PairUp and adds the colour
 * that a ball takes. InitialRule has to run first, since it sets the manager and fills the maps.
 * With no page the board queries answer with an empty result, None or 0.
 */
#include "engine/rules/EliminateRule.h"

#include <algorithm>

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/core/EliminateReactInfo.h"
#include "engine/rules/RuleHelpers.h"
#include "engine/rules/Shapes.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace EliminateModule {
namespace {

using Type = EliminateItemType;
using React = EliminateReactType;

// A stamp below this is no stamp, and a three that has waited this much too long is left to the idle search.
constexpr float kFirstStamp = .1f;
constexpr float kWaitWindow = 1;

// Packs two kinds into one int: kinds 3 and 5 give 3 * 1024 + 5 = 3077, and the other order gives
// 5123. Prop kinds must lie between 1 and 1023, or a pair could share its key with another pair or
// with a single prop.
constexpr int kCombineKeyBase = 1024;
constexpr int kPropBonuses[] = {1, 1, 1, 2, 2};

// Counts from Missle to index kPropBonuses, so the prop kinds must follow one another in the enum,
// Missle first and five at most.
int PropIndex(Type prop) { return int(prop) - int(Type::Missle); }

// Tests a whole row at once for three side by side, three in a column and a two by two square. A
// row of 0b01110 and its shifts 0b00111 and 0b00011 share bit 1, so it holds a line. Two stacked
// rows of 0b0110 share 0b0110, which overlaps its own shift 0b0011 in bit 1, so they hold a
// square.
bool HoldsAnyMatch(const RowStates& states) {
  int above = 0, twoAbove = 0;
  for (int h = kMaxGridHeight - 1; h >= 0; --h) {
    const int row = states[h], stacked = row & above;
    if ((row & row >> 1 & row >> 2) != 0 || (stacked & twoAbove) != 0 || (stacked & stacked >> 1) != 0) return true;
    // The old `above` moves on to twoAbove before the current row takes its place.
    twoAbove = std::exchange(above, row);
  }
  return false;
}

// The swapped cell, or else the shape's own choice, or else any cell of the match that has no cover.
EliminateGrid* ChooseBirthGrid(std::span<EliminateGrid* const> cells, EliminateGrid* nominal, EliminateGrid* swapped) {
  if (swapped && std::find(cells.begin(), cells.end(), swapped) != cells.end()) return swapped;
  // The shape's own cell is asked only when nothing was swapped. After a swap, a match elsewhere
  // on the page goes straight to its first cell that can bear a prop.
  if (!swapped && nominal->CanBorn()) return nominal;
  const auto open = std::find_if(cells.begin(), cells.end(), [](EliminateGrid* cell) { return cell->CanBorn(); });
  if (open != cells.end()) return *open;
  // Reached when no cell of the match can bear a prop; front() relies on the match having at least
  // one cell.
  return swapped ? cells.front() : nominal;
}

}  // namespace

// The wait stamps are cleared as well, so a repeated call starts with no three waiting.
EliminateRule* EliminateRule::InitialRule(EliminateManager* manager) {
  manager_ = manager;
  matchTypeMap = {matchTypes.begin(), matchTypes.end()};
  miniGameMatchTypeMap = {miniGameMatchTypes.begin(), miniGameMatchTypes.end()};
  InitialCombineMap();
  matchSyntheticTimeRecord = {};
  return this;
}

void EliminateRule::InitialCombineMap() {
  using enum EliminateItemType;
  combineMap.clear();
  AddOneCombine(Missle, Missle, React::trippleMissle);
  AddOneCombine(Missle, Horizon, React::horizonMissle);
  AddOneCombine(Missle, Vertical, React::verticalMissle);
  AddOneCombine(Missle, Bomb, React::bombMissle);
  AddOneCombine(Missle, Exchange, React::missleBall);
  AddOneCombine(Horizon, Horizon, React::cross);
  AddOneCombine(Horizon, Vertical, React::cross);
  AddOneCombine(Horizon, Bomb, React::lineBomb);
  AddOneCombine(Horizon, Exchange, React::lineBall);
  AddOneCombine(Vertical, Vertical, React::cross);
  AddOneCombine(Vertical, Bomb, React::lineBomb);
  AddOneCombine(Vertical, Exchange, React::lineBall);
  AddOneCombine(Bomb, Bomb, React::bigBomb);
  AddOneCombine(Bomb, Exchange, React::bombBall);
  AddOneCombine(Exchange, Exchange, React::ruinBall);
  combineMap[int(Missle)] = React::missle;
  combineMap[int(Horizon)] = React::horizon;
  combineMap[int(Vertical)] = React::vertical;
  combineMap[int(Bomb)] = React::bomb;
  combineMap[int(Exchange)] = React::exchangeBall;
}

// With both orders stored, PairUp needs one lookup whichever piece was moved. Two equal kinds have
// only one key.
void EliminateRule::AddOneCombine(Type itemType1, Type itemType2, React reactType) {
  combineMap[int(itemType1) * kCombineKeyBase + int(itemType2)] = reactType;
  if (itemType1 != itemType2) combineMap[int(itemType2) * kCombineKeyBase + int(itemType1)] = reactType;
}

// toItem must not be null, which Combine has checked. A busy or absent partner counts as None, so
// no pair is found and a prop in toItem acts alone. The order of the branches matters: the pair
// first, then toItem's prop, then fromItem's. With no prop on either side the result stays as it
// was constructed.
EliminateReactInfo EliminateRule::PairUp(EliminateItem* toItem, EliminateItem* fromItem) const {
  EliminateReactInfo react;
  const Type a = toItem->GetItemType();
  const Type b = fromItem && !fromItem->IsItemBusy() ? fromItem->GetItemType() : Type::None;
  if (const auto pair = combineMap.find(int(a) * kCombineKeyBase + int(b)); pair != combineMap.end()) {
    // A colour ball always fires; otherwise the kind of the lower value.
    const bool toFires = a == Type::Exchange || (b != Type::Exchange && a < b);
    react.reactType = pair->second;
    react.propItem = toFires ? toItem : fromItem;
    react.mixItem = toFires ? fromItem : toItem;
  } else if (const auto single = combineMap.find(int(a)); single != combineMap.end()) {
    react.reactType = single->second;
    react.propItem = toItem;
    // The partner goes along because Combine reads the ball's colour from mixItem; it is null when
    // the ball acts alone.
    if (a == Type::Exchange) react.mixItem = fromItem;
  } else if (const auto other = combineMap.find(int(b)); other != combineMap.end()) {
    react.reactType = other->second;
    react.propItem = fromItem;
    if (b == Type::Exchange) react.mixItem = toItem;
  }
  return react;
}

const GridTable* EliminateRule::Grids() const { return manager_->GetCurrentGrids(); }

bool EliminateRule::IsMiniGameItemType(Type itemType) {
  return std::find(miniGameMatchTypes.begin(), miniGameMatchTypes.end(), itemType) != miniGameMatchTypes.end();
}

EliminateRule::Reactions EliminateRule::MatchSynthetic(bool forbidEmptyAndFalling) {
  Reactions matches;
  const GridTable* grids = Grids();
  if (!grids) return matches;
  // One mask of matchable cells serves all kinds. A cell has a single kind, so the searches for
  // different kinds cannot claim the same piece.
  const RowStates canMatch = InitialCanMatchStates(*grids);
  for (Type type : GetAllMatchItemTypes(*grids, true)) {
    if (forbidEmptyAndFalling) {
      OneTypeMatchSyntheticWithForbid(type, *grids, matches, canMatch);
    } else {
      OneTypeMatchSynthetic(type, *grids, matches, canMatch, nullptr);
    }
  }
  // Clears the stamps of the matched cells, so the next three to form there starts a wait of its
  // own.
  for (const EliminateReactInfo& match : matches) {
    for (const EliminateItem* item : match.matchItems) WaitingSince(item) = 0;
  }
  return matches;
}

EliminateRule::Reactions EliminateRule::MatchSynthetic(EliminateGrid* matchGrid) {
  Reactions matches;
  const GridTable* grids = Grids();
  const Type type = MatchTypeOf(*matchGrid);
  // The whole page is searched for this kind, not just the cells around the swap, and plain threes
  // count at once, without the wait.
  if (grids && matchGrid->CanMatch() && (IsColor(type) || IsMiniGameItemType(type) || type == Type::WaterBalloon)) {
    OneTypeMatchSynthetic(type, *grids, matches, InitialCanMatchStates(*grids), matchGrid);
  }
  return matches;
}

// In order of first appearance.
std::vector<Type> EliminateRule::GetAllMatchItemTypes(const GridTable& grids, bool includeWaterBalloon) {
  std::vector<Type> types;
  for (const EliminateGrid* grid : grids) {
    const Type type = MatchTypeOf(*grid);
    if (IsColor(type) && std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  }
  // Added without a look at whether the page has one; the search for an absent kind ends at
  // HoldsAnyMatch.
  if (includeWaterBalloon) types.push_back(Type::WaterBalloon);
  return types;
}

RowStates EliminateRule::InitialCanMatchStates(const GridTable& grids) {
  return StatesWhere(grids, [](const EliminateGrid& grid) { return grid.CanMatch(); });
}

RowStates EliminateRule::InitialMatchStates(const GridTable& grids, const RowStates& canMatch, Type type) {
  return StatesWhere(
      grids, [&](const EliminateGrid& grid) { return IsSet(canMatch, grid.Place()) && MatchTypeOf(grid) == type; });
}

// Takes at most one shape per corner, the first in the group that fits. Its cells are cleared in
// the caller's mask, so neither a later corner nor a later group can use them again.
void EliminateRule::OneShapeMatchSynthetic(RowStates& states, const GridTable& grids, const MatchInfo& group,
                                           Reactions& matchResults, EliminateGrid* syntheticPoint) {
  for (GridPosition corner : kBoardPlaces) {
    // Every shape has a piece in its bottom row.
    if (states[corner.h] >> corner.w == 0) continue;
    const auto shape = std::find_if(group.shapes.begin(), group.shapes.end(),
                                    [&](const Shape& candidate) { return candidate.Fits(states, corner); });
    if (shape == group.shapes.end()) continue;

    EliminateReactInfo& match = matchResults.emplace_back();
    match.reactType = React::synthetic;
    match.syntheticType = group.syntheticType;
    std::vector<EliminateGrid*> cells;
    for (GridPosition place : shape->Places(corner)) {
      // Fits has just found these bits set, so the xor clears them: 0b0111 with a place.w of 1
      // becomes 0b0101.
      states[place.h] ^= 1 << place.w;
      cells.push_back(grids.At(place));
      match.matchItems.push_back(cells.back()->GetMatchItem());
    }
    match.syntheticGrid = ChooseBirthGrid(cells, grids.At(corner + shape->syntheticIndex), syntheticPoint);
  }
}

void EliminateRule::OneTypeMatchSynthetic(Type type, const GridTable& grids, Reactions& matchResults,
                                          const RowStates& canMatch, EliminateGrid* syntheticPoint) {
  RowStates states = InitialMatchStates(grids, canMatch, type);
  // Every shape holds a line of three or a square. Most searches end here.
  if (!HoldsAnyMatch(states)) return;
  // The groups share one mask, so their order in MatchShapes is their rank: an earlier group takes
  // its cells before a later one can.
  for (const MatchInfo& group : MatchShapes())
    OneShapeMatchSynthetic(states, grids, group, matchResults, syntheticPoint);
}

void EliminateRule::OneTypeMatchSyntheticWithForbid(Type type, const GridTable& grids, Reactions& matchResults,
                                                    const RowStates& canMatch) {
  Reactions found;
  OneTypeMatchSynthetic(type, grids, found, canMatch, nullptr);
  for (EliminateReactInfo& match : found) {
    // A match that makes a prop passes at once, and since HasWaitedLongEnough is then not called,
    // it starts no wait.
    if (match.syntheticType != Type::None || HasWaitedLongEnough(match)) matchResults.push_back(std::move(match));
  }
}

// Starts the wait of a three that is seen for the first time.
bool EliminateRule::HasWaitedLongEnough(const EliminateReactInfo& three) {
  const float now = float(Time::Real());
  float since = now;
  for (const EliminateItem* item : three.matchItems) since = std::min(since, WaitingSince(item));
  // One unstamped cell is enough to start over: stamps of 12, 12 and 0 give 0 as the earliest, and
  // all three are set to now.
  if (since < kFirstStamp) {
    for (const EliminateItem* item : three.matchItems) WaitingSince(item) = now;
    return false;
  }
  // With a delay of .5 and a stamp of 12, the three is refused at 12.4, accepted at 12.8 (overdue
  // by .3) and refused again at 13.6 (overdue by 1.1).
  const float overdue = now - since - EliminateMoveConfig::Instance().matchDelayTime;
  return overdue > 0 && overdue < kWaitWindow;
}

// The stamp belongs to the cell the piece is in, so a piece that moves leaves it behind. The piece
// must have a parentGrid.
float& EliminateRule::WaitingSince(const EliminateItem* item) {
  return matchSyntheticTimeRecord[item->parentGrid->hIndex][item->parentGrid->wIndex];
}

EliminateReactInfo EliminateRule::Combine(EliminateItem* toItem, EliminateItem* fromItem, bool isDoubleTap) const {
  if (!toItem || toItem->IsItemBusy()) return {};
  EliminateReactInfo react = PairUp(toItem, fromItem);
  const React type = react.reactType;
  const bool isBallPair = type == React::missleBall || type == React::lineBall || type == React::bombBall;
  // Two balls return here with no colour chosen, as do props without a ball.
  if (!isBallPair && type != React::exchangeBall) return react;

  // A ball with a prop, or on its own, takes the most common colour. Swapped with another piece it
  // takes that piece's kind; if that is neither a colour nor a mini game kind, exchangeType is
  // left unset and the last check calls the move off.
  if (isBallPair || !react.mixItem) {
    react.exchangeType = GetGridsMaxMatchType();
  } else if (const Type partner = react.mixItem->GetItemType();
             matchTypeMap.contains(partner) || miniGameMatchTypeMap.contains(partner)) {
    react.exchangeType = partner;
  }
  // A ball that a blast sets off goes off even with no colour to take.
  if (react.exchangeType == Type::None && (react.mixItem || isDoubleTap)) react.reactType = React::none;
  return react;
}

Type EliminateRule::GetGridsMaxMatchType() const {
  const GridTable* grids = Grids();
  if (!grids) return Type::None;
  const std::vector<Type> types = GetAllMatchItemTypes(*grids, false);
  // For an empty list max_element would return end(), which must not be read.
  if (types.empty()) {
    Log::Error("【当前格子无可匹配元素，估计全被销毁了】");
    return Type::None;
  }
  std::map<Type, int> counts;
  // Adds 1 for an uncovered piece and 0 for a covered one. On a tie max_element keeps the first,
  // which is the kind met first on the page.
  for (const EliminateGrid* grid : *grids) counts[MatchTypeOf(*grid)] += !grid->GetTopCoverItem();
  return *std::max_element(types.begin(), types.end(), [&](Type a, Type b) { return counts[a] < counts[b]; });
}

std::optional<BoardMap<bool>> EliminateRule::GetCanGenerateGrids() const {
  const GridTable* grids = Grids();
  if (!grids) return std::nullopt;
  const BoardMap<bool>* taught = manager_->TutoralAllShowGrids();
  // Starts out all false, so places without a cell stay excluded.
  BoardMap<bool> map{};
  for (const EliminateGrid* grid : *grids) {
    const bool isTaught = taught && (*taught)[grid->hIndex][grid->wIndex];
    // An empty cell passes here; the overload that picks cells asks for a piece as well.
    const bool holdsOnlyColor = !grid->GetMatchItem() || matchTypeMap.contains(MatchTypeOf(*grid));
    map[grid->hIndex][grid->wIndex] = !grid->GetTopCoverItem() && !isTaught && holdsOnlyColor;
  }
  return map;
}

// The list is shorter than `count` when the candidates run out, and empty when none qualify.
std::vector<EliminateGrid*> EliminateRule::GetCanGenerateGrids(int count) const {
  const std::optional<BoardMap<bool>> map = GetCanGenerateGrids();
  if (!map) return {};
  std::vector<EliminateGrid*> candidates, chosen;
  for (EliminateGrid* grid : *Grids()) {
    if ((*map)[grid->hIndex][grid->wIndex] && grid->GetMatchItem()) candidates.push_back(grid);
  }
  while (int(chosen.size()) < count && !candidates.empty()) chosen.push_back(TakeAtRandom(candidates));
  return chosen;
}

int EliminateRule::CountGridsPropBonus() const {
  const GridTable* grids = Grids();
  if (!grids) return 0;
  int bonus = 0;
  for (const EliminateGrid* grid : *grids) {
    const Type type = MatchTypeOf(*grid);
    // Dying props are left out, covered ones are not. Two props worth 1 and one worth 2 make 4.
    if (IsProp(type) && !grid->GetMatchItem()->dying) bonus += kPropBonuses[PropIndex(type)];
  }
  return bonus;
}

}  // namespace EliminateModule
