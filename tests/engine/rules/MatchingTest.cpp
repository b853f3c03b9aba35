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

TEST(Hints, EveryPatternBecomesAMatchOfItsOwnRank) {
  for (size_t rank = 0; rank < MatchAfterSwitchShapes().size(); ++rank) {
    for (const Shape& pattern : MatchAfterSwitchShapes()[rank].shapes) {
      RowStates states{};
      for (GridPosition place : pattern.Places({})) {
        if (place == pattern.switchFromIndex) place = pattern.switchToIndex;
        states[place.h] |= 1 << place.w;
      }
      const auto stands = [&](const MatchInfo& group) {
        return std::any_of(group.shapes.begin(), group.shapes.end(), [&](const Shape& shape) {
          return std::any_of(kBoardPlaces.begin(), kBoardPlaces.end(), [&](auto at) { return shape.Fits(states, at); });
        });
      };
      // The two tables list the lines of four in opposite orders.
      const size_t expected = rank == 2 ? 3 : rank == 3 ? 2 : rank;
      EXPECT_EQ(size_t(std::find_if(MatchShapes().begin(), MatchShapes().end(), stands) - MatchShapes().begin()),
                expected);
    }
  }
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

}  // namespace
}  // namespace EliminateModule
