#pragma once

#include "platform/base/Event.h"
#include "platform/base/Fields.h"

// An account at an outside login provider.
struct ChannelUserInfo {
  std::string error;  // Set when the agent reports a failure.
  std::string name;
  std::string id;
  std::string pictureUri;
  std::string channel;
  FIELDS(error, name, id, pictureUri, channel)
};

// The backend user.
struct UserInfo {
  std::string Userid;
  std::string Country;
  std::optional<::ChannelUserInfo> ChannelUserInfo;
  FIELDS(Userid, Country, ChannelUserInfo)
};

using LoginCompleted = Event<const std::string& /*error*/, const std::optional<ChannelUserInfo>&>;
using ChannelUserInfoChanged = Event<const ChannelUserInfo&>;
// The previous id is empty for the run's first login.
using ServerAccountChanged = Event<const std::string& /*previousId*/, const std::string& /*newId*/>;

// An outside login provider. It answers through its events.
class IChannelAccount {
 public:
  LoginCompleted OnLoginCompleted;
  ::ChannelUserInfoChanged OnChannelUserInfoChanged;

  virtual bool IsLogin() = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual std::optional<ChannelUserInfo> GetUserInfo() = 0;

 protected:
  ~IChannelAccount() = default;
};
