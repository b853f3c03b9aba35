/*
 * Describes the group calls: joining, two kinds of query and saving data. All four requests begin
 * with projectId and platformId, an order that the account requests do not share. Res_GroupInfo
 * carries a group with its members, and Res_GroupSaveData adds nothing to Reply.
 */
#pragma once

#include "backend/messages/Message.h"

namespace CloverPeak::request {

struct Req_GroupJoin {
  static constexpr Endpoint kEndpoint{"v2/joinGroup", "### Req_GroupJoin Serialize"};
  std::string userId;
  // Both times are written as given, in 64-bit form, with no conversion of unit.
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string data;
  int32_t category = 0;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, config.platformId, userId, startTime, endTime, data, category);
  }
};

struct Req_GroupQuery {
  static constexpr Endpoint kEndpoint{"v2/queryGroup", "### Req_GroupQuery Serialize"};
  std::string groupId;
  int32_t category = 0;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, config.platformId, groupId, category);
  }
};

// No code is among the values sent: the request holds a user, a time range and a category.
struct Req_GroupQueryByCode {
  static constexpr Endpoint kEndpoint{"v2/queryGroupByCode", "### Req_GroupQueryByCode Serialize"};
  std::string userId;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t category = 0;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, config.platformId, userId, startTime, endTime, category);
  }
};

struct Req_GroupSaveData {
  static constexpr Endpoint kEndpoint{"v2/saveDataToGroup", "### Req_GroupSaveData Serialize"};
  std::string userId;
  std::string groupId;
  std::string data;
  int32_t category = 0;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    // userId goes before groupId. Both are strings, so a swap would compile.
    out.Write(config.projectId, config.platformId, userId, groupId, data, category);
  }
};

}  // namespace CloverPeak::request

namespace CloverPeak::response {

struct Res_GroupInfo : Reply {
  static constexpr char kDeserializeLine[] = "### Res_GroupInfo Deserialize";
  Text groupId;
  // Unset means that no payload was read, while an empty map means a group without members. A
  // member whose data is nil keeps its key, with an unset Text.
  std::optional<std::map<std::string, Text>> memberInfoDict;

  void Deserialize(WireReader& in) {
    // The payload is the group id followed by the member map, with no array header around them.
    if (OpenPayload(in)) in.Read(groupId, memberInfoDict.emplace());
  }
};

struct Res_GroupSaveData : Reply {
  static constexpr char kDeserializeLine[] = "### Res_GroupSaveData Deserialize";
};

}  // namespace CloverPeak::response
