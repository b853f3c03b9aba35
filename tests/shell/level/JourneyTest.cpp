#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateCoverUI.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateTutoral.h"
#include "engine/reactions/EliminateReact.h"
#include "platform/io/Files.h"
#include "platform/scene/Input.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/EliminateData.h"
#include "shell/level/EliminateServices.h"
#include "shell/level/Lives.h"
#include "shell/level/main/MainUIForm.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "tests/shell/level/GameFixture.h"
#include "tests/shell/support/EventWatchingAgent.h"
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
  // The coins that the open win form grants.
  static int CoinsWon() { return std::stoi(TextOf("LevelWinUIForm/Coins/Amount").substr(1)); }

  // A point on the screen that the win form leaves clear.
  static constexpr Vec2 kBesideTheForm{270, 40};

  // Plays this level as it ships instead of the campaign's own.
  void UseShippedLevel(int level) {
    const std::string file = fmt::format("eliminate/level/main/{}.txt", level);
    world.AddContent(file, ReadFile(ProgramFolder().parent_path() / "generated" / file).value());
  }

  std::vector<std::string> TakeLevelEvents() {
    std::vector<std::string> events = TakeEvents();
    std::erase_if(events, [](const std::string& event) {
      return !event.starts_with("dungeon") && !event.starts_with("enter_dungeon");
    });
    return events;
  }

  // Wins the level before the first hard one, which fills the win streak's first stage, and comes back to the map.
  void WinTheStreaksFirstStage() {
    OpenMapAt(kHopelessHard - 1);
    ASSERT_TRUE(Streak().IsStart());
    StartLevel(kHopelessHard - 1);
    ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
    LeaveWinForm();
    CloseEverythingOverTheMap();
    ASSERT_EQ(Streak().GetStage(), ThirdOrderActivityStageEnum::OneStage);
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

// The build as it ships has no backend and is offered no advert strategy online. The terminal shows a player only the
// faults of the run; the developer log, which --verbose prints, still has the refused saves as errors.
TEST_F(Journey, AWonLevelOfTheShippedBuildPrintsNoErrorUnlessVerbose) {
  const auto terminalOf = [this](bool isVerbose, const std::function<void()>& play) {
    Log::SetSink({});
    Log::SetVerbose(isVerbose);
    testing::internal::CaptureStderr();
    play();
    std::string printed = testing::internal::GetCapturedStderr();
    Log::SetVerbose(false);
    return printed;
  };
  const std::string quiet = terminalOf(false, [this] {
    OpenMapAt(4);
    StartLevel(4);
    ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  });
  EXPECT_THAT(quiet, Not(testing::HasSubstr("error:")));
  const std::string verbose = terminalOf(true, [this] {
    LeaveWinForm();
    LaunchAgain();
  });
  EXPECT_THAT(verbose, testing::HasSubstr("error: 用户未登录，更新数据失败\n"));
  EXPECT_THAT(verbose, testing::HasSubstr("error: 更新广告关控失败。json->\n"));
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

// What the level road tells the rest of the game, in order, with what is on top when it does: the win is told before
// its form shows and the end after it, once the completion is tracked; a loss ends the run only when the revive form
// is given up; too many shuffles end it before the restart form.
TEST_F(Journey, TheLevelRoadTellsTheBusInOrder) {
  std::vector<std::string> heard;
  Object listener;
  const auto listen = [&](const char* key, std::function<std::string(const Payload&)> say) {
    MessageCenter::AddMsgListener(key, {&listener, [&heard, say](const Payload& payload) {
                                          heard.push_back(fmt::format("{} [{}]", say(payload), TopForm()));
                                        }});
  };
  const auto listenToTheRoad = [&] {
    listen(ProConst::MESSAGE_UPDATE_ENTER_GAME,
           [](const Payload& p) { return fmt::format("enter {}", p.Get<bool>()); });
    listen(ProConst::MESSAGE_UPDATE_FAIL, [](const Payload& p) { return fmt::format("fail {}", p.Get<bool>()); });
    listen(ProConst::MESSAGE_UPDATE_VICTORY, [](const Payload& p) {
      const auto& won = p.Get<EliminateData>();
      EXPECT_EQ(won.Score, Eliminate::Instance().Score().score);
      return fmt::format("victory {} gain {} star {}+{} new {} type {}", won.Level, won.AddScore == won.Score, won.Star,
                         won.AddStar, won.ClearanceNewLevel, won.Type);
    });
    listen(ProConst::MESSAGE_FINISH_ELIMINATE_GAME, [this](const Payload& p) {
      const auto& end = p.Get<EliminateGameFinishData>();
      const bool tracked = std::ranges::any_of(
          TakeEvents(), [](const std::string& event) { return event.starts_with("dungeon_completed"); });
      return fmt::format("finish {} {} {} tracked {}", end.Level, end.IsWin ? "won" : "lost",
                         end.RefreshTooMany ? "shuffles" : "moves", tracked);
    });
  };
  OpenMapAt(kHopeless);
  listenToTheRoad();
  StartLevel(kHopeless);
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  Tap("LevelResurreclUIForm/Close");
  EXPECT_EQ(TopForm(), "LevelRestartUIForm");
  Tap("LevelRestartUIForm/Play");
  WaitForBoard();
  ServiceMgr::Get<EliminateServices>()->RefreshTooMany();
  EXPECT_EQ(TopForm(), "LevelRestartUIForm");
  EXPECT_THAT(heard,
              ElementsAre("enter true []", "fail true []", "finish 5 lost moves tracked false [LevelRestartUIForm]",
                          "enter true []", "fail true []", "finish 5 lost shuffles tracked false []"));

  Quit();
  heard.clear();
  OpenMapAt(12);
  listenToTheRoad();
  StartLevel(12);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  LeaveWinForm();
  CloseEverythingOverTheMap();
  StartLevel(12);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  EXPECT_THAT(heard, ElementsAre("enter true []", "victory 12 gain true star 1+1 new true type 1 []",
                                 "finish 12 won moves tracked true [LevelWinUIForm]", "enter false []",
                                 "victory 12 gain false star 1+0 new false type 1 []",
                                 "finish 12 won moves tracked true [LevelWinUIForm]"));
}

TEST_F(Journey, TheWinStreakIsAtStakeInALevelAndGivingUpLosesIt) {
  ASSERT_NO_FATAL_FAILURE(WinTheStreaksFirstStage());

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

// A stage won by the last win fills the streak bar from the old stage's mark (0) to the new one (0.34) in half a
// second, at an even pace, and there it stays.
TEST_F(Journey, TheStreakBarFillsFromTheOldStageToTheNewInHalfASecond) {
  ASSERT_NO_FATAL_FAILURE(WinTheStreaksFirstStage());
  Tap("MainUIForm/Play");
  const Image& fill = *Find("LevelFrontUIForm/Streak/Bar/Fill")->Require<Image>();
  EXPECT_TRUE(IsVisible("LevelFrontUIForm/Sparkle"));
  for (int jar = 0; jar < 4; ++jar) EXPECT_EQ(IsVisible(fmt::format("LevelFrontUIForm/Jar{}", jar)), jar == 1) << jar;
  const std::map<int, float> fills = {{0, 0},         {1, .011333f}, {10, .113333f}, {15, .17f},
                                      {29, .328667f}, {30, .34f},    {35, .34f}};
  for (int frame = 0; frame <= 35; ++frame) {
    if (fills.contains(frame)) {
      EXPECT_NEAR(fill.fillAmount, fills.at(frame), 1e-5) << "frame " << frame;
    }
    world.Step();
  }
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
  ASSERT_TRUE(WaitForForm("ConfirmUIForm"));
  Tap("ConfirmUIForm/Green");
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

// The form names the five moves of the first revive, and either button gives that many.
TEST_F(Journey, BothRevivesGiveTheMovesThatTheFormOffers) {
  keepsAdverts = true;
  OpenMapAt(kHopeless);
  for (const std::string_view button : {"PlayOnCoin", "PlayOnAD"}) {
    SCOPED_TRACE(button);
    StartLevel(kHopeless);
    ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
    EXPECT_EQ(TextOf("LevelResurreclUIForm/Moves/Amount"), "+5");
    EXPECT_EQ(TextOf("LevelResurreclUIForm/Text"), "Get 5 more moves and keep playing!");
    ASSERT_TRUE(IsVisible(fmt::format("LevelResurreclUIForm/{}", button)));
    Tap(fmt::format("LevelResurreclUIForm/{}", button));
    if (button == "PlayOnAD") {
      ASSERT_NO_FATAL_FAILURE(WatchAdvert());
    }
    WaitForBoard();
    EXPECT_EQ(MovesLeft(), 5);
    EliminateServices::LeaveLevel();
    CloseEverythingOverTheMap();
  }
}

TEST_F(Journey, AQuitIsTrackedBeforeItsFormCloses) {
  OpenMapAt(12);
  StartLevel(12);
  PressBack();
  std::vector<std::string> notes;
  Agents::Set(AgentKind::Analytics, std::make_unique<EventWatchingAgent>([&notes](std::string_view event) {
                notes.push_back(fmt::format("{} over {}", event, TopForm()));
              }));
  Tap("LevelQuitUIForm/Play");
  EXPECT_THAT(notes, testing::Contains("dungeon_quit over LevelQuitUIForm"));
  EXPECT_EQ(TopForm(), "LevelRestartUIForm");
}

// Thinking better of it: the player is back on the same board, nothing spent or reported, and it takes touches again.
TEST_F(Journey, TheQuitFormsCloseButtonGoesBackToTheLevel) {
  OpenMapAt(12);
  StartLevel(12);
  const int moves = MovesLeft(), lives = Lives::Count();
  std::vector<std::string> events;
  Agents::Set(AgentKind::Analytics,
              std::make_unique<EventWatchingAgent>([&events](std::string_view event) { events.emplace_back(event); }));
  PressBack();
  ASSERT_EQ(TopForm(), "LevelQuitUIForm");
  Tap("LevelQuitUIForm/Close");
  EXPECT_EQ(TopForm(), "");
  EXPECT_TRUE(TemporaryData::IsInLevel);
  EXPECT_EQ(MovesLeft(), moves);
  EXPECT_EQ(Lives::Count(), lives);
  EXPECT_THAT(events, Not(Contains("dungeon_quit")));
  EXPECT_THAT(events, Not(Contains("dungeon_fail")));
  ASSERT_TRUE(PlayUntil([&] { return MovesLeft() < moves; }));
  EXPECT_FALSE(Node::FindByName("LevelRestartUIForm"));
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

// The life of an advert retry is deposited only once the advert has paid, also while lives are unlimited, so that
// a win after it gives a life back.
TEST_F(Journey, ARewardedAdvertRetryTakesExactlyOneLifeAndDepositsIt) {
  OpenMapAt(12);
  for (const bool unlimited : {false, true}) {
    SCOPED_TRACE(unlimited ? "unlimited lives" : "counted lives");
    StartLevel(12);
    PressBack();
    Tap("LevelQuitUIForm/Play");
    ASSERT_EQ(TopForm(), "LevelRestartUIForm");
    if (unlimited) GameData::GetInstance()->AddData(GameDataEnum::UNLIMITEDLIFE, 900);
    const int lives = Lives::Count();
    TemporaryData::DepositLife = 0;

    Tap("LevelRestartUIForm/ADPlay");
    ASSERT_TRUE(world.RunUntil([] { return Node::FindByName("CloseAdvert"); }, 2));
    world.Run(1);
    world.Tap(Node::FindByName("CloseAdvert"));
    world.Run(1);
    EXPECT_EQ(Lives::Count(), lives) << "an advert closed early costs nothing";
    EXPECT_EQ(TemporaryData::DepositLife, 0);
    EXPECT_EQ(TopForm(), "LevelRestartUIForm");

    world.GetClock().Pass(TimeSpan::FromSeconds(121));
    Tap("LevelRestartUIForm/ADPlay");
    ASSERT_NO_FATAL_FAILURE(WatchAdvert());
    WaitForBoard();
    EXPECT_EQ(Lives::Count(), unlimited ? lives : lives - 1);
    EXPECT_EQ(TemporaryData::DepositLife, 1);
    EliminateServices::LeaveLevel();
    CloseEverythingOverTheMap();
    world.GetClock().Pass(TimeSpan::FromSeconds(121));
  }
}

// An advert that cannot be shown after its button was offered explains itself and pays nothing, so the retry it
// would have bought takes no life; the form's own play button still costs one.
TEST_F(Journey, AnAdvertRetryThatFailsToShowTakesNoLife) {
  OpenMapAt(12);
  StartLevel(12);
  PressBack();
  Tap("LevelQuitUIForm/Play");
  ASSERT_TRUE(IsVisible("LevelRestartUIForm/ADPlay"));
  const int lives = Lives::Count();
  TemporaryData::DepositLife = 0;

  DesktopAgentSettings::Current().advertsHaveNoFill = true;
  for (const char* button : {"FailUIForm/TryAgain", "FailUIForm/Close"}) {
    SCOPED_TRACE(button);
    Tap("LevelRestartUIForm/ADPlay");
    ASSERT_EQ(TopForm(), "FailUIForm");
    Tap(button);
    world.Run(1);
    EXPECT_EQ(Lives::Count(), lives);
    EXPECT_EQ(TemporaryData::DepositLife, 0);
    EXPECT_EQ(TopForm(), "LevelRestartUIForm");
  }

  Tap("LevelRestartUIForm/Play");
  WaitForBoard();
  EXPECT_EQ(Lives::Count(), lives - 1);
  EXPECT_EQ(TemporaryData::DepositLife, 1);
}

// The star is stamped in (fade, then three scalings) and only then do the buttons answer; leaving tells the map of
// the level and the next one, then to come back and to return to the level.
TEST_F(Journey, TheWinFormStampsItsStarBeforeItsButtonsAnswerAndThenTellsTheMap) {
  OpenMapAt(12);
  StartLevel(12);
  ASSERT_TRUE(PlayUntil([] { return TopForm() == "LevelWinUIForm"; }));
  const Node* star = Find("LevelWinUIForm/Star");
  std::vector<std::string> heard;
  Object listener;
  for (const std::string key : {"Message_Map_Refresh_Butten12", "Message_Map_Refresh_Butten13", "Message_Map_Back_Map",
                                "Message_Map_return_current_level"}) {
    MessageCenter::AddMsgListener(key, {&listener, [&heard, key](const Payload& payload) {
                                          const int* level = payload.As<int>();
                                          heard.push_back(level ? fmt::format("{} {}", key, *level) : key);
                                        }});
  }
  struct Look {
    float opacity, scale, y;
  };
  // By frame: the fade takes 4 frames and the drop 6, then the scalings 9, 6 and 6.
  const std::map<int, Look> looks = {{0, {0, 3, -4}},     {1, {.2564f, 3, -3.333f}}, {4, {1, 3, -1.333f}},
                                     {6, {1, 2.467f, 0}}, {13, {1, .6f, 0}},         {19, {1, .88f, 0}},
                                     {24, {1, .806f, 0}}, {25, {1, .8f, 0}}};
  int frame = 0;
  const auto lookAt = [&] {
    const auto look = looks.find(frame);
    if (look == looks.end()) return;
    SCOPED_TRACE(fmt::format("frame {}", frame));
    EXPECT_NEAR(star->opacity, look->second.opacity, 1e-3);
    EXPECT_NEAR(star->LocalScale().x, look->second.scale, 1e-3);
    EXPECT_NEAR(star->LocalPosition().y, look->second.y, 1e-3);
  };
  for (lookAt(); frame < 25; lookAt()) {
    if (frame == 8 || frame == 16) {
      world.Tap(Find(frame == 8 ? "LevelWinUIForm/Play" : "LevelWinUIForm/Close"));
      frame += 2;
    } else {
      world.Step();
      ++frame;
    }
  }
  EXPECT_EQ(TopForm(), "LevelWinUIForm") << "its buttons answer only once the star is in";
  EXPECT_TRUE(IsVisible("LevelWinUIForm/Rays"));

  Tap("LevelWinUIForm/Play");
  EXPECT_EQ(TopForm(), ProConst::REWARD_ANIMATION_UI_FROMS);
  EXPECT_THAT(heard, IsEmpty());
  ASSERT_TRUE(world.RunUntil([] { return TopForm() != ProConst::REWARD_ANIMATION_UI_FROMS; }));
  EXPECT_THAT(heard, ElementsAre("Message_Map_Refresh_Butten12 12", "Message_Map_Refresh_Butten13 13",
                                 "Message_Map_Back_Map", "Message_Map_return_current_level 12"));
}

// Each coin revive of a run costs the next price step, up to the seventh, which every later one costs too. The hint
// on the revive buttons shows at the first loss ever and never again.
TEST_F(Journey, CoinRevivesClimbThePriceStepsToTheSeventhAndStayThere) {
  constexpr std::array kPrices = {600, 900, 1200, 1500, 1800, 2100, 2400, 2400};
  OpenMapAt(kHopeless);
  GameData::GetInstance()->AddData(GameDataEnum::CION, 20000);
  StartLevel(kHopeless);
  for (size_t loss = 0; loss < kPrices.size(); ++loss) {
    SCOPED_TRACE(fmt::format("loss {}", loss + 1));
    ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
    EXPECT_EQ(TextOf("LevelResurreclUIForm/PlayOnCoin/Label"), std::to_string(kPrices.at(loss)));
    const int hints =
        IsVisible("LevelResurreclUIForm/PlayOnAD/Hand") + IsVisible("LevelResurreclUIForm/PlayOnCoin/Hand");
    EXPECT_EQ(hints, loss == 0 ? 1 : 0);
    const int coins = Coins();
    Tap("LevelResurreclUIForm/PlayOnCoin");
    EXPECT_EQ(Coins(), coins - kPrices.at(loss));
    EXPECT_EQ(TemporaryData::CoinResurrec, int(loss + 1));
    WaitForBoard();
  }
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
  StartLevel(11);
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

// Pages lie 730 units apart and a page is reported near while it lies within one page of the view; the highlight
// moves under the tab of the page the pager settles on, the map's sitting in the middle.
TEST_F(Journey, ThePagerReportsWhichPagesAreNearAndTheBarFollowsTheSettledPage) {
  OpenMapAt(kHopeless);
  std::vector<std::string> reports;
  std::vector<int> settled;
  Object listener;
  for (const auto& [key, word] : {std::pair{ProConst::MESSAGE_MAIN_DRAG_ITEM_SHOW, "show"},
                                  std::pair{ProConst::MESSAGE_MAIN_DRAG_ITEM_HIDE, "hide"}}) {
    MessageCenter::AddMsgListener(key, {&listener, [&reports, word](const Payload& page) {
                                          reports.push_back(fmt::format("{} {}", word, page.Get<int>()));
                                        }});
  }
  MessageCenter::AddMsgListener(ProConst::MESSAGE_MAIN_END_DRAG_ITEM,
                                {&listener, [&settled](const Payload& page) { settled.push_back(page.Get<int>()); }});
  const auto lastReport = [&reports] {
    return reports.size() < 7 ? reports : std::vector(reports.end() - 7, reports.end());
  };
  const Node* bar = Find("MainUIForm/Highlight");
  EXPECT_EQ(bar->LocalPosition().x, 0);

  world.Drag({440, 450}, {60, 460});
  world.Run(1);
  EXPECT_THAT(lastReport(), ElementsAre("hide 1", "hide 2", "hide 3", "show 4", "show 5", "show 6", "hide 7"));
  EXPECT_THAT(settled, ElementsAre(3));
  EXPECT_FLOAT_EQ(bar->LocalPosition().x, 120);  // Tabs are a sixth of the 720-unit canvas.

  Tap("MainUIForm/Tabs/Shop");
  world.Run(1);
  EXPECT_THAT(lastReport(), ElementsAre("show 1", "show 2", "show 3", "hide 4", "hide 5", "hide 6", "hide 7"));
  EXPECT_FLOAT_EQ(bar->LocalPosition().x, -240);

  Tap("MainUIForm/Tabs/Map");
  world.Run(1);
  EXPECT_THAT(lastReport(), ElementsAre("hide 1", "hide 2", "show 3", "show 4", "show 5", "hide 6", "hide 7"));
  EXPECT_EQ(bar->LocalPosition().x, 0);
  reports.clear();
  MessageCenter::SendMessage(ProConst::MESSAGE_MAP_SHOP);
  EXPECT_THAT(lastReport(), ElementsAre("show 1", "show 2", "show 3", "hide 4", "hide 5", "hide 6", "hide 7"))
      << "at once";
}

// The report takes the content's left edge as it stands, fractions included: a page whose right edge the view has
// passed by less than a unit is already far.
TEST_F(Journey, APageIsNearWhileItLiesWithinOnePageOfTheView) {
  OpenMapAt(kHopeless);
  std::vector<std::string> reports;
  Object listener;
  for (const auto& [key, word] : {std::pair{ProConst::MESSAGE_MAIN_DRAG_ITEM_SHOW, "show"},
                                  std::pair{ProConst::MESSAGE_MAIN_DRAG_ITEM_HIDE, "hide"}}) {
    MessageCenter::AddMsgListener(key, {&listener, [&reports, word](const Payload& page) {
                                          reports.push_back(fmt::format("{} {}", word, page.Get<int>()));
                                        }});
  }
  const MainUIForm& form = *Find("MainUIForm")->Require<MainUIForm>();
  const std::pair<float, std::vector<std::string>> cases[] = {
      {1460, {"hide 1", "show 2", "show 3", "show 4", "hide 5", "hide 6", "hide 7"}},
      {730.4f, {"hide 1", "show 2", "show 3", "hide 4", "hide 5", "hide 6", "hide 7"}},
  };
  for (const auto& [leftEdge, expected] : cases) {
    Node& content = *form._content;
    content.SetAnchoredPosition({content.SizeDelta().x * content.Pivot().x - leftEdge, content.AnchoredPosition().y});
    reports.clear();
    form._scrollRectBase->OnDragInternal(PointerEvent{});  // No drag is under way, so nothing moves.
    EXPECT_EQ(reports, expected) << leftEdge;
  }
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

// Only a first move steeper than 45 degrees from the vertical goes to the pager; one at 45 degrees still scrolls the
// map, however far it then goes sideways.
TEST_F(Journey, ADragAtFortyFiveDegreesStaysOnTheMap) {
  OpenMapAt(kLastLevel);
  std::vector<int> settled;
  Object listener;
  MessageCenter::AddMsgListener(ProConst::MESSAGE_MAIN_END_DRAG_ITEM,
                                {&listener, [&settled](const Payload& page) { settled.push_back(page.Get<int>()); }});
  world.Drag({100, 300}, {600, 800});
  world.Run(1);
  EXPECT_THAT(settled, ElementsAre());
  world.Drag({100, 300}, {600, 780});
  world.Run(1);
  EXPECT_THAT(settled, ElementsAre(1));
}

}  // namespace

// The tap that ends bonus time is spent on that: the win form that opens under it, at the spot of its next button,
// waits for a tap of its own. The shipped level 9 has a long bonus time, with a lesson before it. Once with the mouse
// and once with a finger.
TEST_F(Journey, TheTapThatSkipsBonusTimeDoesNotAlsoLeaveTheWinForm) {
  constexpr Vec2 kUnderTheNextButton{270, 249};
  UseShippedLevel(9);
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
    EXPECT_EQ(Coins(), coins + CoinsWon());
  }
}

// One tap does one thing at the end of a level. On the shipped level 4, which is won with many moves to spare, a tap
// that lands on the win form as it opens (bonus time ended on its own under the player's finger), or a second hurried
// tap after the one that skipped bonus time, lands beside the form and leaves it where it is, with its coins.
TEST_F(Journey, ATapBesideTheWinFormAsItOpensLeavesItOnScreen) {
  UseShippedLevel(4);
  for (const bool skipsBonusTime : {false, true}) {
    SCOPED_TRACE(skipsBonusTime ? "after the tap that skipped bonus time" : "as bonus time ends on its own");
    OpenMapAt(4);
    const int coins = Coins();
    StartLevel(4);
    ASSERT_TRUE(PlayUntil([] { return Eliminate::Instance().GetManager()->isWin; }));
    if (skipsBonusTime) {
      world.Run(2);
      world.Tap(kBesideTheForm);
    } else {
      ASSERT_TRUE(world.RunUntil([] { return !TopForm().empty(); }));
    }
    ASSERT_EQ(TopForm(), "LevelWinUIForm");
    world.Step(2);
    world.Tap(kBesideTheForm);
    world.Run(2);
    EXPECT_THAT(UIMgr::GetInstance()->ShownFormNames(), ElementsAre("LevelWinUIForm"));
    const int won = CoinsWon();
    EXPECT_GT(won, 0);
    EXPECT_EQ(Coins(), coins + won);
    LeaveWinForm();
    EXPECT_TRUE(UIMgr::GetInstance()->GetCurrentShowUIForm(ProConst::MAIN_UI_FROMS));
    Quit();
  }
}

// Esc is the phone's back key, pressed on the keyboard: on the level's road it asks to quit a level with nothing on
// top, takes back that question, leaves the out-of-moves form to its own buttons and leaves the restart form for the
// map.
TEST_F(Journey, EscGoesBackOnEachFormOfTheLevelsRoad) {
  const auto pressEsc = [this] {
    world.PressKey(Key::kEscape);
    world.Step(2);
    return UIMgr::GetInstance()->ShownFormNames();
  };
  OpenMapAt(kHopeless);
  StartLevel(kHopeless);
  EXPECT_THAT(pressEsc(), ElementsAre("LevelQuitUIForm"));
  EXPECT_THAT(pressEsc(), IsEmpty());
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  EXPECT_THAT(pressEsc(), ElementsAre("LevelResurreclUIForm"));
  EXPECT_TRUE(TemporaryData::IsInLevel);
  Tap("LevelResurreclUIForm/Close");
  EXPECT_THAT(pressEsc(), ElementsAre("MainUIForm"));
  EXPECT_FALSE(TemporaryData::IsInLevel);
}

// The revive form shows one offer over its two buttons, and either button gives all of it: after a coin revive the
// next offer is five moves and a pinwheel, and the advert that pays for it places the pinwheel too.
TEST_F(Journey, AnAdvertReviveGivesThePropThatTheFormOffers) {
  const auto pinwheels = [] {
    int count = 0;
    for (const EliminateModule::EliminateGrid* grid : *Eliminate::Instance().GetManager()->GetCurrentGrids()) {
      const EliminateModule::EliminateItem* item = grid ? grid->GetMatchItem() : nullptr;
      count += item && item->GetItemType() == EliminateModule::EliminateItemType::Missle;
    }
    return count;
  };
  keepsAdverts = true;
  OpenMapAt(kHopeless);
  StartLevel(kHopeless);
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  Tap("LevelResurreclUIForm/PlayOnCoin");
  WaitForBoard();
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  EXPECT_EQ(TextOf("LevelResurreclUIForm/Moves/Amount"), "+5");
  EXPECT_EQ(TextOf("LevelResurreclUIForm/Extra1/Amount"), "X1");
  const int before = pinwheels();
  Tap("LevelResurreclUIForm/PlayOnAD");
  ASSERT_NO_FATAL_FAILURE(WatchAdvert());
  WaitForBoard();
  EXPECT_EQ(MovesLeft(), 5);
  EXPECT_EQ(pinwheels(), before + 1);
}

// The second lesson of level 2 shows the cracker's whole column; its bubble covers none of it.
TEST_F(Journey, TheCrackerLessonOfLevelTwoLeavesItsColumnInSight) {
  using namespace EliminateModule;
  Boot();
  WaitForBoard();
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  LeaveWinForm();
  Tap("LevelFrontUIForm/Play");
  WaitForBoard();
  ASSERT_EQ(TemporaryData::InLevel, 2);
  EliminateManager& manager = *Eliminate::Instance().GetManager();
  const EliminateTutoral& lesson = *manager.tutoral;
  const Node& bubble = *manager.coverUI->tutoralHint;
  ASSERT_TRUE(PlayUntil([&] { return lesson.waveCount == 1 && bubble.IsActiveInScene(); }));
  world.Run(1);
  Snapshot("level2_cracker_lesson");
  const Rect onScreen = manager.coverUI->coverCamera->WorldToScreen().Bounds(bubble.WorldRect());
  const std::vector<EliminateGrid*> column = lesson.ShowGrids();
  ASSERT_EQ(column.size(), 7u);
  const auto screenPoint = [&](const EliminateGrid* cell) {
    return manager.baseCamera->WorldToScreen(Vec2(cell->Position()));
  };
  const Vec2 halfCell = Vec2(.45f) * Distance(screenPoint(column[0]), screenPoint(column[1]));
  for (const EliminateGrid* cell : column) {
    const Vec2 centre = screenPoint(cell);
    EXPECT_FALSE(onScreen.Overlaps({centre - halfCell, centre + halfCell})) << centre.x << ", " << centre.y;
  }
}

// The bonus counter that the player watches through bonus time ends at what the win form grants. On the shipped
// level 5 bonus time that ends on its own waits for the last coins of its props; a tap that cuts it short while coins
// are on their way to the counter counts them in the win.
TEST_F(Journey, TheBonusCounterEndsAtTheCoinsThatTheWinGrants) {
  UseShippedLevel(5);
  const auto counter = [] { return Eliminate::Instance().GetManager()->gamingUI->BonusCount(); };
  for (const bool isCutShort : {false, true}) {
    SCOPED_TRACE(isCutShort ? "cut short by a tap" : "ended on its own");
    OpenMapAt(5);
    StartLevel(5);
    ASSERT_TRUE(PlayUntil([] { return Eliminate::Instance().GetManager()->isWin; }));
    const int coins = Coins();
    if (isCutShort) {
      world.Run(2);
      ASSERT_TRUE(
          world.RunUntil([] { return Eliminate::Instance().GetManager()->reactions->BonusCoinsOnTheWay() > 3; }));
      world.Tap(kBesideTheForm);
    }
    ASSERT_TRUE(world.RunUntil([] { return !TopForm().empty(); }));
    ASSERT_EQ(TopForm(), "LevelWinUIForm");
    const int won = CoinsWon();
    if (isCutShort) {
      EXPECT_LT(counter(), won);
    } else {
      EXPECT_EQ(counter(), won);
    }
    world.Run(4);
    EXPECT_EQ(counter(), won);
    EXPECT_EQ(Coins(), coins + won);
    Quit();
  }
}

// The star chest opens at the player level 9. The win of level 8 reaches it, and the map that this win comes back to
// shows the chest's button at once, empty, since the star of that win came before the chest was open; it does not wait
// for the next win or the next start of the game.
TEST_F(Journey, TheStarChestShowsOnTheMapThatTheWinReachingItsLevelComesBackTo) {
  const auto chestIsShown = [] { return IsVisible("MainUIForm/StarChest"); };
  OpenMapAt(8);
  ASSERT_FALSE(chestIsShown());
  StartLevel(8);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  LeaveWinForm();
  EXPECT_EQ(TopForm(), "LevelFrontUIForm") << "the map moves on to level 9";
  EXPECT_TRUE(chestIsShown());
  CloseEverythingOverTheMap();
  world.Run(3);
  EXPECT_TRUE(chestIsShown());
  EXPECT_EQ(TextOf("MainUIForm/StarChest/Progress/Amount"), "0/8");
  Snapshot("map_star_chest_opens");

  StartLevel(9);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  LeaveWinForm();
  CloseEverythingOverTheMap();
  world.Run(3);
  EXPECT_TRUE(chestIsShown());
  EXPECT_EQ(TextOf("MainUIForm/StarChest/Progress/Amount"), "1/8");
}

// The shipped level 6 is won with 12 moves left, and those moves lift it to three stars. The banner shows
// as the level is won, before they are scored, and it lights what the score bar lights once the bar has grown.
TEST_F(Journey, TheBannerLightsTheStarsThatTheScoreBarLights) {
  const auto lit = [](const std::array<Ref<Node>, 3>& stars) {
    std::string shown;
    for (const Node* star : stars) shown += star->IsActiveSelf() ? '*' : '.';
    return shown;
  };
  const auto banner = [&lit] { return lit(Eliminate::Instance().GetManager()->coverUI->levelCompleteStars); };
  const auto bar = [&lit] {
    const Node& root = *Eliminate::Instance().GetManager()->gamingUI->starRootGO;
    return lit({root.Require("star11"), root.Require("star21"), root.Require("star31")});
  };
  UseShippedLevel(6);
  OpenMapAt(6);
  StartLevel(6);
  ASSERT_TRUE(PlayUntil([] { return Eliminate::Instance().GetManager()->isWin; }));
  ASSERT_EQ(MovesLeft(), 12);
  EXPECT_EQ(banner(), "***");
  world.Run(1.5);
  EXPECT_EQ(bar(), "***");
  EXPECT_EQ(banner(), "***");
}

// A tap that skips bonus time turns the moves left into bonus coins at once, and the counter says so.
TEST_F(Journey, SkippingBonusTimeRunsTheMovesCounterDownToNothing) {
  const auto shownMoves = [] {
    return Eliminate::Instance()
        .GetManager()
        ->gamingUI->interactionShowNormal->Require<Text>("interactionCount/normal")
        ->text;
  };
  UseShippedLevel(6);
  OpenMapAt(6);
  StartLevel(6);
  ASSERT_TRUE(PlayUntil([] { return Eliminate::Instance().GetManager()->isWin; }));
  ASSERT_TRUE(world.RunUntil([] { return MovesLeft() < 7; }));
  ASSERT_GT(MovesLeft(), 0);
  const int bonus = Eliminate::Instance().GetManager()->gamingUI->BonusCount();
  world.Tap(kBesideTheForm);
  EXPECT_EQ(shownMoves(), "0");
  EXPECT_GE(Eliminate::Instance().GetManager()->gamingUI->BonusCount(), bonus + MovesLeft());
  world.Run(1);
  EXPECT_EQ(shownMoves(), "0");
}

// A lesson's bubble is read, not played: on the shipped level 6 a finger that lands on the words of the second lesson,
// which only informs, ends that lesson and does nothing else, even when it slips onto the next cell where a swap
// would match.
TEST_F(Journey, ATapOnALessonsBubbleIsNoMove) {
  using namespace EliminateModule;
  UseShippedLevel(6);
  OpenMapAt(6);
  StartLevel(6);
  EliminateManager& manager = *Eliminate::Instance().GetManager();
  const EliminateTutoral& lesson = *manager.tutoral;
  const Node& bubble = *manager.coverUI->tutoralHint;
  ASSERT_TRUE(PlayUntil([&] { return lesson.waveCount == 1 && bubble.IsActiveInScene(); }));
  world.Run(1);
  const Rect words = manager.coverUI->coverCamera->WorldToScreen().Bounds(bubble.Require("scale/text")->WorldRect());
  const GridTable& grids = *manager.GetCurrentGrids();
  const auto colour = [&](GridPosition place) {
    const EliminateGrid* grid = grids.At(place);
    return grid && grid->GetMatchItem() ? int(grid->GetMatchItem()->GetItemType()) : -1;
  };
  // A swap of `from` and `to` that lines up three of a colour.
  const auto matches = [&](GridPosition from, GridPosition to) {
    const auto colourAfter = [&](GridPosition place) {
      return colour(place == from ? to : place == to ? from : place);
    };
    for (const GridPosition place : {from, to}) {
      const int moved = colourAfter(place);
      if (moved < 0) continue;
      for (const GridPosition line : {GridPosition{0, 1}, GridPosition{1, 0}}) {
        int run = 1;
        for (int side : {-1, 1}) {
          for (GridPosition next{place.h + side * line.h, place.w + side * line.w}; colourAfter(next) == moved;
               next = {next.h + side * line.h, next.w + side * line.w}) {
            ++run;
          }
        }
        if (run >= 3) return true;
      }
    }
    return false;
  };
  std::optional<std::pair<Vec2, Vec2>> slip;
  for (const EliminateGrid* grid : grids) {
    const Vec2 centre = manager.baseCamera->WorldToScreen(Vec2(grid->Position()));
    if (slip || !words.Contains(centre)) continue;
    for (const GridPosition side : {GridPosition{0, 1}, GridPosition{0, -1}, GridPosition{1, 0}, GridPosition{-1, 0}}) {
      const GridPosition next{grid->hIndex + side.h, grid->wIndex + side.w};
      if (!grids.At(next) || !matches(grid->Place(), next)) continue;
      slip = {centre, manager.baseCamera->WorldToScreen(Vec2(grids.At(next)->Position()))};
      break;
    }
  }
  ASSERT_TRUE(slip) << "no swap under the words matches";
  const int moves = MovesLeft();
  world.Drag(slip->first, slip->second);
  world.Run(3);
  EXPECT_EQ(MovesLeft(), moves);
  EXPECT_FALSE(manager.ShouldTutoral()) << "the press ended the lesson";
}
