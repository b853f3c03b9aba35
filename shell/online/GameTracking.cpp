/*
 * Timer ticks, messages and advert events come in here, update the counters saved in the player's
 * store and go out as tracker events, some of them also as saves to the backend. The free
 * functions below do most of this, while the object keeps the current main page and the shop-stay
 * command. InitTrack has to run first: it initialises the counters and the tracker, and starts the
 * daily counts afresh on a new day before anything is added to them. The listeners and advert
 * handlers attached later then build on those counts.
 */
#include "shell/online/GameTracking.h"

#include "backend/Constants.h"
#include "backend/Wire.h"
#include "engine/core/Eliminate.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/foundation/TimeMgr.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/EliminateData.h"
#include "shell/meta/offers/RemoveAds.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/FacebookLogin.h"
#include "shell/online/GameTrackData.h"
#include "shell/online/ServerService.h"
#include "shell/online/TrackerExtension.h"

using namespace GameTrackData;
using namespace ProConst;
using namespace TrackerExtension;

namespace {

constexpr int kShopPage = 0;
constexpr int kSecondsPerMinute = 60;

// The names of the cube and the planes are swapped, and the row prop counts as a hammer: reports rely on both.
constexpr std::pair<GameDataEnum, std::string_view> kUseEvents[] = {
    {GameDataEnum::BOMB, TRACK_FRONT_BOMB_CONSUMPTION},
    {GameDataEnum::CUBE, TRACK_FRONT_CUBE_CONSUMPTION},
    {GameDataEnum::PLANES, TRACK_FRONT_PLANES_CONSUMPTION},
    {GameDataEnum::HAMMER, TRACK_LEVEL_PROP_HAMMER_CONSUMPTION},
    {GameDataEnum::HORIZ, TRACK_LEVEL_PROP_HAMMER_CONSUMPTION},
    {GameDataEnum::VERT, TRACK_LEVEL_PROP_VERT_CONSUMPTION},
    {GameDataEnum::DICE, TRACK_LEVEL_PROP_DICE_CONSUMPTION},
};

void Track(std::string_view eventName, const TrackDetails& details = {}) {
  Tracker::This().TrackEvent(eventName, details);
}

ServerService& Server() { return *ServiceMgr::Get<ServerService>(); }

// A message listener that ignores any other kind of payload.
template <class Value, class Operation>
auto Taking(Operation operation) {
  return [operation](const Payload& payload) {
    if (const Value* value = payload.As<Value>()) operation(*value);
  };
}

// Compares the previous launch with today's midnight, not with a span of 24 hours. A launch at
// 23:50 followed by one at 00:10 resets the daily counters, while 09:00 followed by 18:00 on the
// same day does not. On the very first launch the stored date is 0, which is also earlier than
// today.
void AddAppLaunchTimes(DateTime now) {
  LaunchTimes.Add();
  if (DateTime{LastLaunchDate.Get()} < now.Date()) {
    ResetDailyDatas();
    Log::Info("清理每日数据");
  }
  // Must follow the reset, so that the first launch of a day leaves 1 here. TrackLoadingTime tests
  // for exactly that value.
  LaunchTimesDaily.Add();
}

// The daily counter advances inside the call that reports it, so removing that event would also
// stop the daily count.
void OnMinutePlayed() {
  OnlineTime.Add();
  Track(TRACK_ONLINE_TIME_DAILY, {OnlineTimeDaily.Add()});
  if (InstallWithin24Hours()) Track(TRACK_ONLINE_TIME_24_HOURS, {OnlineTime.Get()});
}

// The advert's kind is added as 0 or 1, so a video raises just the two video counts. The record is
// read, changed and saved as a whole, and a network without a record is skipped.
void CountShow(std::string_view network, const AdSdkData& advert) {
  std::optional<AdTrackData> shows = GetAdTrackData(network);
  if (!shows) return;
  shows->ShowVideoTimes += advert.IsVideo();
  shows->ShowVideoTimesDaily += advert.IsVideo();
  shows->ShowInterstitialTimes += advert.IsInterstitial();
  shows->ShowInterstitialTimesDaily += advert.IsInterstitial();
  SaveAdTrackData(network, *shows);
}

void OnAdShow(const AdSdkData& advert) {
  using namespace CloverPeak::Constants;
  WatchAdvertisingValueSum.Add(advert.score);
  CountShow(kAllNetworks, advert);
  // The combined record is counted separately above, so an advert from a network without its own
  // record still shows up in the total.
  CountShow(CloverPeak::ToLower(advert.name), advert);
  if (advert.IsInterstitial()) Track(TRACK_AD_CLICK_BUTTON, {TemporaryData::InLevel, advert.page});
  if (advert.IsVideo()) {
    // Reads the total back from the store, so it has to come after CountShow to include this
    // video. The optional is dereferenced directly, which relies on kAllNetworks having a record.
    Server().UserSaveData({{user_info_SumWatchAd, GetAdTrackData(kAllNetworks)->ShowVideoTimes},
                           {user_info_LastWatchAdTime, TimeStamp()}},
                          false);
  }
  TrackShowAdvertising(advert);
  Track(TRACK_AD_START, {PlayerLevel(), advert.page});
}

void OnAdClosed(const AdSdkData& advert) {
  Track(TRACK_AD_END, {PlayerLevel(), advert.page, advert.IsInterstitial() ? "True" : ""});
}

void OnAdClicked(const AdSdkData& advert) { Track(TRACK_AD_TAP, {PlayerLevel(), advert.page}); }

// Takes a positive amount. GoldConsumptionSum is raised before the early-days event reads it, so
// the reported sum includes this purchase.
void TrackCoinsSpent(int coins) {
  GoldConsumptionSum.Add(coins);
  if (InstallWithin24Hours()) Track(TRACK_GOLD_CONSUMPTION_SUM_24_HOURS, {GoldConsumptionSum.Get()});
  Track(TRACK_GOLD_CONSUMPTION_SUM_DAILY, {GoldConsumptionSumDaily.Add(coins)});
  if (TemporaryData::IsInLevel)
    Track(TRACK_DUNGEON_EXPEND_COIN,
          LevelDetails() + TrackDetails{Eliminate::Instance().GetLevelBasicInfor().retryTimes, coins});
}

// Expects a negative change and flips its sign for coins: Num = -50 adds 50 to the sums. The two
// prop sums go up by one for each change, whatever its size, so three props spent in one change
// count once.
void TrackSpending(const GameDataChangedData& change) {
  if (change.Enum == GameDataEnum::CION) TrackCoinsSpent(-change.Num);
  if (change.IsFrontProp()) Track(TRACK_FRONT_PROP_CONSUMPTION_SUM, {FrontPropConsumptionSum.Add()});
  if (change.IsLevelProp()) Track(TRACK_LEVEL_PROP_CONSUMPTION_SUM, {LevelPropConsumptionSum.Add()});
  for (const auto& [kind, eventName] : kUseEvents) {
    if (kind == change.Enum) Track(eventName);
  }
}

void OnInventoryChanged(const GameDataChangedData& change) {
  if (change.Num == 0 || change.Enum == GameDataEnum::NORMAL) return;
  // Lives beyond the cap are lost, so their count is not the sum.
  const int after =
      change.Enum == GameDataEnum::LIFE ? GameData::GetInstance()->GetLifeData().num : change.OldNum + change.Num;
  // Outside a level the player's own level stands in for the level being played.
  const int level = TemporaryData::IsInLevel ? TemporaryData::InLevel : PlayerLevel();
  Track(TRACK_RESOURCE_CHANGE,
        {EnumName(change.Enum), change.Num > 0 ? "get" : "cost", change.Num, change.OldNum, after, "", level});
  if (change.Enum == GameDataEnum::CION) Server().UserSaveData({{"PlayerCoin", after}}, true);
  if (change.Enum == GameDataEnum::LIFE) Server().UserSaveData({{"PlayerLife", after}}, true);
  // Gains stop here. Only a decrease counts as consumption.
  if (change.Num < 0) TrackSpending(change);
}

// After a win, RemoveAdsServices is counted up only if the interstitial offer returns true. After
// a loss the result of the offer is ignored, and the loss is recorded before the advert is
// offered.
void OnLevelFinished(const EliminateGameFinishData& finish) {
  if (finish.IsWin) {
    if (ServiceMgr::Get<AdvertisingServices>()->OfferInterstitial(AD_PAGE_SUCCESS))
      ServiceMgr::Get<RemoveAdsServices>()->AddNum();
  } else {
    GameTracking::LoseGame();
    Log::Info("游戏失败");
    ServiceMgr::Get<AdvertisingServices>()->OfferInterstitial(AD_PAGE_FAIL);
  }
  // Until this point inventory changes are still reported against the level being played, and
  // coins spent still send the dungeon event.
  TemporaryData::IsInLevel = false;
  TrackUserResources();
}

void OnFriendsFetched(const std::string& error, const std::optional<FacebookFriendsDataResp>& friends) {
  // An empty error text is the sign of success, and the list is read only then.
  if (!error.empty()) return Log::Error("拉取facebook好友错误->{}", error);
  std::vector<std::string> ids;
  for (const FacebookFriendData& entry : friends.value().data) ids.push_back(entry.id);
  Server().UserSaveData({{"FacebookFriends", ids}}, true,
                        [](bool success) { Log::Info("fb好友数据上传服务器->{0}", success ? "True" : "False"); });
}

}  // namespace

