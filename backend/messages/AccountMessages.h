#pragma once

#include "backend/messages/Message.h"

namespace CloverPeak::entry {

struct ServerUserInfo {
  Text userId;
  Text data;

  void Deserialize(WireReader& in) { in.ReadRecord(userId, data); }
};

}  // namespace CloverPeak::entry

namespace CloverPeak::request {

struct Req_UserUidLogin {
  static constexpr Endpoint kEndpoint{"v1/userUidLogin", "Req_UserUidLogin"};
  std::string uid;
  std::string uidCategory;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, ToUpper(config.country), config.platformId, config.channelId, config.version, uid,
              config.userCategory, config.origin, config.campaign, uidCategory);
  }
};

struct Req_UserLogin {
  static constexpr Endpoint kEndpoint{"v2/userLogin", "Req_UserLogin"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, config.version, config.platformId);
  }
};

struct Req_UserSaveData {
  static constexpr Endpoint kEndpoint{"v2/userSaveData", "Req_UseSaveData"};
  std::string userId;
  std::string data;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, data, config.platformId);
  }
};

struct Req_UserUidBind {
  static constexpr Endpoint kEndpoint{"v1/userBind", "Req_UserUidBind"};
  std::string userId;
  std::string uid;
  std::string uidCategory;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, uidCategory, uid, config.version, config.platformId, config.channelId);
  }
};

struct Req_QueryUserData {
  static constexpr Endpoint kEndpoint{"v2/queryUserData", "Req_QueryUserData"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, config.platformId);
  }
};

struct Req_UserDelete {
  static constexpr Endpoint kEndpoint{"v2/deleteUser", "Req_UserDelete"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, config.platformId);
  }
};

}  // namespace CloverPeak::request

namespace CloverPeak::response {

template <int32_t kPayloadCode>
struct UserReply : Reply {
  std::optional<entry::ServerUserInfo> serverUserInfo;

  void Deserialize(WireReader& in) {
    if (OpenPayload(in, {kPayloadCode})) in.Read(serverUserInfo.emplace());
  }
};

struct Res_UserUidLogin : UserReply<Constants::code_200> {
  static constexpr char kName[] = "Res_UserUidLogin";
};
struct Res_UserLogin : UserReply<Constants::code_200> {
  static constexpr char kName[] = "Res_UserLogin";
};
struct Res_QueryUserData : UserReply<Constants::code_200> {
  static constexpr char kName[] = "Res_QueryUserData";
};

// These two carry a user only on a conflict: the server's copy, or the account that owns the identity.
struct Res_UserSaveData : UserReply<Constants::code_100> {
  static constexpr char kName[] = "Res_UserSaveData";
};
struct Res_UserUidBind : UserReply<Constants::code_100> {
  static constexpr char kName[] = "Res_UserUidBind";
};

struct Res_UserDelete : Reply {
  static constexpr char kName[] = "Res_UserDelete";
};

}  // namespace CloverPeak::response
