#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Fields.h"
#include "shell/foundation/ProConst.h"

// A number in the player's store, 0 until it is first set.
template <class Number>
struct SavedCounter {
  const char* key;

  Number Get() const;
  void Set(Number value) const;
  // Answers the new value.
  Number Add(Number amount = 1) const;
};

struct AdTrackData {
  int ShowVideoTimes = 0;
  int ShowInterstitialTimes = 0;
  int ShowVideoTimesDaily = 0;
  int ShowInterstitialTimesDaily = 0;
  FIELDS(ShowVideoTimes, ShowInterstitialTimes, ShowVideoTimesDaily, ShowInterstitialTimesDaily)
};

struct AdTrackEventName {
  std::string_view network;
  std::string_view ShowAdvertising, ShowVideo;
  std::string_view ShowAdvertisingDaily, ShowVideoDaily;
  std::string_view ShowAdvertising24Hours, ShowVideo24Hours;
};

// The counters behind the analytics. Those ending in Daily start again with the first launch of a day.
namespace GameTrackData {

inline constexpr SavedCounter<int64_t> FirstLaunchDate{ProConst::DATA_APP_FIRST_LAUNCH_DATE};  // Ticks.
inline constexpr SavedCounter<int64_t> LastLaunchDate{ProConst::DATA_APP_LAST_LAUNCH_DATE};    // Ticks.
inline constexpr SavedCounter<int> LaunchTimes{ProConst::DATA_APP_LAUNCH_TIMES};
inline constexpr SavedCounter<int> LaunchTimesDaily{ProConst::DATA_APP_LAUNCH_TIMES_DAILY};
inline constexpr SavedCounter<int> PassLevelTimes{ProConst::DATA_PASS_LEVEL_TIMES};
inline constexpr SavedCounter<int> PassLevelTimesDaily{ProConst::DATA_PASS_LEVEL_TIMES_DAILY};
inline constexpr SavedCounter<int> LoseLevelTimes{ProConst::DATA_LOSE_LEVEL_TIMES};
inline constexpr SavedCounter<int> LoseLevelTimesDaily{ProConst::DATA_LOSE_LEVEL_TIMES_DAILY};
inline constexpr SavedCounter<int> ContinueWinTimes{ProConst::DATA_CONTINUE_WIN_TIMES};
inline constexpr SavedCounter<int> ContinueFailTimes{ProConst::DATA_CONTINUE_FAIL_TIMES};
inline constexpr SavedCounter<int> ResurrecTimes{ProConst::DATA_RESURREC_TIMES};
inline constexpr SavedCounter<int> OnlineTime{ProConst::DATA_ONLINE_TIME};  // Minutes.
inline constexpr SavedCounter<int> OnlineTimeDaily{ProConst::DATA_ONLINE_TIME_DAILY};
inline constexpr SavedCounter<int> GoldConsumptionSum{ProConst::DATA_GOLD_CONSUMPTION_SUM};
inline constexpr SavedCounter<int> GoldConsumptionSumDaily{ProConst::DATA_GOLD_CONSUMPTION_SUM_DAILY};
inline constexpr SavedCounter<double> WatchAdvertisingValueSum{ProConst::DATA_WATCH_ADVERTISING_VALUE_SUM};
inline constexpr SavedCounter<int> FrontPropConsumptionSum{ProConst::DATA_FRONT_PROP_CONSUMPTION_SUM};
inline constexpr SavedCounter<int> LevelPropConsumptionSum{ProConst::DATA_LEVEL_PROP_CONSUMPTION_SUM};
inline constexpr SavedCounter<int> PayTimes{"DATA_PAY_TIMES"};
inline constexpr SavedCounter<float> PayAmount{"DATA_PAY_AMOUNT"};
inline constexpr SavedCounter<float> MaxPayAmount{"DATA_MAX_PAY_AMOUNT"};

void Initialize();
void ResetDailyDatas();
// In spite of its name, the first 24 days.
bool InstallWithin24Hours();

// Adverts are counted for a few networks, and all together under this name. Other networks have no record or names.
inline constexpr char kAllNetworks[] = "all_ad";
std::optional<AdTrackData> GetAdTrackData(std::string_view network);
void SaveAdTrackData(std::string_view network, const AdTrackData& record);
const AdTrackEventName* GetAdTrackEventName(std::string_view network);

// How often an attribution token may be sent. Any other frequency means once ever.
inline constexpr int kTrackEveryTime = 2, kTrackOnceADay = 3;
bool AdjustTrackAble(const std::string& token, int frequency);
void MarkAdjustTrack(const std::string& token);

}  // namespace GameTrackData
