#pragma once

#include <map>

#include "shell/foundation/Sheets.h"
#include "shell/online/AdSdk.h"

// One placement's rules as the sheet and the online parameter state them.
using AdStrategyRow = AdStartegy::Local;

struct AdStrategyData {
  int OpenLevel = 0;
  std::vector<int> CDs;   // Never empty. Entry n is the cooldown after n adverts today; the last repeats.
  int Frequency = 0;      // This many opportunities open an interstitial in spite of its cooldown.
  int TheDailyLimit = 0;  // Negative for none.
};

struct AdStatisticsData {
  int64_t LastShowTicks = 0;
  int64_t ShowTimesToday = 0;
  FIELDS(LastShowTicks, ShowTimesToday)
};

// Decides whether a placement may offer an advert. One without rules always may.
class DefaultAdStrategy {
 public:
  int playerLevel = 0;

  // Notes today as the day of the last launch. When it is a new one, placements start it with no adverts counted.
  void BeginDay();
  // Replaces all the rules.
  void Load(const std::vector<AdStrategyRow>& rows);

  bool HasVideo(const std::string& page);
  bool HasInterstitial(const std::string& page);
  float GetLeftSeconds(const std::string& page);
  void AddFrequency() { ++globalAdFrequency; }
  void OnAdCompleted(const MatchGame::Adsdk::AdSdkData& advert);

 private:
  // So high that the first interstitial of a run always passes.
  static constexpr int MaxAdFrequency = 99999999;

  const AdStrategyData* FindRules(const std::string& page) const;
  AdStatisticsData& Statistics(const std::string& page);
  bool IsOpen(const std::string& page, const AdStrategyData& rules);
  DateTime CooldownEnd(const std::string& page, const AdStrategyData& rules, int64_t fromTicks);

  std::map<std::string, AdStrategyData> strategies_;
  std::map<std::string, AdStatisticsData> statistics_;
  int globalAdFrequency = MaxAdFrequency;
  int64_t globalLastShowAdTicks = 0;
  bool isNewDay_ = false;
};
