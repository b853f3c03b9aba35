#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateItemFly.h"
#include "engine/core/EliminateMove.h"
#include "engine/reactions/EliminateReact.h"
#include "platform/render/Renderer.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using testing::ElementsAre;

// The orders of a flying copy's picture and of its shadow.
std::pair<int, int> OrdersOf(const Node* copy) {
  const auto* fly = copy->GetComponent<EliminateItemFly>();
  return {fly->baseShowSprite->sortingOrder, fly->otherShowSprites.at(0)->sortingOrder};
}

TEST(FlightOrder, LaterFlightsAreDrawnBelowEarlierOnesUntilTheBoardHasSettled) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  const auto copy = [&] { return manager.GetEffect("e_m1_fly", false); };
  const Vec3 start{0, -2, 0}, corner{2, 0, 0}, end{-1, 3, 0};
  const WindUpFlight windUp{.start = start, .corner = corner, .end = end};

  Node *arc = copy(), *waiting = copy(), *pop = copy(), *path = copy(), *plain = Node::Create("plain");
  manager.BesierMove(arc, {.start = start, .corner = corner, .end = end}, nullptr);
  // A flight takes its place in the order when its delay is over.
  manager.BesierMove(waiting, {.start = start, .corner = corner, .end = end, .delay = 0.1f}, nullptr);
  manager.BesierMove(plain, {.start = start, .corner = corner, .end = end}, nullptr);
  manager.PopFly(pop, windUp, nullptr);
  manager.SegmentMove(path, {{start, end}, SegmentMoveType::Normal, {0, 0}, {1, 1}, {Vec3(0), Vec3(0)}}, nullptr);
  EXPECT_EQ(OrdersOf(arc), std::pair(9000, 8999));
  EXPECT_EQ(OrdersOf(pop), std::pair(8999, 8998));
  EXPECT_EQ(OrdersOf(path), std::pair(8998, 8997));

  // The board is settled in every frame, so the next flight starts from the top again.
  board.Step(10);
  EXPECT_EQ(OrdersOf(waiting), std::pair(9000, 8999));
  Node* later = copy();
  manager.BesierMove(later, {.start = start, .corner = corner, .end = end}, nullptr);
  EXPECT_EQ(OrdersOf(later), std::pair(9000, 8999));
}

// The shadow keeps the distance below the picture that the copy was made with, whatever was done to it in between.
TEST(FlightOrder, ACopysSpritesKeepTheirFirstDistancesInTheOrder) {
  Board board{"1 2 1"};
  Node* copy = board.Manager().GetEffect("e_m1_fly", false);
  auto* fly = copy->GetComponent<EliminateItemFly>();
  const auto [picture, shadow] = OrdersOf(copy);
  fly->SetSortingOrder(100);
  EXPECT_EQ(OrdersOf(copy), std::pair(100, 100 + shadow - picture));
  fly->otherShowSprites.at(0)->sortingOrder = 5;
  fly->SetSortingOrder(200);
  EXPECT_EQ(OrdersOf(copy), std::pair(200, 200 + shadow - picture));
}

// A shake too short for a frame of its own still sets the copy out at its own scale: the arc grows it from there.
TEST(FlightOrder, AWindUpWithoutAFrameStartsItsArcFromTheCopysOwnScale) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  Node* copy = manager.GetEffect("e_m1_fly", false);
  copy->SetLocalScale(Vec3(1));
  const WindUpFlight shake{.windUpTimeCost = .001f, .originScale = Vec3(2), .moveTimeCost = 1.8f, .end = {1, 4, 0}};
  manager.GetMover()->StartRoutine(manager.GetMover()->ShakeFly(copy, shake, nullptr));
  // Four frames' worth of the 1.8 s arc, from 2 towards the corner's 3.2.
  EXPECT_NEAR(copy->LocalScale().x, 2.084f, 1e-3f);
}

// What a flight reported in one frame, and where its copy stood after it; frame 0 is the one that starts it.
struct Seen {
  int frame;
  bool isFinished;
  float rate;
  Vec2 at;
};

// Steps the board, counting the frames, until the flight has landed or the frame `until` has run.
void Watch(Board& board, int& frame, const std::vector<Seen>& seen, int until = 400) {
  while (frame < until && (seen.empty() || !seen.back().isFinished)) {
    ++frame;
    board.Step();
  }
}

FlightProgress Recorder(const Node* copy, const int& frame, std::vector<Seen>& seen) {
  return [copy, &frame, &seen](bool isFinished, float rate, float) {
    seen.push_back({frame, isFinished, rate, Vec2(copy->Position())});
  };
}

