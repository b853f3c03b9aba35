/*
 * Gathers values from the game data, the level in play and the stored counters, and reports them
 * as events or user properties. Events go through `Track` to both trackers, while user properties
 * go through `Publisher` to the Orvane tracker alone and so need `Tracker::Initialize` to have
 * run. The order of details matters throughout, because one tracker compares the first detail with
 * its conditions and the other pairs details with field names by position.
 */
#include "shell/online/TrackerExtension.h"

#include "backend/Wire.h"
#include "engine/core/Eliminate.h"
#include "platform/scene/Time.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/update/Utility.h"
#include "shell/online/GameTrackData.h"
#include "shell/online/SdkUtils.h"
#include "shell/online/TrackerOrvane.h"

namespace TrackerExtension {
namespace {

using namespace EliminateModule;
using namespace ProConst;

// Indexed by the level's difficulty value, so the order must follow that enum. A value above 2
// makes `at` throw in `LevelDetails`.
constexpr std::array kDifficultyNames = {"Normal", "Hard", "SuperHard"};

void Track(std::string_view eventName, const TrackDetails& details) { Tracker::This().TrackEvent(eventName, details); }

MatchGame::Track::TrackerOrvane& Publisher() { return Tracker::This().Orvane(); }

void TrackNetworkShows(std::string_view network) {
  const AdTrackEventName* names = GameTrackData::GetAdTrackEventName(network);
  // A network without event names of its own sends nothing.
  if (!names) return;
  // One copy serves all the events below, so their numbers agree with each other.
  const AdTrackData shows = *GameTrackData::GetAdTrackData(network);
  // Videos and interstitials together: 3 videos and 2 interstitials send 5 here and 3 in the video
  // event.
  Track(names->ShowAdvertising, {shows.ShowVideoTimes + shows.ShowInterstitialTimes});
  Track(names->ShowVideo, {shows.ShowVideoTimes});
  Track(names->ShowAdvertisingDaily, {shows.ShowVideoTimesDaily + shows.ShowInterstitialTimesDaily});
  Track(names->ShowVideoDaily, {shows.ShowVideoTimesDaily});
  // The 24-hour events repeat the running totals of the first pair, not the daily ones, and stop
  // when the first day is over.
  if (!GameTrackData::InstallWithin24Hours()) return;
  Track(names->ShowAdvertising24Hours, {shows.ShowVideoTimes + shows.ShowInterstitialTimes});
  Track(names->ShowVideo24Hours, {shows.ShowVideoTimes});
}

}  // namespace

int64_t TimeStamp() { return MatchGame::Utility::GetTimeStamp(Time::LocalNow()); }

void TrackAdShowButton(std::string_view page) {
  // The attribution tracker looks only at the first detail, which is the level here. The page
  // therefore also goes out in events where it comes first.
  Track(TRACK_AD_SHOW_BUTTON, {PlayerLevel(), page});
  Track(TRACK_AD_SHOW_BUTTON_USER, {page});
  Track(TRACK_AD_SHOW_BUTTON_ADJUST, {page});
}

void TrackAdClickButton(std::string_view page) {
  Track(TRACK_AD_CLICK_BUTTON, {PlayerLevel(), page});
  Track(TRACK_AD_CLICK_BUTTON_ADJUST, {page});
  Track(TRACK_AD_CLICK_BUTTON_USER, {page});
}

void TrackFinishLevelEvent() {
  using namespace GameTrackData;
  // Won and lost levels both count as finished: 4 passed and 3 lost send 7.
  Track(TRACK_FINISH_LEVELS_DAILY, {PassLevelTimesDaily.Get() + LoseLevelTimesDaily.Get()});
  if (InstallWithin24Hours()) Track(TRACK_FINISH_LEVELS_24_HOURS, {PassLevelTimes.Get() + LoseLevelTimes.Get()});
}

// Reports the counters as they stand and adds nothing to them, so the new show must already be
// counted when this is called.
void TrackShowAdvertising(const MatchGame::Adsdk::AdSdkData& adData) {
  Track(TRACK_WATCH_ADVERTISING_VALUE_SUM, {GameTrackData::WatchAdvertisingValueSum.Get()});
  TrackNetworkShows(GameTrackData::kAllNetworks);
  // The same events again under the advert's own network, after those for all networks together.
  TrackNetworkShows(CloverPeak::ToLower(adData.name));
}

void TrackUserResources() {
  const auto count = [](GameDataEnum kind) { return GameData::GetInstance()->GetData(kind); };
  // These are the present amounts, not changes, so call this after the amounts have been updated.
  Publisher().TrackUserSet({
      {ORVANE_CURRENT_COIN, count(GameDataEnum::CION)},
      {ORVANE_CURRENT_ENERGY, GameData::GetInstance()->GetLifeData().num},
      {ORVANE_CURRENT_DUNGEON, PlayerLevel()},
      {ORVANE_CURRENT_PROP_HAMMER, count(GameDataEnum::HAMMER)},
      {ORVANE_CURRENT_PROP_RANDOM, count(GameDataEnum::DICE)},
      {ORVANE_CURRENT_PROP_CROSS, count(GameDataEnum::HORIZ)},
      {ORVANE_CURRENT_PROP_VERTICAL, count(GameDataEnum::VERT)},
      {ORVANE_CURRENT_PROP_BOMB, count(GameDataEnum::BOMB)},
      {ORVANE_CURRENT_PROP_LINE, count(GameDataEnum::PLANES)},
      {ORVANE_CURRENT_PROP_SAME, count(GameDataEnum::CUBE)},
  });
}

void TrackUserPay(float revenue) {
  // Read once, so that both properties carry the same time on a first payment.
  const int64_t now = TimeStamp();
  Publisher().TrackUserSet({{"last_pay_time", now}});
  Publisher().TrackUserSetOnce({{"first_pay_time", now}});
  // Sends the increment, not a sum: a payment of 4.99 passes 4.99 under both names.
  Publisher().TrackUserAdd({{"total_revenue", revenue}, {"total_true_revenue", revenue}});
}

void TrackUserLogin(const std::string& userId) {
  const int64_t now = TimeStamp();
  Publisher().TrackUserSet({{ORVANE_LAST_LOGIN_TIME, now}});
  // Sent at every login; keeping the values of the first one is left to the set-once call.
  Publisher().TrackUserSetOnce({{ORVANE_ROLE_ID, userId}, {ORVANE_REGISTER_TIME, now}, {ORVANE_FIRST_LOGIN_TIME, now}});
  // Adds one per call, so a login must be reported only once.
  Publisher().TrackUserAdd({{ORVANE_TOTAL_LOGIN, 1}});
}

void TrackUserSource() {
  JsonObject source;
  if (const std::string network = SdkUtils::GetPlayerSourceNetwork(); !network.empty())
    source[ORVANE_NETWORK] = network;
  if (const std::string campaign = SdkUtils::GetPlayerSourceCampaign(); !campaign.empty())
    source[ORVANE_CAMPAIGN] = campaign;
  // An unknown part is left out instead of being sent as an empty text. With neither part known
  // nothing is sent, and a later call can still supply the source.
  if (!source.empty()) Publisher().TrackUserSetOnce(source);
}

void TrackUserCategory(const std::string& category) {
  Publisher().TrackUserSetOnce({{ORVANE_USER_CATEGORY, category}});
}

TrackDetails LevelDetails() {
  const char* difficulty = kDifficultyNames.at(size_t(Eliminate::Instance().GetLevelBasicInfor().difficulty));
  // The eight values line up with the eight names in `kLevelFields`: the strategy level, for one,
  // is fifth, under "dungeon_stragety". The empty texts hold places, and without them every later
  // value would slide under the wrong name.
  return {TemporaryData::InLevel,
          difficulty,
          "",
          "",
          Eliminate::Instance().GetDynamicStratrgyInfo().strategyLevel,
          "",
          "",
          ""};
}

TrackDetails BoosterDetails() {
  TrackDetails details;
  // This order fills "item_pre_1" to "item_pre_3", so Missle is always the second.
  for (const PrePropType type : {PrePropType::Bomb, PrePropType::Missle, PrePropType::Exchange})
    details.push_back(TemporaryData::IsUsePrePro(type));
  return details;
}

TrackDetails PropDetails() {
  TrackDetails details;
  // This order fills "item_in_1" to "item_in_4"; changing it would swap the props in the reports
  // without any error.
  for (const PropType type : {PropType::Hammer, PropType::Horizon, PropType::Vertical, PropType::Shuffle})
    details.push_back(TemporaryData::GetUseInProCount(type));
  return details;
}

}  // namespace TrackerExtension
