#include "engine/core/EliminateManager.h"
#include "platform/io/Files.h"
#include "platform/scene/Input.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/EliminateServices.h"
#include "shell/level/Lives.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "tests/shell/level/GameFixture.h"
#include "tools/level_compiler/LevelCompiler.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

class Journey : public GameFixture {
 protected:
  static int MovesLeft() { return Eliminate::Instance().GetCurrentStepCount(); }
  static ThirdOrderActivityServices& Streak() { return *ServiceMgr::Get<ThirdOrderActivityServices>(); }

  std::vector<std::string> TakeLevelEvents() {
    std::vector<std::string> events = TakeEvents();
    std::erase_if(events, [](const std::string& event) {
      return !event.starts_with("dungeon") && !event.starts_with("enter_dungeon");
    });
    return events;
  }
};

TEST_F(Journey, ANewPlayerIsGuidedToTheMapAndWinsLosesRevivesRetriesAndQuits) {
  Boot();
  Snapshot("loading");
  for (int level = 1; level <= 3; ++level) {
    WaitForBoard();
    ASSERT_EQ(TemporaryData::InLevel, level);
    PressBack();
    ASSERT_TRUE(PlayUntil("LevelWinUIForm")) << TopForm();
    EXPECT_EQ(IsVisible("LevelWinUIForm/Close"), level == 3);
    Snapshot("win");
    LeaveWinForm();
    if (level == 3) break;
    EXPECT_FALSE(IsVisible("LevelFrontUIForm/Close"));
    Tap("LevelFrontUIForm/Play");
  }
  EXPECT_EQ(Lives::Count(), 5);
  EXPECT_GT(Coins(), 1000);
  EXPECT_EQ(TextOf("MainUIForm/Bars/Coin/Amount"), std::to_string(Coins()));

  // The guide lets only the map's play button through.
  Snapshot("map_guide");
  world.Tap(Find("MainUIForm/Play"));
  ASSERT_TRUE(WaitForForm("LevelFrontUIForm")) << TopForm();
  Snapshot("front");
  Tap("LevelFrontUIForm/Play");
  WaitForBoard();
  EXPECT_EQ(Lives::Count(), 4);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  EXPECT_EQ(Lives::Count(), 5);
  LeaveWinForm();
  CloseEverythingOverTheMap();
  Snapshot("map");

  StartLevel(kHopeless);
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  Snapshot("revive");
  const int coins = Coins();
  Tap("LevelResurreclUIForm/PlayOnCoin");
  WaitForBoard();
  EXPECT_EQ(Coins(), coins - 600);
  EXPECT_EQ(MovesLeft(), 5);
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  EXPECT_EQ(TextOf("LevelResurreclUIForm/PlayOnCoin/Label"), "900");
  Tap("LevelResurreclUIForm/Close");
  EXPECT_EQ(Lives::Count(), 4);
  Snapshot("restart");

  Tap("LevelRestartUIForm/Play");
  WaitForBoard();
  EXPECT_EQ(Lives::Count(), 3);
  EXPECT_EQ(MovesLeft(), 1);
  PressBack();
  Snapshot("quit");
  Tap("LevelQuitUIForm/Play");
  Tap("LevelRestartUIForm/Close");
  EXPECT_EQ(TopForm(), "MainUIForm");
  EXPECT_THAT(LoggedErrors(), IsEmpty());

  Quit();
  Boot();
  world.Run(2);
  EXPECT_EQ(TextOf("MainUIForm/Play/Label"), "Level 5");
  EXPECT_EQ(Lives::Count(), 3);
  EXPECT_EQ(Coins(), coins - 600);
}

TEST_F(Journey, APlayedLevelSendsItsEventsInOrder) {
  OpenMapAt(kHopeless);
  TakeEvents();
  StartLevel(kHopeless);
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  Tap("LevelResurreclUIForm/PlayOnCoin");
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  Tap("LevelResurreclUIForm/Close");
  Tap("LevelRestartUIForm/Close");
  StartLevel(4);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  const auto event = [](const char* start, const char* end) { return AllOf(StartsWith(start), EndsWith(end)); };
  EXPECT_THAT(TakeLevelEvents(),
              ElementsAre(event("enter_dungeon dungeon_id=5,dungeon_type=Normal,",
                                "item_pre_3=False,fail_times=1,success_times=0,is_view_ad=False"),
                          event("dungeon_expend_coin dungeon_id=5,", "gold_cost=600"),
                          event("dungeon_revive dungeon_id=5,",
                                "item_in_4=0,revive_times=1,gold_cost=600,success_times=0,revive_way=coins"),
                          event("dungeon_fail dungeon_id=5,", "revive_times=1,success_times=1,target_total=800"),
                          event("enter_dungeon dungeon_id=4,", "fail_times=2,success_times=1,is_view_ad=False"),
                          event("dungeon_completed dungeon_id=4,",
                                "revive_times=0,fail_times=2,success_times=1,star_rating=1,is_view_ad=False")));
  EXPECT_EQ(PlayerLevel(), kHopeless) << "a replay unlocks nothing";
}

