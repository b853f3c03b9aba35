/*
 * Turns game events into attribution tokens by way of a sheet. `Initialize` files each row in one
 * of four maps according to its condition type and notes the type under the event's name.
 * `TrackEvent` looks up that type, searches the one map that belongs to it and hands the matching
 * rows to `InternalTrackEvent`, which applies the row's frequency limit before it calls the agent.
 * Conditions are compared with the first detail of an event; later details play no part.
 */
#include "shell/online/TrackerAdjust.h"

#include "platform/base/Log.h"
#include "platform/base/Parsing.h"
#include "shell/foundation/ExcelMgr.h"
#include "shell/online/GameTrackData.h"

namespace MatchGame::Track {
namespace {

// Continues the types 0 to 2 of `AdjustEventInfo`: the condition is a key that must equal the
// first detail's text exactly.
constexpr int kConditionTypeKey = 3;

std::string KeyOf(std::string_view eventName, std::string_view key) { return fmt::format("[{}][{}]", eventName, key); }

// "[1,5)", "(#,3]": whatever the brackets, the interval is closed below and open above. "#" leaves a side open.
std::vector<std::string> ParseInterval(const TrackEventData::Adjust& row) {
  const std::string_view text = TrimBlanks(row.condition);
  if (!text.starts_with('[') && !text.starts_with('('))
    Log::Error("adjust打点数据区间配置错误，adjustID->{}", row.adjustID);
  if (!text.ends_with(']') && !text.ends_with(')'))
    Log::Error("adjust打点数据区间配置错误，adjustID->{}", row.adjustID);
  // A missing bracket is logged but does not stop the parse. Below two characters the subtraction
  // would wrap around, so the inside counts as empty.
  const std::string_view inside = text.size() < 2 ? std::string_view{} : text.substr(1, text.size() - 2);
  std::vector<std::string> bounds;
  for (const std::string_view bound : Split(inside, ',')) {
    // The first bound is the low side, so "(#,3]" gives "-999999999.0" and "3", and "[1,#)" gives
    // "1" and "999999999.0".
    const char* open = bounds.empty() ? "-999999999.0" : "999999999.0";
    bounds.emplace_back(TrimBlanks(bound) == "#" ? open : bound);
  }
  return bounds;
}

std::optional<double> NumberOf(const TrackDetails& details) {
  // Needs at least one detail, which `TrackEvent` checks before it calls.
  const std::optional<double> number = ParseNumber<double>(details.front().text);
  if (!number) Log::Error("adjust打点，condition解析失败->{}", details.front().text);
  return number;
}

// A threshold holds from its number on, an interval from its low bound to just below its high one. A row whose
// numbers cannot be read never holds.
bool Holds(const AdjustEventInfo& info, double value) {
  const std::vector<std::string>& condition = info.Condition();
  if (info.ConditionType() == AdjustEventInfo::ConditionTypeEqual) {
    const std::optional<double> threshold = ParseNumber<double>(condition.front());
    // With a threshold of "10", the values 10 and 250 hold and 9 does not.
    return threshold && *threshold <= value;
  }
  // Also keeps the indexing below in range when the interval did not split into two bounds.
  if (condition.size() < 2) return false;
  const std::optional<double> low = ParseNumber<double>(condition[0]), high = ParseNumber<double>(condition[1]);
  // "[1,5)" holds for 1 and 4.9 but not for 5, so a neighbouring row "[5,9)" never fires on the
  // same value.
  return low && high && *low <= value && value < *high;
}

}  // namespace

AdjustEventInfo::AdjustEventInfo(TrackEventData::Adjust row) : excelData(std::move(row)) {
  if (excelData.conditionType == ConditionTypeEqual || excelData.conditionType == kConditionTypeKey)
    condition = {excelData.condition};
  if (excelData.conditionType == ConditionTypeBetween) condition = ParseInterval(excelData);
}

void TrackerAdjust::Initialize(const std::any& /*data*/) {
  for (TrackEventData::Adjust& row :
       ExcelMgr::GetInstance()->GetList<TrackEventData::Adjust>().value_or(std::vector<TrackEventData::Adjust>{})) {
    // Has to come before the move below, which takes the row's strings. If the rows of one name
    // differ in type, the earlier types are still filed, but `TrackEvent` does not look for them.
    conditionTypeMap[row.eventName] = row.conditionType;
    AdjustEventInfo info(std::move(row));
    const std::string& name = info.EventName();
    bool filed = true;
    switch (info.ConditionType()) {
      case AdjustEventInfo::ConditionTypeNone: filed = _eventInfoMap0.try_emplace(name, info).second; break;
      case AdjustEventInfo::ConditionTypeEqual: _eventInfoMap1[name].push_back(info); break;
      case AdjustEventInfo::ConditionTypeBetween: _eventInfoMap2[name].push_back(info); break;
      case kConditionTypeKey:
        filed = _eventInfoMap3.try_emplace(KeyOf(name, info.Condition().front()), info).second;
        break;
      default: break;
    }
    // A name has room for one row without a condition, and for one row per key: the first is kept.
    if (!filed) Log::Error("adjust打点数据重复，adjustID->{}", info.AdjustID());
  }
}

void TrackerAdjust::TrackEvent(std::string_view eventName, const TrackDetails& details) {
  const auto type = conditionTypeMap.find(eventName);
  if (type == conditionTypeMap.end()) return;
  switch (type->second) {
    case AdjustEventInfo::ConditionTypeNone:
      if (const auto row = _eventInfoMap0.find(eventName); row != _eventInfoMap0.end()) InternalTrackEvent(row->second);
      return;
    case AdjustEventInfo::ConditionTypeEqual:
    case AdjustEventInfo::ConditionTypeBetween: {
      const auto& map = type->second == AdjustEventInfo::ConditionTypeEqual ? _eventInfoMap1 : _eventInfoMap2;
      const auto rows = map.find(eventName);
      if (rows == map.end() || details.empty()) return;
      const std::optional<double> value = NumberOf(details);
      if (!value) return;
      // Several rows may fire at once: with thresholds 5, 10 and 20, a value of 12 sends the
      // tokens of the first two.
      for (const AdjustEventInfo& info : rows->second) {
        if (Holds(info, *value)) InternalTrackEvent(info);
      }
      return;
    }
    case kConditionTypeKey:
      if (details.empty()) return;
      // The comparison is between texts, so a detail of 3 finds the key "3" and a flag that is set
      // finds "True".
      if (const auto row = _eventInfoMap3.find(KeyOf(eventName, details.front().text)); row != _eventInfoMap3.end())
        InternalTrackEvent(row->second);
      return;
    default: return;
  }
}

void TrackerAdjust::InternalTrackEvent(const AdjustEventInfo& info) const {
  if (!GameTrackData::AdjustTrackAble(info.AdjustID(), info.TrackFrequency())) return;
  Log::Info("adjust_track->[{}]->[{}]}}", info.AdjustID(), info.Note());
  Agents::Call(adjustAgent, "trackEvent", {info.AdjustID()});
  // Marked only after the call, so a call that throws leaves the token unmarked. Rows sent every
  // time need no mark.
  if (info.TrackFrequency() != GameTrackData::kTrackEveryTime) GameTrackData::MarkAdjustTrack(info.AdjustID());
}

}  // namespace MatchGame::Track
