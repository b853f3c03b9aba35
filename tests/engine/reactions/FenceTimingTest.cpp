#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// When a blast breaks the fences inside it: each at the delay of the cell that holds it, measured by a clock that
// adds up the frames from the blast on.

namespace EliminateModule {
namespace {

using enum EliminateDirection;

struct FenceCase {
  const char* name;
  Board::Lines lines;
  GridPosition prop, fencedCell;
  EliminateDirection side;
  int frames;  // The frame after the blast on which the fence is gone.
};

// clang-format off
const FenceCase kFenceCases[] = {
    // A missile breaks the fences around its cell at 0.15 s, nine frames.
    {"MissileAtNineFrames", {"x5 M x5", "fence right b1"}, {0, 1}, {0, 1}, Right, 9},
    // The ring of a bomb that waits 0.2 s: twelve frames.
    {"BombRingAtTwelveFrames", {"x5 x5 x5 x5 x5",
                                "x5 x5 x5 x5 x5",
                                "x5 x5 B  x5 x5",
                                "x5 x5 x5 x5 x5",
                                "x5 x5 x5 x5 x5", "fence left b5"}, {2, 2}, {0, 1}, Left, 12},
    // The next ring, at 0.16 s, is not a whole number of frames: ten.
    {"BombNeighbourAtTenFrames", {"x5 x5 x5 x5",
                                  "x5 B  x5 x5",
                                  "x5 x5 x5 x5", "fence right c2"}, {1, 1}, {1, 2}, Right, 10},
};
// clang-format on

class FenceTiming : public testing::TestWithParam<FenceCase> {};

TEST_P(FenceTiming, BreaksOnTheFrameItsCellsDelayIsReached) {
  const FenceCase& test = GetParam();
  Board board({}, test.lines);
  EliminateGrid* fenced = board.Grid(test.fencedCell);
  ASSERT_TRUE(fenced->ExistClapBoard(test.side));
  board.Reactions().PropReactions({board.Manager().Combine(board.Item(test.prop), nullptr)}, -1, nullptr);
  board.Step(test.frames - 1);
  EXPECT_TRUE(fenced->ExistClapBoard(test.side));
  board.Step();
  EXPECT_FALSE(fenced->ExistClapBoard(test.side));
}

INSTANTIATE_TEST_SUITE_P(Fences, FenceTiming, testing::ValuesIn(kFenceCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace EliminateModule
