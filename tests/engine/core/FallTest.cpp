/*
 * Covers falling, flights and the small geometry helpers. Many falling tests build a board from a
 * text map, let it settle and compare its rows, with WithBlocks supplying the letters for pieces
 * two cells large; others step the board themselves to see speeds, order and locks. The flight
 * test sends nodes through eight kinds of flight with one delay and one end point, and counts the
 * reports. For speeds, Track records positions, SpeedsOf turns them into speeds and
 * ExpectSpeedsRise holds those against the expected climb.
 */
#include "engine/core/ControllerMove.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateUtility.h"
#include "platform/base/Log.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using testing::ElementsAre;

// N is a narrow block that falls, and W a wide one.
Board::Lines WithBlocks(Board::Lines map) {
  // The two definitions go ahead of the rows that use them. map is a copy, so the caller's lines
  // stay as they were.
  map.insert(map.begin(), {"N = FishBiscuitBoxVertical", "W = FishBiscuitBoxHorizon"});
  return map;
}

TEST(Falling, PiecesComeToRestWhereGravityLeadsThem) {
  // In the expected rows an x is a cell held by an obstacle or by part of a block. When "a block
  // falls as one", N drops one line and W two, which leaves x x x at the bottom and one x above.
  // In the case with the 3, that piece is on its way down to the free corner, so the 1 stays on
  // top of the 2. The tall block enters a portal only if both cells on the far side are free; a 1
  // in the lower one keeps all of it out.
  const struct {
    const char* what;
    Board::Lines map, rest;
  } cases[] = {
      {"a column keeps its order", {"1", "2", "_", "3", "_"}, {"_", "_", "1", "2", "3"}},
      {"straight on beats a free diagonal", {"_ 1 _", "_ _ _"}, {"_ _ _", "_ 1 _"}},
      {"a piece slides under an obstacle", {"x1 1", "_ 2"}, {"x _", "1 2"}},
      {"but not where one is coming down", {"3 -", "_ 1", "_ 2"}, {"_ -", "_ 1", "3 2"}},
      {"sideways", {"_ 1 _ 2", "gravity left"}, {"1 2 _ _"}},
      {"a block falls as one", {"N W W", "N _ _", "_ _ _"}, {"_ _ _", "x _ _", "x x x"}},
      {"and waits for all its columns", {"W W", "_ 1"}, {"x x", "_ 1"}},
      {"it slides as one", {"W W _", "x1 _ _"}, {"_ _ _", "x x x"}},
      {"but not into a cell that a piece is falling into", {"W W 1", "x1 _ _"}, {"x x _", "x _ 1"}},
      {"and only with room on that side all the way up", {"N _", "N x1", "x1 _"}, {"x _", "x x", "x _"}},
      {"which a tall block finds", {"N _", "N _", "x1 _"}, {"_ _", "_ x", "x x"}},
      {"it passes a portal whole", {"N - _", "N - _", "portal a2 to c1"}, {"_ - x", "_ - x"}},
      {"or not at all", {"N - _", "N - 1", "portal a2 to c1"}, {"x - _", "x - 1"}},
      {"its front goes in side by side", {"W W - _ _", "portal a1 b1 to d1 e1"}, {"_ _ - x x"}},
      {"or stays out", {"W W - _ _", "portal a1 to d1"}, {"x x - _ _"}},
  };
  for (const auto& [what, map, rest] : cases) {
    Board board({}, WithBlocks(map));
    EXPECT_EQ(board.Rows(), rest) << what;
    // Rows shows which cell a piece belongs to. This also checks that its node has arrived there,
    // so a piece that stops short of its cell fails.
    for (const EliminateGrid* grid : *board.Manager().GetCurrentGrids()) {
      if (!grid->GetMatchItem()) continue;
      EXPECT_LT(Distance(Vec2(grid->GetMatchItem()->Position()), Vec2(grid->Position())), 0.01f) << what;
    }
  }
}

