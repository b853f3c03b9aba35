/*
 * Passes each event on to two trackers, which exist once `Initialize` has run; before that, events
 * reach nobody.
 */
#include "shell/online/Tracker.h"

#include "platform/scene/World.h"
#include "shell/online/TrackerAdjust.h"
#include "shell/online/TrackerOrvane.h"

using namespace MatchGame::Track;

Tracker& Tracker::This() {
  const std::lock_guard lock(_lock);
  return PerWorld<Tracker>();
}

// Meant to run once, since a second call would append another pair and double the events. `Orvane`
// relies on the order here: it casts index 1 without checking.
void Tracker::Initialize() {
  trackers.push_back(std::make_unique<MatchGame::Track::TrackerAdjust>());
  trackers.push_back(std::make_unique<TrackerOrvane>());
  for (const auto& tracker : trackers) tracker->Initialize(std::any());
}

void Tracker::TrackEvent(std::string_view eventName, const TrackDetails& details) {
  for (const auto& tracker : trackers) tracker->TrackEvent(eventName, details);
}

TrackerOrvane& Tracker::Orvane() { return static_cast<TrackerOrvane&>(*trackers.at(1)); }