void GameTracking::InitTrack() {
  GameTrackData::Initialize();
  Tracker::This().Initialize();

  const DateTime now = Time::LocalNow();
  AddAppLaunchTimes(now);
  // A stored 0 gives the default DateTime and marks a player who has never launched before.
  // Otherwise the retention event measures the time between two moments rather than two calendar
  // dates: Monday 20:00 to Wednesday 10:00 is 38 hours. If the clock now stands at or before the
  // first launch, neither event is sent.
  const DateTime firstLaunch{FirstLaunchDate.Get()};
  if (firstLaunch == DateTime()) {
    FirstLaunchDate.Set(now.ticks);
    Track(TRACK_APP_FIRST_LAUNCH, {now.ticks});
  } else if (firstLaunch < now) {
    Track("Retainday", {(now - firstLaunch).Days()});
  }
  Track("user_active");
  // Written only after AddAppLaunchTimes has compared the previous value with today. Set any
  // earlier, it would hide the change of day and the daily counters would never reset.
  LastLaunchDate.Set(now.ticks);

  // The interval must stay at one minute, because each tick adds 1 to counters that are kept in
  // minutes.
  TimeMgr::GetInstance()->SetInterval(kSecondsPerMinute, {this, &OnMinutePlayed});
  TrackUserSource();
}

