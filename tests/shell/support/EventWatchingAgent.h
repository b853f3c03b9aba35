#pragma once

#include <functional>
#include <string>

#include "platform/agents/Agents.h"

// An analytics agent that hands the name of every event to the test at the moment it is sent, so that a test can
// see what stood on screen then.
class EventWatchingAgent : public Agent {
 public:
  explicit EventWatchingAgent(std::function<void(std::string_view)> onEvent) : onEvent_(std::move(onEvent)) {}

  std::string Call(std::string_view method, std::span<const std::string> arguments) override {
    if (method == "trackEvent" && !arguments.empty()) onEvent_(arguments[0]);
    return "";
  }

 private:
  std::function<void(std::string_view)> onEvent_;
};