void ExpectSeen(const std::vector<Seen>& seen, const std::vector<Seen>& expected, bool checksPlace = true) {
  for (const Seen& want : expected) {
    SCOPED_TRACE(testing::Message() << "frame " << want.frame);
    const auto found = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.frame == want.frame; });
    ASSERT_NE(found, seen.end());
    EXPECT_EQ(found->isFinished, want.isFinished);
    EXPECT_NEAR(found->rate, want.rate, 1e-4f);
    if (checksPlace) {
      EXPECT_NEAR(found->at.x, want.at.x, 1e-3f);
      EXPECT_NEAR(found->at.y, want.at.y, 1e-3f);
    }
  }
}

// A pop of 0.77 s after a wait of 0.11 s, then an arc from where the pop left it, through (0, 0) to (1, 4) over
// 1.8 s that starts four times as fast and slows down by 1.2 a second. The arc's x is its eased rate squared.
TEST(FlightOrder, APopReportsItsOwnClockAndThenTheArcsWhichStartsFastAndSlowsDown) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  Node* copy = manager.GetEffect("e_m1_fly", false);
  std::vector<Seen> seen;
  int frame = 0;
  const WindUpFlight pop{.delay = .11f, .windUpTimeCost = .77f, .moveTimeCost = 1.8f, .end = {1, 4, 0}};
  manager.GetMover()->StartRoutine(manager.GetMover()->PopFly(copy, pop, Recorder(copy, frame, seen)));
  Watch(board, frame, seen);

  // One report a frame, the first in the starting call.
  ASSERT_EQ(seen.size(), 82u);
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].frame, int(i));
  const std::vector<Seen> expected{
      {0, false, 0, {}},         {6, false, 0, {}},          // The wait: seven frames.
      {7, false, .04329f, {}},   {51, false, .99567f, {}},   // The pop, a 46th of its time a frame after the first.
      {52, false, 1.01732f, {}}, {53, false, .07407f, {}},   // The arc takes over in the next frame,
      {65, false, .50407f, {}},  {80, false, 1.00407f, {}},  // and is over in 28 frames, not 1.8 s.
      {81, true, 1, {}},
  };
  ExpectSeen(seen, expected, false);
  for (const auto& [at, x] : {std::pair(7, 0.f), {52, 0.f}, {53, .00001f}, {65, .13185f}, {80, .93401f}}) {
    EXPECT_NEAR(seen.at(size_t(at)).at.x, x, 1e-4f) << "frame " << at;
  }
  EXPECT_EQ(seen.back().at, Vec2(1, 4));
}

// Without a curve an arc over points runs at its plain rate, from a hundredth on, and its last frame carries it as far
// past the end as the rate went past 1 before it lands there.
TEST(FlightOrder, AnArcOverPointsWithoutACurveOvershootsInItsLastFrameAndThenLands) {
  Board board{"1 2 1"};
  EliminateMove& mover = *board.Manager().GetMover();
  Node* copy = board.Manager().GetEffect("e_m1_fly", false);
  std::vector<Seen> seen;
  int frame = 0;
  const BezierPathFlight line{.points = {{0, 0}, {6, 0}}, .timeCost = .1f, .shouldResetSortingOrder = false};
  mover.StartRoutine(mover.BezierMoveN(copy, line, Recorder(copy, frame, seen)));
  Watch(board, frame, seen);
  ASSERT_EQ(seen.size(), 7u);
  ExpectSeen(seen, {{0, false, .17667f, {1.06f, 0}},
                    {4, false, .84333f, {5.06f, 0}},
                    {5, false, 1.01f, {6.06f, 0}},
                    {6, true, 1, {6, 0}}});
}