TEST(Falling, EitherFreeDiagonalMayBeTaken) {
  std::set<std::string> bottomRows;
  // Which side the 1 takes depends on the seed, so up to eight seeds are tried, and the loop ends
  // early once both outcomes have turned up.
  for (uint64_t seed = 1; seed <= 8 && bottomRows.size() < 2; ++seed) {
    bottomRows.insert(Board({.seed = seed}, {"_ 1 _", "_ 2 _"}).Rows().back());
  }
  // The set is sorted, and the digit 1 comes before the underscore, hence this order.
  EXPECT_THAT(bottomRows, ElementsAre("1 2 _", "_ 2 1"));
}

TEST(Falling, AColumnPeelsOffFromTheBottomAndSpeedsUpToALimitWithItsCover) {
  Board board({.waits = false}, {"2", "1+i1", "_", "_", "_", "_", "_", "_"});
  const EliminateItem *lower = board.Item({6, 0}), *upper = board.Item({7, 0});
  const EliminateItem* ice = board.Item({6, 0}, EliminateLayer::Up1);
  ASSERT_TRUE(board.RunUntil([&] { return lower->falling; }));
  EXPECT_FALSE(upper->falling);

  std::vector<float> speeds;
  // y is the height before the step, and the comma runs the step before the test, so the frame in
  // which the piece lands is not measured. RunUntil has already used up the first moving frame at
  // 4.33, so the first speed seen here is 4.33 + 0.67 = 5.
  for (float y = lower->Position().y; board.Step(), lower->falling; y = lower->Position().y) {
    speeds.push_back((y - lower->Position().y) / Time::kStep);
    EXPECT_FLOAT_EQ(ice->Position().y, lower->Position().y);
  }
  EXPECT_NEAR(speeds.front(), 5, 0.01f);
  EXPECT_NEAR(speeds.back(), 13.33f, 0.01f);
  // The tolerance allows for rounding once the limit is reached: only a drop of more than 0.01
  // from one frame to the next counts as out of order.
  EXPECT_TRUE(std::is_sorted(speeds.begin(), speeds.end(), [](float a, float b) { return a < b - 0.01f; }));
  EXPECT_EQ(board.At(0, 0, EliminateLayer::Up1), CoverIce1);
}

TEST(Falling, ACellFencedOffFromItsSpawnerBorrowsFromANeighbour) {
  // Columns a and b are both closed from above. b is filled from c, whose way is open, while a has
  // only the closed b beside it and stays empty.
  const Board::Lines map{"_ _ _", "spawn only 1", "fence above a1 b1"};
  EXPECT_THAT(Board({}, map).Rows(), ElementsAre("_ 1 1"));
}

TEST(Falling, TheFloodUnderABlockEndsWhereGravityRunsInACircle) {
  Board board({.waits = false}, WithBlocks({"W W", "_ _", "_ _", "wind 100 up at a3 b3"}));
  // The bottom cells now lead up to the row above, which leads down to them again. A walk that did
  // not stop at cells it had been to would go round without end, so it matters that the call
  // returns at all, besides the flags it sets in both rows.
  for (const int column : {0, 1}) board.Grid({0, column})->ChangeDirection(EliminateDirection::Up);
  const FallInfor flags = board.Manager().CountAndGetFallInfor();
  EXPECT_TRUE(flags.highWeights[0][0] && flags.highWeights[1][1]);
}

