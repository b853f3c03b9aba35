/*
 * Plays whole levels through the engine's public calls and the board helper: opening, moves, win
 * and loss, shuffles, hints and page changes. Boards are written as rows of text from top to
 * bottom, while cells are given as row and column with row 0 at the bottom. A drag or tap starts
 * something, the board is then run for a time, until a condition holds or until it settles, and
 * the rows, counters and raised events are compared. Several checks depend on timing, so the
 * seconds run between steps are part of the test.
 */
#include "engine/board/EliminatePage.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"
#include "tools/level_compiler/LevelCompiler.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using testing::ElementsAre;

Eliminate& Engine() { return Eliminate::Instance(); }

// Measures game time. If the helper gives up before the condition holds, the expectation fails and
// the time waited is returned all the same.
float SecondsUntil(Board& board, const std::function<bool()>& done) {
  const float start = Time::Elapsed();
  EXPECT_TRUE(board.RunUntil(done));
  return Time::Elapsed() - start;
}

TEST(Run, ALevelThatCannotBeShownChangesNothing) {
  Board board{"1 2 1", "2 1 3"};
  EXPECT_EQ(Engine().Show(11, 1, LevelDifficulty::Hard), LoadingState::AREADY_SHOWING);
  EXPECT_EQ(Engine().GetLevelBasicInfor().level, 10);

  Engine().Close();
  Engine().Close();
  EXPECT_FALSE(Engine().AddSteps(5));
  EXPECT_FALSE(Engine().GetCurrentTargetInfo());
  Engine().SetLoadLevelABData([](const std::string&) { return std::string(200, '#'); });
  EXPECT_EQ(Engine().Show(11, 1, LevelDifficulty::Normal), LoadingState::LEVEL_DATA_ERROR);
  EXPECT_FALSE(Engine().GetPreShowInfo(11, 0));
  EXPECT_FALSE(board.Manager().isShowing);
  board.Step(5);
}

TEST(Run, ClosingInTheMiddleOfABlastLeavesNothingBehindForTheNextRun) {
  Board board({.refills = true}, {"B E . .", ". . . .", ". . . .", "targets 1:90"});
  const auto nodesLeftAfterARun = [&] {
    int moveEnds = 0;
    Engine().AddOnOneInteractionDoneListener({&board.Manager(), [&moveEnds] { ++moveEnds; }});
    board.Drag({2, 0}, {2, 1});
    board.Run(1.2f);
    Engine().Close();
    // Gives effects and delayed calls of the closed run time to show up, if any were left; a late
    // one would raise moveEnds or the node count.
    board.world.Run(3);
    EXPECT_EQ(moveEnds, 0);
    int nodes = 0;
    board.Manager().GetNode()->Walk([&nodes](Node&) { ++nodes; });
    return nodes;
  };
  // The first run's count is the yardstick, because some nodes stay under the manager for good
  // once a run has been shown.
  const int afterTheFirst = nodesLeftAfterARun();
  ASSERT_EQ(Engine().Show(10, 1, LevelDifficulty::Normal), LoadingState::OK);
  board.Settle();
  EXPECT_EQ(board.Moves(), 20);
  EXPECT_EQ(board.Score(), 0);
  EXPECT_EQ(board.TargetLeft(Match1), 90);
  EXPECT_EQ(nodesLeftAfterARun(), afterTheFirst);
}

TEST(Run, ThePlayersGroupIsAskedForItsTextFirst) {
  std::vector<std::string> asked;
  Board board{"1 2 1"};
  Engine().SetPlayerType(PlayerType::C);
  Engine().SetLoadLevelABData([&](const std::string& path) {
    asked.push_back(path);
    // The first request gets an empty text, which sends the engine on to the main folder; the
    // second gets a map. Its x1 target has no number and is counted from the two x1 cells, so the
    // counts are 7 and 2.
    return asked.size() == 2 ? LevelCompiler::CompileMap("targets 2:7 x1\nx1 . x1").text : "";
  });
  const auto targets = Engine().GetPreShowInfo(4, 0);
  EXPECT_THAT(asked, ElementsAre("Level/c/4.txt", "Level/main/4.txt"));
  ASSERT_TRUE(targets);
  EXPECT_THAT(*targets,
              ElementsAre(testing::Field(&Eliminate::Target::count, 7), testing::Field(&Eliminate::Target::count, 2)));
}