TEST_F(Journey, TheWinStreakIsAtStakeInALevelAndGivingUpLosesIt) {
  OpenMapAt(kHopelessHard - 1);
  ASSERT_TRUE(Streak().IsStart());
  StartLevel(kHopelessHard - 1);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  LeaveWinForm();
  CloseEverythingOverTheMap();
  ASSERT_EQ(Streak().GetStage(), ThirdOrderActivityStageEnum::OneStage);

  Tap("MainUIForm/Play");
  Snapshot("front_streak");
  Tap("LevelFrontUIForm/Info");
  Snapshot("streak_info");
  Tap("ThirdOrderActivityUIForm/Play");
  Tap("LevelFrontUIForm/Play");
  WaitForBoard();
  PressBack();
  Tap("LevelQuitUIForm/Play");
  Snapshot("streak_quit");
  Tap("ThirdOrderQuitUIForm/Close");

  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  Tap("LevelResurreclUIForm/Close");
  EXPECT_TRUE(TemporaryData::IsInLevel);
  Snapshot("streak_revive");
  Tap("ThirdOrderFillUIForm/Close");
  EXPECT_FALSE(TemporaryData::IsInLevel);
  EXPECT_EQ(TopForm(), "LevelRestartUIForm");
  EXPECT_EQ(Streak().GetStage(), ThirdOrderActivityStageEnum::NoStage);
}

TEST_F(Journey, ALevelThatCannotBeShownCostsNothing) {
  world.AddContent("eliminate/level/main/22.txt", "broken");
  OpenMapAt(22);
  Streak().Fail();
  Streak().Victory(true);
  Tap("MainUIForm/Play");
  Tap("LevelFrontUIForm/Prop1");
  Snapshot("sale");
  Tap("LevelArrowUIForm/Buy");
  EXPECT_EQ(Coins(), 400);
  Tap("LevelFrontUIForm/Prop1");
  Tap("LevelFrontUIForm/Play");
  ASSERT_TRUE(WaitForForm("MainUIForm"));
  EXPECT_EQ(Lives::Count(), 5);
  EXPECT_EQ(Stock(GameDataEnum::BOMB), 3);
  EXPECT_EQ(Streak().GetStage(), ThirdOrderActivityStageEnum::OneStage);
}

TEST_F(Journey, EveryGoalOfAFourGoalLevelIsShownBeforeAndAfter) {
  constexpr char kFourGoals[] = "moves 1\ntargets 1:400 2:400 3:400 4:400\nstars 1 2 3 4 5 6\ncolours 1 2 3 4\n\n";
  std::string board = kFourGoals;
  for (int row = 0; row < 6; ++row) board += ". . . . . .\n";
  world.AddContent("eliminate/level/main/6.txt", LevelCompiler::CompileMap(board).text);
  const auto shownGoals = [](std::string_view form) {
    int shown = 0;
    for (int slot = 1; slot <= 4; ++slot) shown += IsVisible(fmt::format("{}/Target{}", form, slot));
    return shown;
  };
  OpenMapAt(6);
  Tap("MainUIForm/Play");
  EXPECT_EQ(shownGoals("LevelFrontUIForm"), 4);
  Tap("LevelFrontUIForm/Play");
  WaitForBoard();
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  EXPECT_EQ(shownGoals("LevelResurreclUIForm"), 4);
  Snapshot("revive_four_goals");
  Tap("LevelResurreclUIForm/Close");
  ASSERT_EQ(TopForm(), "LevelRestartUIForm");
  EXPECT_EQ(shownGoals("LevelRestartUIForm"), 4);
  EXPECT_EQ(TextOf("LevelRestartUIForm/Target4/Amount"), "400");
  EXPECT_EQ(TextOf("LevelRestartUIForm/LifeNum"), "-1");
  Snapshot("restart_four_goals");
}

