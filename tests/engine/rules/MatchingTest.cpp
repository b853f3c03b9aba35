#include "engine/rules/EliminateRule.h"
#include "engine/rules/Shapes.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using Type = EliminateItemType;
using React = EliminateReactType;
using Places = std::vector<GridPosition>;
using testing::ElementsAre;
using testing::IsEmpty;

// A board on which no frame has run, so that whatever is drawn still stands.
struct StillBoard : Board {
  explicit StillBoard(const Lines& lines, uint64_t seed = 1) : Board({.waits = false, .seed = seed}, lines) {}
  EliminateRule& Rules() const { return *Manager().rules; }
};

TEST(Matching, FourInARowMakesAColumnClearerWhereThePlayerDropped) {
  Board board{"2 3 1 4", "1 1 2 1"};
  board.Drag({1, 2}, {0, 2});
  board.Settle();
  EXPECT_EQ(board.At(0, 2), Type::Vertical);
  EXPECT_EQ(board.Count(Type::Match1), 0);
  EXPECT_EQ(board.Moves(), 19);
}

TEST(Matching, EachShapeMakesOneMatchWithItsPropInItsPlace) {
  struct Case {
    Board::Lines rows;
    Type prop;
    GridPosition birth;
    size_t pieces;
  };
  const Case cases[] = {
      {{"1 1 1"}, Type::None, {0, 1}, 3},
      {{"1 1 1 1 1 1"}, Type::Exchange, {0, 2}, 5},
      {{"2 3 1 2 3", "3 2 1 3 2", "1 1 1 1 1"}, Type::Exchange, {0, 2}, 7},
      {{"1 1 1", "2 3 1", "3 2 1"}, Type::Bomb, {2, 2}, 5},
      {{"2 1 3 2", "1 1 1 1", "3 1 2 3", "2 1 3 2"}, Type::Bomb, {2, 1}, 7},
      {{"1", "1", "1", "1"}, Type::Horizon, {1, 0}, 4},
      {{"1 1 1", "1 1 1"}, Type::Missle, {0, 2}, 5},
      {{"1 1", "1 1"}, Type::Missle, {0, 0}, 4},
      {{"1 1+i1 1 1"}, Type::Vertical, {0, 0}, 4},
      {{"1 z1 1"}, Type::None, {0, 1}, 3},
      {{"wb wb wb"}, Type::None, {0, 1}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rows));
    const StillBoard board(c.rows);
    const auto matches = board.Rules().MatchSynthetic(false);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].syntheticType, c.prop);
    EXPECT_EQ(matches[0].syntheticGrid->Place(), c.birth);
    EXPECT_EQ(matches[0].matchItems.size(), c.pieces);
  }
}

TEST(Matching, HolesHedgesAndTheBoardsEdgeBreakALine) {
  const StillBoard board({"1 1 - 1 2 2+h1 2 3 3", "3 4 5 4 5 4 5 4 5"});
  EXPECT_THAT(board.Rules().MatchSynthetic(false), IsEmpty());
}

TEST(Matching, MiniGamePiecesMatchOnlyAfterASwap) {
  const StillBoard board({"s = MiniGameSoap", "s s s"});
  EXPECT_THAT(board.Rules().MatchSynthetic(false), IsEmpty());
  EXPECT_EQ(board.Rules().MatchSynthetic(board.Grid({0, 0})).size(), 1u);
}

TEST(Matching, DuringACascadeAPlainThreeWaitsButAPropMatchDoesNot) {
  StillBoard board({"1 1 1 3", "2 2 2 2"});
  const auto propsAfter = [&](double seconds) {
    board.world.GetClock().Pass(TimeSpan::FromSeconds(seconds));
    std::vector<Type> props;
    for (const auto& match : board.Rules().MatchSynthetic(true)) props.push_back(match.syntheticType);
    return props;
  };
  EXPECT_THAT(propsAfter(1), ElementsAre(Type::Vertical));
  EXPECT_THAT(propsAfter(.05), ElementsAre(Type::Vertical));
  EXPECT_THAT(propsAfter(.1), ElementsAre(Type::Vertical, Type::None));
  EXPECT_THAT(propsAfter(.2), ElementsAre(Type::Vertical)) << "a reported three waits anew";
  EXPECT_THAT(propsAfter(2), ElementsAre(Type::Vertical)) << "a stale three is left to the idle search";
  EXPECT_EQ(board.Rules().MatchSynthetic(false).size(), 2u);
}