void GameTracking::InitTrackAddMsgListener() {
  // No page has the index -1, so the first page message after a restart is taken as a change, even
  // if it names the page that was showing before.
  mainPage_ = -1;
  shopStay_.Stop();
  MessageCenter::AddMsgListener(MESSAGE_UPDATE_DATA_PROP, {this, Taking<GameDataChangedData>(OnInventoryChanged)});
  MessageCenter::AddMsgListener(MESSAGE_MAIN_END_DRAG_ITEM,
                                {this, Taking<int>([this](int page) { OnMainPageChanged(page); })});
  MessageCenter::AddMsgListener(MESSAGE_FINISH_ELIMINATE_GAME,
                                {this, Taking<EliminateGameFinishData>(OnLevelFinished)});
}

void GameTracking::InitTrack2() {
  Advertising::OnAdShow().Add(this, &OnAdShow);
  Advertising::OnAdClosed().Add(this, &OnAdClosed);
  Advertising::OnAdClicked().Add(this, &OnAdClicked);
}

void GameTracking::TrackLoadingTime() {
  // Holds only during the first launch of a day, and needs InitTrack to have counted that launch
  // already.
  if (LaunchTimesDaily.Get() == 1) Track(TRACK_LOADINGTIME_MORE_N_SECONDS, {float(Time::Real())});
}

void GameTracking::ListenForFriends() {
  FacebookLogin::This()->OnFetchFriendsDataCompleted.Add(this, &OnFriendsFetched);
}

// Stores the new page and compares it with the old one in a single step, so repeated messages for
// one page do nothing. Going from -1 to 0 starts the shop stay and reports the visit, 0 to 0 is
// ignored, and 0 to 2 stops the stay. A move between two other pages, such as 1 to 2, calls Stop
// as well.
void GameTracking::OnMainPageChanged(int page) {
  if (std::exchange(mainPage_, page) == page) return;
  if (page != kShopPage) return shopStay_.Stop();
  shopStay_.Start();
  // Purchases puts this value in its order_finish event as the way the player came to the shop.
  TemporaryData::ShopEnter = MAIN_UI_FROMS;
  Track(TRACK_ENTER_STORE, {MAIN_UI_FROMS});
}

// A loss ends the winning streak and lengthens the losing one. Both streaks are saved, and
// Purchases adds them to its order events.
void GameTracking::LoseGame() {
  LoseLevelTimes.Add();
  LoseLevelTimesDaily.Add();
  ContinueWinTimes.Set(0);
  ContinueFailTimes.Add();
  TrackFinishLevelEvent();

  const Eliminate& engine = Eliminate::Instance();
  const auto level = engine.GetLevelBasicInfor();
  const int targets = engine.GetTargetTotalCount();
  // The order of the values is the layout of the event, so new ones can't be slipped in between.
  // With 30 targets and a current count of 12, the first number after the props is 18 and the last
  // is 30.
  Track(TRACK_DUNGEON_FAIL,
        LevelDetails() + TrackDetails{""} + BoosterDetails() + PropDetails() +
            TrackDetails{targets - engine.GetCurrentTargetCount(), level.failTimes,
                         TemporaryData::CoinResurrec + TemporaryData::ADResurrec, level.retryTimes, targets});
}
