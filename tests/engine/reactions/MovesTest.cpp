/*
 * Plays small boards through touches or direct reaction calls and checks what is left on the
 * board, in the score, the targets and the move counter. A board is written as text lines whose
 * last row is row 0, so {1, 2} on a two-line board is the third cell of the upper line. A typical
 * test drags or taps, lets the board come to rest, then reads cells and counters; some stop
 * halfway to catch a state that settling would hide. The bonus tests script the game's random
 * stream just before the call that draws from it. The scoring and counting tests at the end mostly
 * use their object alone, without a board.
 */
#include "engine/reactions/EliminateReact.h"
#include "engine/reactions/EliminateScore.h"
#include "engine/reactions/EliminateSyntheticCounter.h"
#include "platform/base/Log.h"
#include "platform/scene/Input.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Lines = Board::Lines;

// Dropping the upper 1 into the gap turns the lower row into 1 1 1 1. The clearer appears in
// column 2, where the dragged piece landed, and not at an end of the row. All four pieces count
// towards the target, so 9 becomes 5.
TEST(Matches, FourInARowMakesAColumnClearerWhereThePlayerDropped) {
  Board board{"2 3 1 4", "1 1 2 1", "targets 1:9"};
  board.Drag({1, 2}, {0, 2});
  board.Settle();
  EXPECT_EQ(board.At(0, 2), Vertical);
  EXPECT_EQ(board.Score(), 60);
  EXPECT_EQ(board.TargetLeft(Match1), 5);
  EXPECT_EQ(Eliminate::Instance().GetSyntheticInfo().verticalCount, 1);
}

// The swap makes 1 1 1 in columns 0 to 2 of row 0. The x3 above column 1 loses one life, and so
// does the large U piece, which is hit through the one cell that touches the match and keeps its
// life on itemController.
TEST(Matches, HurtEachNeighbourOnceAndTheFloorBeneath) {
  Board board{"x1 x3 U  U x1", "1  x3 U  U x1", "2  1+g2 1+g1 3 x1", "targets g1:5"};
  board.Drag({1, 0}, {0, 0});
  board.Settle();
  EXPECT_EQ(board.Item({1, 1})->lifeIndex, 1);
  EXPECT_EQ(board.Item({1, 2})->itemController->lifeIndex, 3);
  EXPECT_EQ(board.Item({0, 1}, EliminateLayer::Down2)->lifeIndex, 0);
  // The single layer g1 is gone and credited, taking the target from 5 to 4, while g2 only loses a
  // layer and credits nothing yet. None of the four x1 pieces touches the match, so all of them
  // stay.
  EXPECT_EQ(board.At(0, 2, EliminateLayer::Down2), None);
  EXPECT_EQ(board.TargetLeft(UnderGrass1), 4);
  EXPECT_EQ(board.Count(ObstacleOne), 4);
}

// The dragged 1 completes a column of three in column 0. Once those are gone, the 2 on top falls
// onto the two 2s at the bottom and matches without a touch; that second match is the one worth 2
// * 30.
TEST(Matches, TheFirstCascadeScoresDouble) {
  Board board{"2 3 4 5 3", "1 4 5 3 4", "1 5 3 4 5", "3 1 - - -", "2 4 - - -", "2 3 - - -", "noslide"};
  board.Drag({2, 1}, {2, 0});
  board.Settle();
  EXPECT_EQ(board.Count(Match2), 0);
  EXPECT_EQ(board.Score(), 30 + 2 * 30);
}

// Two numbers are kept for a target: what is still to be sent, which drops from 9 to 6 as the
// copies leave, and the count in the target info, which stays at 9 until they land. Settling first
// would make both 6 and hide the difference.
TEST(Flights, ATargetIsBookedAsItLeavesAndCreditedAsItLands) {
  Board board{"1 1 2 1", "targets 1:9"};
  board.Drag({0, 3}, {0, 2});
  ASSERT_TRUE(board.RunUntil([&] { return board.TargetLeft(Match1) == 6; }, 1));
  EXPECT_EQ(Eliminate::Instance().GetCurrentTargetInfo()->at(0).count, 9);
  board.Settle();
  EXPECT_EQ(Eliminate::Instance().GetCurrentTargetInfo()->at(0).count, 6);
}

