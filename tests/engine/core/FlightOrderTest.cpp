#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateItemFly.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateUtility.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/reactions/EliminateReact.h"
#include "platform/render/Renderer.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using testing::ElementsAre;

// Frames that a delay lasts when it is counted down by the frame time while it is above zero.
int FramesOf(float delay) {
  int frames = 0;
  for (; delay > 0; delay -= Time::kStep) ++frames;
  return frames;
}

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

struct Report {
  bool isFinished;
  float rate;
};

// What a pop and the arc after it report, frame by frame, worked out from their clocks.
std::vector<Report> PopThenArc(float delay, float popTime, float arcTime) {
  std::vector<Report> reports;
  for (; delay > 0; delay -= Time::kStep) reports.push_back({false, 0});
  for (float rate = Time::kStep / popTime; rate < 1;) {
    rate += Time::kStep / popTime;
    reports.push_back({false, rate});
  }
  float speedScale = 4, time = Time::kStep * speedScale;
  while (time < arcTime) {
    time += Time::kStep * speedScale;
    speedScale = std::max(speedScale - 1.2f * Time::kStep, .1f);
    reports.push_back({false, time / arcTime});
  }
  reports.push_back({true, 1});
  return reports;
}

TEST(FlightOrder, APopReportsItsOwnClockAndThenTheArcsWhichStartsFastAndSlowsDown) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  Node* copy = manager.GetEffect("e_m1_fly", false);
  std::vector<std::pair<int, Report>> reports;
  int frame = 0;
  const WindUpFlight pop{.delay = .1f, .windUpTimeCost = .8f, .moveTimeCost = 1.8f, .end = {1, 4, 0}};
  manager.GetMover()->StartRoutine(manager.GetMover()->PopFly(copy, pop, [&](bool isFinished, float rate, float) {
    reports.push_back({frame, {isFinished, rate}});
  }));
  ASSERT_FALSE(reports.empty());
  while (frame < 400 && !reports.back().second.isFinished) {
    ++frame;
    board.Step();
  }

  const std::vector<Report> expected = PopThenArc(.1f, .8f, 1.8f);
  ASSERT_EQ(reports.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    // One report a frame, the first in the starting call.
    EXPECT_EQ(reports[i].first, int(i));
    EXPECT_EQ(reports[i].second.isFinished, expected[i].isFinished);
    EXPECT_NEAR(reports[i].second.rate, expected[i].rate, 1e-4f);
  }
  // The arc of 1.8 s is over in about half a second.
  const auto arcStart = std::adjacent_find(reports.begin(), reports.end(), [](const auto& before, const auto& after) {
    return after.second.rate < before.second.rate;
  });
  ASSERT_NE(arcStart, reports.end());
  EXPECT_NEAR(float(reports.back().first - arcStart->first) * Time::kStep, .49f, .02f);
  EXPECT_LT(Distance(copy->Position(), pop.end), 1e-4f);
}

// The corner points of a missile's arc, drawn from a copy of the game's random stream in the order the flight draws.
std::pair<std::vector<Vec2>, float> MissilePath(const EliminateManager& manager, RandomStream random, Vec2 start,
                                                Vec2 target) {
  const Vec3 topLeft = manager.GetScreenCornerPosition(EliminateSceneCorner::TopLeft);
  const Vec3 bottomRight = manager.GetScreenCornerPosition(EliminateSceneCorner::BottomRight);
  const auto limit = [&](Vec2 p) {
    return Vec2{std::max(std::min(bottomRight.x, p.x), topLeft.x), std::max(std::min(topLeft.y, p.y), bottomRight.y)};
  };
  const float m = std::max(std::sqrt(Distance(start, target)), 2.28f);
  const float u1 = random.Range(.8f, 1.2f), u2 = random.Range(.8f, 1.2f);
  std::vector<Vec2> points{start, limit({start.x - m * u1, start.y + m * u2})};
  const Vec2 rest = target - points[1];
  if (rest.y < 0 && rest.x > 0) {
    const float a = Length(rest) * random.Range(.8f, 1.2f), b = Length(rest) * random.Range(.8f, 1.2f);
    points.push_back(limit(std::abs(rest.x) > std::abs(rest.y) ? points[1] + Vec2(a, b) : points[1] - Vec2(a, b)));
  }
  points.push_back(target);
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return {points, length * .03f + random.Range(.2f, .35f)};
}