TEST(PropPairs, TheBallOrTheLesserPropFires) {
  const StillBoard board({"M V H B E M B E 2", "x1 3 3+i1 4+i1 4+i1 5 4 5 2+i1"});
  struct Case {
    int to, from;
    React react;
    int prop, mix;
    Type colour;
  };
  constexpr int kNobody = -1;
  const Case cases[] = {
      {0, 5, React::trippleMissle, 5, 0, Type::None},  {3, 0, React::bombMissle, 0, 3, Type::None},
      {0, 1, React::verticalMissle, 0, 1, Type::None}, {2, 0, React::horizonMissle, 0, 2, Type::None},
      {2, 1, React::cross, 1, 2, Type::None},          {2, 3, React::lineBomb, 2, 3, Type::None},
      {3, 6, React::bigBomb, 6, 3, Type::None},        {4, 7, React::ruinBall, 4, 7, Type::None},
      {0, 4, React::missleBall, 4, 0, Type::Match5},   {4, 1, React::lineBall, 4, 1, Type::Match5},
      {3, 4, React::bombBall, 4, 3, Type::Match5},     {8, 4, React::exchangeBall, 4, 8, Type::Match2},
      {8, 3, React::bomb, 3, kNobody, Type::None},     {4, kNobody, React::exchangeBall, 4, kNobody, Type::Match5},
  };
  const auto item = [&](int w) { return w == kNobody ? nullptr : board.Item({1, w}); };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} and {}", c.to, c.from));
    const EliminateReactInfo react = board.Rules().Combine(item(c.to), item(c.from), false);
    EXPECT_EQ(react.reactType, c.react);
    EXPECT_EQ(react.propItem.Get(), item(c.prop));
    EXPECT_EQ(react.mixItem.Get(), item(c.mix));
    EXPECT_EQ(react.exchangeType, c.colour);
  }
  EXPECT_EQ(board.Rules().Combine(item(4), board.Item({0, 0}), false).reactType, React::none);

  item(6)->falling = true;
  EXPECT_EQ(board.Rules().Combine(item(3), item(6), false).reactType, React::bomb);
  EXPECT_EQ(board.Rules().Combine(item(6), item(3), false).reactType, React::none);
}

TEST(PropPairs, WithoutColoursABallGoesOffOnlyWhenItIsHit) {
  const StillBoard board({"E B"});
  EliminateItem* ball = board.Item({0, 0});
  EXPECT_EQ(board.Rules().Combine(ball, board.Item({0, 1}), false).reactType, React::none);
  EXPECT_EQ(board.Rules().Combine(ball, nullptr, true).reactType, React::none);
  EXPECT_EQ(board.Rules().Combine(ball, nullptr, false).reactType, React::exchangeBall);
}

TEST(PropPairs, ABallTakesTheKindOfAMiniGamePieceAndTwoColoursDoNothing) {
  const StillBoard board({"s = MiniGameSoap", "E s 1 2"});
  const EliminateReactInfo ball = board.Rules().Combine(board.Item({0, 1}), board.Item({0, 0}), false);
  EXPECT_EQ(ball.reactType, React::exchangeBall);
  EXPECT_EQ(ball.propItem.Get(), board.Item({0, 0}));
  EXPECT_EQ(ball.exchangeType, Type::MiniGameSoap);
  EXPECT_EQ(board.Rules().Combine(board.Item({0, 2}), board.Item({0, 3}), false).reactType, React::none);
}

