/*
 * Plays adverts through the desktop's advert card and checks which placements are open, when a
 * reward is paid and what listeners hear. The fixture puts a small strategy sheet in place before
 * it launches, and the service gates pages by its levels, cooldowns, frequencies and daily limits
 * until an online strategy replaces it. Some tests send reports straight to the bridge and step a
 * frame before they look at the effect. The last test launches nothing, because it needs a bridge
 * that has not been initialized.
 */
#include "platform/scene/Time.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/online/AdSources.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/PrivacyPolicyUIForm.h"
#include "shell/online/SdkUtils.h"
#include "tests/shell/online/OnlineFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class Adverts : public OnlineFixture {
 protected:
  Adverts() {
    // CDs is a ladder of cooldowns in seconds. A daily limit of -1 means no limit and 0 closes the
    // placement altogether. The "x" in "broken" is deliberate: such a ladder logs an error and
    // gives no cooldown.
    world.AddContent("Excel/AdStartegy_Local.csv",
                     "page,openLevel,CDs,frequency,TheDailyLimit\n"
                     "revive,1,0;30;60,0,4\nplay,5,0,0,-1\nspin,1,0,0,0\nbroken,1,10;x,0,-1\n"
                     "success,1,300,3,-1\nfail,1,300,99,-1\nnight,1,600,0,1\n");
    Launch();
  }

  static AdvertisingServices& Service() { return *ServiceMgr::Get<AdvertisingServices>(); }
  static bool IsCardShown() { return Node::FindByName("CloseAdvert") != nullptr; }

  void ShowVideo(std::string_view page) {
    Service().ShowVideo(page, {&owner, [this](const AdSdkData& advert) { rewards.push_back(advert.page); }});
  }
  // Lets the card run to its own end, then steps two more frames so that the reward has been
  // handed out before the caller looks.
  void SitThrough() {
    ASSERT_TRUE(IsCardShown());
    ASSERT_TRUE(world.RunUntil([] { return !IsCardShown(); }));
    world.Step(2);
  }
  void Watch(std::string_view page) {
    ShowVideo(page);
    SitThrough();
  }
  // Moves the clock alone, without running the world's frames.
  void Wait(double seconds) { world.GetClock().Pass(TimeSpan::FromSeconds(seconds)); }

  Object owner;
  std::vector<std::string> rewards;
};

TEST_F(Adverts, AVideoPaysOnceAndNotWhenClosedEarly) {
  ShowVideo("revive");
  world.Run(1.5f);
  Snapshot("AdvertCard");
  world.Tap(Node::FindByName("CloseAdvert"));
  world.Run(10);
  EXPECT_FALSE(IsCardShown());
  EXPECT_THAT(rewards, ElementsAre());

  Watch("revive");
  // A repeated reward report for a video already paid must add nothing.
  Agents::SendCallback("AdSdk", "OnAdEvent", AdSdkData::CreateVideoRewardData("revive").ToString());
  world.Step();
  EXPECT_THAT(rewards, ElementsAre("revive"));
}

TEST_F(Adverts, ARewardThatAsksForTheNextVideoKeepsThatOnesReward) {
  // The first reward starts the next video from inside its own handler. The service must not drop
  // the new handler when it finishes with the old one, or "unlisted" would never be paid.
  Service().ShowVideo("revive", {&owner, [this] {
                                   rewards.push_back("first");
                                   ShowVideo("unlisted");
                                 }});
  SitThrough();
  SitThrough();
  EXPECT_THAT(rewards, ElementsAre("first", "unlisted"));
}

TEST_F(Adverts, ARewardAfterASoftRestartSkipsTheDestroyedForm) {
  BaseUIForm* form = ShowForm<PrivacyPolicyUIForm>();
  Service().ShowVideo("revive", {form, [] { ADD_FAILURE(); }});
  StartGame::GetInstance()->Afresh();
  SitThrough();
  // The handler was skipped with its form, yet the view started revive's cooldown.
  EXPECT_FALSE(Service().HasVideo("revive")) << "it still counts";
}

TEST_F(Adverts, TheBackKeyClosesTheCardAndOnlyThenReachesTheGame) {
  int presses = 0;
  SdkUtils::This()->OnBackButtonClick.Add(&owner, [&] { ++presses; });
  ShowVideo("revive");
  // The first press is used up by the card, so the count stays 0. The second finds no card and is
  // passed on to the game.
  for (const int expected : {0, 1}) {
    PressBack();
    EXPECT_FALSE(IsCardShown());
    EXPECT_EQ(presses, expected);
  }
}

