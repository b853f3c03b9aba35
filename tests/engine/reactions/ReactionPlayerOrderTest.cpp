#include "engine/core/EliminateMove.h"
#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// The names of the effects on screen, in the order they were shown.
std::vector<std::string> ShownEffects(const Board& board) {
  std::vector<std::string> names;
  for (const Node* effect : board.Manager().GetEffectRoot()->Children()) {
    if (effect->IsActiveSelf()) names.push_back(effect->name);
  }
  return names;
}

TEST(ReactionPlayer, HandsOutIndexesUpTo99999AndThenStartsAgainAtZero) {
  Board board{"1 2 3"};
  EliminateReact& player = board.Reactions();
  int last = player.ReactionCount();
  while (last != 99999) {
    const int next = player.ReactionCount();
    ASSERT_EQ(next, last + 1);
    last = next;
  }
  EXPECT_EQ(player.ReactionCount(), 0);
  EXPECT_EQ(player.ReactionCount(), 1);
}

TEST(ReactionPlayer, FlyingCopiesStepDownFrom18000AndStartOverOnceBelow9000) {
  Board board{"1 2 3"};
  std::vector<int> orders;
  for (int i = 0; i < 1803; ++i) orders.push_back(board.Reactions().GetFlySortingOrder());
  EXPECT_EQ(orders.front(), 18000);
  EXPECT_EQ(orders[1], 17995);
  EXPECT_EQ(orders[1800], 9000);
  EXPECT_EQ(orders[1801], 8995);
  EXPECT_EQ(orders[1802], 18000);
  for (size_t i = 1; i < 1802; ++i) ASSERT_EQ(orders[i], orders[i - 1] - 5) << i;
}

// The move's matches are played within one call, so the flag is raised by the call and read by the next poll.
TEST(ReactionPlayer, TheEndOfAMovesReactionsIsToldOnceTheFlagHasStayedDown) {
  Board board{"1 2 3"};
  EliminateReact& player = board.Reactions();
  std::vector<bool> answers;
  for (int frame = 1; frame <= 5; ++frame) {
    if (frame <= 3) player.SyntheticReactions({}, false, nullptr);
    answers.push_back(player.IsReactingEnd());
  }
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true, false}));
  player.SyntheticReactions({}, true, nullptr);
  EXPECT_FALSE(player.IsReactingEnd()) << "a cascade is no move of the player's";
}

// Progress starts a frame's step in, at 5 a second, and the pieces are put on their cells in the frame that takes it to
// 1. The frame after that, the swap is still reported busy once.
TEST(ReactionPlayer, ASwapFollowsItsCurveFrameByFrameAndIsBusyOnceMoreAfterItsLast) {
  Board board{"1 2 3"};
  EliminateGrid *from = board.Grid({0, 0}), *to = board.Grid({0, 1});
  EliminateItem *moving = from->GetMatchItem(), *other = to->GetMatchItem();
  const Curve& curve = board.Manager().GetMover()->switchCurve;
  const Vec3 start = from->Position(), way = to->Position() - from->Position();
  int completions = 0;
  board.Reactions().Switch(from, to, false, -1, false, [&] { ++completions; });

  std::vector<bool> busy;
  int frame = 1;
  for (; completions == 0 && frame <= 14; ++frame) {
    const float shown = curve.Evaluate(std::min(frame / 12.f, 1.f));
    EXPECT_NEAR(moving->Position().x, (start + way * shown).x, 1e-4f) << frame;
    EXPECT_NEAR(other->Position().x, (to->Position() - way * shown).x, 1e-4f) << frame;
    EXPECT_TRUE(moving->switching && other->switching) << frame;
    busy.push_back(board.Reactions().IsSwitching());
    board.Step();
  }
  EXPECT_GE(frame, 12) << "about a fifth of a second";
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(moving->Position(), to->Position());
  EXPECT_EQ(other->Position(), from->Position());
  EXPECT_FALSE(moving->switching || other->switching);
  busy.push_back(board.Reactions().IsSwitching());
  board.Step();
  busy.push_back(board.Reactions().IsSwitching());
  std::vector<bool> expected(size_t(frame), true);
  expected.push_back(false);
  EXPECT_EQ(busy, expected);
}

// A frame in which no time passes still shows the step that the frame before it took; then the pieces stand still.
TEST(ReactionPlayer, ASwapStepsByTheTimeOfTheFrameItWasShownIn) {
  Board board{"1 2 3"};
  EliminateGrid *from = board.Grid({0, 0}), *to = board.Grid({0, 1});
  EliminateItem* moving = from->GetMatchItem();
  const float start = from->Position().x, way = to->Position().x - start;
  const Curve& curve = board.Manager().GetMover()->switchCurve;
  board.Reactions().Switch(from, to, false, -1, false, nullptr);
  Time::SetScale(0);
  for (int frame = 1; frame <= 3; ++frame) {
    board.Step();
    EXPECT_NEAR(moving->Position().x, start + way * curve.Evaluate(2 / 12.f), 1e-4f) << frame;
  }
}

TEST(ReactionPlayer, ASwapShowsTheEffectOfItsDirectionAndASwapBackShowsNone) {
  struct Case {
    GridPosition from, to;
    bool isSwitchBack;
    std::vector<std::string> effects;
  };
  const Case cases[] = {
      {{0, 0}, {1, 0}, false, {"ef_switch_u"}},
      {{1, 0}, {0, 0}, false, {"ef_switch_d"}},
      {{0, 0}, {0, 1}, false, {"ef_switch_r"}},
      {{0, 1}, {0, 0}, false, {"ef_switch_l"}},
      {{0, 0}, {1, 0}, true, {}},
  };
  for (const Case& swap : cases) {
    Board board{"4 5", "1 2"};
    board.Reactions().Switch(board.Grid(swap.from), board.Grid(swap.to), false, -1, swap.isSwitchBack, nullptr);
    EXPECT_EQ(ShownEffects(board), swap.effects);
  }
}

TEST(ReactionPlayer, ALineMovedOntoABombShowsTheMergeAtTheBombAndCompletesAtOnce) {
  for (const auto& [mover, effect] : {std::pair("H", "ef_lbomb"), {"B", "ef_bbomb"}}) {
    Board board{std::string(mover) + " B 1"};
    int completions = 0;
    const Vec3 start = board.Item({0, 0})->Position();
    board.Reactions().Switch(board.Grid({0, 0}), board.Grid({0, 1}), true, -1, false, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ShownEffects(board), std::vector<std::string>{effect});
    EXPECT_EQ(board.Manager().GetEffectRoot()->Children().back()->Position(), board.Grid({0, 1})->Position());
    board.Step(3);
    EXPECT_EQ(board.Item({0, 0})->Position(), start);
    EXPECT_FALSE(board.Reactions().IsSwitching());
  }
}

// Only a prop moves onto its partner alone; asked of a colour piece or an empty cell, nothing moves and nothing
// reports.
TEST(ReactionPlayer, AOneWayMoveOfAMatchablePieceOrOntoNothingIsIgnored) {
  for (const char* row : {"1 H 2", "H _ 2"}) {
    Board board{row};
    const Vec3 start = board.Grid({0, 0})->Position();
    int completions = 0;
    board.Reactions().Switch(board.Grid({0, 0}), board.Grid({0, 1}), true, -1, false, [&] { ++completions; });
    board.Step(20);
    EXPECT_EQ(completions, 0) << row;
    EXPECT_EQ(board.Item({0, 0})->Position(), start) << row;
    EXPECT_FALSE(board.Reactions().IsSwitching()) << row;
  }
}

}  // namespace
}  // namespace EliminateModule
