#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

struct Departure {
  Vec3 start;  // Where it was at the end of the frame in which it set out: less than a fifth of a cell on its way.
  int frame;   // That frame, counted from the call.
};
constexpr float kFirstStep = .2f;

// Copies of a kind set out when their delay has run out: until then they wait out of sight.
std::vector<Departure> WatchDepartures(Board& board, EliminateItemType type, int frames) {
  const std::string name(EliminateConstant::GetFlyItemName(type, None, false));
  std::map<const Node*, Departure> seen;
  for (int frame = 0; frame <= frames; ++frame) {
    if (frame > 0) board.Step();
    for (const Node* node : board.Manager().GetEffectRoot()->Children()) {
      if (node->IsActiveSelf() && node->name == name && !seen.contains(node)) seen[node] = {node->Position(), frame};
    }
  }
  std::vector<Departure> departures;
  for (const auto& [copy, departure] : seen) departures.push_back(departure);
  return departures;
}

EliminateReactInfo Match(const Board& board, std::initializer_list<GridPosition> places, EliminateItemType made = None,
                         std::optional<GridPosition> madeAt = {}) {
  EliminateReactInfo match{.reactType = EliminateReactType::synthetic, .syntheticType = made};
  if (madeAt) match.syntheticGrid = board.Grid(*madeAt);
  for (const GridPosition place : places) match.matchItems.push_back(board.Item(place));
  return match;
}

int FrameLeaving(const std::vector<Departure>& departures, Vec3 from) {
  for (const Departure& departure : departures) {
    if (Distance(departure.start, from) < kFirstStep) return departure.frame;
  }
  return -1;
}

// The record's order decides: its first piece leaves after a tenth of a second, and each later one 0.05 s after that.
TEST(MatchReactions, TargetsOfAPlainMatchLeaveInTheRecordsOrderAtTheirOwnDelays) {
  Board board{"1 2 1 2 1 3", "targets 1:9"};
  const Vec3 first = board.Item({0, 4})->Position(), second = board.Item({0, 0})->Position(),
             third = board.Item({0, 2})->Position();
  board.Reactions().SyntheticReactions({Match(board, {{0, 4}, {0, 0}, {0, 2}})}, false, nullptr);
  for (const int w : {0, 2, 4}) {
    EXPECT_FLOAT_EQ(board.Grid({0, w})->GetFallLockCountDown(),
                    EliminateMoveConfig::Instance().itemDestroyLockGridFall);
  }
  const std::vector<Departure> departures = WatchDepartures(board, Match1, 30);
  ASSERT_EQ(departures.size(), 3u);
  const int firstFrame = FrameLeaving(departures, first);
  EXPECT_EQ(FrameLeaving(departures, second) - firstFrame, 3);
  EXPECT_EQ(FrameLeaving(departures, third) - firstFrame, 6);
}

// Pieces that slide into the new prop leave from its cell, a tenth of a second apart in the record's order.
TEST(MatchReactions, TargetsThatSlideIntoANewPropLeaveFromItsCellATenthApart) {
  Board board{"1 2 1 2 1 3", "targets 1:9"};
  const Vec3 merge = board.Grid({0, 2})->Position();
  board.Reactions().SyntheticReactions({Match(board, {{0, 0}, {0, 2}, {0, 4}}, Vertical, GridPosition{0, 2})}, false,
                                       nullptr);
  EXPECT_EQ(board.At(0, 2), Vertical);
  std::vector<Departure> departures = WatchDepartures(board, Match1, 30);
  ASSERT_EQ(departures.size(), 3u);
  std::vector<int> frames;
  for (const Departure& departure : departures) {
    EXPECT_LT(Distance(departure.start, merge), kFirstStep);
    frames.push_back(departure.frame);
  }
  std::sort(frames.begin(), frames.end());
  EXPECT_EQ(frames[0], 0);
  EXPECT_THAT(frames[1], testing::AllOf(testing::Ge(6), testing::Le(7)));
  EXPECT_THAT(frames[2], testing::AllOf(testing::Ge(12), testing::Le(13)));
}

}  // namespace
}  // namespace EliminateModule