// The swap patterns, group by group: rows bottom first (bit 0 the leftmost column), the piece that moves and the cell
// it moves to, as (row, column) in the pattern. The pictures show the top row first.
struct SwapPattern {
  size_t group;
  std::vector<int> rows;
  GridPosition from, to;
};
const SwapPattern kSwapPatterns[] = {
    {0, {27, 4}, {1, 2}, {0, 2}},          // ..F.. / XXTXX
    {0, {4, 27}, {0, 2}, {1, 2}},          // XXTXX / ..F..
    {0, {2, 2, 1, 2, 2}, {2, 0}, {2, 1}},  // .X / .X / FT / .X / .X
    {0, {1, 1, 2, 1, 1}, {2, 1}, {2, 0}},  // X. / X. / TF / X. / X.
    {1, {4, 11, 4, 4}, {1, 3}, {1, 2}},    // ..X. / ..X. / XXTF / ..X.
    {1, {2, 13, 2, 2}, {1, 0}, {1, 1}},    // .X.. / .X.. / FTXX / .X..
    {1, {4, 4, 11, 4}, {2, 3}, {2, 2}},    // ..X. / XXTF / ..X. / ..X.
    {1, {2, 2, 13, 2}, {2, 0}, {2, 1}},    // .X.. / FTXX / .X.. / .X..
    {1, {11, 4, 4}, {0, 3}, {0, 2}},       // ..X. / ..X. / XXTF
    {1, {4, 3, 4, 4}, {0, 2}, {1, 2}},     // ..X / ..X / XXT / ..F
    {1, {13, 2, 2}, {0, 0}, {0, 1}},       // .X.. / .X.. / FTXX
    {1, {1, 6, 1, 1}, {0, 0}, {1, 0}},     // X.. / X.. / TXX / F..
    {1, {4, 4, 11}, {2, 3}, {2, 2}},       // XXTF / ..X. / ..X.
    {1, {4, 4, 3, 4}, {3, 2}, {2, 2}},     // ..F / XXT / ..X / ..X
    {1, {2, 2, 13}, {2, 0}, {2, 1}},       // FTXX / .X.. / .X..
    {1, {1, 1, 6, 1}, {3, 0}, {2, 0}},     // F.. / TXX / X.. / X..
    {1, {2, 2, 5, 2}, {3, 1}, {2, 1}},     // .F. / XTX / .X. / .X.
    {1, {2, 5, 2, 2}, {0, 1}, {1, 1}},     // .X. / .X. / XTX / .F.
    {1, {2, 13, 2}, {1, 0}, {1, 1}},       // .X.. / FTXX / .X..
    {1, {4, 11, 4}, {1, 3}, {1, 2}},       // ..X. / XXTF / ..X.
    {2, {11, 4}, {1, 2}, {0, 2}},          // ..F. / XXTX
    {2, {4, 11}, {0, 2}, {1, 2}},          // XXTX / ..F.
    {2, {13, 2}, {1, 1}, {0, 1}},          // .F.. / XTXX
    {2, {2, 13}, {0, 1}, {1, 1}},          // XTXX / .F..
    {3, {2, 2, 1, 2}, {2, 0}, {2, 1}},     // .X / FT / .X / .X
    {3, {1, 1, 2, 1}, {2, 1}, {2, 0}},     // X. / TF / X. / X.
    {3, {2, 1, 2, 2}, {1, 0}, {1, 1}},     // .X / .X / FT / .X
    {3, {1, 2, 1, 1}, {1, 1}, {1, 0}},     // X. / X. / TF / X.
    {4, {2, 3, 1, 2}, {3, 1}, {2, 1}},     // .F / XT / XX / .X
    {4, {2, 3, 5}, {2, 2}, {2, 1}},        // XTF / XX. / .X.
    {4, {1, 3, 2, 1}, {3, 0}, {2, 0}},     // F. / TX / XX / X.
    {4, {2, 6, 5}, {2, 0}, {2, 1}},        // FTX / .XX / .X.
    {4, {13, 6}, {0, 0}, {0, 1}},          // .XX. / FTXX
    {4, {1, 6, 3}, {0, 0}, {1, 0}},        // XX. / TXX / F..
    {4, {6, 13}, {1, 0}, {1, 1}},          // FTXX / .XX.
    {4, {3, 6, 1}, {2, 0}, {1, 0}},        // F.. / TXX / XX.
    {4, {2, 1, 3, 2}, {0, 1}, {1, 1}},     // .X / XX / XT / .F
    {4, {5, 3, 2}, {0, 2}, {0, 1}},        // .X. / XX. / XTF
    {4, {1, 2, 3, 1}, {0, 0}, {1, 0}},     // X. / XX / TX / F.
    {4, {5, 6, 2}, {0, 0}, {0, 1}},        // .X. / .XX / FTX
    {4, {6, 11}, {1, 3}, {1, 2}},          // XXTF / .XX.
    {4, {6, 3, 4}, {2, 2}, {1, 2}},        // ..F / XXT / .XX
    {4, {11, 6}, {0, 3}, {0, 2}},          // .XX. / XXTF
    {4, {4, 3, 6}, {0, 2}, {1, 2}},        // .XX / XXT / ..F
    {4, {3, 1, 2}, {2, 1}, {1, 1}},        // .F / XT / XX
    {4, {3, 5}, {1, 2}, {1, 1}},           // XTF / XX.
    {4, {3, 2, 1}, {2, 0}, {1, 0}},        // F. / TX / XX
    {4, {6, 5}, {1, 0}, {1, 1}},           // FTX / .XX
    {4, {5, 3}, {0, 2}, {0, 1}},           // XX. / XTF
    {4, {2, 1, 3}, {0, 1}, {1, 1}},        // XX / XT / .F
    {4, {5, 6}, {0, 0}, {0, 1}},           // .XX / FTX
    {4, {1, 2, 3}, {0, 0}, {1, 0}},        // XX / TX / F.
    {5, {2, 2, 1}, {2, 0}, {2, 1}},        // FT / .X / .X
    {5, {1, 1, 2}, {2, 1}, {2, 0}},        // TF / X. / X.
    {5, {2, 1, 2}, {1, 0}, {1, 1}},        // .X / FT / .X
    {5, {1, 2, 1}, {1, 1}, {1, 0}},        // X. / TF / X.
    {5, {1, 2, 2}, {0, 0}, {0, 1}},        // .X / .X / FT
    {5, {2, 1, 1}, {0, 1}, {0, 0}},        // X. / X. / TF
    {5, {3, 4}, {1, 2}, {0, 2}},           // ..F / XXT
    {5, {4, 3}, {0, 2}, {1, 2}},           // XXT / ..F
    {5, {5, 2}, {1, 1}, {0, 1}},           // .F. / XTX
    {5, {2, 5}, {0, 1}, {1, 1}},           // XTX / .F.
    {5, {6, 1}, {1, 0}, {0, 0}},           // F.. / TXX
    {5, {1, 6}, {0, 0}, {1, 0}},           // TXX / F..
    {5, {11}, {0, 3}, {0, 2}},             // XXTF
    {5, {13}, {0, 0}, {0, 1}},             // FTXX
    {5, {1, 0, 1, 1}, {0, 0}, {1, 0}},     // X / X / T / F
    {5, {1, 1, 0, 1}, {3, 0}, {2, 0}},     // F / T / X / X

};