// The form names the moves of the first revive, and either button gives that many.
TEST_F(Journey, BothRevivesGiveTheMovesThatTheFormOffers) {
  keepsAdverts = true;
  OpenMapAt(kHopeless);
  for (const std::string_view button : {"PlayOnCoin", "PlayOnAD"}) {
    SCOPED_TRACE(button);
    StartLevel(kHopeless);
    ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
    const std::string offered = TextOf("LevelResurreclUIForm/Moves/Amount");
    ASSERT_THAT(offered, StartsWith("+"));
    EXPECT_EQ(TextOf("LevelResurreclUIForm/Text"),
              fmt::format("Get {} more moves and keep playing!", offered.substr(1)));
    ASSERT_TRUE(IsVisible(fmt::format("LevelResurreclUIForm/{}", button)));
    Tap(fmt::format("LevelResurreclUIForm/{}", button));
    if (button == "PlayOnAD") {
      ASSERT_TRUE(world.RunUntil([] { return Node::FindByName("CloseAdvert"); }, 2));
      world.Run(5.5f);
      if (const Node* close = Node::FindByName("CloseAdvert")) world.Tap(close);
    }
    WaitForBoard();
    EXPECT_EQ(MovesLeft(), std::stoi(offered.substr(1)));
    EliminateServices::LeaveLevel();
    CloseEverythingOverTheMap();
  }
}

TEST_F(Journey, AnAdvertRetryTakesItsLifeOnlyWithTheReward) {
  OpenMapAt(12);
  GameData::GetInstance()->AddData(GameDataEnum::PLANES, 2);
  StartLevel(12);
  PressBack();
  Tap("LevelQuitUIForm/Play");
  Tap("LevelRestartUIForm/ADPlay");
  world.Run(1);
  world.Tap(Node::FindByName("CloseAdvert"));
  world.Run(1);
  EXPECT_EQ(Lives::Count(), 4);

  Tap("LevelRestartUIForm/Prop3");
  Tap("LevelRestartUIForm/Play");
  EXPECT_EQ(Lives::Count(), 3);
  EXPECT_EQ(Stock(GameDataEnum::PLANES), 1);
  EXPECT_TRUE(TemporaryData::IsUsePrePro(EliminateModule::PrePropType::Missle));
}

TEST_F(Journey, APropIsBoughtFromTheHudAndTouchesInTheShopMakeNoMoves) {
  OpenMapAt(kHopeless);
  StartLevel(kHopeless);
  const int coins = Coins();
  const Node* hud = Eliminate::Instance().GetManager()->GetNode()->Require("gaming");
  world.Tap(hud->Require("hammer"));
  ASSERT_TRUE(WaitForForm("LevelArrowUIForm"));
  Tap("LevelArrowUIForm/Buy");
  EXPECT_EQ(Stock(GameDataEnum::HAMMER), 3);
  EXPECT_EQ(Coins(), coins - 600);
  EXPECT_EQ(TopForm(), "");

  world.Tap(hud->Require("horizon"));
  ASSERT_TRUE(WaitForForm("LevelArrowUIForm"));
  Tap("LevelArrowUIForm/Buy");
  ASSERT_EQ(TopForm(), "ShopUIForm");
  world.RunUntil([this] { return player.Step(), false; }, 5);
  EXPECT_EQ(MovesLeft(), 1);
  EXPECT_EQ(Coins(), coins - 600);
}

TEST_F(Journey, ACoinLevelIsPlayedOnceAndTheRoadEndsAfterTheLastLevel) {
  OpenMapAt(kCoinLevel);
  Snapshot("map_coin");
  StartLevel(kCoinLevel);
  ASSERT_TRUE(PlayUntil("LevelCoinWinUIForm"));
  Snapshot("coin_win");
  LeaveWinForm("LevelCoinWinUIForm");
  CloseEverythingOverTheMap();
  Tap("MainUIForm/Level25/Button");
  world.Tap(Find("MainUIForm/Level27/Button"));
  EXPECT_EQ(TopForm(), "MainUIForm");

  Quit();
  OpenMapAt(kLastLevel + 1);
  Snapshot("map_end");
  world.Tap(Find("MainUIForm/Play"));
  EXPECT_EQ(TopForm(), "MainUIForm");
}

