#pragma once

#include <fmt/format.h>

#include <any>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// One detail of an event, as text: numbers in their shortest decimal form, flags as "True" or "False".
struct TrackDetail {
  std::string text;

  TrackDetail(std::string value) : text(std::move(value)) {}
  TrackDetail(std::string_view value) : text(value) {}
  TrackDetail(const char* value) : text(value) {}
  TrackDetail(bool value) : text(value ? "True" : "False") {}
  template <class Number>
  requires std::is_arithmetic_v<Number> TrackDetail(Number value) : text(fmt::format("{}", value)) {}
};

using TrackDetails = std::vector<TrackDetail>;

inline TrackDetails operator+(TrackDetails first, const TrackDetails& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

namespace MatchGame::Track {

class TrackerOrvane;

// A destination for events. It ignores those it does not know.
class TrackerBase {
 public:
  virtual ~TrackerBase() = default;
  // Neither tracker takes any data.
  virtual void Initialize(const std::any& /*data*/) {}
  virtual void TrackEvent(std::string_view eventName, const TrackDetails& details) = 0;
  // An event with one value of any kind, which neither tracker sends.
  virtual void TrackEvent(std::string_view /*eventName*/, const std::any& /*value*/) {}
};

}  // namespace MatchGame::Track

// Hands every analytics event to each tracker: `Tracker::This().TrackEvent("ad_tap", {level, page})`.
class Tracker {
 public:
  static Tracker& This();

  void Initialize();
  void TrackEvent(std::string_view eventName, const TrackDetails& details = {});
  // The one that also takes user properties. Throws before `Initialize`.
  MatchGame::Track::TrackerOrvane& Orvane();

 private:
  static inline std::mutex _lock;  // Guards the creation of the one instance.

  std::vector<std::unique_ptr<MatchGame::Track::TrackerBase>> trackers;
};