TEST(Hints, EveryPatternBecomesAMatchOfItsOwnRank) {
  const std::span<const MatchInfo> groups = MatchAfterSwitchShapes();
  const Type kinds[] = {Type::Exchange, Type::Bomb, Type::Horizon, Type::Vertical, Type::Missle, Type::None};
  ASSERT_EQ(groups.size(), std::size(kinds));
  for (size_t group = 0; group < groups.size(); ++group) EXPECT_EQ(groups[group].syntheticType, kinds[group]) << group;

  std::vector<size_t> tried(groups.size(), 0);
  for (const SwapPattern& want : kSwapPatterns) {
    const size_t index = tried[want.group]++;
    SCOPED_TRACE(fmt::format("group {} pattern {}", want.group, index));
    ASSERT_LT(index, groups[want.group].shapes.size());
    const Shape& pattern = groups[want.group].shapes[index];
    EXPECT_EQ(std::vector<int>(pattern.rows.begin(), pattern.rows.begin() + pattern.height), want.rows);
    EXPECT_EQ(pattern.switchFromIndex, want.from);
    EXPECT_EQ(pattern.switchToIndex, want.to);

    // After the swap, the pieces stand as the strongest match shape of the same kind: a line of five makes a colour
    // ball, a lying line of four the column clearer and an upright one the row clearer.
    RowStates states{};
    for (int row = 0; row < int(want.rows.size()); ++row) states[row] = want.rows[size_t(row)];
    states[want.from.h] &= ~(1 << want.from.w);
    states[want.to.h] |= 1 << want.to.w;
    const auto stands = [&](const MatchInfo& match) {
      return std::any_of(match.shapes.begin(), match.shapes.end(), [&](const Shape& shape) {
        return std::any_of(kBoardPlaces.begin(), kBoardPlaces.end(), [&](auto at) { return shape.Fits(states, at); });
      });
    };
    const size_t rankAfterSwap[] = {0, 1, 3, 2, 4, 5};
    EXPECT_EQ(size_t(std::find_if(MatchShapes().begin(), MatchShapes().end(), stands) - MatchShapes().begin()),
              rankAfterSwap[want.group]);
  }
  for (size_t group = 0; group < groups.size(); ++group) EXPECT_EQ(tried[group], groups[group].shapes.size()) << group;
}

