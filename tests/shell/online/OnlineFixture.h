#pragma once

#include "platform/agents/DesktopAgents.h"
#include "tests/shell/support/ShellFixture.h"

// The shell without its loading form, with tracker agents that keep what they are sent.
class OnlineFixture : public ShellFixture {
 protected:
  // `prepare` runs in the new world before the game starts.
  void Launch(const Action& prepare = {});
  // Ends the run and starts another on the same saves.
  void LaunchAgain(TimeSpan later = {}, const Action& prepare = {});

  static DesktopAgentSettings& Desktop() { return DesktopAgentSettings::Current(); }
  // Both answer what has been sent since they were last asked: "name field=value,..." or "method json", and tokens.
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }
  std::vector<std::string> TakeTokens() { return std::exchange(tokens_, {}); }

 private:
  std::vector<std::string> events_, tokens_;
};