// The record is made once, from the shape as it stands, and the controller keeps its place beside the leading member.
TEST(Falling, ABlockRecordsItsShapeOnceAndItsControllerFallsAlong) {
  // landing is the cell of the leading member after the fall, its row counted from the bottom. In
  // the upright block the lower half leads: it has no member ahead, hence -1, and the upper half
  // points to it with 0; both stand in a column of two. In the flat block neither is ahead of the
  // other, so both have -1 and a count of 1.
  const struct {
    Board::Lines map;
    GridPosition landing;
    std::vector<int> nextItemIndex, columnCount;
    std::vector<GridPosition> offsetIndex;
  } cases[] = {
      {{"N 1", "N 2", "_ 3", "_ 4"}, {0, 0}, {-1, 0}, {2, 2}, {{0, 0}, {1, 0}}},
      {{"W W", "_ _", "1 2"}, {1, 0}, {-1, -1}, {1, 1}, {{0, 0}, {0, 1}}},
  };
  for (const auto& [map, landing, nextItemIndex, columnCount, offsetIndex] : cases) {
    Board board({}, WithBlocks(map));
    const EliminateItem* leader = board.Item(landing);
    const ControllerMove& block = *leader->itemController->GetControllerMove();
    EXPECT_EQ(block.items.at(0), leader);
    EXPECT_EQ(block.nextItemIndex, nextItemIndex);
    EXPECT_EQ(block.columnCount, columnCount);
    EXPECT_EQ(block.offsetIndex, offsetIndex);
    EXPECT_EQ(block.controller, leader->itemController);
    // The block has already fallen here, so a controller or a member left behind would no longer
    // be at its recorded offset from the leader.
    EXPECT_EQ(block.controller->parentGrid->Place(), leader->parentGrid->Place() + block.controllerOffsetIndex);
    EXPECT_LT(Distance(block.controller->Position(), leader->Position() + block.controllerOffset), 1e-4f);
    for (size_t i = 0; i < block.items.size(); ++i) {
      EXPECT_LT(Distance(block.items[i]->Position(), leader->Position() + block.offsets[i]), 1e-4f);
    }
  }
}

TEST(Falling, ABlockReportsItsStepsOnlyToTheDiagnosticLog) {
  for (const bool isLogEnabled : {false, true}) {
    int lines = 0;
    // The sink must be set before the board is made, because the block falls while the board is
    // being built. It refers to the local counter, so it is taken out again before the counter
    // goes out of scope.
    Log::SetSink([&lines](Log::Level, std::string_view line) { lines += line.starts_with("ControllerNextGrid()"); });
    Board board({.prepareEngine = [isLogEnabled](Eliminate& engine) { engine.EnableLog(isLogEnabled); }},
                WithBlocks({"N", "N", "_"}));
    Log::SetSink(nullptr);
    // The same rest in both rounds shows that logging does not alter the fall.
    EXPECT_THAT(board.Rows(), ElementsAre("_", "x", "x"));
    EXPECT_EQ(lines > 0, isLogEnabled);
  }
}

TEST(Falling, AKindWithoutAFlyingCopyStillCountsAtAnExit) {
  Board board{"n1", "_", "exit n1", "targets n1:2"};
  EXPECT_EQ(board.Count(Coconut1), 0);
  // One piece leaves, so a target of two stands at one.
  EXPECT_EQ(board.TargetLeft(Coconut1), 1);
}