TEST(Run, BoostersWaitUntilThereIsRoomForAllOfThem) {
  Board board{"1 2 1"};
  // Four bombs do not fit on three cells, so none is placed rather than three.
  Engine().SetPreProps(std::vector(4, PrePropType::Bomb), false, ActivityPropSendShowStyle::None, {});
  board.Run(2);
  EXPECT_EQ(board.Count(Bomb), 0);
  Engine().SetPreProps(std::vector{PrePropType::Bomb, PrePropType::None, PrePropType::Exchange}, false,
                       ActivityPropSendShowStyle::None, {});
  board.Run(2);
  EXPECT_EQ(board.Count(Bomb), 1);
  EXPECT_EQ(board.Count(Exchange), 1);
}

// A watched video draws from 1 to 89: up to 30 two bombs, up to 60 a missile and a line that lies for an even draw and
// stands for an odd one, and above that a colour ball.
TEST(Run, AWatchedVideoGivesBombsOrAMissileAndALineOrABall) {
  const std::pair<int, std::map<EliminateItemType, int>> kDraws[] = {
      {30, {{Bomb, 2}}}, {31, {{Missle, 1}, {Vertical, 1}}}, {60, {{Missle, 1}, {Horizon, 1}}}, {61, {{Exchange, 1}}}};
  for (const auto& [draw, props] : kDraws) {
    Board board{"1 2 1 2", "2 1 2 1", "3 4 3 4"};
    // The scripted value counts from 0, so a draw of 30 is written as 29. The four draws sit on
    // either side of the limits: 30 and 31, 60 and 61.
    Random::Game().Script({double(draw - 1)});
    Engine().SetPreProps({}, true, ActivityPropSendShowStyle::None, {});
    EXPECT_EQ(Random::Game().ScriptLeft(), 0);
    board.Run(2);
    std::map<EliminateItemType, int> placed;
    for (const EliminateItemType prop : {Bomb, Missle, Vertical, Horizon, Exchange}) {
      if (const int count = board.Count(prop)) placed[prop] = count;
    }
    EXPECT_EQ(placed, props) << draw;
  }
}

TEST(Turn, NothingMatchesOrMovesDuringTheOpeningPause) {
  Board board({.waits = false}, {"2 3 2", "1 1 1"});
  board.Drag({1, 0}, {1, 1});
  // Still inside the pause: the ready-made row of 1s stays, and the drag is not kept for later, as
  // the full 20 moves at the end show.
  board.Run(1.1f);
  EXPECT_THAT(board.Rows(), ElementsAre("2 3 2", "1 1 1"));
  board.Settle();
  EXPECT_THAT(board.Rows(), ElementsAre("_ _ _", "2 3 2"));
  EXPECT_EQ(board.Moves(), 20);
}

TEST(Turn, AMoveMadeDuringAnotherEndsTheFirstAndTheCounterStopsAtZero) {
  Board board{"1 2 1 - 3 4 3", "2 1 3 - 4 3 5", "moves 1"};
  int moveEnds = 0;
  Engine().AddOnOneInteractionDoneListener({&board.Manager(), [&moveEnds] { ++moveEnds; }});
  board.Drag({0, 1}, {1, 1});
  // Comes before the first move has settled. The gap column keeps the two matches apart, and with
  // one move allowed two are used while the counter shows 0, not -1.
  board.Drag({0, 5}, {1, 5});
  board.Settle();
  EXPECT_EQ(Engine().GetInteractionUsedCount(), 2);
  EXPECT_EQ(moveEnds, 2);
  EXPECT_EQ(board.Moves(), 0);
  EXPECT_TRUE(board.isLost);
}

TEST(Turn, ASwapIsCalledOffWhenABeltCarriesItsPieceAway) {
  Board board{"1 2 _", "3 4 5", "belt a1 c1"};
  board.Drag({0, 0}, {1, 0});
  // Carries the 1 from the first column to the second while it is being swapped with the 3 below;
  // the 3 ends where it began and no swap is completed.
  board.Manager().currentPage->Convey();
  board.Settle();
  EXPECT_THAT(board.Rows(), ElementsAre("_ 1 2", "3 4 5"));
}

