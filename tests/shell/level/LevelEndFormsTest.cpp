#include "shell/level/EliminateData.h"
#include "shell/level/EliminateServices.h"
#include "shell/level/play/LevelEntryForms.h"
#include "shell/level/play/LevelReviveForms.h"
#include "shell/level/play/LevelWinForms.h"
#include "shell/level/play/StreakPanels.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "tests/shell/level/GameFixture.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

// The forms that end a level: won, out of moves, given up.
class LevelEndForms : public GameFixture {
 protected:
  static ThirdOrderActivityServices& Streak() { return *ServiceMgr::Get<ThirdOrderActivityServices>(); }

  // The events of one name sent since the last call.
  std::vector<std::string> TakeEventsNamed(std::string_view name) {
    std::vector<std::string> events = TakeEvents();
    std::erase_if(events, [name](const std::string& event) { return !event.starts_with(fmt::format("{} ", name)); });
    return events;
  }

  // Wins that many new levels in a row, on the map of the hopeless hard level.
  void ReachStreakStage(int stage) {
    OpenMapAt(kHopelessHard);
    for (int win = 0; win < stage; ++win) {
      Streak().Fail();
      Streak().Victory(true);
    }
    ASSERT_EQ(int(Streak().GetStage()), stage);
  }
  // That stage of the win streak is at stake in the hopeless hard level.
  void StakeTheStreaksStage(int stage) {
    ASSERT_NO_FATAL_FAILURE(ReachStreakStage(stage));
    StartLevel(kHopelessHard);
  }
  static std::vector<bool> StagesShown(std::string_view form, std::string_view part) {
    std::vector<bool> shown;
    for (int stage = 1; stage <= 3; ++stage) shown.push_back(IsVisible(fmt::format("{}/Stage{}{}", form, stage, part)));
    return shown;
  }

  void WaitOutTheAdvertsPause() { world.GetClock().Pass(TimeSpan::FromSeconds(121)); }
};

// Each revive is tracked with the retries counted so far. The out-of-moves form tracks before it adds its moves,
// the streak's form after, so its moves on an empty counter count once more: retries 0, then 1 + 1.
TEST_F(LevelEndForms, AnAdvertReviveOnTheStreaksFormIsTrackedAfterItsMoves) {
  keepsAdverts = true;
  ASSERT_NO_FATAL_FAILURE(StakeTheStreaksStage(1));
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  TakeEvents();
  Tap("LevelResurreclUIForm/PlayOnAD");
  ASSERT_NO_FATAL_FAILURE(WatchAdvert());
  WaitForBoard();
  EXPECT_THAT(TakeEventsNamed("dungeon_revive"),
              ElementsAre(EndsWith("revive_times=1,gold_cost=,success_times=0,revive_way=advert")));

  WaitOutTheAdvertsPause();
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  Tap("LevelResurreclUIForm/Close");
  ASSERT_EQ(TopForm(), "ThirdOrderFillUIForm");
  TakeEvents();
  Tap("ThirdOrderFillUIForm/PlayOnAD");
  ASSERT_NO_FATAL_FAILURE(WatchAdvert());
  WaitForBoard();
  EXPECT_THAT(TakeEventsNamed("dungeon_revive"),
              ElementsAre(EndsWith("revive_times=2,gold_cost=,success_times=2,revive_way=advert")));
  EXPECT_EQ(Streak().StageAtStake(), ThirdOrderActivityStageEnum::OneStage);
}

// During the first levels a lost level can only be played again, and a won one left only by its next button, even
// when it has no coins to fly.
TEST_F(LevelEndForms, TheFirstLevelsEndOnFormsThatCannotBeClosed) {
  Boot();
  WaitForBoard();
  ASSERT_TRUE(GameData::IsInMandatoryGame());
  ServiceMgr::Get<EliminateServices>()->GameLosed();
  Tap("LevelResurreclUIForm/Close");
  ASSERT_EQ(TopForm(), "LevelRestartUIForm");
  EXPECT_FALSE(IsVisible("LevelRestartUIForm/Close"));
  Shown<LevelRestartUIForm>()->OnClose();
  EXPECT_EQ(TopForm(), "LevelRestartUIForm");
  Tap("LevelRestartUIForm/Play");
  WaitForBoard();

  ServiceMgr::Get<EliminateServices>()->GameWinned(0);
  world.Run(1);
  ASSERT_EQ(TopForm(), "LevelWinUIForm");
  EXPECT_FALSE(IsVisible("LevelWinUIForm/Close"));
  Shown<LevelWinUIForm>()->OnClose();
  EXPECT_EQ(TopForm(), "LevelWinUIForm");
  // A win of no coins still has its flight.
  EXPECT_EQ(TextOf("LevelWinUIForm/Coins/Amount"), "+0");
  Tap("LevelWinUIForm/Play");
  EXPECT_EQ(TopForm(), ProConst::REWARD_ANIMATION_UI_FROMS);
}

// The info form covers the stages still ahead and ticks the one reached.
TEST_F(LevelEndForms, TheStreaksInfoFormCoversTheStagesAheadAndTicksTheOneReached) {
  struct Row {
    int stage;
    std::vector<bool> covers, ticks;
  };
  for (const auto& [stage, covers, ticks] :
       {Row{0, {true, true, true}, {false, false, false}}, Row{2, {false, false, true}, {false, true, false}}}) {
    SCOPED_TRACE(fmt::format("stage {}", stage));
    ASSERT_NO_FATAL_FAILURE(ReachStreakStage(stage));
    ShowForm<ThirdOrderActivityUIForm>()->Init();
    EXPECT_EQ(StagesShown("ThirdOrderActivityUIForm", "/Cover"), covers);
    EXPECT_EQ(StagesShown("ThirdOrderActivityUIForm", "/Tick"), ticks);
    Quit();
  }
}