TEST(Flight, EveryKindReportsWhileItWaitsAndLandsOnceOnItsEndPoint) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  const Vec3 start{0, -2, 0}, corner{2, 0, 0}, end{-1, 3, 0};
  const float delay = 0.5f;
  const WindUpFlight windUp{.delay = delay, .start = start, .corner = corner, .end = end};
  // Giving each call the same signature lets one loop test them all, with ProgressOf adapting the
  // callback where the flight does not take a FlightDone as it is. MissleFly and RotateFly are not
  // handed the start point, so the kinds are compared only by their reports and by where they end.
  const std::function<void(Node*, FlightDone)> flights[] = {
      [&](Node* go, FlightDone done) {
        manager.BesierMove(go, {.start = start, .corner = corner, .end = end, .delay = delay}, ProgressOf(done));
      },
      [&](Node* go, FlightDone done) {
        manager.SegmentMove(
            go, {{start, corner, end}, SegmentMoveType::Coin, {0, 5, 0}, {1, 2, 1}, std::vector(3, Vec3(0)), delay},
            ProgressOf(done));
      },
      [&](Node* go, FlightDone done) { manager.ShakeFly(go, windUp, done); },
      [&](Node* go, FlightDone done) { manager.PopFly(go, windUp, done); },
      [&](Node* go, FlightDone done) { manager.StepAddFly(go, done, start, corner, end, 1, delay); },
      [&](Node* go, FlightDone done) {
        manager.MissleFly(board.Grid({0, 0}), end, go, delay, ProgressOf(done));
      },
      [&](Node* go, FlightDone done) { manager.InteractionToPropFly(start, corner, end, go, delay, ProgressOf(done)); },
      [&](Node* go, FlightDone done) { manager.RotateFly(go, 0, end, 1, delay, ProgressOf(done)); },
  };
  for (const auto& fly : flights) {
    // fly has to be a reference: its address minus the start of the array is the index shown when
    // a check fails.
    SCOPED_TRACE(&fly - flights);
    Node *go = Node::Create("flyer"), *lost = Node::Create("lost");
    int reports = 0, landings = 0;
    // The callback gets false while the flight is under way and true at the end, and the increment
    // applies to whichever counter the flag picks.
    fly(go, [&](bool isFinished) { ++(isFinished ? landings : reports); });
    fly(lost, [](bool isFinished) { EXPECT_FALSE(isFinished); });
    board.Step(25);
    // At least one report a frame is due from the first frame on, even though the delay holds the
    // flight back.
    EXPECT_GE(reports, 25);
    EXPECT_EQ(landings, 0);
    // This node goes before its flight is over, and its callback fails the test if it is ever told
    // of a landing. The run that follows gives the other node time to arrive, and a repeated
    // landing report would show as a count of 2.
    lost->Destroy();
    board.Run(4);
    EXPECT_EQ(landings, 1);
    EXPECT_LT(Distance(go->Position(), end), 0.001f);
  }
}

TEST(Flight, CurvesOfAnyDegreeUseTheBinomialWeights) {
  // The argument is the number of weights, not the degree: 5 gives the row for a curve of degree
  // 4, and 0 gives an empty row.
  EXPECT_THAT(EliminateUtility::CountPascalTriangle(5), ElementsAre(1, 4, 6, 4, 1));
  EXPECT_THAT(EliminateUtility::CountPascalTriangle(0), testing::IsEmpty());
  // With weights 0.25, 0.5 and 0.25, x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2 = 1. No row is
  // handed in, so the function has to find the weights itself.
  EXPECT_EQ(EliminateUtility::GetBesierPoint({}, std::vector<Vec2>{{0, 0}, {1, 2}, {2, 0}}, 0.5f), Vec2(1, 1));
  EXPECT_THAT(EliminateUtility::CountPascalTriangle(1), ElementsAre(1));
  EXPECT_THAT(EliminateUtility::CountPascalTriangle(2), ElementsAre(1, 1));
  // The ends are the first and the last point, and a row too short for the points is not used.
  const std::vector<Vec2> path{{1, 1}, {4, 5}, {-2, 3}, {6, -1}};
  EXPECT_EQ(EliminateUtility::GetBesierPoint({}, path, 0), Vec2(1, 1));
  EXPECT_EQ(EliminateUtility::GetBesierPoint({}, path, 1), Vec2(6, -1));
  // Three weights cannot serve four points, so 1, 3, 3, 1 over 8 apply: x = (1 + 12 - 6 + 6) / 8 =
  // 1.625 and y = (1 + 15 + 9 - 1) / 8 = 3.
  EXPECT_EQ(EliminateUtility::GetBesierPoint(std::vector{1, 2, 1}, path, 0.5f), Vec2(1.625f, 3));
}

// Both enums have a None; the using inside the test hides the one of the item types. The casts of
// 7 and -1 make values that are none of the four sides, and they must answer None as well.
TEST(Utility, EachSideHasItsOppositeAndAnythingElseHasNone) {
  using enum EliminateDirection;
  const std::pair<EliminateDirection, EliminateDirection> opposites[] = {{Up, Down},
                                                                         {Down, Up},
                                                                         {Left, Right},
                                                                         {Right, Left},
                                                                         {None, None},
                                                                         {EliminateDirection(7), None},
                                                                         {EliminateDirection(-1), None}};
  for (const auto& [side, opposite] : opposites) EXPECT_EQ(EliminateUtility::OppositeDirection(side), opposite);
}

