/*
 * Forwards login requests to the login agent and turns its text callbacks into events. No login
 * state is kept here; `IsLogin` asks the agent each time. The agent's answers arrive later through
 * `OnAgentCallback`, which picks the handler by method name.
 */
#include "shell/online/FacebookLogin.h"

#include "platform/base/Log.h"
#include "shell/online/AgentText.h"

REGISTER_COMPONENT(FacebookLogin);

namespace {

// The login agent.
constexpr AgentKind fbLogin = AgentKind::Login;
constexpr char kUnknownError[] = "unknown error";

Ref<FacebookLogin> instance;

}  // namespace

Ref<FacebookLogin> FacebookLogin::This() { return instance; }

void FacebookLogin::OnCreate() {
  // The first component stays the instance, and a later one neither replaces it nor starts the
  // agent again.
  if (instance) return;
  instance = this;
  Agents::Get(fbLogin);  // Starts it.
}

bool FacebookLogin::IsLogin() { return Agents::Ask(fbLogin, "isLogin"); }
void FacebookLogin::Login() { Agents::Call(fbLogin, "login"); }
void FacebookLogin::Logout() { Agents::Call(fbLogin, "logout"); }
void FacebookLogin::FetchFriendsData() { Agents::Call(fbLogin, "fetchFriendsData"); }

std::optional<ChannelUserInfo> FacebookLogin::GetUserInfo() {
  try {
    return AgentText<ChannelUserInfo>(Agents::Call(fbLogin, "getProfileJson")).record;
  } catch (const std::exception&) {
    // Catches a failure of the agent call itself. Unreadable JSON does not throw out of
    // `AgentText`; it leaves the record empty, so both cases give no user.
    return std::nullopt;
  }
}

void FacebookLogin::OnAgentCallback(std::string_view method, const std::string& text) {
  if (method == "OnLoginCompletedEvent") OnLoginCompletedEvent(text);
  if (method == "OnFetchFriendsDataCompletedEvent") OnFetchFriendsDataCompletedEvent(text);
  if (method == "OnProfileChangedEvent") OnProfileChangedEvent(text);
}

void FacebookLogin::OnLoginCompletedEvent(const std::string& text) {
  Log::Info("fb login completed ->{}", text);
  auto [info, error] = AgentText<ChannelUserInfo>(text);
  if (info) {
    info->channel = kChannel;
    // The record's own error is passed along with the user, so listeners have to look at the error
    // and not just at whether a user came.
    return OnLoginCompleted(info->error, info);
  }
  if (error.empty()) error = kUnknownError;
  Log::Error("fb login completed ->{}", error);
  OnLoginCompleted(error, std::nullopt);
}

void FacebookLogin::OnFetchFriendsDataCompletedEvent(const std::string& text) {
  Log::Info("fb fetch friends dat completed ->{}", text);
  auto [friends, error] = AgentText<FacebookFriendsDataResp>(text);
  if (friends) return OnFetchFriendsDataCompleted(friends->error, friends);
  // Here the agent's raw text serves as the error, so "null" is reported as "null" and only an
  // empty text as unknown.
  if (error.empty()) error = text.empty() ? kUnknownError : text;
  OnFetchFriendsDataCompleted(error, std::nullopt);
}

void FacebookLogin::OnProfileChangedEvent(const std::string& text) {
  Log::Info("OnProfileChangedEvent ->{}", text);
  const auto [info, error] = AgentText<ChannelUserInfo>(text);
  // Blank text or "null" announces nothing and logs no error.
  if (info) OnChannelUserInfoChanged(*info);
  if (!error.empty()) Log::Error("OnProfileChangedEvent ->{}", error);
}
