#include "engine/board/EliminatePage.h"
#include "platform/render/Renderer.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

struct Frame {
  bool isStepped = false, isShown = false;
  EliminateDirection gravity = EliminateDirection::None;
};

// Frame by frame: whether the wind was stepped, whether its arrows are out at the end, and the bottom cell's gravity.
std::vector<Frame> Record(Board& board, float seconds) {
  EliminateManager& manager = board.Manager();
  const Node& arrows = *manager.GetCurrentPage()->windShowRoot;
  std::vector<Frame> frames;
  for (int i = 0; i < RoundToInt(seconds / Time::kStep); ++i) {
    const bool isStepped = manager.isShowing && manager.startForbidCountDown <= 0 && !manager.isPageMove;
    board.Step();
    frames.push_back({isStepped, arrows.Child(0)->IsActiveSelf(), board.Grid({0, 0})->direction});
  }
  return frames;
}

std::vector<size_t> Turns(const std::vector<Frame>& frames) {
  std::vector<size_t> turns;
  for (size_t i = 1; i < frames.size(); ++i) {
    if (frames[i].gravity != frames[i - 1].gravity) turns.push_back(i);
  }
  return turns;
}

TEST(WindOrder, TheFirstWaveComesWithTheFirstSteppedFrameAndTheGravityTurnsEveryInterval) {
  Board board({.waits = false}, {"_", "_", "1", "wind 5 up"});
  const std::vector<Frame> frames = Record(board, 17);
  const size_t first = std::find_if(frames.begin(), frames.end(), std::mem_fn(&Frame::isStepped)) - frames.begin();
  ASSERT_LT(first, frames.size());
  EXPECT_FALSE(first > 0 && frames[first - 1].isShown);
  EXPECT_TRUE(frames[first].isShown);

  const int interval = 300;
  EXPECT_THAT(Turns(frames),
              testing::ElementsAre(first + interval - 1, first + 2 * interval - 1, first + 3 * interval - 1));
  EXPECT_EQ(frames[first + interval - 1].gravity, EliminateDirection::Up);
  EXPECT_EQ(frames[first + 2 * interval - 1].gravity, EliminateDirection::Down);
  for (size_t turn : Turns(frames)) EXPECT_TRUE(frames[turn].isShown) << "each turn shows its wave at once";
}

// A column of six has arrows 0.5 s apart from end to end, so each wave lasts 1.5 s, longer than the wind waits. The
// wave adds up the frame time from 0 while it is below 1.5 s: ninety steps of 1/60 s add up to a hair less in floats,
// so the arrows go in the 91st frame after the one in which they came.
TEST(WindOrder, ATurnDuringAWaveShowsItsOwnInTheFrameAfterThatOneEnds) {
  Board board({.waits = false}, {"_", "_", "_", "_", "_", "1", "wind 1 up"});
  const std::vector<Frame> frames = Record(board, 6);
  const size_t first = std::find_if(frames.begin(), frames.end(), std::mem_fn(&Frame::isStepped)) - frames.begin();
  constexpr size_t kWaveFrames = 91;
  std::vector<size_t> starts{first}, ends;
  for (size_t i = first + 1; i < frames.size(); ++i) {
    if (frames[i].isShown && !frames[i - 1].isShown) starts.push_back(i);
    if (!frames[i].isShown && frames[i - 1].isShown) ends.push_back(i);
  }
  ASSERT_GE(ends.size(), 3u);
  for (size_t i = 0; i < ends.size(); ++i) {
    EXPECT_EQ(ends[i], starts[i] + kWaveFrames) << i;
    if (i + 1 < starts.size()) {
      EXPECT_EQ(starts[i + 1], ends[i] + 1) << i;
    }
  }
  EXPECT_EQ(Turns(frames).front(), first + 61 - 1);
}

// The curves pass through their keys with the mean of the slopes on either side of an inner key, and the slope
// towards the neighbour at an end: the slide is straight, the fade and the swell are rounded.
TEST(WindOrder, AnArrowFadesSlidesAndSwellsOnSmoothCurvesFromItsDelay) {
  Board board({.waits = false}, {"_", "1", "wind show"});
  const Node& root = *board.Manager().GetCurrentPage()->windShowRoot;
  const SpriteRenderer& upstream = *root.Child(1)->Require<SpriteRenderer>("show");
  const SpriteRenderer& downstream = *root.Child(0)->Require<SpriteRenderer>("show");
  ASSERT_TRUE(board.RunUntil([&] { return root.Child(1)->IsActiveSelf(); }, 3));
  EXPECT_EQ(downstream.color.a, 0) << "not yet reached";
  EXPECT_FLOAT_EQ(downstream.GetNode()->LocalPosition().y, -1);

  struct Sample {
    int frames;
    float alpha, move, scale;
  };
  // Seconds after the wave set out: .2, .55, .85; the cell downstream is reached .1 s later.
  const Sample samples[] = {{12, .25f, -.6f, .6488f}, {21, .275f, .1f, .7943f}, {18, .0375f, .7f, .6089f}};
  for (const Sample& sample : samples) {
    board.Step(sample.frames);
    SCOPED_TRACE(sample.frames);
    EXPECT_NEAR(upstream.color.a, sample.alpha, 1e-3f);
    EXPECT_NEAR(upstream.GetNode()->LocalPosition().y, sample.move, 1e-3f);
    EXPECT_NEAR(upstream.GetNode()->LocalScale().x, sample.scale, 1e-3f);
    EXPECT_FLOAT_EQ(upstream.GetNode()->LocalScale().z, 1);
  }
  board.Step(6);
  EXPECT_NEAR(downstream.color.a, .0375f, 1e-3f);
}

}  // namespace
}  // namespace EliminateModule