// Speeds of a straight fall: the first frame runs at kStart, each later one adds kGain, and kTop
// is the ceiling, first met in frame 14.
constexpr float kStart = 4.33f, kGain = .67f, kTop = 13.33f;

// Where the piece was in each frame, from its rest before the fall to the frame it landed in.
std::vector<Vec3> Track(Board& board, const EliminateItem* piece) {
  std::vector<Vec3> track{piece->Position()};
  EXPECT_TRUE(board.RunUntil([&] { return piece->falling; }, 5));
  // The increment runs after Step, so the position in which the fall ends is still recorded. The
  // second entry is taken after the first frame of the fall.
  for (track.push_back(piece->Position()); piece->falling; track.push_back(piece->Position())) board.Step();
  return track;
}

// The speed of each frame of a track, in units a second; the landing frame, which puts the piece on its cell, is left
// out.
std::vector<float> SpeedsOf(const std::vector<Vec3>& track, bool hasLanded = true) {
  std::vector<float> speeds;
  // Adding on the left keeps the unsigned arithmetic from wrapping: on an empty track, size() - 1
  // would be a huge number.
  for (size_t i = 1; i + (hasLanded ? 1 : 0) < track.size(); ++i) {
    speeds.push_back(Distance(track[i - 1], track[i]) / Time::kStep);
  }
  return speeds;
}

void ExpectSpeedsRise(const std::vector<float>& speeds, float scale, float from = kStart) {
  // An empty list would pass the loop unchecked. A failed ASSERT leaves this helper only, and the
  // calling test goes on.
  ASSERT_FALSE(speeds.empty());
  for (size_t k = 0; k < speeds.size(); ++k) {
    // The scale applies to the limit as well: a diagonal starts at 6.12 and ends at 18.85, and a
    // way through a portal goes from 8.66 to 26.66.
    EXPECT_NEAR(speeds[k], scale * std::min(from + kGain * float(k), kTop), .01f) << "frame " << k;
  }
}

TEST(FallOrder, APieceGainsSpeedEveryFrameUpToItsLimitWithoutStoppingAtCellsAndFasterOnADiagonal) {
  {
    Board board({.waits = false}, {"1", "_", "_", "_", "_", "_", "_", "_"});
    const std::vector<float> speeds = SpeedsOf(Track(board, board.Item({7, 0})));
    EXPECT_GT(speeds.size(), 15);
    ExpectSpeedsRise(speeds, 1);
  }
  {
    Board board({.waits = false}, {"x1 1", "_ 2"});
    const EliminateItem* piece = board.Item({1, 1});
    const std::vector<Vec3> track = Track(board, piece);
    EXPECT_EQ(piece->parentGrid.Get(), board.Grid({0, 0}));
    ExpectSpeedsRise(SpeedsOf(track), 1.41421f);
  }
}

// A leg is diagonal by its direction, not by its length: a piece already close to the cell it slides into still goes
// at the diagonal's speed.
TEST(FallOrder, AShortDiagonalLegIsStillRunAtTheDiagonalsSpeed) {
  Board board({.waits = false}, {"x1 1", "_ 2"});
  EliminateItem* piece = board.Item({1, 1});
  // The leg is now only about 0.57 long, 0.4 to the side and 0.4 down. The move has to come before
  // Track, while the piece is still at rest.
  piece->GetNode()->SetPosition(board.Grid({0, 0})->Position() + Vec3(.4f, .4f, 0));
  const std::vector<Vec3> track = Track(board, piece);
  EXPECT_EQ(piece->parentGrid.Get(), board.Grid({0, 0}));
  ExpectSpeedsRise(SpeedsOf(track), 1.41421f);
}

