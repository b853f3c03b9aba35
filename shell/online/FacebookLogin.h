#pragma once

#include "platform/agents/Agents.h"
#include "platform/scene/Component.h"
#include "shell/online/UserInfo.h"

struct FacebookFriendData {
  std::string id;
  FIELDS(id)
};

struct FacebookFriendsDataResp {
  std::string error;
  std::vector<FacebookFriendData> data;
  FIELDS(error, data)
};

using FetchFriendsDataCompleted = Event<const std::string& /*error*/, const std::optional<FacebookFriendsDataResp>&>;

// The bridge to the login agent, which keeps the login state. Its node must be called "FacebookLogin".
class FacebookLogin : public Component, public IChannelAccount, public AgentListener {
 public:
  static constexpr char kChannel[] = "facebook";

  // The one in the start scene.
  static Ref<FacebookLogin> This();

  FetchFriendsDataCompleted OnFetchFriendsDataCompleted;

  bool IsLogin() override;
  void Login() override;
  void Logout() override;
  std::optional<ChannelUserInfo> GetUserInfo() override;
  void FetchFriendsData();

  void OnAgentCallback(std::string_view method, const std::string& text) override;

 private:
  void OnCreate() override;
  void OnLoginCompletedEvent(const std::string& text);
  void OnFetchFriendsDataCompletedEvent(const std::string& text);
  void OnProfileChangedEvent(const std::string& text);
};