// Coming back in another language ends the level on screen without the level's own end.
TEST_F(Journey, ALevelEndedByALanguageReloadIsOverForTheShellToo) {
  OpenMapAt(12);
  StartLevel(10);
  world.Get().SetPaused(true);
  world.Get().Settings().locale = "de_DE";
  world.Get().SetPaused(false);
  ASSERT_TRUE(world.WaitUntil([] { return UIMgr::GetInstance()->GetCurrentShowUIForm(ProConst::MAIN_UI_FROMS); }));
  CloseEverythingOverTheMap();

  GameData::GetInstance()->AddData(GameDataEnum::CION, 100);
  TakeEvents();
  GameData::GetInstance()->AddData(GameDataEnum::CION, -10);
  const std::vector<std::string> events = TakeEvents();
  EXPECT_THAT(events, Contains(AllOf(StartsWith("resource_change resource_id=CION"), EndsWith("dungeon_id=12"))));
  EXPECT_THAT(events, Not(Contains(StartsWith("dungeon_expend_coin"))));
}

// A won level or one out of moves ends with its own form, which the quit dialog would only come before.
TEST_F(Journey, TheBackKeyCannotQuitALevelWhoseEndIsUnderWay) {
  OpenMapAt(kHopeless);
  StartLevel(kHopeless);
  ASSERT_TRUE(PlayUntil([] { return MovesLeft() == 0; }));
  PressBack();
  EXPECT_EQ(TopForm(), "");
  ASSERT_TRUE(WaitForForm("LevelResurreclUIForm"));
  EXPECT_THAT(UIMgr::GetInstance()->ShownFormNames(), ElementsAre("LevelResurreclUIForm"));

  Quit();
  OpenMapAt(12);
  StartLevel(12);
  ASSERT_TRUE(PlayUntil([] { return Eliminate::Instance().GetManager()->isWin; }));
  PressBack();
  EXPECT_EQ(TopForm(), "");
  ASSERT_TRUE(WaitForForm("LevelWinUIForm"));
  EXPECT_THAT(UIMgr::GetInstance()->ShownFormNames(), ElementsAre("LevelWinUIForm"));
}

TEST_F(Journey, TheMapScrollsUpAndDownAndHandsSidewaysDragsToThePager) {
  OpenMapAt(kLastLevel);
  EXPECT_TRUE(TestWorld::IsReachable(Find("MainUIForm/Level60/Button")));
  for (int swipe = 0; swipe < 16; ++swipe) world.Drag({200, 350}, {210, 850});
  world.Run(2);
  EXPECT_TRUE(TestWorld::IsReachable(Find("MainUIForm/Level1/Button")));

  world.Drag({440, 450}, {60, 460});
  world.Run(1);
  Snapshot("team");
  EXPECT_TRUE(IsVisible("MainUIForm/Tabs/Team/Caption"));
  Tap("MainUIForm/Tabs/Map");
  world.Run(1);
  EXPECT_TRUE(TestWorld::IsReachable(Find("MainUIForm/Play")));
  PressBack();
  EXPECT_EQ(TopForm(), "GameQuitUIForm");
}

}  // namespace

// The tap that ends bonus time is spent on that: the win form that opens under it, at the spot of its next button,
// waits for a tap of its own. The shipped level 9 has a long bonus time, with a lesson before it. Once with the mouse
// and once with a finger.
TEST_F(Journey, TheTapThatSkipsBonusTimeDoesNotAlsoLeaveTheWinForm) {
  constexpr Vec2 kUnderTheNextButton{270, 249};
  world.AddContent("eliminate/level/main/9.txt",
                   ReadFile(ProgramFolder().parent_path() / "generated/eliminate/level/main/9.txt").value());
  for (const int finger : {Input::kMouse, 1}) {
    if (finger != Input::kMouse) Quit();
    OpenMapAt(9);
    StartLevel(9);
    ASSERT_TRUE(PlayUntil([] { return Eliminate::Instance().GetManager()->isWin; }));
    world.Run(2);
    ASSERT_GT(MovesLeft(), 5);
    const int coins = Coins();
    Input::Current().QueuePress(kUnderTheNextButton, finger);
    world.Step();
    EXPECT_EQ(TopForm(), "");
    Input::Current().QueueRelease(kUnderTheNextButton, finger);
    world.Step();
    EXPECT_EQ(TopForm(), "LevelWinUIForm");
    world.Run(3);
    EXPECT_THAT(UIMgr::GetInstance()->ShownFormNames(), ElementsAre("LevelWinUIForm"));
    EXPECT_GT(Coins(), coins);
    EXPECT_LT(Distance(TestWorld::CenterOf(Find("LevelWinUIForm/Play")), kUnderTheNextButton), 20);
    LeaveWinForm();
    EXPECT_EQ(Coins(), coins + std::stoi(TextOf("LevelWinUIForm/Coins/Amount").substr(1)));
  }
}
