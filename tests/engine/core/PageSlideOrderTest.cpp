#include "engine/board/EliminatePage.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

constexpr float kAcross = 8.36f;  // Eleven cells: how far a page that leaves sideways goes.

// The rates at which a slide draws its frames, from `from` up to but not including 1, and what it overshoots by.
struct SlideRates {
  std::vector<float> rates;
  float excess = 0;
};
SlideRates RatesOfASlide(float from, float delta) {
  SlideRates slide;
  float rate = from;
  for (; rate < 1; rate += delta) slide.rates.push_back(rate);
  slide.excess = rate - 1;
  return slide;
}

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
  for (const float rate : RatesOfASlide(0, Time::Delta()).rates) {
    board.Step();
    ASSERT_TRUE(pages.IsShown(1));
    EXPECT_NEAR(pages.X(0), -kAcross * rate, 1e-4f) << "at " << rate;
    EXPECT_NEAR(pages.X(1), kAcross - kAcross * rate, 1e-4f) << "at " << rate;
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

  const SlideRates first = RatesOfASlide(0, delta);
  const SlideRates second = RatesOfASlide(first.excess, delta);
  ASSERT_GT(1 - first.rates.back(), .05f) << "the frames should be long enough to stop short";
  for (size_t i = 0; i < first.rates.size(); ++i) {
    if (i > 0) board.world.Step();
    EXPECT_NEAR(pages.X(2), kAcross * first.rates[i], 1e-4f);
    EXPECT_NEAR(pages.X(1), -kAcross + kAcross * first.rates[i], 1e-4f);
  }
  const float stand = pages.X(1);
  for (const float rate : second.rates) {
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
