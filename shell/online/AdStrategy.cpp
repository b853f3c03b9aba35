/*
 * Keeps the rules of each placement next to its saved showing counts and answers from the two
 * whether an advert may be offered. `BeginDay` has to run first, then `Load`, because a
 * placement's statistics are read, and reset for a new day, on first use. Completed adverts come
 * back through `OnAdCompleted`, which moves the cooldowns on.
 */
#include "shell/online/AdStrategy.h"

#include "platform/base/Log.h"
#include "platform/base/Parsing.h"
#include "platform/scene/Time.h"
#include "shell/foundation/DataMgr.h"

namespace {

constexpr char kLaunchDateKey[] = "GAME_LAUNCH_DATE";

std::string StatisticsKey(const std::string& page) { return "AD_STATISTICS_DATA_" + page; }

std::vector<int> ParseLadder(const std::string& text) {
  std::vector<int> ladder;
  for (const std::string_view piece : Split(text, ';')) {
    const auto seconds = ParseNumber<int>(piece);
    if (!seconds) {
      Log::Error("广告策略时间cd格式配置有误，请检查->{}", text);
      // One bad piece discards the whole ladder: "30;x;60" becomes a single 0, which means no
      // cooldown at all.
      return {0};
    }
    ladder.push_back(*seconds);
  }
  return ladder;
}

}  // namespace

void DefaultAdStrategy::BeginDay() {
  const DateTime today = Time::LocalNow().Date();
  // A first launch reads 0 and so counts as a new day. A clock set back gives a negative
  // difference and does not.
  isNewDay_ = (today - DateTime{DataMgr::GetObjectData<int64_t>(kLaunchDateKey, 0)}).TotalDays() >= 1;
  DataMgr::SaveObjectData(kLaunchDateKey, today.ticks);
}

void DefaultAdStrategy::Load(const std::vector<AdStrategyRow>& rows) {
  // A placement missing from the new rows becomes unrestricted. Its statistics stay, so reloading
  // rules does not reset today's counts.
  strategies_.clear();
  for (const AdStrategyRow& row : rows) {
    strategies_[row.page] = {row.openLevel, ParseLadder(row.CDs), row.frequency, row.TheDailyLimit};
    Statistics(row.page);
  }
}

// A placement's day is reset when the run first meets it, so one that only the online list names is reset as well.
AdStatisticsData& DefaultAdStrategy::Statistics(const std::string& page) {
  const auto [entry, isFirstUse] = statistics_.try_emplace(page);
  AdStatisticsData& statistics = entry->second;
  if (isFirstUse) {
    statistics = DataMgr::GetObjectData<AdStatisticsData>(StatisticsKey(page), {});
    // Only the count is cleared. `LastShowTicks` stays, so a cooldown begun before midnight runs
    // on.
    if (isNewDay_ && std::exchange(statistics.ShowTimesToday, 0) != 0)
      DataMgr::SaveObjectData(StatisticsKey(page), statistics);
  }
  return statistics;
}

const AdStrategyData* DefaultAdStrategy::FindRules(const std::string& page) const {
  const auto found = strategies_.find(page);
  if (found != strategies_.end()) return &found->second;
  Log::Info("没找到{}广告策略，默认不控制", page);
  return nullptr;
}

bool DefaultAdStrategy::IsOpen(const std::string& page, const AdStrategyData& rules) {
  const int64_t shownToday = Statistics(page).ShowTimesToday;
  if (playerLevel < rules.OpenLevel) {
    Log::Info("玩家未到达page开启等级， 玩家等级{}， 广告开启等级{}", playerLevel, rules.OpenLevel);
    return false;
  }
  // A limit of 3 closes the placement after the third advert today, and a limit of 0 closes it
  // from the start.
  if (rules.TheDailyLimit >= 0 && shownToday >= rules.TheDailyLimit) {
    Log::Info("广告今日观看上限已看完， 已观看{}， 今日上限{}", shownToday, rules.TheDailyLimit);
    return false;
  }
  return true;
}

DateTime DefaultAdStrategy::CooldownEnd(const std::string& page, const AdStrategyData& rules, int64_t fromTicks) {
  // With the ladder 30, 60, 120 and five adverts today, the rung is clamped from 5 to 2, which
  // gives 120 seconds.
  const auto rung = std::clamp<int64_t>(Statistics(page).ShowTimesToday, 0, std::ssize(rules.CDs) - 1);
  return DateTime{fromTicks}.AddSeconds(rules.CDs.at(rung));
}

bool DefaultAdStrategy::HasVideo(const std::string& page) {
  const AdStrategyData* rules = FindRules(page);
  if (!rules) return true;
  if (!IsOpen(page, *rules)) return false;
  const DateTime next = CooldownEnd(page, *rules, Statistics(page).LastShowTicks);
  if (next <= Time::LocalNow()) return true;
  Log::Info("广告cd中， 下次观看时间{}", next.ToString());
  return false;
}

bool DefaultAdStrategy::HasInterstitial(const std::string& page) {
  const AdStrategyData* rules = FindRules(page);
  if (!rules) return true;
  if (!IsOpen(page, *rules)) return false;
  // Refused only while both hold: the cooldown still runs and too few opportunities were counted.
  // The cooldown starts at the last interstitial of any placement, though its length comes from
  // this placement's count; for videos each placement has its own start.
  if (Time::LocalNow() < CooldownEnd(page, *rules, globalLastShowAdTicks) && globalAdFrequency < rules->Frequency) {
    Log::Info("频率不对，当前频率{}， 配置频率{}", globalAdFrequency, rules->Frequency);
    return false;
  }
  Log::Info("page[{}]可观看广告。", page);
  return true;
}

// Zero when there are no rules or the cooldown is over. It ignores level and daily limit, so zero
// does not mean that `HasVideo` holds.
float DefaultAdStrategy::GetLeftSeconds(const std::string& page) {
  const auto found = strategies_.find(page);
  if (found == strategies_.end()) return 0;
  const TimeSpan left = CooldownEnd(page, found->second, Statistics(page).LastShowTicks) - Time::LocalNow();
  return std::max(0.f, static_cast<float>(left.TotalSeconds()));
}

void DefaultAdStrategy::OnAdCompleted(const MatchGame::Adsdk::AdSdkData& advert) {
  AdStatisticsData& statistics = Statistics(advert.page);
  statistics.LastShowTicks = Time::LocalNow().ticks;
  ++statistics.ShowTimesToday;
  if (advert.IsInterstitial()) globalLastShowAdTicks = statistics.LastShowTicks;
  // Videos reset the opportunity count too, but only an interstitial restarts the shared cooldown.
  globalAdFrequency = 0;
  DataMgr::SaveObjectData(StatisticsKey(advert.page), statistics);
}