TEST(Hints, TheStrongestPossibleMoveIsSuggested) {
  const std::pair<Board::Lines, Places> cases[] = {
      {{"3 4 2 5 4", "2 2 5 2 2", "4 5 4 3 5", "1 1 3 1 4"}, {{3, 2}, {2, 2}}},  // Five beats a lower three.
      {{"2 2 3 2", "x1 x1 x1 x1", "5 5 3 5"}, {{2, 3}, {2, 2}}},                 // The lower colour wins a tie.
      {{"2 2 3 2", "x1 x1 x1 x1", "5 5 3 5", "fence left d1"}, {{0, 3}, {0, 2}}},
      {{"2 2+i1 3 2", "x1 x1 x1 x1", "5 5 3 5"}, {{0, 3}, {0, 2}}},
      {{"x1 c1 x1", "1 E 2", "x1 3+r1 x1"}, {{1, 1}, {1, 2}}},  // A ball takes the first neighbour that will do.
      {{"1 2 B"}, {{0, 2}}},                                    // A tap.
      {{"1 2 B+i1", "x1 x1 x1", "x1 E x1"}, {}},
  };
  for (const auto& [rows, expected] : cases) {
    const StillBoard board(rows);
    Places hinted;
    if (const auto hint = board.Rules().FindMostHint()) {
      hinted = hint->switchFromGrid ? Places{hint->switchFromGrid->Place(), hint->switchToGrid->Place()}
                                    : Places{hint->otherGrids.at(0)->Place()};
    }
    EXPECT_EQ(hinted, expected) << testing::PrintToString(rows);
  }
}

TEST(Shuffles, APlanGivesEveryFreeCellOnePieceAndMakesUpForMissingOnes) {
  const StillBoard board({"1 2 3+i1 x1", "3 4 5 B"});
  std::vector<EliminateRefreshInfo> plan;
  ASSERT_TRUE(board.Rules().RefreshGrids(plan));
  Places from, to;
  int made = 0, leftOver = 0;
  for (const EliminateRefreshInfo& info : plan) {
    info.fromG ? from.push_back(info.fromG->Place()) : void(++made);
    info.toG ? to.push_back(info.toG->Place()) : void(++leftOver);
  }
  const Places free{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
  EXPECT_THAT(from, testing::UnorderedElementsAreArray(free));
  EXPECT_THAT(to, testing::UnorderedElementsAreArray(free));
  EXPECT_GE(made, 2);
  EXPECT_EQ(made, leftOver);
  for (int slot : {1, 2}) EXPECT_EQ(plan[slot].item->itemType, plan[0].item->itemType);
}

TEST(Shuffles, ThereIsNoPlanWithoutRoomForALineAndItsSwap) {
  const StillBoard board({"1 2 3 x1 4"});
  std::vector<EliminateRefreshInfo> plan(1);
  EXPECT_FALSE(board.Rules().RefreshGrids(plan));
  EXPECT_THAT(plan, IsEmpty());
}

TEST(Shuffles, ADeadBoardComesBackWithAMove) {
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    Board board({.refills = true, .shuffles = true, .seed = seed}, {"1 2 3 4", "3 4 5 1", "5 1 2 3", "2 3 4 5"});
    EXPECT_TRUE(board.Manager().rules->FindMostHint());
    EXPECT_EQ(board.Moves(), 20);
  }
}

TEST(MissileTargets, TheCellWithTheHighestScoreIsChosen) {
  struct Case {
    Board::Lines rows;
    Type carried;
    GridPosition cell;
    int score;
  };
  const Case cases[] = {
      {{"1 c1 x1"}, Type::Missle, {0, 2}, 50},
      {{"1 c1 x1", "targets c1"}, Type::Missle, {0, 1}, 120},
      {{"1 c1 x1", "missile c1:70"}, Type::Missle, {0, 1}, 70},
      {{"x1 G2", "missile R2:60"}, Type::Missle, {0, 1}, 60},
      {{"x1 x1 x1", "weight 2 at b1"}, Type::Missle, {0, 1}, 50},
      {{"x1+h1 c1+g1"}, Type::Missle, {0, 1}, 30},
      {{"d 1", "2 x1", "targets d"}, Type::Missle, {0, 0}, 200},
      {{"d - 1", "- - 2", "portal a1 to c2", "targets d"}, Type::Missle, {0, 2}, 200},
      {{"x1 1 2", "c1+g1 c1 c1"}, Type::Horizon, {0, 0}, 730},
      {{"x1 c1+g1", "1 c1", "2 c1"}, Type::Vertical, {2, 1}, 730},
      {{"x1 1 2 3 c1 4 c1 5 c1"}, Type::Bomb, {0, 6}, 60},
      {{"x1 c1", "teach 1 tap a1 missiles b1"}, Type::Missle, {0, 1}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rows));
    const Board board({}, c.rows);
    int score = 0;
    EXPECT_EQ(board.Manager().FindMostDestroyGrid(score, c.carried)->Place(), c.cell);
    EXPECT_EQ(score, c.score);
  }
}

