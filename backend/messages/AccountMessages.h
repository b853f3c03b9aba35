/*
 * Describes the account calls: login by identity or by user id, saving, binding, querying and
 * deleting. A request names its endpoint and writes its own fields together with the SdkConfig
 * settings of that moment. The argument order of Write is the wire format, with no names or count
 * beside the values, so it must match what the server reads. Replies that can carry a user share
 * UserReply, whose template argument is the code under which the user comes.
 */
#pragma once

#include "backend/messages/Message.h"

namespace CloverPeak::entry {

// Travels as an array with userId first. Either text stays unset when the server sends nil.
struct ServerUserInfo {
  Text userId;
  Text data;

  void Deserialize(WireReader& in) { in.ReadRecord(userId, data); }
};

}  // namespace CloverPeak::entry

namespace CloverPeak::request {

struct Req_UserUidLogin {
  static constexpr Endpoint kEndpoint{"v1/userUidLogin", "### Req_UserUidLogin Serialize"};
  std::string uid;
  std::string uidCategory;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    // userCategory is a Text, so leaving it unset makes Write throw WireError. The upper-case
    // country goes into the request alone; the setting keeps its own spelling.
    out.Write(config.projectId, ToUpper(config.country), config.platformId, config.channelId, config.version, uid,
              config.userCategory, config.origin, config.campaign, uidCategory);
  }
};

struct Req_UserLogin {
  static constexpr Endpoint kEndpoint{"v2/userLogin", "### Req_UserLogin Serialize"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    // Neither userCategory nor country is sent, so this login works while userCategory is still
    // unset.
    out.Write(config.projectId, userId, config.version, config.platformId);
  }
};

struct Req_UserSaveData {
  static constexpr Endpoint kEndpoint{"v2/userSaveData", "### Req_UseSaveData Serialize"};
  std::string userId;
  std::string data;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    // `data` goes out as one string and is neither parsed nor checked on the way.
    out.Write(config.projectId, userId, data, config.platformId);
  }
};

struct Req_UserUidBind {
  static constexpr Endpoint kEndpoint{"v1/userBind", "### Req_UserUidBind Serialize"};
  std::string userId;
  std::string uid;
  std::string uidCategory;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    // uidCategory comes before uid here, while Req_UserUidLogin writes uid first. Both are
    // strings, so the compiler would not notice a swap.
    out.Write(config.projectId, userId, uidCategory, uid, config.version, config.platformId, config.channelId);
  }
};

struct Req_QueryUserData {
  static constexpr Endpoint kEndpoint{"v2/queryUserData", "### Req_QueryUserData Serialize"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, config.platformId);
  }
};

// Writes the same three values as Req_QueryUserData, so the endpoint alone tells the two requests
// apart.
struct Req_UserDelete {
  static constexpr Endpoint kEndpoint{"v2/deleteUser", "### Req_UserDelete Serialize"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, config.platformId);
  }
};

}  // namespace CloverPeak::request

namespace CloverPeak::response {

// serverUserInfo stays unset when OpenPayload returns false, so test it before use.
template <int32_t kPayloadCode>
struct UserReply : Reply {
  std::optional<entry::ServerUserInfo> serverUserInfo;

  void Deserialize(WireReader& in) {
    if (OpenPayload(in, {kPayloadCode})) in.Read(serverUserInfo.emplace());
  }
};

// The types derived from UserReply add just their own line of text and inherit the parsing.
struct Res_UserUidLogin : UserReply<Constants::code_200> {
  static constexpr char kDeserializeLine[] = "### Res_UserUidLogin Deserialize";
};
struct Res_UserLogin : UserReply<Constants::code_200> {
  static constexpr char kDeserializeLine[] = "### Res_UserLogin Deserialize";
};
struct Res_QueryUserData : UserReply<Constants::code_200> {
  static constexpr char kDeserializeLine[] = "### Res_QueryUserData Deserialize";
};

// These two carry a user only on a conflict: the server's copy, or the account that owns the identity.
struct Res_UserSaveData : UserReply<Constants::code_100> {
  static constexpr char kDeserializeLine[] = "### Res_UserSaveData Deserialize";
};
struct Res_UserUidBind : UserReply<Constants::code_100> {
  static constexpr char kDeserializeLine[] = "### Res_UserUidBind Deserialize";
};

// Has no payload fields and relies on the Deserialize of Reply.
struct Res_UserDelete : Reply {
  static constexpr char kDeserializeLine[] = "### Res_UserDelete Deserialize";
};

}  // namespace CloverPeak::response
