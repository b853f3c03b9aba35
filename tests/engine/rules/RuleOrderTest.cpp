#include "engine/core/EliminateReactInfo.h"
#include "engine/rules/EliminateRule.h"
#include "tests/engine/support/Board.h"

// The order in which the rules report what they find, and the random draws they make on the way.

namespace EliminateModule {
namespace {

using Type = EliminateItemType;
using Places = std::vector<GridPosition>;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr GridPosition kNowhere{-1, -1};

struct StillBoard : Board {
  explicit StillBoard(const Lines& lines) : Board({.waits = false}, lines) {}
  EliminateRule& Rules() const { return *Manager().rules; }
};

GridPosition PlaceOf(const EliminateGrid* grid) { return grid ? grid->Place() : kNowhere; }

Places PlacesOf(const EliminateReactInfo& match) {
  Places places;
  for (const auto& item : match.matchItems) places.push_back(item->parentGrid->Place());
  return places;
}

TEST(MatchOrder, ByKindAsFirstMetThenByGroupThenByPlace) {
  const StillBoard board({"1 1 1 1 5 2 2 2", "3 4 3 4 3 4 3 4", "2 2 2 5 1 1 1 4"});
  const auto matches = board.Rules().MatchSynthetic(false);
  ASSERT_EQ(matches.size(), 4u);
  // Match2 is met first from the bottom left; Match1's four outranks its three, though it stands higher.
  EXPECT_EQ(matches[0].matchItems[0]->itemType, Type::Match2);
  EXPECT_THAT(PlacesOf(matches[0]), ElementsAre(GridPosition{0, 0}, GridPosition{0, 1}, GridPosition{0, 2}));
  EXPECT_THAT(PlacesOf(matches[1]), ElementsAre(GridPosition{2, 5}, GridPosition{2, 6}, GridPosition{2, 7}));
  EXPECT_EQ(matches[2].syntheticType, Type::Vertical);
  EXPECT_EQ(matches[2].syntheticGrid->Place(), (GridPosition{2, 1}));
  EXPECT_EQ(matches[3].syntheticType, Type::None);
  EXPECT_THAT(PlacesOf(matches[3]), ElementsAre(GridPosition{0, 4}, GridPosition{0, 5}, GridPosition{0, 6}));
}

TEST(MatchOrder, AMatchListsItsPiecesRowByRowFromTheBottomLeft) {
  const StillBoard board({"2 1 3", "3 1 2", "1 1 1"});
  const auto matches = board.Rules().MatchSynthetic(false);
  ASSERT_EQ(matches.size(), 1u);
  EXPECT_EQ(matches[0].syntheticType, Type::Bomb);
  EXPECT_EQ(matches[0].syntheticGrid->Place(), (GridPosition{0, 1}));
  EXPECT_THAT(PlacesOf(matches[0]), ElementsAre(GridPosition{0, 0}, GridPosition{0, 1}, GridPosition{0, 2},
                                                GridPosition{1, 1}, GridPosition{2, 1}));
}

TEST(MatchOrder, TheBirthCellFallsBackToTheFirstUncoveredPieceOrElseTheShapesOwnOrTheFirst) {
  struct Case {
    Board::Lines rows;
    std::optional<GridPosition> swapped;
    GridPosition birth;
  };
  const Case cases[] = {
      {{"1 1+i1 1"}, std::nullopt, {0, 0}},
      {{"1+i1 1+i1 1+i1"}, std::nullopt, {0, 1}},
      {{"1 1+i1 1"}, GridPosition{0, 1}, {0, 1}},  // The swapped cell takes it, cover or not.
      // A swap elsewhere: the first uncovered piece, or else the first piece.
      {{"1 2 3", "1+i1 1+i1 1"}, GridPosition{1, 0}, {0, 2}},
      {{"1 2 3", "1+i1 1+i1 1+i1"}, GridPosition{1, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rows));
    const StillBoard board(c.rows);
    const auto matches =
        c.swapped ? board.Rules().MatchSynthetic(board.Grid(*c.swapped)) : board.Rules().MatchSynthetic(false);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].syntheticGrid->Place(), c.birth);
  }
}

