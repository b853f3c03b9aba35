/*
 * Launches the whole game in a simulated world and checks what start-up, restart and quitting
 * leave behind. The tests act through launches, messages and a movable clock, then read back the
 * attribution tokens, events, log lines and static game state. Content tables go in before the
 * launch that reads them, and tokens and events are taken in batches, so each check sees only what
 * came since the last one. The service tests compare instances and logged errors, while the last
 * test needs no launch and resets the shared static state itself.
 */
#include "engine/core/Eliminate.h"
#include "shell/foundation/DataMgr.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/level/EliminateData.h"
#include "shell/meta/offers/RemoveAds.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/GameTrackData.h"
#include "shell/ui/UIMgrExtension.h"
#include "tests/shell/online/OnlineFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StartUp : public OnlineFixture {
 protected:
  // Attribution tokens stand for the events: each row turns one event, or one of its first details, into a token.
  void LaunchWithTokens(const std::string& rows, const Action& prepare = {}) {
    // Tables must be in place before Launch. A row such as "first,star_game_act,,,0,,2" fills
    // adjustID, eventName, conditionType 0 and trackFrequency 2, and leaves the other columns
    // empty.
    world.AddContent("Excel/TrackEventData_Adjust.csv",
                     "adjustID,eventName,nickName,note,conditionType,condition,trackFrequency\n" + rows);
    // With openLevel 1 for both pages, the levels 4 and 9 that the tests finish are high enough
    // for an advert after a win or a loss.
    world.AddContent("Excel/AdStartegy_Local.csv",
                     "page,openLevel,CDs,frequency,TheDailyLimit\nsuccess,1,0,0,-1\nfail,1,0,0,-1\n");
    Launch(prepare);
  }
  // The advert's close node stands for the advert itself, so this also turns true when the advert
  // is opened by code that reports nothing.
  static bool IsAdvertShown() { return Node::FindByName("CloseAdvert") != nullptr; }
};

// The two Retainday rows differ only in their condition, 0 or 1, so the token tells which number
// of days was reported. The first launch reports none.
TEST_F(StartUp, TheLoadingTimeIsReportedAtTheFirstLaunchOfEachDayAndTheDaysSinceTheFirstAtEveryOther) {
  LaunchWithTokens(
      "first,star_game_act,,,0,,2\nloading,2_loadingtime_more_act,,,0,,2\nsameDay,Retainday,,,3,0,2\n"
      "nextDay,Retainday,,,3,1,2\nactive,user_active,,,0,,2\n");
  EXPECT_THAT(TakeTokens(), ElementsAre("first", "active", "loading"));
  EXPECT_TRUE(WasLogged("清理每日数据"));
  // One hour later is still the same day: the daily count rises to 2 and the loading time is not
  // reported again.
  LaunchAgain(TimeSpan::FromHours(1));
  EXPECT_THAT(TakeTokens(), ElementsAre("sameDay", "active"));
  EXPECT_EQ(GameTrackData::LaunchTimesDaily.Get(), 2);
  // This launch is 25 hours after the first, which makes one day. The daily count starts again at
  // 1 while the total goes on to 3.
  LaunchAgain(TimeSpan::FromHours(24));
  EXPECT_THAT(TakeTokens(), ElementsAre("nextDay", "active", "loading"));
  EXPECT_EQ(GameTrackData::LaunchTimesDaily.Get(), 1);
  EXPECT_EQ(GameTrackData::LaunchTimes.Get(), 3);
}

TEST_F(StartUp, ALaunchDatedBeforeTheFirstCountsNoDaysSinceIt) {
  // Condition type 0 with no condition lets this row match a Retainday event whatever its number
  // of days, so a missing token means that no event was sent at all.
  LaunchWithTokens("retain,Retainday,,,0,,2\nactive,user_active,,,0,,2\n");
  EXPECT_THAT(TakeTokens(), ElementsAre("active"));
  world.GetClock().SetCalendar(world.GetClock().UtcNow().AddDays(-3));
  LaunchAgain();
  EXPECT_THAT(TakeTokens(), ElementsAre("active"));
  // UtcNow already includes the step back, so -3 and +5 days put this launch two days after the
  // first.
  world.GetClock().SetCalendar(world.GetClock().UtcNow().AddDays(5));
  LaunchAgain();
  EXPECT_THAT(TakeTokens(), ElementsAre("retain", "active"));
  EXPECT_EQ(GameTrackData::LaunchTimes.Get(), 3);
}