TEST(Turn, WithInputOffACascadeRunsOnButNoTouchIsRead) {
  Board board{"1 2 1 - 3 4 3", "2 1 3 - 4 3 5"};
  board.Drag({0, 1}, {1, 1});
  Engine().SetInteraction(false);
  board.Drag({0, 5}, {1, 5});
  board.Settle();
  EXPECT_THAT(board.Rows(), ElementsAre("_ _ _ - 3 4 3", "2 2 3 - 4 3 5"));
}

TEST(Turn, APairCountsForItsTargetAndIsAnnounced) {
  Board board{"H V 1", "targets CombineLineLine:2"};
  int pairs = 0;
  Engine().AddPropGroupTriggerListener([&pairs](EliminateItemType, EliminateItemType) { ++pairs; });
  board.Drag({0, 0}, {0, 1});
  board.Settle();
  EXPECT_EQ(pairs, 1);
  EXPECT_EQ(board.TargetLeft(CombineLineLine), 1);
  EXPECT_EQ(Engine().GetPropGroupTriggerCount(Vertical, Horizon), 1);
  EXPECT_EQ(board.Moves(), 19);
}

// The watch counts frames against the frame time: a frame of 1/60 s is never slow, however seldom it is drawn, and a
// time scale of 3.2 makes windows of 10 frames, which are. It starts afresh 1.3 s after each level begins.
TEST(Turn, FiveSlowHalfSecondsOverSeveralLevelsLowerThePerformanceLevelForGood) {
  Board board{"1 2 1"};
  const auto levelAt = [&](float scale, int frames, bool areDrawn = true) {
    Eliminate::Instance().Close();
    Time::SetScale(scale);
    EXPECT_EQ(Eliminate::Instance().Show(10, 1, LevelDifficulty::Normal), LoadingState::OK);
    for (int i = 0; i < frames; ++i) board.world.Get().Step(areDrawn);
    return board.Manager().GetDevicePerformanceLevel();
  };
  // A frame lasts 3.2 / 60 = 0.0533 s, and 1.3 / 0.0533 = 24.4, rounded up to whole frames.
  constexpr int kStartFrames = 25;  // 1.3 s at the scale of 3.2.
  EXPECT_EQ(levelAt(1, 600, false), DevicePerformanceLevel::Middle);
  // Windows of 11 frames.
  EXPECT_EQ(levelAt(2.8f, 300), DevicePerformanceLevel::Middle);
  // Four slow windows and half of a fifth are not enough; the next level adds one full window to
  // the four, which makes five.
  EXPECT_EQ(levelAt(3.2f, kStartFrames + 4 * 10 + 5), DevicePerformanceLevel::Middle);
  EXPECT_EQ(levelAt(3.2f, kStartFrames + 10 + 5), DevicePerformanceLevel::Low);
  board.Manager().SetDevicePerformanceLevel(DevicePerformanceLevel::High);
  EXPECT_EQ(levelAt(1, 100), DevicePerformanceLevel::Low);
}

TEST(Outcome, ALossIsAnnouncedOnceAndAgainAfterBoughtMovesRunOut) {
  Board board{"1 2 1 - 3 4 3", "2 1 3 - 4 3 5", "moves 1", "targets 1:10"};
  std::vector<int> unmet;
  Engine().AddGameLosedEvent([&unmet](const Eliminate::Targets& targets) { unmet.push_back(targets.at(0).count); });
  board.Drag({0, 1}, {1, 1});
  board.RunUntil([&] { return board.Manager().isLose; });
  // The three 1s matched by the only move leave 10 - 3 = 7 unmet, and the event follows about 0.8
  // s after the loss is decided.
  EXPECT_NEAR(SecondsUntil(board, [&] { return !unmet.empty(); }), 0.8f, 0.05f);
  // The level is lost, so this drag is ignored and the four 3s stay.
  board.Drag({0, 5}, {1, 5});
  board.Run(3);
  EXPECT_THAT(unmet, ElementsAre(7));
  EXPECT_EQ(board.Count(Match3), 4);

  EXPECT_FALSE(Engine().AddSteps(0));
  EXPECT_TRUE(Engine().AddSteps(1));
  EXPECT_EQ(Engine().GetLevelBasicInfor().retryTimes, 1);
  board.Settle();
  board.Drag({0, 5}, {1, 5});
  board.Run(5);
  EXPECT_THAT(unmet, ElementsAre(7, 7));
}