// Three pieces are matched and the collector has room for two, so only the third reaches the
// target: 9 - 1 = 8. The full collector then leaves its cell.
TEST(Flights, ACollectorIsServedBeforeTheTargetAndOnlyUntilItIsFull) {
  Board board{"1 1 2 1 - Collector(1,2)", "targets 1:9"};
  board.Drag({0, 3}, {0, 2});
  board.Settle();
  EXPECT_EQ(board.TargetLeft(Match1), 8);
  EXPECT_EQ(board.At(0, 5, EliminateLayer::Top), None);
}

// The match in columns 1 to 3 uses the last move and hits Step3 beside it. Its three moves must
// arrive before the level is judged lost, so the counter ends at 0 + 3.
TEST(Flights, AStopwatchOnTheLastMoveSavesTheLevel) {
  Board board{"Step3 1 1 2 1", "moves 1"};
  board.Drag({0, 4}, {0, 3});
  board.Settle();
  EXPECT_EQ(board.Moves(), 3);
  EXPECT_FALSE(board.isLost);
}

TEST(Flights, LandAtOnceWhenNoEffectCanBeMade) {
  Board board{"x1 x1 x1 x1 x1 x1", "1  1  2  1  3  M", "targets 1:9 x1:9"};
  // Cleared before the first drag, so that no flight in this test has a parent for its copy.
  // Targets and hits must then be handled without one, or the counts below would stay short.
  board.Manager().effectRoot = nullptr;
  board.Drag({0, 3}, {0, 2});
  board.Settle();
  EXPECT_EQ(board.TargetLeft(Match1), 6);
  board.Tap({0, 5});
  board.Settle();
  // The match took the three x1 above it and the missile took two more, leaving one of six. The
  // row button takes that last one, which brings the x1 target to 9 - 6 = 3.
  EXPECT_EQ(board.Count(ObstacleOne), 1);
  board.Manager().HorizonButtonEvent(board.Grid({1, 0}), nullptr);
  board.Run(1);
  EXPECT_EQ(board.TargetLeft(ObstacleOne), 3);
}

TEST(Swaps, OneThatMakesNothingGoesBackAndCostsNoMove) {
  Board board{"1 2 3"};
  board.Drag({0, 0}, {0, 1});
  board.Settle();
  EXPECT_EQ(board.Rows(), Lines{"1 2 3"});
  EXPECT_LT(Distance(board.Item({0, 0})->Position(), board.Grid({0, 0})->Position()), 1e-4f);
  EXPECT_EQ(board.Moves(), 20);
}

// The moving 1 would have completed three in a row, but its partner is destroyed in mid-swap. The
// 1 must end on its old cell both on the board and on screen, and the move is not charged.
TEST(Swaps, APieceThatDiesOnTheWayCallsTheSwapOff) {
  Board board{"1 1 2 1"};
  board.Drag({0, 3}, {0, 2});
  board.Item({0, 2})->ForceDestroy(-1, -1);
  board.Settle();
  EXPECT_EQ(board.Rows(), Lines{"1 1 _ 1"});
  EXPECT_LT(Distance(board.Item({0, 3})->Position(), board.Grid({0, 3})->Position()), 1e-4f);
  EXPECT_EQ(board.Moves(), 20);
}

// The fence stands left of column c in the second line, between {0, 1} and {0, 2}, so the first
// drag is refused. The second points off the board and finds no partner.
TEST(Touches, ADragGoesByItsLongerAxisAndNeverThroughAFence) {
  Board board{"2 3 1 4", "1 1 2 3", "fence left c2"};
  board.Drag({0, 1}, {0, 2});
  EXPECT_FALSE(board.Item({0, 1})->switching);
  board.Drag({0, 0}, {0, -1});
  EXPECT_FALSE(board.Item({0, 0})->switching);
  // Three rows down against two columns right: the vertical axis wins and the 1 drops into row 0,
  // completing 1 1 1. Read as a sideways drag it would swap with the 4 and match nothing, so the
  // count of Match1 tells the two apart.
  board.Drag({1, 2}, {-2, 4});
  board.Settle();
  EXPECT_EQ(board.Count(Match1), 0);
}