// Giving up with the second stage at stake: the streak's form shows that stage, and closing it ends the level
// before the restart form is up.
TEST_F(LevelEndForms, ClosingTheStreaksReviveFormEndsTheLevelAndOffersARestart) {
  ASSERT_NO_FATAL_FAILURE(StakeTheStreaksStage(2));
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  std::vector<std::string> ends;
  Object listener;
  MessageCenter::AddMsgListener(ProConst::MESSAGE_FINISH_ELIMINATE_GAME,
                                {&listener, [&ends](const Payload& payload) {
                                   const auto& end = payload.Get<EliminateGameFinishData>();
                                   ends.push_back(fmt::format("{} won {} over {}", end.Level, end.IsWin, TopForm()));
                                 }});
  Tap("LevelResurreclUIForm/Close");
  ASSERT_EQ(TopForm(), "ThirdOrderFillUIForm");
  EXPECT_EQ(StagesShown("ThirdOrderFillUIForm", ""), (std::vector<bool>{false, true, false}));
  EXPECT_THAT(ends, testing::IsEmpty());
  Tap("ThirdOrderFillUIForm/Close");
  EXPECT_THAT(ends, ElementsAre(fmt::format("{} won false over ", kHopelessHard)));
  EXPECT_EQ(TopForm(), "LevelRestartUIForm");
}

// The first loss ever points at the advert if one is offered, else at the coins. With neither button to point at, the
// hint is still owed.
TEST_F(LevelEndForms, TheFirstUseHintCountsAsShownOnlyOnceItShowed) {
  keepsAdverts = true;
  OpenMapAt(kHopeless);
  for (const bool hasAdvert : {true, false}) {
    SCOPED_TRACE(hasAdvert ? "advert" : "no advert");
    DataMgr::SaveObjectData(ProConst::FIRST_LEVEL_RESURRECL, false);
    Desktop().advertsHaveNoFill = !hasAdvert;
    StartLevel(kHopeless);
    ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
    EXPECT_EQ(IsVisible("LevelResurreclUIForm/PlayOnAD/Hand"), hasAdvert);
    EXPECT_EQ(IsVisible("LevelResurreclUIForm/PlayOnCoin/Hand"), !hasAdvert);
    EXPECT_TRUE(DataMgr::GetObjectData(ProConst::FIRST_LEVEL_RESURRECL, false));
    Tap("LevelResurreclUIForm/Close");
    Tap("LevelRestartUIForm/Close");
    CloseEverythingOverTheMap();
    WaitOutTheAdvertsPause();
  }

  StartLevel(kHopeless);
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  DataMgr::SaveObjectData(ProConst::FIRST_LEVEL_RESURRECL, false);
  Find("LevelResurreclUIForm/PlayOnCoin")->SetActive(false);
  Shown<LevelResurreclUIForm>()->Init();
  EXPECT_FALSE(IsVisible("LevelResurreclUIForm/PlayOnAD/Hand"));
  EXPECT_FALSE(IsVisible("LevelResurreclUIForm/PlayOnCoin/Hand"));
  EXPECT_FALSE(DataMgr::GetObjectData(ProConst::FIRST_LEVEL_RESURRECL, false));
}

// Either won form's close button, once the form is ready, leaves the level with the coins that were the player's as
// soon as it opened: they fly to the map's counter, and then the map hears of the level and the next one.
TEST_F(LevelEndForms, TheCloseButtonOfAWonFormFliesTheCoinsAndThenTellsTheMap) {
  for (const auto& [level, form] : {std::pair{12, "LevelWinUIForm"}, std::pair{kCoinLevel, "LevelCoinWinUIForm"}}) {
    SCOPED_TRACE(form);
    OpenMapAt(level);
    StartLevel(level);
    const int coins = Coins();
    ASSERT_TRUE(PlayUntil(form));
    EXPECT_EQ(Coins(), coins + std::stoi(TextOf(fmt::format("{}/Coins/Amount", form)).substr(1)));
    if (level == 12) {
      EXPECT_EQ(Find("LevelWinUIForm/Target1/Icon")->Size(), Vec2(84, 84)) << "the board's icon, at its size";
    }
    std::vector<std::string> heard;
    Object listener;
    for (const std::string& key :
         {fmt::format("Message_Map_Refresh_Butten{}", level), fmt::format("Message_Map_Refresh_Butten{}", level + 1),
          std::string("Message_Map_Back_Map"), std::string("Message_Map_return_current_level")}) {
      MessageCenter::AddMsgListener(key, {&listener, [&heard, key](const Payload& payload) {
                                            const int* number = payload.As<int>();
                                            heard.push_back(number ? fmt::format("{} {}", key, *number) : key);
                                          }});
    }
    world.Run(1);
    Tap(fmt::format("{}/Close", form));
    EXPECT_EQ(TopForm(), ProConst::REWARD_ANIMATION_UI_FROMS);
    EXPECT_FALSE(Eliminate::Instance().GetCurrentTargetInfo()) << "the level run is over";
    ASSERT_TRUE(world.RunUntil([] { return TopForm() != ProConst::REWARD_ANIMATION_UI_FROMS; }));
    EXPECT_THAT(heard, ElementsAre(fmt::format("Message_Map_Refresh_Butten{0} {0}", level),
                                   fmt::format("Message_Map_Refresh_Butten{0} {0}", level + 1), "Message_Map_Back_Map",
                                   fmt::format("Message_Map_return_current_level {}", level)));
    Quit();
  }
}

}  // namespace