TEST(FlightOrder, AMissileWaitsTurnedAndThenFliesAnArcUpAndLeftWithASecondTurnWhenItsTargetLiesBehind) {
  Board board{"1 2 1 3", "3 1 2 1", "1 2 1 3"};
  EliminateManager& manager = board.Manager();
  EliminateMove& mover = *manager.GetMover();
  const EliminateGrid* cell = board.Grid({1, 1});
  const Vec2 start = cell->Position();
  for (const auto& [target, corners] : {std::pair(start + Vec2(-1, 4), 3), std::pair(start + Vec2(3, -1), 4)}) {
    SCOPED_TRACE(corners);
    const auto [points, timeCost] = MissilePath(manager, Random::Game(), start, target);
    EXPECT_EQ(points.size(), size_t(corners));
    Node* missile = manager.GetEffect("e_mis_fly", false);
    std::vector<std::pair<float, Vec2>> moves;
    bool isLanded = false;
    manager.MissleFly(cell, Vec3(target, 0), missile, .1f, [&](bool isFinished, float rate, float) {
      isLanded |= isFinished;
      if (!isFinished && rate > 0) moves.emplace_back(rate, Vec2(missile->Position()));
    });
    EXPECT_FLOAT_EQ(missile->Rotation(), 45);
    EXPECT_FALSE(missile->IsActiveSelf());
    board.Step(FramesOf(.1f));
    EXPECT_TRUE(missile->IsActiveSelf());
    EXPECT_FLOAT_EQ(missile->Rotation(), 45);
    EXPECT_TRUE(moves.empty());
    ASSERT_TRUE(board.RunUntil([&] { return isLanded; }, 5));

    ASSERT_FALSE(moves.empty());
    float rate = .01f;
    for (const auto& [reported, at] : moves) {
      rate += Time::kStep / timeCost;
      ASSERT_NEAR(reported, rate, 1e-4f);
      const float eased = mover.missleFlyCurve.Evaluate(rate);
      ASSERT_LT(Distance(at, EliminateUtility::GetBesierPoint({}, points, eased)), 1e-3f) << rate;
    }
    EXPECT_GE(rate, 1);
    EXPECT_LT(Distance(Vec2(missile->Position()), target), 1e-4f);
  }
}

struct Leg {
  Vec3 position;
  float progress, step;
};

// A polyline flight worked out frame by frame: each leg at the speed its curve gives for how far along it is.
std::vector<Leg> Legs(const std::vector<Curve>& curves, const std::vector<Vec3>& path) {
  std::vector<float> marks{0};
  for (size_t k = 1; k < path.size(); ++k) marks.push_back(marks.back() + Distance(Vec2(path[k - 1]), Vec2(path[k])));
  for (float& mark : marks) mark /= marks.back();
  const float factor = 1 + .1f * Distance(Vec2(path.front()), Vec2(path.back()));
  std::vector<Leg> legs;
  Vec3 at = path.front();
  for (size_t k = 1; k < path.size(); ++k) {
    const Vec3 direction = Normalized(path[k] - path[k - 1]);
    const float length = Distance(Vec2(path[k - 1]), Vec2(path[k]));
    for (float travelled = Distance(Vec2(path[k - 1]), Vec2(at)); travelled < length;) {
      const float t = travelled / length, step = curves.at(k - 1).Evaluate(t) * factor * Time::kStep;
      at += direction * step;
      travelled = Distance(Vec2(path[k - 1]), Vec2(at));
      if (k + 1 == path.size() && travelled > length) at = path.back();
      legs.push_back({at, marks[k - 1] + t * (marks[k] - marks[k - 1]), step});
    }
  }
  return legs;
}

TEST(FlightOrder, APolylineFlightRunsEachLegAtItsOwnCurveScaledByTheWholeDistance) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  const EliminateMove& mover = *manager.GetMover();
  const std::vector<Vec3> path{{0, -2, 0}, {2, 0, 0}, {-1, 3, 0}};
  for (const SegmentMoveType type : {SegmentMoveType::Normal, SegmentMoveType::Coin}) {
    SCOPED_TRACE(int(type));
    Node* copy = manager.GetEffect("e_m1_fly", false);
    std::vector<Leg> legs;
    bool isLanded = false;
    manager.SegmentMove(copy, {path, type, {0, 10, 0}, {1, 2, 1}, std::vector(3, Vec3(0))},
                        [&](bool isFinished, float progress, float step) {
                          isLanded |= isFinished;
                          if (!isFinished) legs.push_back({copy->Position(), progress, step});
                        });
    ASSERT_TRUE(board.RunUntil([&] { return isLanded; }, 10));
    const std::vector<Leg> expected =
        Legs(type == SegmentMoveType::Coin ? mover.targetCoinCurves : mover.targetNormalCurves, path);
    ASSERT_EQ(legs.size(), expected.size());
    for (size_t i = 0; i < legs.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_LT(Distance(legs[i].position, expected[i].position), 1e-4f);
      ASSERT_NEAR(legs[i].progress, expected[i].progress, 1e-5f);
      ASSERT_NEAR(legs[i].step, expected[i].step, 1e-5f);
    }
    EXPECT_EQ(copy->Position(), path.back());
  }
}

using enum EliminateItemType;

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
