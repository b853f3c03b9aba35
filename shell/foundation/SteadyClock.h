#pragma once

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

// The device's time, corrected by a time server, so that moving the device's clock gains the player nothing. It asks
// when it is created and at every return to the foreground, and never makes the game wait.
class SteadyClock : public Component {
 public:
  struct Server {
    std::string host;
    int port = 0;
  };

  static SteadyClock* Instance();
  // For this world's queries from now on. Without a host none is made.
  static void SetServer(Server server);
  // The transmit time of an SNTP reply (RFC 4330). Nothing unless it is a whole reply of a synchronised server.
  static std::optional<DateTime> ReadReply(std::string_view reply);

  // Corrected by the last query that succeeded, or else by the phone's own clock plug-in.
  DateTime Now() const;
  void UpdateNetworkTimeOffset();
  // Asks the phone's clock plug-in for its offset again.
  void UpdateTimeOffset() { UpdateTimeOffsetAndroid(); }
  // What a return to the foreground and a move to the background do; the game leaves them to its pause notice.
  void ReturnToForeground();
  void GoToBackground() { EndAndroid(); }
  // Is given the corrected time after each successful query, on the main thread.
  void SetAction(Handler<DateTime> action) { action_ = std::move(action); }
  // Only a phone can tell whether its user has set the clock by hand.
  bool IsUsingSystemTime() const { return UsingSystemTimeAndroid(); }
  bool IsQuerying() const { return pendingCount_ > 0; }

  // Whole seconds that the device is ahead, by the query that ended last; nothing when that one failed.
  std::optional<int64_t> ntpTimeOffset;
  // Whole seconds that the device is ahead by the phone's clock plug-in. A desktop has none, so it stays 0.
  int64_t timeOffset = 0;

 protected:
  void OnCreate() override;
  // The app quits: the session ends, and a query still waiting is dropped.
  void OnDestroy() override {
    EndAndroid();
    queries_.clear();
  }

 private:
  void OnPause(bool isPaused);
  void OnQueryEnded(std::optional<int64_t> offset);
  // The phone's clock plug-in. This build runs where there is none, which its steps are written for: they leave
  // `timeOffset` as it is and call no one.
  void StartAndroid() {}
  void EndAndroid() {}
  void UpdateTimeOffsetAndroid() {}
  bool UsingSystemTimeAndroid() const { return true; }

  Handler<DateTime> action_;
  std::vector<std::jthread> queries_;
  int pendingCount_ = 0;
};