TEST_F(StartUp, TheShopOpenerNamesWhereItWasOpenedFrom) {
  Launch();
  // Drops the events of the launch, so that the list below holds the shop's event alone.
  TakeEvents();
  UIMgrExtension::ShowShopUI("LevelCionColumn", false);
  EXPECT_EQ(TemporaryData::ShopEnter, "LevelCionColumn");
  EXPECT_EQ(TopForm(), "ShopUIForm");
  EXPECT_THAT(TakeEvents(), ElementsAre("enter_store enter=LevelCionColumn"));
}

// The restart must register the message listeners again exactly once. A second "store" at the end
// would mean doubled listeners, and a "minute" would mean that the old counter had survived.
TEST_F(StartUp, ASoftRestartListensAgainFromAFreshPageButEndsTheMinuteCounter) {
  LaunchWithTokens("minute,online_time_value_daily,,,0,,2\nstore,enter_store,,,0,,2\n");
  TakeTokens();
  MessageCenter::SendMessage(ProConst::MESSAGE_MAIN_END_DRAG_ITEM, 0);
  // One second more than the minute after which the online time is reported.
  world.Run(61);
  EXPECT_THAT(TakeTokens(), ElementsAre("store", "minute"));

  // No level is really played. Setting the state by hand is enough to see what the restart clears
  // and what it keeps.
  TemporaryData::IsInLevel = true;
  TemporaryData::InLevel = 9;
  StartGame::GetInstance()->Afresh();
  EXPECT_FALSE(TemporaryData::IsInLevel) << "the level is closed without an end of its own";
  EXPECT_EQ(TemporaryData::InLevel, 9);

  // The page before the restart is forgotten, so the same page counts as a change.
  MessageCenter::SendMessage(ProConst::MESSAGE_MAIN_END_DRAG_ITEM, 0);
  TemporaryData::IsInLevel = true;
  // The payload is a bare int instead of EliminateGameFinishData. The handler has to check the
  // type, because the same message carries both.
  MessageCenter::SendMessage(ProConst::MESSAGE_FINISH_ELIMINATE_GAME, 9);
  EXPECT_TRUE(TemporaryData::IsInLevel) << "an end of another kind is ignored";
  EXPECT_FALSE(IsAdvertShown());
  // IsWin keeps its default here, and the log line below shows that this is handled as a loss.
  MessageCenter::SendMessage(ProConst::MESSAGE_FINISH_ELIMINATE_GAME, EliminateGameFinishData{.Level = 9});
  EXPECT_FALSE(TemporaryData::IsInLevel);
  EXPECT_TRUE(IsAdvertShown());
  EXPECT_TRUE(WasLogged("游戏失败"));
  world.Run(61);
  EXPECT_THAT(TakeTokens(), ElementsAre("store"));
}

// The same win is played twice and only the supply of adverts changes, so the difference in the
// count comes from the advert alone.
TEST_F(StartUp, AWonLevelCountsTowardsTheRemoveAdsOfferOnlyWhenItsAdvertIsShown) {
  using ProConst::MYSTERY_BOX_REMOVEADS_DATA;
  LaunchWithTokens("", [] {
    DataMgr::SaveObjectData(MYSTERY_BOX_REMOVEADS_DATA, RemoveAdsData{.removeAdsEnum = RemoveAdsEnum::Show});
  });
  // A finished level clears IsInLevel, so it is set again for each win. The count is read back
  // from the saved data, not from an object the test holds.
  const auto win = [] {
    TemporaryData::IsInLevel = true;
    MessageCenter::SendMessage(ProConst::MESSAGE_FINISH_ELIMINATE_GAME,
                               EliminateGameFinishData{.Level = 4, .IsWin = true});
    return DataMgr::GetObjectData<RemoveAdsData>(MYSTERY_BOX_REMOVEADS_DATA).num;
  };
  // Without an advert the win still closes the level, but the offer's count stays at 0. The next
  // win, with an advert, makes it 1.
  Desktop().advertsHaveNoFill = true;
  EXPECT_EQ(win(), 0);
  EXPECT_FALSE(IsAdvertShown());
  EXPECT_FALSE(TemporaryData::IsInLevel);
  EXPECT_FALSE(WasLogged("游戏失败"));
  Desktop().advertsHaveNoFill = false;
  EXPECT_EQ(win(), 1);
  EXPECT_TRUE(IsAdvertShown());
  EXPECT_FALSE(TemporaryData::IsInLevel);
}

