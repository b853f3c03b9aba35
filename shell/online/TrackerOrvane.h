#pragma once

#include "shell/online/JsonObject.h"
#include "shell/online/Tracker.h"

namespace MatchGame::Track {

// The publisher's analytics: a fixed list of events, whose details pair with field names by position.
class TrackerOrvane : public TrackerBase {
 public:
  using TrackerBase::TrackEvent;
  void TrackEvent(std::string_view eventName, const TrackDetails& details) override;

  void TrackUserSet(const JsonObject& properties);
  void TrackUserSetOnce(const JsonObject& properties);
  void TrackUserAdd(const JsonObject& properties);
};

}  // namespace MatchGame::Track
