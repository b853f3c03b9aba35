#include "shell/level/AllLevelData.h"
#include "tests/shell/level/GameFixture.h"

using testing::HasSubstr;

namespace {

class EngineBridge : public GameFixture {
 protected:
  std::vector<std::string> EventsNamed(std::string_view name) {
    std::vector<std::string> named;
    for (std::string& event : TakeEvents()) {
      if (event.starts_with(fmt::format("{} ", name))) named.push_back(std::move(event));
    }
    return named;
  }
};

// A level start counts the entry and tracks it before it tells the bus, and adds the level's saved moves after.
TEST_F(EngineBridge, AnEntryIsCountedAndTrackedBeforeItIsToldAndTheSavedMovesComeAfter) {
  OpenMapAt(12);
  const Ref<AllLevelData> progress = ServiceMgr::Get<AllLevelData>();
  progress->SetSteps(12, 4);
  std::vector<std::string> heard;
  Object listener;
  MessageCenter::AddMsgListener(
      ProConst::MESSAGE_UPDATE_ENTER_GAME,
      {&listener, [&](const Payload& payload) {
         heard.push_back(fmt::format("highest {} entries {} tracked {} moves {}", payload.Get<bool>(),
                                     progress->GetLevelDic(12)->EnterNum, EventsNamed("enter_dungeon").size(),
                                     Eliminate::Instance().GetCurrentStepCount()));
       }});
  TakeEvents();
  StartLevel(12);
  EXPECT_THAT(heard, testing::ElementsAre("highest true entries 1 tracked 1 moves 8"));
  EXPECT_EQ(Eliminate::Instance().GetCurrentStepCount(), 12);
}

// The moves of the first five levels are tracked one by one; later levels' are not.
TEST_F(EngineBridge, MovesAreTrackedUpToLevelFive) {
  OpenMapAt(kHopeless + 1);
  StartLevel(kHopeless);
  TakeEvents();
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  EXPECT_THAT(EventsNamed("use_steps"), testing::ElementsAre("use_steps dungeon_id=5,which_step_str=1"));
  Tap("LevelResurreclUIForm/Close");
  Tap("LevelRestartUIForm/Close");
  CloseEverythingOverTheMap();

  StartLevel(kHopeless + 1);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  EXPECT_THAT(EventsNamed("use_steps"), testing::IsEmpty());
}

// A win sets the run's revives back to none before it tracks the completion, which still counts them.
TEST_F(EngineBridge, TheCompletionOfARevivedLevelCountsItsRevives) {
  OpenMapAt(12);
  StartLevel(12);
  TemporaryData::CoinResurrec = 2;
  TemporaryData::ADResurrec = 1;
  TakeEvents();
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  const std::vector<std::string> completed = EventsNamed("dungeon_completed");
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_THAT(completed[0], HasSubstr(",revive_times=3,"));
  EXPECT_EQ(TemporaryData::CoinResurrec + TemporaryData::ADResurrec, 0);
}

}  // namespace
