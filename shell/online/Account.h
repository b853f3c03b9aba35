#pragma once

#include "shell/online/UserInfo.h"

// The code is the backend's (200 comes with the user) or one of `LoginCode`. May be empty.
using OnLoginFinished = std::function<void(int code, const std::optional<UserInfo>& user)>;

namespace LoginCode {
inline constexpr int kRefused = -1;  // An empty id, or already logged in (which comes with the user).
inline constexpr int kNoAnswer = -2;
inline constexpr int kBindNoAnswer = -3;
inline constexpr int kServerOff = -11;
}  // namespace LoginCode

// Decides how the player is known to the backend: by the login provider's id, by the user id remembered on this device,
// or by the device's advertising id, in that order of preference.
namespace Account {

void Init();
// May answer inside the call. A form should pass a `Handler`, since it may be gone by the time the server answers.
void MakeTheFirstLogin(OnLoginFinished onLoginFinished);

// These three are about the login provider. The backend login of this run stays after `Logout`.
void LoginWithFacebook();
void Logout();
bool IsLogin();

bool IsServerLogin();
const std::optional<UserInfo>& LoggedInUserInfo();
std::optional<UserInfo> LastLoggedInUserInfo();

std::string GetUserNickName();
void SetUserNickName(const std::string& name);

IChannelAccount* GetChannelAccount(std::string_view channel);
IChannelAccount* GetCurrentChannelAccount();

ServerAccountChanged& OnServerAccountChanged();
LoginCompleted& OnChannelLoginCompleted();

}  // namespace Account
