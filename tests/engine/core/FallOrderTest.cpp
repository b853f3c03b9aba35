/*
 * Checks how pieces fall frame by frame: how fast, in what order and when they wait. Track follows
 * one piece from rest to landing, SpeedsOf turns its positions into speeds, and ExpectSpeedsRise
 * compares those with the expected climb. Boards built with waits = false leave the fall to the
 * test, which steps it itself; the others have settled by the time they are read.
 */
#include "engine/core/EliminateMove.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using testing::ElementsAre;

// The gain is added once a frame: 4.33, 5.00, 5.67 and so on. Frame 13 has 13.04; frame 14 would
// have 13.71 and is held at 13.33.
constexpr float kStart = 4.33f, kGain = .67f, kTop = 13.33f;

// Where the piece was in each frame, from its rest before the fall to the frame it landed in.
std::vector<Vec3> Track(Board& board, const EliminateItem* piece) {
  std::vector<Vec3> track{piece->Position()};
  EXPECT_TRUE(board.RunUntil([&] { return piece->falling; }, 5));
  for (track.push_back(piece->Position()); piece->falling; track.push_back(piece->Position())) board.Step();
  return track;
}

// The speed of each frame of a track, in units a second; the landing frame, which puts the piece on its cell, is left
// out.
std::vector<float> SpeedsOf(const std::vector<Vec3>& track, bool hasLanded = true) {
  std::vector<float> speeds;
  // Five positions give three speeds after a landing, and four if hasLanded is false.
  for (size_t i = 1; i + (hasLanded ? 1 : 0) < track.size(); ++i) {
    speeds.push_back(Distance(track[i - 1], track[i]) / Time::kStep);
  }
  return speeds;
}

void ExpectSpeedsRise(const std::vector<float>& speeds, float scale, float from = kStart) {
  ASSERT_FALSE(speeds.empty());
  for (size_t k = 0; k < speeds.size(); ++k) {
    EXPECT_NEAR(speeds[k], scale * std::min(from + kGain * float(k), kTop), .01f) << "frame " << k;
  }
}

TEST(FallOrder, APieceGainsSpeedEveryFrameUpToItsLimitWithoutStoppingAtCellsAndFasterOnADiagonal) {
  {
    Board board({.waits = false}, {"1", "_", "_", "_", "_", "_", "_", "_"});
    // Rows count from the bottom, so {7, 0} is the first line of the map. More than 15 speeds are
    // needed to see the limit hold, as it is reached in frame 14.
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

TEST(FallOrder, ThroughAPortalAPieceRunsAtTwiceItsSpeedAndStartsAgainFromTheEntryPoint) {
  // Portal cells are named from the top line down, so a1 is the cell {1, 0}. The 2 fills the cell
  // below c1, so the piece lands right where it comes out.
  Board board({.waits = false}, {"1 - _", "_ - 2", "portal a1 to c1"});
  const EliminateItem* piece = board.Item({1, 0});
  const EliminateGrid::PortalInfo portal = board.Grid({1, 0})->ExistPortal().value();
  const std::vector<Vec3> track = Track(board, piece);
  const auto out =
      std::find_if(track.begin(), track.end(), [&](Vec3 at) { return at.x > portal.portalPosition.x + .1f; });
  ASSERT_NE(out, track.end());
  const size_t firstOut = size_t(out - track.begin());

  const std::vector<Vec3> wayIn(track.begin(), out);
  ExpectSpeedsRise(SpeedsOf(wayIn, false), 2);
  for (const Vec3 at : wayIn) EXPECT_FLOAT_EQ(at.x, track[0].x);
  EXPECT_GT(wayIn.back().y, portal.portalPosition.y);
  // It comes out one step beyond the entry point, at its starting speed.
  EXPECT_NEAR(Distance(*out, portal.freightPosition), 2 * kStart * Time::kStep, 1e-4f);
  // The jump is not a movement, so the way out is measured from the entry point and not from the
  // last frame before the jump.
  std::vector<Vec3> wayOut{portal.freightPosition};
  wayOut.insert(wayOut.end(), out, track.end());
  ExpectSpeedsRise(SpeedsOf(wayOut), 2);
  EXPECT_EQ(piece->parentGrid.Get(), board.Grid({1, 2}));
  EXPECT_GT(firstOut, 2);
}

// The cell that a piece leaves is locked for 0.03 s, two frames, and the piece above waits for it.
TEST(FallOrder, AColumnPeelsOffOnePieceEveryTwoFramesFromTheBottom) {
  Board board({.waits = false}, {"1", "2", "3", "_", "_"});
  // Listed from the bottom up, in the order in which they should start, so the loop can stop once
  // the last one has a start frame.
  const std::vector<const EliminateItem*> pieces{board.Item({2, 0}), board.Item({3, 0}), board.Item({4, 0})};
  std::vector<int> starts(pieces.size(), -1);
  for (int frame = 0; frame < 120 && starts.back() < 0; ++frame) {
    board.Step();
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (starts[i] < 0 && pieces[i]->falling) starts[i] = frame;
    }
  }
  ASSERT_GE(starts[0], 0);
  EXPECT_THAT(starts, ElementsAre(starts[0], starts[0] + 2, starts[0] + 4));
}

TEST(FallOrder, APieceOverALockedCellWaitsForItRatherThanSlideIntoAFreeDiagonal) {
  Board board({.waits = false}, {"x1 1 x1", "x1 2 x1", "_ _ _"});
  EliminateGrid* below = board.Grid({0, 1});
  const EliminateItem* piece = board.Item({1, 1});
  below->FallLockCountDown(.5f);
  // The lock of 0.5 s still holds here, while both lower corners are free.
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
    // The doughnut is still on the cell exactly when the target was not counted.
    EXPECT_EQ(board.At(0, 0) == DoughNut, left == 2) << map.front();
  }
}

}  // namespace
}  // namespace EliminateModule
