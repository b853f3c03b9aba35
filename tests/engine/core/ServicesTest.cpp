/*
 * Covers the manager's smaller services and the engine's front object: bubbles, given props, item
 * counts, screen shakes, skeleton ticks, the missile lock flag, settings and listeners. Most tests
 * start a small board, call the manager directly or set its flags by hand, and then read the state
 * back. Random draws are scripted, and an empty script afterwards shows that the draws were made.
 * Two tests begin with only a bare world, to see what callers get before the engine exists.
 */
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateMoveConfig.h"
#include "platform/animation/Animator.h"
#include "tests/engine/support/Board.h"
#include "tests/support/TestWorld.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Records the calls it receives, so a test can tell how often it was ticked and with what frame
// time.
class SkeletonTicks : public Component {
 public:
  void Tick(float deltaTime) { ticks.push_back(deltaTime); }
  void LateTick() { ++lateTicks; }
  std::vector<float> ticks;
  int lateTicks = 0;
};
REGISTER_COMPONENT(SkeletonTicks);

TEST(Services, APieceThatABubbleTurnsIntoTheColourOfItsRowIsMatched) {
  // Only the sixth colour has a weight, and a piece of it cannot carry a bubble: the 1 alone gets one.
  Board board{"BubbleMachine 1 6 6", "dyerates 0 0 0 0 0 1"};
  board.Manager().HammerButtonEvent(board.Grid({0, 0}));
  board.Settle();
  ASSERT_TRUE(board.Item({0, 1})->ExistBubbleItem());
  EXPECT_EQ(board.Rows(), Board::Lines{"x 1 6 6"});

  // A bubble blown during a move changes its piece after the next one.
  for (int move = 0; move < 2; ++move) board.Manager().OnOneInteractionDone();
  board.Run(1);
  board.Settle();
  // The 1 has become a 6, which makes three in a row that match without a swap.
  EXPECT_EQ(board.Rows(), Board::Lines{"x _ _ _"});
}

TEST(Services, AGivenLineClearerTakesItsDirectionFromADrawOfAHundred) {
  Board board{"1 2 1 2", "2 1 2 1"};
  // Odd gives a row clearer, even a column clearer.
  Random::Game().Script({57, 42});
  const PrePropType given[] = {PrePropType::Line, PrePropType::None, PrePropType::Line};
  board.Manager().VideoPropToGrid(given, {100, 100});
  // Two values serve three entries: None takes no draw, 57 gives the row clearer and 42 the column
  // clearer.
  EXPECT_EQ(Random::Game().ScriptLeft(), 0);
  board.Settle();
  EXPECT_EQ(board.Count(Horizon), 1);
  EXPECT_EQ(board.Count(Vertical), 1);

  // The draws come first, so they are made even when there are no rules to place the props.
  const Ref<EliminateRule> rules = std::exchange(board.Manager().rules, {});
  Random::Game().Script({12});
  board.Manager().VideoPropToGrid(given, {100, 100});
  board.Manager().rules = rules;
  EXPECT_EQ(Random::Game().ScriptLeft(), 0);
}

TEST(Services, AskingForAPieceCountsItOnThePageEvenWhenItsTemplateIsMissing) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  ASSERT_EQ(manager.GetItemCount(Match4), 0);
  // The count is raised whether or not a template is found: it goes from 0 to 1 although null is
  // returned.
  EXPECT_EQ(manager.GetItemInstance("e_no_such_piece", Match4), nullptr);
  EXPECT_EQ(manager.GetItemCount(Match4), 1);
}

TEST(Services, ShakesPlayDuringASlideAndTheStillPictureWaitsForItsEnd) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  auto* camera = manager.baseCamera->GetNode()->Require<Animator>();
  // Sets up the middle of a slide by hand: the flag is on, backgroundGO is shown and the still
  // picture is hidden.
  manager.isPageMove = true;
  manager.backgroundGO->SetActive(true);
  manager.backgroundStaticGO->SetActive(false);
  manager.ShakeScreen("weak");
  EXPECT_EQ(camera->CurrentStateName(), "weak");
  manager.ShakeScreenComplete();
  // With the flag set, the end of a shake does not bring the still picture back.
  EXPECT_FALSE(manager.backgroundStaticGO->IsActiveSelf());
}