TEST(MatchOrder, AWaitingThreeKeepsItsStampsWhenItBreaksAndItsNewestCellDecides) {
  StillBoard board({"1 1 1 2 3"});
  const auto threesAfter = [&](double seconds) {
    board.world.GetClock().Pass(TimeSpan::FromSeconds(seconds));
    return board.Rules().MatchSynthetic(true).size();
  };
  const auto move = [&](GridPosition from, GridPosition to) {
    EliminateItem* piece = board.Item(from);
    board.Grid(from)->RemoveItem(piece, false);
    if (EliminateItem* old = board.Item(to)) {
      board.Grid(to)->RemoveItem(old, false);
      board.Manager().ReleaseItemInstance(old->GetNode(), old, old->itemType);
    }
    board.Grid(to)->ReplaceItem(piece, false, false, false);
  };
  EXPECT_EQ(threesAfter(1), 0u) << "first seen";
  move({0, 2}, {0, 3});
  EXPECT_EQ(threesAfter(.3), 0u);
  move({0, 3}, {0, 2});
  EXPECT_EQ(threesAfter(.3), 1u) << "it has waited since it was first seen";

  EXPECT_EQ(threesAfter(.1), 0u) << "a reported three waits anew";
  move({0, 0}, {0, 3});
  EXPECT_EQ(threesAfter(.3), 0u) << "a cell that was not waiting starts the wait again";
  EXPECT_EQ(threesAfter(.2), 1u);
}

TEST(BallColour, TheMostUncoveredPiecesAndOnATieTheColourMetFirst) {
  const std::pair<Board::Lines, Type> cases[] = {
      {{"3 1 1 3 1+i1 1+i1"}, Type::Match3},
      {{"1 1 2+i1", "2+i1 2+i1 3"}, Type::Match1},
      {{"4+i1 2+i1 2+i1"}, Type::Match4},
  };
  for (const auto& [rows, colour] : cases) {
    EXPECT_EQ(StillBoard(rows).Rules().GetGridsMaxMatchType(), colour) << testing::PrintToString(rows);
  }
}

struct Hinted {
  GridPosition from, to;
  Places others;
  bool isMatch;
  bool operator==(const Hinted&) const = default;
};

void PrintTo(const Hinted& hint, std::ostream* out) {
  *out << testing::PrintToString(hint.from) << " to " << testing::PrintToString(hint.to) << " with "
       << testing::PrintToString(hint.others) << (hint.isMatch ? " (a three)" : "");
}

std::optional<Hinted> HintOn(const Board::Lines& rows) {
  const StillBoard board(rows);
  const std::optional<EliminateHintInfo> hint = board.Rules().FindMostHint();
  if (!hint) return std::nullopt;
  Hinted hinted{PlaceOf(hint->switchFromGrid), PlaceOf(hint->switchToGrid), {}, hint->isMatch};
  for (const auto& grid : hint->otherGrids) hinted.others.push_back(grid->Place());
  return hinted;
}

TEST(HintOrder, AtOneWindowTheLastPatternOfTheGroupIsHinted) {
  // Two swaps make a three, and both patterns start at the bottom left: moving the top piece right, and moving
  // the bottom piece left, which comes later in the table.
  EXPECT_EQ(HintOn({"1 3 x1", "1 1 x1", "2 1 x1"}), (Hinted{{0, 1}, {0, 0}, {{1, 0}, {2, 0}}, true}));
}

TEST(HintOrder, ABallTriesItsNeighboursUpDownRightLeftAndOtherPropsTheirTap) {
  const std::pair<Board::Lines, Hinted> cases[] = {
      {{"x1 1 x1", "4 E 3", "x1 2 x1"}, {{1, 1}, {2, 1}, {{2, 1}}, false}},
      {{"x1 x1 x1", "4 E 3", "x1 2 x1"}, {{1, 1}, {0, 1}, {{0, 1}}, false}},
      {{"x1 x1 x1", "4 E x1", "x1 x1 x1"}, {{1, 1}, {1, 0}, {{1, 0}}, false}},
      {{"x1 H x1", "4 E 3", "x1 2 x1"}, {{1, 1}, {2, 1}, {{2, 1}}, false}},
      {{"x1 1 x1", "4 E 3", "x1 2 x1", "fence above b2"}, {{1, 1}, {0, 1}, {{0, 1}}, false}},
      // The scan starts at the bottom row, so the bomb's tap comes before the ball above it.
      {{"x1 E x1", "1 2 B"}, {kNowhere, kNowhere, {{0, 2}}, false}},
  };
  for (const auto& [rows, expected] : cases) EXPECT_EQ(HintOn(rows), expected) << testing::PrintToString(rows);
}

