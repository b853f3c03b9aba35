#pragma once

#include <map>
#include <vector>

#include "platform/agents/Agents.h"
#include "shell/foundation/Sheets.h"
#include "shell/online/Tracker.h"

namespace MatchGame::Track {

// One row of the TrackEventData sheet, with its condition taken apart: the threshold or key as one text, or an
// interval's low and high bound.
class AdjustEventInfo {
 public:
  static constexpr int ConditionTypeNone = 0;
  static constexpr int ConditionTypeEqual = 1;
  static constexpr int ConditionTypeBetween = 2;

  explicit AdjustEventInfo(TrackEventData::Adjust row);

  const std::string& AdjustID() const { return excelData.adjustID; }
  const std::string& EventName() const { return excelData.eventName; }
  const std::string& Note() const { return excelData.note; }
  int ConditionType() const { return excelData.conditionType; }
  int TrackFrequency() const { return excelData.trackFrequency; }
  const std::vector<std::string>& Condition() const { return condition; }

 private:
  TrackEventData::Adjust excelData;
  std::vector<std::string> condition;
};

// Sends the attribution agent the tokens that the sheet gives for an event.
class TrackerAdjust : public TrackerBase {
 public:
  void Initialize(const std::any& data) override;
  using TrackerBase::TrackEvent;
  void TrackEvent(std::string_view eventName, const TrackDetails& details) override;

 private:
  void InternalTrackEvent(const AdjustEventInfo& info) const;

  const AgentKind adjustAgent = AgentKind::Attribution;
  std::map<std::string, int, std::less<>> conditionTypeMap;  // The name's last row decides.
  std::map<std::string, AdjustEventInfo, std::less<>> _eventInfoMap0;
  std::map<std::string, std::vector<AdjustEventInfo>, std::less<>> _eventInfoMap1;
  std::map<std::string, std::vector<AdjustEventInfo>, std::less<>> _eventInfoMap2;
  std::map<std::string, AdjustEventInfo, std::less<>> _eventInfoMap3;  // Under "[name][key]".
};

}  // namespace MatchGame::Track