TEST(Outcome, TheLastMoveCanWinAndAnEarlyTapDoesNotSkipBonusTime) {
  Board board{"1 2 1", "2 1 3", "moves 1", "targets 1:3"};
  board.Drag({0, 1}, {1, 1});
  board.RunUntil([&] { return board.Manager().isWin; });
  board.Run(1);
  board.Tap({0, 0});
  // The tap came 1 s after the win and is too early to count, so the event still comes at about
  // 2.2 s.
  EXPECT_NEAR(SecondsUntil(board, [&] { return board.wonValue.has_value(); }), 1.2f, 0.1f);
  EXPECT_FALSE(board.isLost);
}

// Once taps count and before any move has become a prop, a tap credits the props' bonus, the moves left and a draw
// of 0 to 4 at once.
TEST(Outcome, ATapAfterTheFirstSecondsCreditsTheMovesLeftAndADraw) {
  Board board{"1 2 1", "2 1 3", "moves 5", "targets 1:3"};
  board.Drag({0, 1}, {1, 1});
  ASSERT_TRUE(board.RunUntil([&] { return board.Manager().isWin; }));
  // Long enough for taps to count, short enough that all four moves left are unspent, as the next
  // line checks.
  board.Run(1.85f);
  ASSERT_EQ(board.Moves(), 4);
  // Read before the tap, which adds the 4 moves and the scripted 3, that is 7 in all.
  const int before = board.Manager().gamingUI->BonusCount();
  Random::Game().Script({3});
  board.Tap({0, 0});
  ASSERT_TRUE(board.RunUntil([&] { return board.wonValue.has_value(); }, .1f));
  EXPECT_EQ(Random::Game().ScriptLeft(), 0);
  EXPECT_EQ(*board.wonValue, before + 4 + 3);
}

// The won event is raised as bonus time ends, before it is marked as over, and the shell may close the level from it.
TEST(Outcome, TheWonEventComesAsBonusTimeEndsAndMayCloseTheLevel) {
  for (const bool closes : {false, true}) {
    Board board{"1 2 1", "2 1 3", "moves 1", "targets 1:3"};
    std::optional<bool> wasMarkedOver;
    Engine().AddGameWinnedEvent([&](int) {
      wasMarkedOver = board.Manager().IsWinBonusEnd();
      if (closes) Engine().Close();
    });
    board.Drag({0, 1}, {1, 1});
    ASSERT_TRUE(board.RunUntil([&] { return wasMarkedOver.has_value(); }));
    EXPECT_FALSE(*wasMarkedOver);
    // When the handler closes the level, the mark must not be set afterwards by the code that
    // raised the event.
    EXPECT_EQ(board.Manager().IsWinBonusEnd(), !closes);
    board.Step(2);
  }
}

TEST(Outcome, BonusTimeEndsWhenNoCellCanTakeAProp) {
  Board board{"H x1 -", "- - B", "moves 10", "targets x1"};
  board.Tap({1, 0});
  board.RunUntil([&] { return board.wonValue.has_value(); });
  ASSERT_TRUE(board.wonValue);
  // The bomb that was on the board has been used up too; 10 moves less the tap leave 9 to credit.
  EXPECT_EQ(board.Count(Bomb), 0);
  EXPECT_GE(*board.wonValue, 9);
}

TEST(Outcome, AShuffleThatMeetsTheLastTargetStillWins) {
  Board board({.shuffles = true}, {"1 2 1 3", "4 1 5 2", "3 2 4 5", "targets 1:1"});
  board.Manager().ShuffleButtonEvent();
  board.Step(3);
  ASSERT_TRUE(board.Manager().IsRefreshing(false));
  board.Manager().FreshTarget(Match1, -1, false);
  EXPECT_TRUE(board.RunUntil([&] { return board.wonValue.has_value(); }));
}