struct Move {
  GridPosition from, to;
  bool operator==(const Move&) const = default;
};

void PrintTo(const Move& move, std::ostream* out) {
  *out << testing::PrintToString(move.from) << " to " << testing::PrintToString(move.to);
}

std::vector<Move> MovesOf(const std::vector<EliminateRefreshInfo>& plan) {
  std::vector<Move> moves;
  for (const EliminateRefreshInfo& info : plan) moves.push_back({PlaceOf(info.fromG), PlaceOf(info.toG)});
  return moves;
}

// A shuffle plans the three slots first, from the last to the first, and then deals the cells that are left: a draw
// picks the next cell among those still free, listed kind by kind as their pieces were found, and another draw picks
// its piece among those still loose. Pieces left without a cell come last.
struct ShuffleCase {
  const char* name;
  Board::Lines rows;
  std::vector<double> draws;
  std::vector<Move> moves;
  Type slotColour;
};

void PrintTo(const ShuffleCase& test, std::ostream* out) { *out << test.name; }

class ShuffleOrder : public testing::TestWithParam<ShuffleCase> {};

TEST_P(ShuffleOrder, TheSlotsComeFirstAndEachDrawPicksTheNextCellOrItsPiece) {
  const ShuffleCase& test = GetParam();
  const StillBoard board(test.rows);
  Random::Game().Script(test.draws);
  std::vector<EliminateRefreshInfo> plan;
  ASSERT_TRUE(board.Rules().RefreshGrids(plan));
  EXPECT_THAT(MovesOf(plan), ElementsAreArray(test.moves));
  ASSERT_GE(plan.size(), 3u);
  for (int slot : {0, 1, 2}) EXPECT_EQ(plan[slot].item->itemType, test.slotColour) << "slot " << slot;
  EXPECT_EQ(Random::Game().ScriptLeft(), 0);
}

// clang-format off
const ShuffleCase kShuffleCases[] = {
    // The first line of three that one swap completes is two at the bottom left and one above the third cell.
    // Match1's pieces, bottom row first and right to left, are c1 b1 c2 a2: the first three fill the slots from the
    // last. Free are c1 a2 b2 d1 d2, and loose a2 a1 b2 d1 d2.
    {"FirstColourWithThree", {"1 2 1 3",
                              "2 1 1 3"},
     {4, 0, 0, 3, 2, 1, 0, 1, 0, 0},
     {{{1, 2}, {1, 2}}, {{0, 1}, {0, 1}}, {{0, 2}, {0, 0}},
      {{1, 0}, {1, 3}}, {{1, 3}, {0, 2}}, {{1, 1}, {0, 3}}, {{0, 3}, {1, 0}}, {{0, 0}, {1, 1}}},
     Type::Match1},
    // No colour has three: the first draw picks Match5 and two hidden pieces of it join the one at b2. Free are c1 a2
    // b2, and loose a1 b1 c1 a2 c2, two of which are left without a cell.
    {"HiddenPiecesOfADrawnColour", {"4 5 6",
                                    "1 2 3"},
     {4, 2, 4, 0, 0, 0, 1},
     {{kNowhere, {1, 2}}, {kNowhere, {0, 1}}, {{1, 1}, {0, 0}},
      {{1, 2}, {1, 1}}, {{0, 0}, {0, 2}}, {{0, 2}, {1, 0}}, {{0, 1}, kNowhere}, {{1, 0}, kNowhere}},
     Type::Match5},
    // The same two, with every roll over twice the count: it folds back onto the same cell, piece and colour.
    {"FirstColourWithThreeFolded", {"1 2 1 3",
                                    "2 1 1 3"},
     {9, 5, 4, 7, 5, 4, 2, 3, 1, 1},
     {{{1, 2}, {1, 2}}, {{0, 1}, {0, 1}}, {{0, 2}, {0, 0}},
      {{1, 0}, {1, 3}}, {{1, 3}, {0, 2}}, {{1, 1}, {0, 3}}, {{0, 3}, {1, 0}}, {{0, 0}, {1, 1}}},
     Type::Match1},
    {"HiddenPiecesOfADrawnColourFolded", {"4 5 6",
                                          "1 2 3"},
     {10, 5, 9, 2, 4, 1, 4},
     {{kNowhere, {1, 2}}, {kNowhere, {0, 1}}, {{1, 1}, {0, 0}},
      {{1, 2}, {1, 1}}, {{0, 0}, {0, 2}}, {{0, 2}, {1, 0}}, {{0, 1}, kNowhere}, {{1, 0}, kNowhere}},
     Type::Match5},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Shuffles, ShuffleOrder, testing::ValuesIn(kShuffleCases),
                         [](const auto& test) { return test.param.name; });