// The handler writes to a local vector by reference, so Quit has to run while both the vector and
// the listener are alive. Recording IsEmpty for each message checks the number of messages and
// their payload in one list.
TEST_F(StartUp, QuittingSaysSoOnceWithNothingAttached) {
  Launch();
  Object listener;
  std::vector<bool> heard;
  MessageCenter::AddMsgListener(ProConst::MESSAGE_UPDATE_END_GAME,
                                {&listener, [&heard](const Payload& payload) { heard.push_back(payload.IsEmpty()); }});
  world.Run(1);
  EXPECT_THAT(heard, IsEmpty());
  Quit();
  EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(StartUp, AServiceIsRegisteredOnceAndAMissingOneIsNamed) {
  Launch();
  const Ref<AdvertisingServices> first = ServiceMgr::Get<AdvertisingServices>();
  // The second registration must leave the first instance in place, since callers may already hold
  // a reference to it.
  ServiceMgr::Register<AdvertisingServices>();
  EXPECT_EQ(ServiceMgr::Get<AdvertisingServices>(), first);
  struct NeverRegistered : Service {};
  EXPECT_FALSE(ServiceMgr::Get<NeverRegistered>());
  // Asking whether a service exists logs nothing. The two errors below come from the repeated
  // Register and from Get.
  EXPECT_FALSE(ServiceMgr::IsServiceExist<NeverRegistered>());
  EXPECT_THAT(LoggedErrors(),
              ElementsAre("service重复注册：AdvertisingServices", "尝试获取的service不存在：NeverRegistered"));
}

namespace elsewhere {
// Shares its bare class name with the real service, to make the two collide in the registry.
struct AdvertisingServices : Service {};
}  // namespace elsewhere

TEST_F(StartUp, ServicesAreKnownByTheirClassNameWithoutItsNamespace) {
  Launch();
  const Ref<AdvertisingServices> first = ServiceMgr::Get<AdvertisingServices>();
  ServiceMgr::Register<elsewhere::AdvertisingServices>();
  EXPECT_TRUE(ServiceMgr::IsServiceExist<elsewhere::AdvertisingServices>());
  // The name is found but the instance behind it has another type, so Get returns nothing and logs
  // the service as missing, although IsServiceExist has just said yes.
  EXPECT_FALSE(ServiceMgr::Get<elsewhere::AdvertisingServices>());
  EXPECT_EQ(ServiceMgr::Get<AdvertisingServices>(), first);
  EXPECT_THAT(LoggedErrors(),
              ElementsAre("service重复注册：AdvertisingServices", "尝试获取的service不存在：AdvertisingServices"));
}

// TemporaryData is static and outlives a test. The reset at the start shuts out what earlier tests
// left, and the one at the end protects later ones.
TEST(RunState, PropMarksAreReplacedAndUseCountsAddUpUntilReset) {
  using EliminateModule::PrePropType, EliminateModule::PropType;
  TemporaryData::Reset();
  TemporaryData::UpdatePreProState(std::array{PrePropType::Line, PrePropType::Missle});
  TemporaryData::UpdatePreProState(std::array{PrePropType::Bomb});
  EXPECT_TRUE(TemporaryData::IsUsePrePro(PrePropType::Bomb));
  EXPECT_FALSE(TemporaryData::IsUsePrePro(PrePropType::Line));
  EXPECT_FALSE(TemporaryData::IsUsePrePro(PrePropType::Missle));
  // An empty selection is a valid update and clears the last mark, because each call replaces the
  // whole set.
  TemporaryData::UpdatePreProState({});
  EXPECT_FALSE(TemporaryData::IsUsePrePro(PrePropType::Bomb));

  TemporaryData::AddUseInProCount(PropType::Hammer);
  TemporaryData::AddUseInProCount(PropType::Hammer);
  EXPECT_EQ(TemporaryData::GetUseInProCount(PropType::Hammer), 2);
  EXPECT_EQ(TemporaryData::GetUseInProCount(PropType::Shuffle), 0);
  TemporaryData::ResetUseInProCount();
  EXPECT_EQ(TemporaryData::GetUseInProCount(PropType::Hammer), 0);
  TemporaryData::Reset();
}

}  // namespace
