#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// A grass pack rolls its grass one cell further on each side every 0.05 s, three frames, starting on its own cells at
// once, and over holes, until both sides have left the board.

namespace EliminateModule {
namespace {

TEST(GrassRoll, ReachesOneRowFurtherEveryThirdFrame) {
  Board::Lines column(kMaxGridHeight, "_");
  column[kMaxGridHeight - 1 - 8] = "-";  // A hole in row 8 does not stop the roll.
  Board board({}, column);
  board.Manager().GrassPackReaction({board.Grid({5, 0})}, true);

  // The frame on which each row gets its grass: row 5 at once, rows 4 and 6 on frame 3, and so on.
  std::vector<int> grassed(kMaxGridHeight, -1);
  for (int frame = 0; frame <= 30; ++frame) {
    if (frame > 0) board.Step();
    for (int h = 0; h < kMaxGridHeight; ++h) {
      if (h != 8 && grassed[h] < 0 && board.Grid({h, 0})->ExistGrass()) grassed[h] = frame;
    }
  }
  EXPECT_EQ(grassed, (std::vector{15, 12, 9, 6, 3, 0, 3, 6, -1, 12, 15, 18}));
}

}  // namespace
}  // namespace EliminateModule
