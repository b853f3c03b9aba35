#include "engine/board/EliminatePage.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

constexpr float kAcross = 8.36f;  // Eleven cells: how far a page that leaves sideways goes.

struct Pages {
  explicit Pages(const Board& board) {
    for (const EliminatePage* page : board.Manager().pages) nodes.push_back(page->GetNode());
  }
  float X(size_t page) const { return nodes.at(page)->Position().x; }
  bool IsShown(size_t page) const { return nodes.at(page)->IsActiveSelf(); }
  std::vector<const Node*> nodes;
};

const Board::Lines kTwoPages{"targets 1:3 3:3", "goal 1:3", "1 2 1", "2 1 3", "page left", "3 4 3", "4 3 5"};

// Half a second's pause, then a second of slide drawn frame by frame, then two frames before the next page plays.
TEST(PageSlide, PausesThenMovesBothPagesByTheFrameTimeAndStartsTheNextPageTwoFramesAfter) {
  Board board({}, kTwoPages);
  EliminateManager& manager = board.Manager();
  const Pages pages(board);
  board.Drag({0, 1}, {1, 1});
  ASSERT_TRUE(board.RunUntil([&] { return manager.isPageMove; }));

  for (int frame = 1; frame < 30; ++frame) {
    board.Step();
    ASSERT_FALSE(pages.IsShown(1)) << "frame " << frame << " of the pause";
    EXPECT_EQ(pages.X(0), 0);
  }
  // The slide's rate grows by a sixtieth a frame from 0; sixty sixtieths add up to a shade under 1 in single
  // precision, so a 61st frame draws the pages all but home. Where the leaving page is drawn, by frame of the slide:
  const std::map<int, float> leaving{{1, 0}, {2, -.13933f}, {31, -4.18f}, {60, -8.22067f}, {61, -8.36f}};
  for (int frame = 1; frame <= 61; ++frame) {
    board.Step();
    ASSERT_TRUE(pages.IsShown(1)) << "frame " << frame;
    EXPECT_NEAR(pages.X(1) - pages.X(0), kAcross, 1e-4f) << "frame " << frame;
    if (leaving.contains(frame)) {
      EXPECT_NEAR(pages.X(0), leaving.at(frame), 1e-4f) << "frame " << frame;
    }
  }
  board.Step();
  EXPECT_FALSE(pages.IsShown(0));
  EXPECT_EQ(pages.X(0), 0);
  EXPECT_EQ(pages.X(1), 0);
  EXPECT_EQ(manager.currentPage->PageIndex(), 1);
  board.Step();
  EXPECT_TRUE(manager.isPageMove);
  board.Step();
  EXPECT_FALSE(manager.isPageMove);
}

// A long frame leaves the middle page short of the centre; its own exit then starts from there, carrying the rate
// that the first slide overshot by.
TEST(PageSlide, ThePreviewsMiddlePageLeavesFromWhereALongFrameLeftIt) {
  Board board({.waits = false}, {"targets 1:3 3:3", "goal 1:3", "1 2 1", "2 1 3", "page left", "goal 3:3", "3 4 3",
                                 "4 3 5", "page left", "5 6 5", "6 5 4"});
  EliminateManager& manager = board.Manager();
  const Pages pages(board);
  Time::SetScale(7);
  const float delta = Time::Delta();
  ASSERT_TRUE(board.world.RunUntil([&] { return pages.IsShown(1); }));

  // Frames of 7 / 60 s: the first slide draws nine of them and stops at 0.9333, short of the centre, having overshot
  // by 0.05, where the second slide's rate starts.
  ASSERT_NEAR(delta, .11667f, 1e-5f);
  const float first[] = {0, .11667f, .23333f, .35f, .46667f, .58333f, .7f, .81667f, .93333f};
  const float second[] = {.05f, .16667f, .28333f, .4f, .51667f, .63333f, .75f, .86667f, .98333f};
  for (size_t i = 0; i < std::size(first); ++i) {
    if (i > 0) board.world.Step();
    EXPECT_NEAR(pages.X(2), kAcross * first[i], 1e-4f);
    EXPECT_NEAR(pages.X(1), -kAcross + kAcross * first[i], 1e-4f);
  }
  const float stand = pages.X(1);
  EXPECT_NEAR(stand, -.55733f, 1e-4f);
  for (const float rate : second) {
    board.world.Step();
    EXPECT_FALSE(pages.IsShown(2));
    EXPECT_NEAR(pages.X(1), stand + (kAcross - stand) * rate, 1e-4f) << "at " << rate;
    EXPECT_NEAR(pages.X(0), -kAcross + kAcross * rate, 1e-4f) << "at " << rate;
  }
  board.world.Step();
  EXPECT_FALSE(pages.IsShown(1));
  EXPECT_EQ(pages.X(1), 0);
  EXPECT_EQ(pages.X(0), 0);
  board.world.Step();
  EXPECT_TRUE(manager.isPageMove);
  board.world.Step();
  EXPECT_FALSE(manager.isPageMove);
  EXPECT_EQ(manager.startForbidCountDown, -1);
}

}  // namespace
}  // namespace EliminateModule
