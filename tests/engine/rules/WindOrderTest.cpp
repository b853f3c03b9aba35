#include "engine/board/EliminatePage.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

// Frames of stepping until a countdown from `seconds` is no longer above zero.
int FramesToCount(float seconds) {
  int frames = 0;
  for (; seconds > 0; ++frames) seconds -= Time::kStep;
  return frames;
}

// Frames of a wave of arrows that lasts `seconds`, from the one in which it starts to the one in which they go.
int FramesOfWave(float seconds) {
  int frames = 0;
  for (float time = 0; time < seconds; ++frames) time += Time::kStep;
  return frames;
}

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

  const int interval = FramesToCount(5);
  EXPECT_THAT(Turns(frames),
              testing::ElementsAre(first + interval - 1, first + 2 * interval - 1, first + 3 * interval - 1));
  EXPECT_EQ(frames[first + interval - 1].gravity, EliminateDirection::Up);
  EXPECT_EQ(frames[first + 2 * interval - 1].gravity, EliminateDirection::Down);
  for (size_t turn : Turns(frames)) EXPECT_TRUE(frames[turn].isShown) << "each turn shows its wave at once";
}

// A column of six has arrows 0.5 s apart from end to end, so each wave lasts 1.5 s, longer than the wind waits.
TEST(WindOrder, ATurnDuringAWaveShowsItsOwnInTheFrameAfterThatOneEnds) {
  Board board({.waits = false}, {"_", "_", "_", "_", "_", "1", "wind 1 up"});
  const std::vector<Frame> frames = Record(board, 6);
  const size_t first = std::find_if(frames.begin(), frames.end(), std::mem_fn(&Frame::isStepped)) - frames.begin();
  const int wave = FramesOfWave(1.5f);
  std::vector<size_t> starts{first}, ends;
  for (size_t i = first + 1; i < frames.size(); ++i) {
    if (frames[i].isShown && !frames[i - 1].isShown) starts.push_back(i);
    if (!frames[i].isShown && frames[i - 1].isShown) ends.push_back(i);
  }
  ASSERT_GE(ends.size(), 3u);
  for (size_t i = 0; i < ends.size(); ++i) {
    EXPECT_EQ(ends[i], starts[i] + wave) << i;
    if (i + 1 < starts.size()) {
      EXPECT_EQ(starts[i + 1], ends[i] + 1) << i;
    }
  }
  EXPECT_EQ(Turns(frames).front(), first + FramesToCount(1) - 1);
}

}  // namespace
}  // namespace EliminateModule
