#pragma once

#include <map>
#include <optional>

#include "shell/online/Tracker.h"

namespace MatchGame::Track {

// One row of the TrackEventData sheet: when an event earns which token.
struct AdjustEventInfo {
  enum class Condition { None, Threshold, Interval, Key };

  std::string AdjustID;
  std::string Note;
  Condition ConditionType = Condition::None;
  int TrackFrequency = 0;
  std::string key;
  // Matches low <= value < high. A threshold has no upper bound, and a row whose numbers are unreadable no lower one.
  std::optional<double> low, high;
};

// Sends the attribution agent the tokens that the sheet gives for an event.
class TrackerAdjust : public TrackerBase {
 public:
  void Initialize() override;
  void TrackEvent(std::string_view eventName, const TrackDetails& details) override;

 private:
  struct EventRows {
    AdjustEventInfo::Condition conditionType{};  // The name's last row decides which kind counts.
    std::vector<AdjustEventInfo> rows;
  };

  std::map<std::string, EventRows, std::less<>> events_;
};

}  // namespace MatchGame::Track