TEST_F(Adverts, LevelFillAndLimitGateAPlacement) {
  EXPECT_FALSE(Service().HasVideo("play"));
  Service().SetLevel(5);
  EXPECT_TRUE(Service().HasVideo("play"));
  EXPECT_FALSE(Service().HasVideo("spin"));
  // With an unreadable ladder the placement is open again right after a view. A page without a row
  // has no gates either, and just a lack of fill closes it.
  Watch("broken");
  EXPECT_TRUE(Service().HasVideo("broken"));
  EXPECT_TRUE(Service().HasVideo("unlisted"));
  Desktop().advertsHaveNoFill = true;
  EXPECT_FALSE(Service().HasVideo("unlisted"));
}

TEST_F(Adverts, TheCooldownClimbsItsLadderAndTheLimitLiftsAtTheNextDaysLaunch) {
  // From 0;30;60 the first view leads to 30 seconds, the second to 60, and the third stays on the
  // last step.
  for (const int cooldown : {30, 60, 60}) {
    Watch("revive");
    EXPECT_NEAR(Service().GetAdvertisingLeftSeconds("revive"), cooldown, .1);
    Wait(cooldown - 1);
    EXPECT_FALSE(Service().HasVideo("revive"));
    Wait(1);
    ASSERT_TRUE(Service().HasVideo("revive"));
  }
  Watch("revive");
  // This was the fourth view, which reaches the limit. Eleven hours outlast the cooldown but not
  // the day, so it is the limit that still closes the page.
  LaunchAgain(TimeSpan::FromHours(11));
  EXPECT_FALSE(Service().HasVideo("revive"));
  Wait(2 * 3600);
  EXPECT_FALSE(Service().HasVideo("revive")) << "midnight passes unnoticed while the game runs";
  LaunchAgain();
  EXPECT_TRUE(Service().HasVideo("revive"));
}

TEST_F(Adverts, ANewDayLiftsTheLimitButNotACooldownThatRunsOverMidnight) {
  Wait(11 * 3600 + 55 * 60);
  Watch("night");
  LaunchAgain(TimeSpan::FromMinutes(5));
  ASSERT_EQ(Time::LocalNow().Date(), DateTime::From(2026, 1, 6));
  EXPECT_FALSE(Service().HasVideo("night"));
  // Of night's 600 seconds, five minutes have passed by the relaunch, which leaves 300. Once they
  // are over the page opens, so the limit of 1 was lifted.
  EXPECT_NEAR(Service().GetAdvertisingLeftSeconds("night"), 300, 5);
  Wait(Service().GetAdvertisingLeftSeconds("night") + .1);
  EXPECT_TRUE(Service().HasVideo("night"));
}

TEST_F(Adverts, AnInterstitialPassesOnItsCooldownOrOnItsFrequency) {
  ASSERT_TRUE(Service().HasInterstitial("fail"));
  Service().ShowInterstitial("success");
  SitThrough();
  Service().AddFrequency("success");
  Service().AddFrequency("fail");
  EXPECT_FALSE(Service().HasInterstitial("success"));
  // The count is shared by all pages: success, fail and pause make 3, which is success's
  // frequency, so it opens although its cooldown still runs.
  Service().AddFrequency("pause");
  EXPECT_TRUE(Service().HasInterstitial("success"));
  Watch("revive");
  EXPECT_FALSE(Service().HasInterstitial("success")) << "a video starts the count again";

  EXPECT_FALSE(Service().HasInterstitial("fail")) << "all interstitials share the cooldown";
  // With a frequency of 99 out of reach, fail has to wait for the shared 300 seconds; the frames
  // already run make up the rest.
  Wait(295);
  EXPECT_TRUE(Service().HasInterstitial("fail"));
  GameData::GetInstance()->AddData(GameDataEnum::REMOVEADS, 1, false);
  Service().ShowInterstitial("fail");
  EXPECT_FALSE(IsCardShown());
}