TEST(MissileTargets, MissilesOnTheirWayUseUpAPiecesLives) {
  const StillBoard board({"x2 U U", "1 U U"});
  const auto score = [&](GridPosition place) {
    return board.Rules().CountOneGridPriority(board.Grid(place), Type::Missle);
  };
  board.Grid({1, 0})->MissleLock(true, true);
  EXPECT_EQ(score({1, 0}), 50);
  board.Grid({1, 0})->MissleLock(true, true);
  EXPECT_EQ(score({1, 0}), 0);

  for (int i = 0; i < 4; ++i) board.Grid({0, 1})->MissleLock(true, true);
  EXPECT_EQ(score({1, 2}), 20);
  board.Grid({0, 2})->MissleLock(true, true);
  EXPECT_EQ(score({1, 2}), 0) << "the five lives of the saucer are spoken for through its other cells";
}

// The doughnut at the bottom left falls up and raises the cell above it to 200 before that cell, which the tutorial
// keeps from missiles, is scored: no cell holds the highest score seen, so the missile takes any cell that no missile
// is aimed at.
TEST(MissileTargets, WhenNoCellHoldsTheHighestScoreSeenAnyFreeCellIsDrawn) {
  struct Case {
    double roll;
    std::vector<GridPosition> aimedAt;
    GridPosition cell;
    int score;
  };
  const Case cases[] = {
      {6, {}, {1, 0}, 200 - 100000},  // The fourth of a1 b1 a2 b2, from a roll of twice as many.
      {1, {}, {0, 1}, 0},
      {4, {{0, 1}}, {1, 0}, 200 - 100000},  // Of a1 a2 b2.
      {2, {{0, 1}}, {1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    const StillBoard board({"2 3", "d 1", "gravity up at a1:a2", "targets d", "teach 1 tap b1 missiles a2 b2 b1"});
    for (GridPosition place : c.aimedAt) board.Grid(place)->MissleLock(true, true);
    Random::Game().Script({c.roll});
    int score = 0;
    EXPECT_EQ(board.Rules().FindMostDestroyGrid(score, Type::Missle)->Place(), c.cell);
    EXPECT_EQ(score, c.score);
    EXPECT_EQ(Random::Game().ScriptLeft(), 0);
  }
}

TEST(MissileTargets, AWeightThatTheLevelLeavesOutIsTheBuiltInOne) {
  const StillBoard board({"c1 x1"});
  board.Rules().SetLevelMissleDestroyWeights(std::array{Type::Cookie1, Type::ObstacleOne}, std::array{7}, {});
  EXPECT_EQ(board.Rules().CountOneGridPriority(board.Grid({0, 0}), Type::Missle), 7);
  EXPECT_EQ(board.Rules().CountOneGridPriority(board.Grid({0, 1}), Type::Missle), 50);
}

TEST(GivenProps, GoOnlyOnBareColoursThatNoTutorialShows) {
  const Board board{"1 2+i1 _ B E H x1 3 4", "teach 1 tap d1 show i1"};
  Places chosen;
  for (const EliminateGrid* grid : board.Manager().rules->GetCanGenerateGrids(5)) chosen.push_back(grid->Place());
  EXPECT_THAT(chosen, testing::UnorderedElementsAre(GridPosition{0, 0}, GridPosition{0, 7}));
  EXPECT_TRUE((*board.Manager().rules->GetCanGenerateGrids())[0][2]) << "bonus time may use an empty cell";
  EXPECT_EQ(board.Manager().rules->CountGridsPropBonus(), 5);
}

TEST(GivenProps, PropsStillStandingAreWorthOneOrTwoUntilTheyDie) {
  const StillBoard board({"B E H H M V 1"});
  EXPECT_EQ(board.Rules().CountGridsPropBonus(), 8);
  board.Item({0, 0})->dying = true;
  EXPECT_EQ(board.Rules().CountGridsPropBonus(), 6);
}

}  // namespace
}  // namespace EliminateModule