// The touches are read in the order they went down, until one lies on a cell.
TEST(Touches, TheFirstFingerOnACellDecidesAndOneOffTheBoardIsPassedOver) {
  for (const bool isBoardFingerFirst : {true, false}) {
    Board board{"2 3 1 4", "1 1 2 1", "targets 1:9"};
    board.Manager().shouldHint = false;
    Input& input = Input::Current();
    const int onBoard = isBoardFingerFirst ? 1 : 2, offBoard = isBoardFingerFirst ? 2 : 1;
    const Vec2 outside = board.ScreenPoint({4, 1});
    // One press per frame fixes which finger went down first. Both fingers later move in the same
    // frame, so only the order of the presses can tell them apart.
    for (const int finger : {1, 2}) {
      input.QueuePress(finger == onBoard ? board.ScreenPoint({1, 2}) : outside, finger);
      board.world.Step();
    }
    input.QueueMove(board.ScreenPoint({0, 2}), onBoard);
    input.QueueMove(outside + Vec2(0, 30), offBoard);
    board.world.Step();
    EXPECT_TRUE(board.Item({1, 2})->switching || board.Item({0, 2})->switching) << isBoardFingerFirst;
    input.QueueRelease(outside, offBoard);
    input.QueueRelease(board.ScreenPoint({0, 2}), onBoard);
    board.Settle();
    EXPECT_EQ(board.At(0, 2), Vertical) << isBoardFingerFirst;
    EXPECT_EQ(board.Moves(), 19);
  }
}

TEST(Shuffle, ADeadBoardGetsAMoveAndEveryPieceEndsOnItsCell) {
  Board board({.shuffles = true, .waits = false}, {"1 2 3 4", "3 4 1 2", "1 2 3 4", "3 4 1 2"});
  const Lines before = board.Rows();
  // No touch is made: the board has to notice by itself that no swap can match, and rearrange its
  // pieces.
  ASSERT_TRUE(board.RunUntil([&] { return board.Rows() != before; }, 5));
  board.Settle();
  // A shuffle moves pieces both in the grid and on screen. Each piece must stand at the position
  // of the cell that holds it and point back to that same cell, or later swaps would work from the
  // wrong place.
  for (const EliminateGrid* grid : *board.Manager().GetCurrentGrids()) {
    if (const EliminateItem* item = grid->GetMatchItem()) {
      EXPECT_LT(Distance(item->Position(), grid->Position()), 1e-4f);
      EXPECT_EQ(item->parentGrid, grid);
    }
  }
}

// Tapping H clears the x1, the only target, so the level is won with one of the four moves spent.
// The moves entry has to stay last, because a test below replaces it through back().
const Lines kWonAtOnce{". . . . . .", ". . . . . .", ". . . . . .", "x1 H . . . .", "targets x1", "moves 4"};

TEST(BonusTime, TurnsEveryMoveLeftIntoAPropThatSendsCoins) {
  Board board({.refills = true}, kWonAtOnce);
  board.Tap({0, 1});
  board.Settle();
  ASSERT_TRUE(board.wonValue);
  EXPECT_GE(*board.wonValue, 3);
  EXPECT_EQ(board.Moves(), 0);
  // Three moves remain after the tap, each worth 3000 plus at least 60 from its prop. This is a
  // lower bound, since refilled pieces may add matches.
  EXPECT_GE(board.Score(), 60 + 3 * 3000 + 3 * 60);
  for (const EliminateItemType prop : {Missle, Horizon, Vertical, Bomb}) EXPECT_EQ(board.Count(prop), 0);
}

TEST(BonusTime, AReleasedTouchSkipsTheMovesStillWaiting) {
  Lines lines = kWonAtOnce;
  lines.back() = "moves 9";
  Board board({.refills = true}, lines);
  board.Tap({0, 1});
  // The tap takes 9 to 8 and the first bonus move takes it to 7, so the touch arrives while seven
  // moves still wait. Pressing alone changes nothing; the release ends the bonus time, and the
  // counter stays at 7.
  ASSERT_TRUE(board.RunUntil([&] { return board.Moves() == 7; }));
  board.world.Press(board.ScreenPoint({2, 2}));
  EXPECT_FALSE(board.Manager().isWinBonusTimeEnd);
  board.world.Release();
  board.Run(4);
  EXPECT_TRUE(board.wonValue);
  EXPECT_EQ(board.Moves(), 7);
}

