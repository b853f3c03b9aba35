/*
 * Stores the counters behind the game's tracking and decides whether an event token may be sent
 * again. Counters and network records are read from and written to `DataMgr` on each use, while
 * the token flags are held in memory and saved as one map after a change. `Initialize` must
 * therefore run before any flag is marked, or the save would overwrite the stored map with a
 * nearly empty one.
 */
#include "shell/online/GameTrackData.h"

#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/foundation/DataMgr.h"

template <class Number>
Number SavedCounter<Number>::Get() const {
  return DataMgr::GetObjectData<Number>(key, 0);
}

template <class Number>
void SavedCounter<Number>::Set(Number value) const {
  DataMgr::SaveObjectData(key, value);
}

template <class Number>
Number SavedCounter<Number>::Add(Number amount) const {
  // A saved 4 with an amount of 3 stores 7 and returns 7. A counter never saved starts from 0.
  const Number value = Get() + amount;
  Set(value);
  return value;
}

// The template bodies are in this source file, so a counter of another number type needs its own
// line here to link.
template struct SavedCounter<int>;
template struct SavedCounter<int64_t>;
template struct SavedCounter<float>;
template struct SavedCounter<double>;

namespace GameTrackData {
namespace {

constexpr int kInstallWindowDays = 24;

constexpr AdTrackEventName kNetworks[] = {
    {kAllNetworks, "ad_all", "ad_video", "watch_adall_value_daily", "watch_video_value_daily", "watch_adall_value_day",
     "watch_video_value_day"},
    {"admob", "ad_admob", "ad_admob_video", "admob_watch_adall_value_daily", "admob_watch_video_value_daily",
     "admob_watch_adall_value_day", "admob_watch_video_value_day"},
    {"facebook", "ad_fb", "ad_fb_video", "fb_watch_adall_value_daily", "fb_watch_video_value_daily",
     "fb_watch_adall_value_day", "fb_watch_video_value_day"},
};

// A token has an entry once it has been sent.
struct AdjustEventData {
  bool trackToday = false;
  FIELDS(trackToday)
};
using AdjustFlags = std::map<std::string, AdjustEventData>;

void SaveAdjustFlags() { DataMgr::SaveObjectData(ProConst::DATA_ADJUST_TRACK_FLAG, PerWorld<AdjustFlags>()); }

std::string AdTrackKey(std::string_view network) { return fmt::format("[AD_TRACK_DATA]-[{}]", network); }

}  // namespace

void Initialize() {
  PerWorld<AdjustFlags>() = DataMgr::GetObjectData<AdjustFlags>(ProConst::DATA_ADJUST_TRACK_FLAG, {});
}

void ResetDailyDatas() {
  for (const auto& counter :
       {LaunchTimesDaily, OnlineTimeDaily, LoseLevelTimesDaily, PassLevelTimesDaily, GoldConsumptionSumDaily})
    counter.Set(0);
  for (const AdTrackEventName& names : kNetworks) {
    // The name comes from `kNetworks` itself, so the lookup cannot come back empty.
    AdTrackData record = *GetAdTrackData(names.network);
    // Only the daily counts are cleared; the rest of the record is written back as it was read.
    record.ShowVideoTimesDaily = record.ShowInterstitialTimesDaily = 0;
    SaveAdTrackData(names.network, record);
  }
  // Entries are kept and not erased, because their presence records that the token was sent at
  // some time. Erasing them would let tokens that are sent only once go out again.
  for (auto& [token, flag] : PerWorld<AdjustFlags>()) flag.trackToday = false;
  SaveAdjustFlags();
}

// Holds while the first launch lies in the past by less than 24 days. A date never saved reads as
// 0, which is far outside that window.
bool InstallWithin24Hours() {
  const TimeSpan age = Time::LocalNow() - DateTime{FirstLaunchDate.Get()};
  return age.ticks > 0 && age.TotalDays() < kInstallWindowDays;
}

const AdTrackEventName* GetAdTrackEventName(std::string_view network) {
  for (const AdTrackEventName& names : kNetworks) {
    if (names.network == network) return &names;
  }
  return nullptr;
}

std::optional<AdTrackData> GetAdTrackData(std::string_view network) {
  if (!GetAdTrackEventName(network)) return std::nullopt;
  // A known network with nothing saved gives a default record, unlike an unknown one, which gives
  // none.
  return DataMgr::GetObjectData<AdTrackData>(AdTrackKey(network), {});
}

void SaveAdTrackData(std::string_view network, const AdTrackData& record) {
  if (GetAdTrackEventName(network)) DataMgr::SaveObjectData(AdTrackKey(network), record);
}

bool AdjustTrackAble(const std::string& token, int frequency) {
  const AdjustFlags& flags = PerWorld<AdjustFlags>();
  // For a token sent yesterday and reset since, the entry exists with `trackToday` false: once a
  // day passes, every time passes, and any other frequency is refused. This only asks;
  // `MarkAdjustTrack` has to record the sending.
  const auto sent = flags.find(token);
  return frequency == kTrackEveryTime || sent == flags.end() ||
         (frequency == kTrackOnceADay && !sent->second.trackToday);
}

void MarkAdjustTrack(const std::string& token) {
  // Creates the entry on the first sending, which from then on blocks tokens that go out only
  // once.
  PerWorld<AdjustFlags>()[token].trackToday = true;
  SaveAdjustFlags();
}

}  // namespace GameTrackData