TEST(Outcome, TheFifthShuffleOfOneMoveEndsTheLevelOnce) {
  for (const int earlierShuffles : {3, 4}) {
    Board board({.shuffles = true, .waits = false}, {"1 2 3 1", "4 5 6 2", "1 3 2 4"});
    int announced = 0;
    Engine().AddRefreshTooManyEvent([&announced] { ++announced; });
    // Set by hand in place of earlier shuffles. The board has no move to offer, so it shuffles by
    // itself: 3 becomes 4 without the event, 4 becomes 5 with it.
    board.Manager().refreshCount = earlierShuffles;
    board.Run(8);
    EXPECT_EQ(board.Manager().refreshCount, earlierShuffles + 1);
    EXPECT_EQ(announced, earlierShuffles == 4);
  }
}

TEST(Hint, NudgesThePieceAfterFiveIdleSecondsUntilTheBoardIsTouched) {
  Board board({.shuffles = true}, {"1 2 1", "3 1 4"});
  const Node* wave = board.Item({0, 1})->GetWaveTransform();
  // The lower 1 is nudged upwards, towards the gap between the two 1s above, so only y moves.
  EXPECT_THAT(SecondsUntil(board, [&] { return wave->LocalPosition().y > 0.02f; }),
              testing::AllOf(testing::Gt(4.8f), testing::Lt(6.5f)));
  EXPECT_EQ(wave->LocalPosition().x, 0);
  board.world.Press(board.ScreenPoint({0, 0}));
  board.Step(5);
  EXPECT_EQ(wave->LocalPosition().y, 0);
}

TEST(Hint, APieceThatFallsOutOfItIsNotLeftOffCentre) {
  Board board({.shuffles = true}, {"1 2 1", "3 1 4", "5 x1 6"});
  const Node* wave = board.Item({1, 1})->GetWaveTransform();
  ASSERT_TRUE(board.RunUntil([&] { return wave->LocalPosition().y > 0.02f; }));
  board.Manager().HammerButtonEvent(board.Grid({0, 1}));
  board.Run(2);
  EXPECT_EQ(wave->LocalPosition().y, 0);
  EXPECT_EQ(wave->LocalScale().x, 1);
}

// The same drag, between the two middle cells, finishes either page: it lines up three 1s on the
// first and three 3s on the second.
const Board::Lines kTwoPages{"targets 1:3 3:3", "goal 1:3", "1 2 1", "2 1 3", "page left", "3 4 3", "4 3 5"};

TEST(Pages, ThePreviewRunsBackwardsAndThenPlayBeginsWithoutAPause) {
  Board board({.waits = false}, kTwoPages);
  const Node *first = board.Manager().pages.at(0)->GetNode(), *last = board.Manager().pages.at(1)->GetNode();
  board.Run(1.9f);
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_TRUE(last->IsActiveSelf());
  board.Run(0.6f);
  // Half way through a slide of 8.36: the first page comes in from the left while the last goes
  // out to the right.
  EXPECT_NEAR(first->Position().x, -4.18f, 0.3f);
  EXPECT_NEAR(last->Position().x, 4.18f, 0.3f);
  board.Run(0.7f);
  EXPECT_FALSE(last->IsActiveSelf());
  // Played right after the slide; one move used within 0.3 s shows that no opening pause follows.
  board.Drag({0, 1}, {1, 1});
  board.Run(0.3f);
  EXPECT_EQ(board.Moves(), 19);
}

TEST(Pages, AFinishedPageSlidesAwayDeafToTouchesAndTheLastOneWins) {
  Board board({}, kTwoPages);
  const Node* first = board.Manager().pages.at(0)->GetNode();
  board.Drag({0, 1}, {1, 1});
  ASSERT_TRUE(board.RunUntil([&] { return first->Position().x < -1; }));
  // Made in the middle of the slide and lost: one move is used in all and the second page is
  // unchanged.
  board.Drag({0, 1}, {1, 1});
  board.Settle();
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_THAT(board.Rows(), ElementsAre("3 4 3", "4 3 5"));
  EXPECT_EQ(board.Moves(), 19);
  board.Drag({0, 1}, {1, 1});
  board.Settle();
  EXPECT_TRUE(board.wonValue);
}

}  // namespace
}  // namespace EliminateModule