// The board runs out of free cells after the first prop; each kind drawn after that drops out of the draw, and the
// drawing goes on until no kind is left.
TEST(BonusTime, AKindThatFindsNoFreeCellIsDroppedAndTheDrawingGoesOn) {
  Board board{"1 2 1", "moves 2"};
  BoardMap<bool> onlyOneCell{};
  onlyOneCell[0][1] = true;
  // The kinds are drawn from missile, horizontal, vertical and bomb. The first move takes a vertical line and the one
  // cell; then a horizontal line, a missile, a vertical line and a bomb in turn find no cell and drop out.
  Random::Game().Script({2, 0, 1, 0, 0, 0, 5});
  board.Reactions().SetInteractionToProps(onlyOneCell);
  // Each draw is an index into the kinds still left. With the horizontal line and the missile
  // gone, 0 means the vertical line, and then the bomb. Two draws place the first move and four
  // empty the list, so only the 5 remains.
  EXPECT_EQ(Random::Game().ScriptLeft(), 1);
  board.Run(.35f);
  EXPECT_EQ(board.Moves(), 1);
  ASSERT_TRUE(board.RunUntil([&] { return board.At(0, 1) == EliminateItemType::Vertical; }, 1));
  board.Run(.35f);
  EXPECT_EQ(board.Moves(), 1) << "the second move waits";
  EXPECT_EQ(board.Rows(), (Board::Lines{"1 _ 1"})) << "a line down the middle column";
}

// Three rows, each covered by a line along it: after three props no cell is free. Up to nine more moves are forced onto
// the covered cells; with ten or more missing, none is, and they all wait for a later round.
TEST(BonusTime, AtMostNineMissingCellsAreForced) {
  // Three props find a free cell in either case. Of 12 moves that leaves 9, all forced, so none
  // waits; of 13 it leaves 10, one too many, so all 10 wait.
  const std::pair<int, int> cases[] = {{12, 0}, {13, 10}};
  for (const auto& [moves, waiting] : cases) {
    Board board{"1 2 1 3 1 2 1 3 1", "2 1 3 1 2 1 3 1 2", "1 2 1 3 1 2 1 3 1", fmt::format("moves {}", moves)};
    BoardMap<bool> everywhere{};
    for (auto& row : everywhere) row.fill(true);
    // A row clearer on the first free cell, three times; then each kind drops out; then missiles for the forced cells.
    std::vector<double> draws{1, 0, 1, 0, 1, 0, 0, 0, 0, 0};
    draws.resize(draws.size() + 9, 0);
    Random::Game().Script(draws);
    board.Reactions().SetInteractionToProps(everywhere);
    // Moves leave 0.3 s apart, so this lasts a second longer than every move would need; a move
    // still on the counter is one held back.
    board.Run(.3f * float(moves) + 1);
    EXPECT_EQ(board.Moves(), waiting) << moves << " moves";
  }
}

// The column clearer lands on the bomb's cell, which sets the bomb off there and then takes its place.
TEST(BonusTime, AMovePropThatLandsOnABombSetsItOff) {
  Board board{"1 2 1 2 1", "2 1 B 1 2", "1 2 1 2 1", "moves 1"};
  BoardMap<bool> bombCell{};
  bombCell[1][2] = true;
  Random::Game().Script({2, 0});
  board.Reactions().SetInteractionToProps(bombCell);
  ASSERT_TRUE(board.RunUntil([&] { return board.At(1, 2) == Vertical; }, 3));
  board.Settle();
  // A column clearer alone would empty only the middle column. The empty outer columns show that
  // the bomb went off too.
  EXPECT_EQ(board.Rows(), (Lines{"_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _"}));
}

// With room for every move, the moves leave the counter 0.3 s apart, and none is left on the board.
TEST(BonusTime, TheMovesLeaveTheCounterAThirdOfASecondApart) {
  Board board{". . . . . .", ". . . . . .", ". . . . . .", "1 2 1 3 1 2", "moves 3"};
  BoardMap<bool> everywhere{};
  for (auto& row : everywhere) row.fill(true);
  board.Reactions().SetInteractionToProps(everywhere);
  std::vector<int> movesLeft;
  float elapsed = 0;
  // Samples lie 0.05 s before and after each departure, at 0.3, 0.6 and 0.9 s. The times count
  // from the start, so each run lasts only the difference from the previous sample: 0.25, then
  // 0.1, then 0.2.
  for (const float at : {.25f, .35f, .55f, .65f, .85f, .95f}) {
    board.Run(at - std::exchange(elapsed, at));
    movesLeft.push_back(board.Moves());
  }
  EXPECT_EQ(movesLeft, (std::vector{3, 2, 2, 1, 1, 0}));
}

// H shares its row with three coins, and M stands between two of them. Adding up each prop's coins
// separately could count those two twice; the two coins in the upper row are not counted.
TEST(BonusTime, ACoinUnderSeveralStandingPropsCountsOnce) {
  Board board{"$ x1 x1 x1 $", "$ H  $  M  $", "targets $"};
  EXPECT_EQ(board.Reactions().PropCoveredCoinCount(), 3);
}

