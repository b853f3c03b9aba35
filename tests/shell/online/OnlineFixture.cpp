/*
 * Starts the shell with agents that write analytics calls and attribution calls into two separate
 * vectors, which the tests then drain, and restarts it with both emptied.
 */
#include "tests/shell/online/OnlineFixture.h"

namespace {

class RecordingAgent : public Agent {
 public:
  explicit RecordingAgent(std::vector<std::string>& calls) : calls_(calls) {}

  std::string Call(std::string_view method, std::span<const std::string> arguments) override {
    const std::string text = fmt::format("{}", fmt::join(arguments, " "));
    calls_.push_back(method == "trackEvent" ? text : fmt::format("{} {}", method, text));
    return "";
  }

 private:
  std::vector<std::string>& calls_;
};

}  // namespace

void OnlineFixture::Launch(const Action& prepare) {
  Agents::Set(AgentKind::Analytics, std::make_unique<RecordingAgent>(events_));
  Agents::Set(AgentKind::Attribution, std::make_unique<RecordingAgent>(tokens_));
  if (prepare) prepare();
  BootBare();
  world.Step(2);
}

void OnlineFixture::LaunchAgain(TimeSpan later, const Action& prepare) {
  world.GetClock().Pass(later);
  Quit();
  // Cleared after the old run has quit, so that whatever it sent on its way out is not counted for
  // the new one.
  events_.clear();
  tokens_.clear();
  Launch(prepare);
}