TEST(Services, SkeletonTicksComeWithTheFrameTimeAndStopOnceRemoved) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  auto* ticks = Node::Create("skeleton")->AddComponent<SkeletonTicks>();
  manager.AddSpineUpdate({ticks, &SkeletonTicks::Tick});
  manager.AddSpineLateUpdate({ticks, &SkeletonTicks::LateTick});
  board.Step(2);
  EXPECT_EQ(ticks->ticks, (std::vector<float>{Time::kStep, Time::kStep}));
  EXPECT_EQ(ticks->lateTicks, 2);

  // A slide holds back the timed ticks but not the late ones, so after one more frame the counts
  // are 2 and 3.
  manager.isPageMove = true;
  board.Step(1);
  EXPECT_EQ(ticks->ticks.size(), 2u);
  EXPECT_EQ(ticks->lateTicks, 3);
  manager.isPageMove = false;

  // Removal works with a newly built pair of object and method; the one that was added need not be
  // kept.
  manager.RemoveSpineUpdate({ticks, &SkeletonTicks::Tick});
  manager.RemoveSpineLateUpdate({ticks, &SkeletonTicks::LateTick});
  board.Step(1);
  EXPECT_EQ(ticks->ticks.size(), 2u);
  EXPECT_EQ(ticks->lateTicks, 3);
}

TEST(Services, AChangedMissileLockIsReportedOnceAndRemembered) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  // Reading the flag also clears it and stores the answer in isMissleLockChangedLast, so the order
  // of these checks matters: true first, then false.
  manager.MissleLockChanged();
  EXPECT_TRUE(manager.IsMissleLockChanged());
  EXPECT_TRUE(manager.isMissleLockChangedLast);
  EXPECT_FALSE(manager.IsMissleLockChanged());
  EXPECT_FALSE(manager.isMissleLockChangedLast);
}

TEST(Services, TheTapToContinueSettingsAreAnsweredAsSet) {
  Board board{"1 2 1"};
  Eliminate::Instance().SetTapToContinue(false, true);
  EXPECT_FALSE(board.Manager().IsTapToContinueEnable());
  EXPECT_TRUE(board.Manager().IsTapToContinueShow());
}

// A piece that goes while no page is in play still counts as destroyed; only what needs the page is passed over.
TEST(Services, APieceDestroyedWithoutAPageIsStillCounted) {
  Board board{"1 2 3"};
  EliminateItem* piece = board.Item({0, 0});
  const EliminateItemType type = piece->GetItemType();
  const Ref<EliminatePage> page = board.Manager().currentPage;
  // Only the manager's page is taken away; the reference above keeps it so that it can be put
  // back.
  board.Manager().currentPage = {};
  board.Manager().OnOneItemDestroy(piece);
  board.Manager().currentPage = page;
  EXPECT_TRUE(board.Manager().destroyedTypes.contains(type));
}

TEST(MoveSettings, ReadersBeforeTheEngineGetTheDefaultsAndAfterItTheEnginesOwn) {
  {
    // This world ends with the block, before the board below brings its own.
    const TestWorld world;
    const EliminateMoveConfig& plain = EliminateMoveConfig::Instance();
    // These defaults belong to no node, unlike the component on the manager that takes over once
    // the engine is made.
    EXPECT_EQ(plain.GetNode(), nullptr);
    const std::pair<float, float> values[] = {
        {plain.fallStartSpeed, 4.33f},          {plain.fallSpeedAcceleration, .67f},
        {plain.fallMaxSpeed, 13.33f},           {plain.fallLockCountDown, .03f},
        {plain.fallStartFollowSpeedMinus, 67},  {plain.bonusTimeInteractionDelay, 1.8f},
        {plain.exchangeBallTargetFlyDelay, -1}, {plain.waveScale, 0},
        {plain.matchDestroyTimeGap, 0},         {plain.itemSyntheticLockGridFall, 0},
    };
    for (const auto& [value, expected] : values) EXPECT_EQ(value, expected);
  }
  Board board{"1 2 1"};
  const auto* own = board.Manager().GetComponent<EliminateMoveConfig>();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(&EliminateMoveConfig::Instance(), own);
}

