#include "engine/reactions/EliminateReact.h"
#include "platform/scene/Input.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

// A drag at exactly 45 degrees goes to the cell above or below, whichever way the finger went.
TEST(TouchOrder, ADiagonalDragGoesUpOrDown) {
  const std::pair<Vec2, GridPosition> cases[] = {
      {{1, 1}, {2, 1}}, {{-1, 1}, {2, 1}}, {{1, -1}, {0, 1}}, {{-1, -1}, {0, 1}}};
  for (const auto& [way, partner] : cases) {
    Board board{"1 2 3", "4 5 6", "2 3 1"};
    const Vec2 start = board.ScreenPoint({1, 1});
    const float cell = Distance(start, board.ScreenPoint({1, 2}));
    board.Manager().shouldHint = false;
    board.world.Press(start);
    board.world.MoveTo(start + way * std::round(cell));
    board.world.Release();
    for (int h = 0; h < 3; ++h) {
      for (int w = 0; w < 3; ++w) {
        const bool isSwapped = GridPosition{h, w} == partner || GridPosition{h, w} == GridPosition{1, 1};
        EXPECT_EQ(board.Item({h, w})->switching, isSwapped) << h << w << " after a drag of " << way.x << ", " << way.y;
      }
    }
  }
}

// Without a move in between, a release on another cell decides as a drag would. (The board has no move, so the hint's
// search is kept from shuffling it.)
TEST(TouchOrder, AReleaseOnAnotherCellWithoutADragSwaps) {
  Board board{"1 2 3", "4 5 6", "2 3 1"};
  board.Manager().shouldHint = false;
  board.world.Press(board.ScreenPoint({1, 1}));
  Input::Current().QueueRelease(board.ScreenPoint({1, 2}));
  board.world.Step();
  EXPECT_TRUE(board.Item({1, 1})->switching && board.Item({1, 2})->switching);
}

}  // namespace
}  // namespace EliminateModule
