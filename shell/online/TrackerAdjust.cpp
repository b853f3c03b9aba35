#include "shell/online/TrackerAdjust.h"

#include "platform/agents/Agents.h"
#include "platform/base/Log.h"
#include "platform/base/Parsing.h"
#include "shell/foundation/ExcelMgr.h"
#include "shell/online/GameTrackData.h"

namespace MatchGame::Track {
namespace {

using Condition = AdjustEventInfo::Condition;

constexpr double kOpenBound = 999999999;  // What "#" stands for.

// "[1,5)". Whatever the brackets, an interval is closed below and open above.
bool ParseInterval(std::string_view text, AdjustEventInfo& info) {
  text = TrimBlanks(text);
  if (!(text.starts_with('[') || text.starts_with('(')) || !(text.ends_with(']') || text.ends_with(')'))) return false;
  const auto bounds = Split(text.substr(1, text.size() - 2), ',');
  if (bounds.size() != 2) return false;
  info.low = TrimBlanks(bounds[0]) == "#" ? -kOpenBound : ParseNumber<double>(bounds[0]);
  info.high = TrimBlanks(bounds[1]) == "#" ? kOpenBound : ParseNumber<double>(bounds[1]);
  return info.low && info.high;
}

std::optional<AdjustEventInfo> Parse(const TrackEventData::Adjust& row) {
  AdjustEventInfo info{row.adjustID, row.note, Condition(row.conditionType), row.trackFrequency};
  if (info.ConditionType == Condition::Key) info.key = row.condition;
  if (info.ConditionType == Condition::Threshold) info.low = ParseNumber<double>(row.condition);
  if (info.ConditionType == Condition::Interval && !ParseInterval(row.condition, info)) {
    Log::Error("adjust打点数据区间配置错误，adjustID->{}", row.adjustID);
    return std::nullopt;
  }
  return info;
}

// Of the two kinds that need no number, an event has room for one row per key.
bool IsDuplicate(const AdjustEventInfo& info, const std::vector<AdjustEventInfo>& rows) {
  if (info.ConditionType != Condition::None && info.ConditionType != Condition::Key) return false;
  return std::any_of(rows.begin(), rows.end(), [&](const AdjustEventInfo& other) {
    return other.ConditionType == info.ConditionType && other.key == info.key;
  });
}

bool Matches(const AdjustEventInfo& info, const std::string& detail, double number) {
  switch (info.ConditionType) {
    case Condition::None: return true;
    case Condition::Threshold: return info.low && *info.low <= number;
    case Condition::Interval: return *info.low <= number && number < *info.high;
    case Condition::Key: return info.key == detail;
  }
  return false;
}

void InternalTrackEvent(const AdjustEventInfo& info) {
  if (!GameTrackData::AdjustTrackAble(info.AdjustID, info.TrackFrequency)) return;
  Log::Info("adjust_track->[{}]->[{}]}}", info.AdjustID, info.Note);
  Agents::Call(AgentKind::Attribution, "trackEvent", {info.AdjustID});
  if (info.TrackFrequency != GameTrackData::kTrackEveryTime) GameTrackData::MarkAdjustTrack(info.AdjustID);
}

}  // namespace

void TrackerAdjust::Initialize() {
  for (const TrackEventData::Adjust& row : ExcelMgr::GetInstance()->GetList<TrackEventData::Adjust>()) {
    const std::optional<AdjustEventInfo> info = Parse(row);
    if (!info) continue;
    EventRows& event = events_[row.eventName];
    if (IsDuplicate(*info, event.rows)) {
      Log::Error("adjust打点数据重复，adjustID->{}", row.adjustID);
      continue;
    }
    event.conditionType = info->ConditionType;
    event.rows.push_back(*info);
  }
}

void TrackerAdjust::TrackEvent(std::string_view eventName, const TrackDetails& details) {
  const auto found = events_.find(eventName);
  if (found == events_.end()) return;
  const auto& [type, rows] = found->second;
  if (type != Condition::None && details.empty()) return;

  const std::string detail = details.empty() ? "" : details.front().text;
  const std::optional<double> number = ParseNumber<double>(detail);
  if (!number && (type == Condition::Threshold || type == Condition::Interval))
    return Log::Error("adjust打点，condition解析失败->{}", detail);
  for (const AdjustEventInfo& info : rows) {
    if (info.ConditionType == type && Matches(info, detail, number.value_or(0))) InternalTrackEvent(info);
  }
}

}  // namespace MatchGame::Track