// The missile cell of this board stands at (-0.38, -0.5852). Each case fixes the five draws of the flight (the two
// swings of its first corner, the two of the second and the time it adds) and lists the frames that show the shape.
TEST(FlightOrder, AMissileWaitsTurnedAndThenFliesAnArcUpAndLeftWithASecondTurnWhenItsTargetLiesBehind) {
  Board board{"1 2 1 3", "3 1 2 1", "1 2 1 3"};
  EliminateManager& manager = board.Manager();
  const EliminateGrid* cell = board.Grid({1, 1});
  ASSERT_LT(Distance(cell->Position(), Vec3(-.38f, -.5852f, 0)), 1e-5f);
  const struct {
    const char* what;
    Vec2 target;
    std::vector<double> draws;
    std::vector<Seen> frames;
  } cases[] = {
      {// A target up and to the left: the first corner lies at least 2.28 out, at (-2.66, 1.6948). The flight takes
       // 5.3684 x 0.03 + 0.2 = 0.3611 s, a 21.66th of it a frame, and turns back right in its 15th frame.
       "up and left",
       {-1.38f, 3.4148f},
       {.5, .5, 0},
       {{21, false, .05616f, {-.5724f, -.3871f}},
        {34, false, .65626f, {-1.8325f, 1.9249f}},
        {35, false, .70242f, {-1.8400f, 2.1357f}},
        {36, false, .74858f, {-1.8264f, 2.3432f}},
        {42, false, 1.02555f, {-1.38f, 3.4148f}},
        {43, true, 1, {-1.38f, 3.4148f}}}},
      {// A target down and to the right: the swing is the root of the distance, 2.4705, so the first corner is at
       // (-2.3564, 2.3794); the second, lower than it is to the right, goes back by 0.9 and 1.1 of the way and is held
       // at the screen's lower left corner (-3.777, -6.7147). The flight takes 0.8677 s.
       "down and right",
       {3.12f, -5.5852f},
       {0, 1, .25, .75, .5},
       {{21, false, .02921f, {-.5137f, -.4016f}},
        {29, false, .18287f, {-1.1673f, .0120f}},    // The top of the climb.
        {47, false, .52862f, {-2.0046f, -1.8067f}},  // The farthest left.
        {71, false, .98961f, {2.8698f, -5.6222f}},
        {72, false, 1.00882f, {3.12f, -5.5852f}},
        {73, true, 1, {3.12f, -5.5852f}}}},
  };
  for (const auto& [what, target, draws, frames] : cases) {
    SCOPED_TRACE(what);
    Random::Game().Script(draws);
    Node* missile = manager.GetEffect("e_mis_fly", false);
    std::vector<Seen> seen;
    int frame = 0;
    manager.MissleFly(cell, Vec3(target, 0), missile, .09f, Recorder(missile, frame, seen));
    EXPECT_EQ(Random::Game().ScriptLeft(), 0);
    EXPECT_FLOAT_EQ(missile->Rotation(), 45);
    EXPECT_FALSE(missile->IsActiveSelf());
    Watch(board, frame, seen, 5);
    EXPECT_FALSE(missile->IsActiveSelf());
    Watch(board, frame, seen, 6);
    EXPECT_TRUE(missile->IsActiveSelf()) << "shown after its 0.09 s";
    EXPECT_FLOAT_EQ(missile->Rotation(), 45);
    Watch(board, frame, seen);
    // It waits 0.34 s in all, 21 frames, where it started.
    ASSERT_GE(seen.size(), 22u);
    EXPECT_EQ(seen[20].frame, 20);
    EXPECT_EQ(seen[20].rate, 0);
    EXPECT_EQ(seen[20].at, Vec2(cell->Position()));
    ExpectSeen(seen, frames);
    EXPECT_EQ(seen.back().frame, frames.back().frame);
  }
}

// From (0, -2) to (2, 0) and on to (-1, 3): the curves are speeds along each leg, times 1 + 0.1 x 5.099, the straight
// distance from the start to the end. The first leg overshoots the corner and the second starts from there.
TEST(FlightOrder, APolylineFlightRunsEachLegAtItsOwnCurveScaledByTheWholeDistance) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  const std::vector<Vec3> path{{0, -2, 0}, {2, 0, 0}, {-1, 3, 0}};
  struct Step {
    int frame;
    Vec2 at;
    float progress, step;
  };
  const struct {
    SegmentMoveType type;
    std::vector<Step> steps;
  } cases[] = {
      // Ordinary targets: 4 down to 1.6 on the first leg, 2.5 up to 14 on the second.
      {SegmentMoveType::Normal,
       {{1, {.0712f, -1.9288f}, 0, .10066f},
        {43, {2.0157f, .0157f}, .39739f, .04066f},
        {44, {1.9695f, .0619f}, .40314f, .06533f},
        {65, {-.8623f, 2.8937f}, .92938f, .32692f},
        {66, {-1, 3}, .97561f, .34354f}}},
      // Coins: 4 down to 2, then 3 up to 15.
      {SegmentMoveType::Coin,
       {{1, {.0712f, -1.9288f}, 0, .10066f},
        {39, {2.0141f, .0141f}, .39563f, .05088f},
        {40, {1.9591f, .0692f}, .40282f, .07786f},
        {59, {-.9678f, 2.9960f}, .94577f, .35798f},
        {60, {-1, 3}, .99639f, .37618f}}},
  };
  for (const auto& [type, steps] : cases) {
    SCOPED_TRACE(int(type));
    Node* copy = manager.GetEffect("e_m1_fly", false);
    std::vector<Step> seen;
    bool isLanded = false;
    manager.SegmentMove(copy, {path, type, {0, 10, 0}, {1, 2, 1}, std::vector(3, Vec3(0))},
                        [&](bool isFinished, float progress, float step) {
                          isLanded |= isFinished;
                          if (!isFinished)
                            seen.push_back({int(seen.size()) + 1, Vec2(copy->Position()), progress, step});
                        });
    ASSERT_TRUE(board.RunUntil([&] { return isLanded; }, 10));
    ASSERT_EQ(seen.size(), size_t(steps.back().frame));
    for (const Step& want : steps) {
      SCOPED_TRACE(want.frame);
      const Step& got = seen.at(size_t(want.frame - 1));
      EXPECT_NEAR(got.at.x, want.at.x, 1e-4f);
      EXPECT_NEAR(got.at.y, want.at.y, 1e-4f);
      EXPECT_NEAR(got.progress, want.progress, 1e-4f);
      EXPECT_NEAR(got.step, want.step, 1e-4f);
    }
    EXPECT_EQ(copy->Position(), path.back());
  }
}