TEST(FallOrder, ThroughAPortalAPieceRunsAtTwiceItsSpeedAndStartsAgainFromTheEntryPoint) {
  Board board({.waits = false}, {"1 - _", "_ - 2", "portal a1 to c1"});
  const EliminateItem* piece = board.Item({1, 0});
  const EliminateGrid::PortalInfo portal = board.Grid({1, 0})->ExistPortal().value();
  const std::vector<Vec3> track = Track(board, piece);
  // The sideways distance tells the two sides apart: the piece goes straight down on the way in,
  // so the first frame more than 0.1 beyond the portal in x is the first one out.
  const auto out =
      std::find_if(track.begin(), track.end(), [&](Vec3 at) { return at.x > portal.portalPosition.x + .1f; });
  ASSERT_NE(out, track.end());
  const size_t firstOut = size_t(out - track.begin());

  const std::vector<Vec3> wayIn(track.begin(), out);
  // The way in ends in mid-fall and not in a landing, so its last frame is a full one and is kept.
  ExpectSpeedsRise(SpeedsOf(wayIn, false), 2);
  for (const Vec3 at : wayIn) EXPECT_FLOAT_EQ(at.x, track[0].x);
  EXPECT_GT(wayIn.back().y, portal.portalPosition.y);
  // It comes out one step beyond the entry point, at its starting speed.
  EXPECT_NEAR(Distance(*out, portal.freightPosition), 2 * kStart * Time::kStep, 1e-4f);
  std::vector<Vec3> wayOut{portal.freightPosition};
  wayOut.insert(wayOut.end(), out, track.end());
  ExpectSpeedsRise(SpeedsOf(wayOut), 2);
  EXPECT_EQ(piece->parentGrid.Get(), board.Grid({1, 2}));
  EXPECT_GT(firstOut, 2);
}

// The cell that a piece leaves is locked for 0.03 s, two frames, and the piece above waits for it.
TEST(FallOrder, AColumnPeelsOffOnePieceEveryTwoFramesFromTheBottom) {
  Board board({.waits = false}, {"1", "2", "3", "_", "_"});
  const std::vector<const EliminateItem*> pieces{board.Item({2, 0}), board.Item({3, 0}), board.Item({4, 0})};
  std::vector<int> starts(pieces.size(), -1);
  for (int frame = 0; frame < 120 && starts.back() < 0; ++frame) {
    board.Step();
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (starts[i] < 0 && pieces[i]->falling) starts[i] = frame;
    }
  }
  // If the first piece never started, its entry is still -1, and the comparison below would mean
  // nothing.
  ASSERT_GE(starts[0], 0);
  EXPECT_THAT(starts, ElementsAre(starts[0], starts[0] + 2, starts[0] + 4));
}

TEST(FallOrder, APieceOverALockedCellWaitsForItRatherThanSlideIntoAFreeDiagonal) {
  Board board({.waits = false}, {"x1 1 x1", "x1 2 x1", "_ _ _"});
  EliminateGrid* below = board.Grid({0, 1});
  const EliminateItem* piece = board.Item({1, 1});
  // The lock goes on while the piece is at rest. That it has not moved after 0.45 s rules out both
  // an early drop and a slide to either side; Settle then lets the rest of the lock run out.
  below->FallLockCountDown(.5f);
  board.Run(.45f);
  EXPECT_EQ(piece->parentGrid.Get(), board.Grid({1, 1}));
  EXPECT_FALSE(piece->falling);
  board.Settle();
  EXPECT_EQ(piece->parentGrid.Get(), below);
}

TEST(FallOrder, APieceLeavesByTheExitWhereItLandsUnlessAFallingCoverHoldsIt) {
  const struct {
    Board::Lines map;
    int left;
  } cases[] = {
      {{"d", "_", "exit d", "targets d:2"}, 1},
      {{"d+i1", "_", "exit d", "targets d:2"}, 2},
  };
  for (const auto& [map, left] : cases) {
    Board board({}, map);
    EXPECT_EQ(board.TargetLeft(DoughNut), left) << map.front();
    EXPECT_EQ(board.At(0, 0) == DoughNut, left == 2) << map.front();
  }
}

}  // namespace
}  // namespace EliminateModule