TEST(Facade, BeforeTheEngineStartsThereIsNoLoaderToHandTheLevelsToOrToAsk) {
  const TestWorld world;
  Eliminate& engine = Eliminate::Instance();
  engine.SetLoadLevelABData([](const std::string&) { return std::string(); });
  EXPECT_FALSE(engine.LoadLastHalfResource(nullptr));
  EXPECT_FALSE(engine.IsInitialed());
}

// The engine is made once and lives between runs, asleep; a handler is replaced, while the move-done listeners are a
// list that each new run empties.
TEST(Facade, TheEngineIsMadeOnceAndEachRunStartsWithoutListeners) {
  // Filled with ones so that the empty score checked below can only come from the engine.
  Eliminate::ScoreInfo before{{1}, 1, 1};
  const EliminateManager* first = nullptr;
  Board board({.prepareEngine =
                   [&](Eliminate& started) {
                     before = started.Score();
                     first = started.GetManager();
                     // The engine has already started, so this second call must not make another
                     // manager; the pointers are compared below.
                     started.InitialEliminate(nullptr);
                   }},
              {"1 2 1 - 3 4 3", "2 1 3 - 4 3 5"});
  EXPECT_TRUE(before.scores.empty() && before.score == 0 && before.star == 0);
  Eliminate& engine = Eliminate::Instance();
  EliminateManager& manager = board.Manager();
  EXPECT_EQ(engine.GetManager(), first);
  EXPECT_EQ(&manager, first);
  EXPECT_EQ(manager.GetNode()->name, "eliminate");
  EXPECT_EQ(manager.GetNode()->Position(), Vec3(0));
  EXPECT_EQ(manager.GetNode()->LocalScale(), Vec3(1));
  EXPECT_EQ(Node::FindByName("eliminate"), manager.GetNode());

  engine.AddGetLocalizationTextEvent([](int) { return "first"; });
  // An empty answer falls back to the id written as text, so 7 gives "7".
  engine.AddGetLocalizationTextEvent([](int id) { return id == 7 ? "" : "second"; });
  EXPECT_EQ(manager.GetLocalizationTextByID(5), "second");
  EXPECT_EQ(manager.GetLocalizationTextByID(7), "7");

  int heard[2] = {};
  for (int& count : heard) engine.AddOnOneInteractionDoneListener({&manager, [&count] { ++count; }});
  board.Drag({0, 1}, {1, 1});
  board.Settle();
  EXPECT_THAT(heard, testing::ElementsAre(1, 1));
  engine.Close();
  EXPECT_FALSE(manager.IsEnabled());
  // The move made in this second run is counted as used, yet both entries of heard stay at 1,
  // because nobody registered again.
  ASSERT_EQ(engine.Show(10, 1, LevelDifficulty::Normal), LoadingState::OK);
  EXPECT_TRUE(manager.IsEnabled());
  board.Settle();
  board.Drag({0, 1}, {1, 1});
  board.Settle();
  EXPECT_EQ(engine.GetInteractionUsedCount(), 1);
  EXPECT_THAT(heard, testing::ElementsAre(1, 1));

  // Moves taken away stop at none, and moves given once none are left count as a retry.
  const int retries = engine.GetLevelBasicInfor().retryTimes;
  // Taking 100 gives 0 rather than a negative count, so the 5 added next are all usable.
  EXPECT_TRUE(engine.AddSteps(-100));
  EXPECT_EQ(engine.GetCurrentStepCount(), 0);
  EXPECT_TRUE(engine.AddSteps(5));
  EXPECT_EQ(engine.GetCurrentStepCount(), 5);
  EXPECT_EQ(engine.GetInteractionLeftCount(), 5);
  EXPECT_EQ(engine.GetLevelBasicInfor().retryTimes, retries + 1);
}

}  // namespace
}  // namespace EliminateModule