// Only a slot takes a hidden piece as one made for the shuffle; a hidden piece dealt to a free cell, or left without
// one, still leaves from its own cell. The boards and draws are those of the first two cases above.
TEST(ShuffleRecords, OnlyASlotTakesAHiddenPieceAsOneMadeForIt) {
  struct Case {
    Board::Lines rows;
    std::vector<double> draws;
    std::vector<GridPosition> hidden;
    std::vector<Move> moves;
  };
  const Case cases[] = {
      {{"1 2 1 3", "2 1 1 3"},
       {4, 0, 0, 3, 2, 1, 0, 1, 0, 0},
       {{0, 1}, {1, 0}},
       {{{1, 2}, {1, 2}},
        {kNowhere, {0, 1}},
        {{0, 2}, {0, 0}},
        {{1, 0}, {1, 3}},
        {{1, 3}, {0, 2}},
        {{1, 1}, {0, 3}},
        {{0, 3}, {1, 0}},
        {{0, 0}, {1, 1}}}},
      {{"4 5 6", "1 2 3"},
       {4, 2, 4, 0, 0, 0, 1},
       {{0, 1}},
       {{kNowhere, {1, 2}},
        {kNowhere, {0, 1}},
        {{1, 1}, {0, 0}},
        {{1, 2}, {1, 1}},
        {{0, 0}, {0, 2}},
        {{0, 2}, {1, 0}},
        {{0, 1}, kNowhere},
        {{1, 0}, kNowhere}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rows));
    const StillBoard board(c.rows);
    for (GridPosition place : c.hidden) board.Item(place)->GetNode()->SetActive(false);
    Random::Game().Script(c.draws);
    std::vector<EliminateRefreshInfo> plan;
    ASSERT_TRUE(board.Rules().RefreshGrids(plan));
    EXPECT_THAT(MovesOf(plan), ElementsAreArray(c.moves));
  }
}

// A shuffle that must make pieces of a colour whose template is missing says so, and plans nothing.
TEST(ShuffleRecords, APieceThatCannotBeMadeForASlotIsNamed) {
  const Board board({.waits = false, .prepareWorld = WithoutTemplate("e_match6")}, {"4 5 1", "1 2 3"});
  Random::Game().Script({5});
  std::vector<EliminateRefreshInfo> plan;
  try {
    board.Manager().rules->RefreshGrids(plan);
    ADD_FAILURE() << "the missing piece was not missed";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("e_match6"));
  }
  EXPECT_TRUE(plan.empty());
}

TEST(MissileOrder, AmongEqualScoresTheHeaviestThenTheHighestThenTheLeftmostAreDrawnFrom) {
  const StillBoard board({"1 2 3", "4 5 1", "weight 2 at a1 c1 b2"});
  // Sorted: the heavy cells top row first and from the left; the light ones are dropped.
  Random::Game().Script({0, 1, 2, 1});
  for (GridPosition target : {GridPosition{1, 0}, GridPosition{1, 2}, GridPosition{0, 1}, GridPosition{1, 2}}) {
    int score = -1;
    EXPECT_EQ(board.Rules().FindMostDestroyGrid(score, Type::Missle)->Place(), target);
    EXPECT_EQ(score, 0);
  }
  EXPECT_EQ(Random::Game().ScriptLeft(), 0) << "one draw a shot";
}

TEST(GivenPropOrder, CellsComeInTheOrderTheyAreDrawn) {
  // The candidates are a1 c1 d1 a2 b2 c2, row by row from the bottom; each draw takes one of those still left.
  const StillBoard board({"1 2 3 x1", "4 _ 5 1"});
  Random::Game().Script({5, 0, 2, 0});
  Places chosen;
  for (const EliminateGrid* grid : board.Rules().GetCanGenerateGrids(4)) chosen.push_back(grid->Place());
  EXPECT_THAT(chosen, ElementsAre(GridPosition{1, 2}, GridPosition{0, 0}, GridPosition{1, 0}, GridPosition{0, 2}));
  EXPECT_EQ(Random::Game().ScriptLeft(), 0);
}

}  // namespace
}  // namespace EliminateModule