// Of the collectors that still want a kind, the one in the highest row takes it; within a row, the leftmost.
TEST(FlightOrder, TheHighestCollectorAndThenTheLeftmostTakesAPiece) {
  Board board{"3 Collector(1,3) 4 Collector(1,3)", "4 5 6 5", "Collector(1,3) 2 3 2", "targets 1:9"};
  EliminateReact& player = board.Reactions();
  std::vector<GridPosition> chosen;
  for (int i = 0; i < 3; ++i) {
    EliminateItem* collector = player.GetTypeCollector(Match1);
    ASSERT_TRUE(collector) << i;
    chosen.push_back(collector->parentGrid->Place());
    collector->ForceDestroy(-1, -1);
  }
  EXPECT_EQ(chosen, (std::vector<GridPosition>{{2, 1}, {2, 3}, {0, 0}}));
  EXPECT_EQ(player.GetTypeCollector(Match1), nullptr);
  EXPECT_EQ(player.GetTypeCollector(None), nullptr);
}

// Each copy that flies to the moves counter is drawn below the one before it, its parts above one another.
TEST(FlightOrder, CopiesFlyingToTheMovesCounterTakeTheNextSortingOrders) {
  Board board{"1 2 3"};
  const std::string name(EliminateConstant::GetFlyItemName(Step3, None, false));
  std::vector<int> shown;
  for (int i = 0; i < 2; ++i) {
    board.Reactions().StepAddFlyReaction(board.Grid({0, 0})->Position(), Step3, 3);
    const Node* copy = nullptr;
    for (const Node* node : board.Manager().GetEffectRoot()->Children()) {
      if (node->name == name) copy = node;  // It waits out of sight at first; the newest is last.
    }
    ASSERT_TRUE(copy);
    int offset = 0;
    for (const std::string_view part : {"show", "shine", "number"}) {
      if (const Node* found = copy->Find(part)) {
        const auto* renderer = found->GetComponent<Renderer>();
        ASSERT_TRUE(renderer) << part;
        if (part == "show") shown.push_back(renderer->sortingOrder);
        EXPECT_EQ(renderer->sortingOrder, 18000 - 5 * i + offset) << part;
      }
      ++offset;
    }
  }
  EXPECT_EQ(shown, (std::vector{18000, 17995}));
  board.Settle();
  EXPECT_EQ(board.Moves(), 26);
}

// A copy first heads for its corner: half a cell to the left, except in the first column, and a cell down, a tenth of a
// cell lower for each earlier copy of a staggered batch.
TEST(FlightOrder, ACopysFirstStepHeadsForItsCornerBelowAndToTheLeft) {
  Board board{"1 2 1 2 1 3", "targets 1:9"};
  const std::string name(EliminateConstant::GetFlyItemName(Match1, None, false));
  const auto fly = [&](std::initializer_list<int> columns, bool gradientCorner) {
    EliminateReact::FlyList flights;
    for (const int w : columns) {
      flights.push_back(EliminateReact::FlyInfo().SetFlyInfo(board.Grid({0, w})->Position(), Vec3(1), 0, Match1,
                                                             EliminateFlyType::TargetNormal, -1));
    }
    board.Reactions().TargetFlyReaction(flights, gradientCorner);
  };
  const auto headingFrom = [&](int w) {
    const Vec3 start = board.Grid({0, w})->Position();
    for (const Node* copy : board.Manager().GetEffectRoot()->Children()) {
      const Vec3 step = copy->Position() - start;
      if (copy->name == name && copy->IsActiveSelf() && Length(step) < .2f && Length(step) > 0) return step;
    }
    ADD_FAILURE() << "no copy has left column " << w;
    return Vec3();
  };

  fly({2, 4, 0}, true);
  fly({1}, false);
  EXPECT_NEAR(headingFrom(2).y / headingFrom(2).x, 2, 1e-3f);
  EXPECT_NEAR(headingFrom(4).y / headingFrom(4).x, 2.2f, 1e-3f);
  EXPECT_NEAR(headingFrom(0).x, 0, 1e-5f);
  EXPECT_LT(headingFrom(0).y, 0);
  EXPECT_LT(headingFrom(1).x, 0) << "the second column lies just far enough in";
  EXPECT_NEAR(headingFrom(1).y / headingFrom(1).x, 2, 1e-3f);
}

}  // namespace
}  // namespace EliminateModule