TEST(PlacedProps, BoostersArriveBestFirstAndCreditWhatTheyReplace) {
  Board board{"1 2 1", "targets 1:9"};
  board.Reactions().StartRoutine(
      board.Reactions().SetPreProps({board.Grid({0, 0}), board.Grid({0, 1})}, {Missle, Bomb}, false));
  // Late enough for the bomb, which comes first although it is listed second, and too early for
  // the missile. The missile later replaces a 1, which is credited: 9 - 1 = 8.
  board.Run(.3f);
  EXPECT_EQ(board.Rows(), Lines{"1 B 1"});
  board.Settle();
  EXPECT_EQ(board.Rows(), Lines{"M B 1"});
  EXPECT_EQ(board.TargetLeft(Match1), 8);
  EXPECT_FALSE(board.Item({0, 0})->IsItemBusy());
}

// The bomb is sent to the doughnut's cell, which cannot be cleared, so it must end on the only
// other cell instead of being lost.
TEST(PlacedProps, OneWhoseCellWillNotGiveWayTakesAnother) {
  Board board{"d 2"};
  board.Reactions().VideoPropToGrid({board.Grid({0, 0})}, {Bomb}, {100, 100});
  board.Settle();
  EXPECT_EQ(board.At(0, 0), DoughNut);
  EXPECT_EQ(board.At(0, 1), Bomb);
}

// What stands in the middle cell is cleared for good, or only asked whether it could be.
TEST(PlacedProps, ClearingAPieceForGoodAnswersWhetherItGoes) {
  struct Case {
    const char* piece;
    bool shouldReact, answer;
    Lines after;
  };
  const Case cases[] = {
      {"x3", true, true, {"1 2 _ 2 1"}},  // Hit until it is gone.
      {"x3", false, true, {"1 2 x 2 1"}},
      {"d", true, false, {"1 2 x 2 1"}},  // A doughnut never gives way.
      {"B", true, true, {"_ _ _ _ _"}},   // A prop is set off.
  };
  for (const Case& test : cases) {
    Board board{fmt::format("1 2 {} 2 1", test.piece)};
    EliminateReact::FlyList flights;
    // The answer is returned by the call itself, while the hits and the blast need time to play
    // out, so the row is compared only after settling.
    EXPECT_EQ(board.Reactions().DestroyOneItemDefinitely(board.Item({0, 2}), flights, test.shouldReact, 1), test.answer)
        << test.piece << " " << test.shouldReact;
    board.Settle();
    EXPECT_EQ(board.Rows(), test.after) << test.piece << " " << test.shouldReact;
  }
}

TEST(PlacedProps, TheCarrierHoldsInputUntilItHasDroppedItsProps) {
  Board board({.shuffles = true}, {"1 1 2 1 3", "2 3 4 5 4"});
  const PrePropType gifts[] = {PrePropType::Bomb, PrePropType::Missle};
  Eliminate::Instance().SetPreProps({}, false, ActivityPropSendShowStyle::Three2, gifts);
  // Waits for the input to be locked first: it may still be open right after the call, and waiting
  // only for it to open would then pass before the carrier had come.
  ASSERT_TRUE(board.RunUntil([&] { return !board.Manager().enableInteraction; }, 1));
  ASSERT_TRUE(board.RunUntil([&] { return board.Manager().enableInteraction; }, 10));
  EXPECT_EQ(board.Count(Bomb) + board.Count(Missle), 2);
}

// A frame in which no time passes still shows the step that the frame before it took; then the prop stands still.
TEST(PlacedProps, ADroppedPropStepsByTheTimeOfTheFrameItWasShownIn) {
  Board board({.shuffles = true}, {"1 1 2 1 3", "2 3 4 5 4"});
  const PrePropType gifts[] = {PrePropType::Missle};
  Eliminate::Instance().SetPreProps({}, false, ActivityPropSendShowStyle::Three2, gifts);
  // Looks the copy up anew on each call and gives null while no active one exists, so the wait
  // below ends on the first frame in which the missile is in flight.
  const auto copy = [&]() -> const Node* {
    for (const Node* effect : board.Manager().GetEffectRoot()->Children()) {
      if (effect->IsActiveSelf() && effect->name == "e_missd_fly") return effect;
    }
    return nullptr;
  };
  ASSERT_TRUE(board.RunUntil([&] { return copy() != nullptr; }, 10));
  board.Step(2);
  const Vec3 before = copy()->Position();
  Time::SetScale(0);
  board.Step();
  const Vec3 shown = copy()->Position();
  EXPECT_NE(shown, before);
  board.Step();
  EXPECT_EQ(copy()->Position(), shown);
}