TEST_F(Adverts, TheOnlineStrategyReplacesTheSheetAndItsOwnPlacementsResetDaily) {
  const auto online = [](std::string text) {
    return [text] { Desktop().onlineParameters["default_ad_strategy_new"] = text; };
  };
  for (const char* unusable : {"", "[]", "[{", "7"}) {
    LaunchAgain({}, online(unusable));
    // An unusable text leaves the sheet in force, where spin's limit is 0. The strategy below does
    // not list spin, so it opens.
    EXPECT_FALSE(Service().HasVideo("spin")) << unusable;
    EXPECT_THAT(LoggedErrors(true), Contains(StartsWith(fmt::format("更新广告关控失败。json->{}", unusable))));
  }
  const auto onceADay =
      online(R"([{"page": "extra", "openLevel": 1, "CDs": "0", "frequency": 0, "TheDailyLimit": 1}])");
  LaunchAgain({}, onceADay);
  EXPECT_TRUE(Service().HasVideo("spin"));
  Watch("extra");
  // The view is remembered over a relaunch on the same day.
  LaunchAgain({}, onceADay);
  EXPECT_FALSE(Service().HasVideo("extra"));
  LaunchAgain(TimeSpan::FromDays(1), onceADay);
  EXPECT_TRUE(Service().HasVideo("extra"));
}

TEST_F(Adverts, TheBridgeDropsBadReportsAndFillsInThePlacement) {
  using namespace MatchGame::Adsdk;
  std::vector<std::string> heard;
  Advertising::OnAdShow().Add(&owner, [&](const AdSdkData& advert) { heard.push_back("show " + advert.page); });
  Advertising::OnAdClosed().Add(&owner, [&](const AdSdkData& advert) { heard.push_back("close " + advert.page); });
  AdSdk* bridge = Node::FindByName("AdSdk")->GetComponent<AdSdk>();
  auto offline = std::make_unique<DefaultAdSdk>();
  // The bridge is set while `offline` still holds the object; the move below empties it.
  offline->SetAdSdk(bridge);
  bridge->SetAdSdk(std::move(offline));
  Advertising::ShowInterstitial("pause");

  for (const char* text : {" ", "null", "{", R"({"type": "video", "eventType": 3})",
                           R"({"type": "banner", "eventType": 7})", R"({"type": "video", "eventType": 7})"}) {
    Agents::SendCallback("AdSdk", "OnAdEvent", text);
  }
  // The reports have to be delivered before "spin" is asked for, because a missing page is filled
  // in with the placement last asked for, whatever the advert's type.
  world.Step();
  Advertising::ShowVideo("spin");
  Agents::SendCallback("AdSdk", "OnAdEvent", R"({"type": "interstitial", "eventType": 6})");
  world.Step();
  EXPECT_THAT(heard, ElementsAre("show pause", "close pause", "show ", "show pause", "close spin"));
  // The first error comes from the "broken" row and the second from "{". The blank text and "null"
  // are dropped without one.
  EXPECT_THAT(LoggedErrors(),
              ElementsAre(StartsWith("广告策略时间cd格式配置有误"), "json转换AdData失败，The text is not JSON"));
}

TEST_F(Adverts, OnlyALoadedVideoIsAnnouncedWithItsPlacement) {
  std::vector<std::string> announced;
  MessageCenter::AddMsgListener("OnAdLoadSucceeded",
                                {&owner, [&](const Payload& page) { announced.push_back(page.Get<std::string>()); }});
  for (const char* type : {"video", "interstitial", "video"})
    Agents::SendCallback("AdSdk", "OnAdEvent",
                         fmt::format(R"({{"type": "{}", "page": "spin", "eventType": 1}})", type));
  world.Step();
  EXPECT_THAT(announced, ElementsAre("spin", "spin"));
  EXPECT_TRUE(WasLogged("广告加载成功（缓存成功）   点位 = spin"));
}

}  // namespace

namespace {

using AdvertBridge = OnlineFixture;

TEST_F(AdvertBridge, BeforeItStartsNothingIsReadyOrShownAndSubscribersHearNothing) {
  EXPECT_FALSE(Advertising::HasVideo("revive"));
  EXPECT_FALSE(Advertising::HasInterstitial("pause"));
  Advertising::ShowVideo("revive");
  Object owner;
  int heard = 0;
  Advertising::OnAdShow().Add(&owner, [&](const AdSdkData&) { ++heard; });
  // One error for each of the four calls above; subscribing counts as one.
  EXPECT_THAT(
      LoggedErrors(),
      ElementsAre("Advertising模块未初始化，请先调用初始化函数", "Advertising模块未初始化，请先调用初始化函数",
                  "Advertising模块未初始化，请先调用初始化函数", "Advertising模块未初始化，请先调用初始化函数"));
  EXPECT_FALSE(WasLogged("IsRewardedAdReady"));

  Advertising::Initialize();
  // The subscription made too early is not taken up by Initialize, so this report is not heard.
  Agents::SendCallback("AdSdk", "OnAdEvent", R"({"type": "video", "page": "revive", "eventType": 7})");
  world.Step();
  EXPECT_EQ(heard, 0);
}

}  // namespace