EliminateReactInfo Match(EliminateItemType made) { return {EliminateReactType::synthetic, made}; }

TEST(Score, AMoveIsWorthItsKeyAndUnknownOnesNothing) {
  const EliminateReactInfo line{EliminateReactType::vertical}, pair{EliminateReactType::bigBomb};
  const std::pair<EliminateReact::Reactions, int> cases[] = {
      {{Match(Exchange)}, 90},
      {{Match(None), Match(None)}, 90},
      {{Match(None), Match(Bomb)}, 210},
      {{Match(Horizon), Match(None)}, 150},
      {{Match(Bomb), Match(Missle)}, 240},
      {{line, Match(Missle)}, 120},
      {{pair}, 0},
      {{pair, Match(None)}, 0},
      {{Match(Match3)}, 0},
  };
  for (const auto& [move, points] : cases) {
    EliminateScore scorer;
    // A new scorer for each case keeps points from adding up across cases. Only the kinds of
    // reaction matter here, so the infos carry no pieces and no manager is passed.
    scorer.InitializeScore({}, nullptr);
    scorer.CountInteractionScore(move);
    std::vector<int> thresholds;
    int score = 0, stars = 0;
    scorer.Score(thresholds, score, stars);
    EXPECT_EQ(score, points);
  }
}

TEST(Score, AnUnknownMoveIsLoggedWithItsKey) {
  std::vector<std::string> logged;
  Log::SetSink([&logged](Log::Level, std::string_view line) { logged.emplace_back(line); });
  EliminateScore scorer;
  scorer.InitializeScore({}, nullptr);
  scorer.CountInteractionScore({Match(Match3)});
  scorer.CountInteractionScore({{EliminateReactType::bigBomb}, Match(None)});
  scorer.CountInteractionScore({Match(None)});
  // The sink holds a reference to the local list, so it is removed before that list goes out of
  // scope. The third move scored is a known one and must add no line to the two expected.
  Log::SetSink(nullptr);
  EXPECT_EQ(logged,
            (std::vector<std::string>{"<color=red>当前操作被判定为未知操作，么有分数，操作映射下标为0</color>",
                                      "<color=red>当前操作被判定为未知操作，么有分数，操作映射下标为1100011</color>"}));
}

TEST(Score, ThresholdsAreMadeToRiseAndOnlyHardLevelsPassThreeStars) {
  for (const auto& [difficulty, stars] : {std::pair(LevelDifficulty::Normal, 3), {LevelDifficulty::Hard, 4}}) {
    Board board({.difficulty = difficulty}, {"1 2"});
    board.Manager().score.InitializeScore(std::vector{0, 500, 400, 3000, 3001}, &board.Manager());
    board.Manager().score.CountBonusTimeStepScore(1);
    // Each threshold is raised to at least one above the one before: 0 becomes 1, 400 after 500
    // becomes 501, and a sixth is added at 3001 + 1. One bonus move brings 3000 points, which
    // reaches the fourth threshold: four stars on the hard level, held at three on the normal one.
    EXPECT_EQ(Eliminate::Instance().Score().scores, (std::vector{1, 500, 501, 3000, 3001, 3002}));
    EXPECT_EQ(Eliminate::Instance().Score().star, stars);
  }
}

TEST(Statistics, PropsCountAsTheyAppearAndPairsInEitherOrder) {
  EliminateSyntheticCounter counter;
  counter.AddSyntheticCount(Bomb, 2);
  counter.AddItemDestroyCount(Bomb, 7);
  counter.AddItemDestroyCount(Match1, 3);
  counter.AddPropGroupTriggerCount(Bomb, Horizon);
  counter.AddPropGroupTriggerCount(Horizon, Bomb);
  // Bombs are counted when made, so the 7 destroyed ones are ignored, while plain pieces are
  // counted when destroyed. Both orders of a pair share one entry, which therefore reads 2 and is
  // emptied by the reset as well.
  EXPECT_EQ(counter.GetCount(Bomb), 2);
  EXPECT_EQ(counter.GetCount(Match1), 3);
  EXPECT_EQ(counter.GetCount(Bomb, Horizon), 2);
  counter.ResetCounts();
  EXPECT_EQ(counter.GetCount(Horizon, Bomb), 0);
}

}  // namespace
}  // namespace EliminateModule
