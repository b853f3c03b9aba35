/*
 * Defines the records that carry team operations to the backend and back: requests write
 * themselves, replies read themselves. Values travel by position without names, so the argument
 * order in Write, Read and ReadRecord is the contract, while the order in which members are
 * declared is not. Each request puts the project id from the config first. A reply reads its code
 * before anything else and goes on to a payload only if OpenPayload allows it; otherwise the
 * payload members of a fresh reply keep their defaults.
 */
#pragma once

#include "backend/messages/Message.h"

namespace CloverPeak::entry {

// What a new team is made from. Req_TeamCreate passes it to Write as one value, after the project
// and user ids.
struct CreateTeamParams {
  Text logo;
  Text name;
  Text description;
  int32_t status = 0;
  int32_t minJoinLevel = 0;
  Text data;

  // Status and minJoinLevel are both int32_t, so swapping them would still compile and send each
  // number in the other's place.
  void Serialize(WireWriter& out) const { out.Write(logo, name, description, status, minJoinLevel, data); }
};

// The changes to an existing team. Unlike CreateTeamParams it has no name and no data, so an edit
// cannot carry either.
struct EditTeamParams {
  Text logo;
  Text description;
  int32_t minJoinLevel = 0;
  int32_t status = 0;

  // Status goes before minJoinLevel although the members are declared the other way round. Follow
  // this line, not the declarations, when adding a field.
  void Serialize(WireWriter& out) const { out.Write(logo, description, status, minJoinLevel); }
};

struct Team {
  Text id;
  Text logo;
  Text name;
  Text description;
  int32_t maxMemberCount = 0;
  int32_t minJoinLevel = 0;
  int32_t score = 0;
  int32_t weekHelps = 0;
  Text leaderId;
  int32_t status = 0;
  // Read last, after the ten plain fields, so a new plain field must take its place in the Read
  // call and not just in this list.
  std::optional<std::map<std::string, Text>> memberDictionary;  // Unset for a team without members.

  // Unlike the other entries, a team has no array header of its own.
  void Deserialize(WireReader& in) {
    // Read takes the fields straight from the enclosing data. ReadRecord, as used by the entries
    // below, would expect a header here and put every later field out of step. The emplace call
    // makes a fresh map to read into, which also drops members left from an earlier read.
    in.Read(id, logo, name, description, maxMemberCount, minJoinLevel, score, weekHelps, leaderId, status,
            memberDictionary.emplace());
    // Turns an empty map back into an unset optional, so callers have one form of "no members" to
    // test for and a set dictionary holds at least one entry.
    if (memberDictionary->empty()) memberDictionary.reset();
  }
};

// The short form of a team used in lists. It has the current member count in place of the
// dictionary that Team carries.
struct TeamBaseInfo {
  Text id;
  Text logo;
  Text name;
  int32_t maxMemberCount = 0;
  int32_t curMemberCount = 0;

  void Deserialize(WireReader& in) { in.ReadRecord(id, logo, name, maxMemberCount, curMemberCount); }
};

// One message of a team's message list. The sender is given by md5SenderId, not by the plain user
// id that requests send.
struct TeamMsg {
  Text id;
  int32_t category = 0;
  Text md5SenderId;
  Text senderNickname;
  Text content;
  // 64 bits wide like serverTime in TeamMsgListReply; narrowing either could cut off large values.
  int64_t createTime = 0;

  void Deserialize(WireReader& in) { in.ReadRecord(id, category, md5SenderId, senderNickname, content, createTime); }
};

}  // namespace CloverPeak::entry

namespace CloverPeak::request {

struct Req_TeamCreate {
  static constexpr Endpoint kEndpoint{"v1/createTeam", "### Req_TeamCreate Serialize"};
  std::string userId;
  entry::CreateTeamParams createTeamParams;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, createTeamParams);
  }
};

struct Req_TeamEdit {
  static constexpr Endpoint kEndpoint{"v1/editTeam", "### Req_TeamEdit Serialize"};
  std::string userId;
  entry::EditTeamParams editTeamParams;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, editTeamParams);
  }
};

struct Req_TeamJoin {
  static constexpr Endpoint kEndpoint{"v1/joinTeam", "### Req_TeamJoin Serialize"};
  std::string userId;
  std::string teamId;

  void Serialize(WireWriter& out, const SdkConfig& config) const { out.Write(config.projectId, userId, teamId); }
};

struct Req_TeamLeave {
  static constexpr Endpoint kEndpoint{"v1/leaveTeam", "### Req_TeamLeave Serialize"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const { out.Write(config.projectId, userId); }
};

// The two ids differ in kind: userId is the plain id, while the member to remove is named by
// kickMd5UserId. Both are strings, so the compiler won't notice a mix-up.
struct Req_TeamKickMember {
  static constexpr Endpoint kEndpoint{"v1/kickTeamMember", "### Req_TeamKickMember Serialize"};
  std::string userId;
  std::string kickMd5UserId;

  void Serialize(WireWriter& out, const SdkConfig& config) const { out.Write(config.projectId, userId, kickMd5UserId); }
};

struct Req_TeamQuery {
  static constexpr Endpoint kEndpoint{"v1/queryTeam", "### Req_TeamQuery Serialize"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const { out.Write(config.projectId, userId); }
};

// Goes to a v2 path and sends the platform id where the v1 requests send the user id, so this
// query names no user.
struct Req_TeamQueryInfo {
  static constexpr Endpoint kEndpoint{"v2/queryTeamInfo", "### Req_TeamQueryInfo Serialize"};
  std::string teamId;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, config.platformId, teamId);
  }
};

// Same layout as Req_TeamQueryInfo, with the search text as the third value.
struct Req_TeamSearch {
  static constexpr Endpoint kEndpoint{"v2/searchTeam", "### Req_TeamSearch Serialize"};
  std::string searchName;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, config.platformId, searchName);
  }
};

struct Req_TeamQueryMsg {
  static constexpr Endpoint kEndpoint{"v1/queryTeamMsg", "### Req_TeamQueryMsg Serialize"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const { out.Write(config.projectId, userId); }
};

struct Req_TeamChat {
  static constexpr Endpoint kEndpoint{"v1/chatInTeam", "### Req_TeamChat Serialize"};
  std::string userId;
  std::string content;

  void Serialize(WireWriter& out, const SdkConfig& config) const { out.Write(config.projectId, userId, content); }
};

struct Req_TeamApplyHelps {
  static constexpr Endpoint kEndpoint{"v1/applyHelpInTeam", "### Req_TeamApplyHelps Serialize"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const { out.Write(config.projectId, userId); }
};

// Refers to a message by teamMsgId, not to a player.
struct Req_TeamGivingLife {
  static constexpr Endpoint kEndpoint{"v1/givingLifeInTeam", "### Req_TeamGivingLife Serialize"};
  std::string userId;
  std::string teamMsgId;

  void Serialize(WireWriter& out, const SdkConfig& config) const { out.Write(config.projectId, userId, teamMsgId); }
};

}  // namespace CloverPeak::request

namespace CloverPeak::response {

// Base of the replies that carry one team. The template arguments are the codes that come with a
// team, so a new reply only has to list its codes.
template <int32_t... kPayloadCodes>
struct TeamReply : Reply {
  entry::Team team;

  // Hides Reply::Deserialize and is not virtual. Call it on the concrete reply type; through a
  // Reply reference only the code would be read and the team would stay empty.
  void Deserialize(WireReader& in) {
    if (OpenPayload(in, {kPayloadCodes...})) in.Read(team);
  }
};
// Creation accepts a second code with a team attached. With code_200 alone, a code_team_returned
// reply would leave its team unread.
struct Res_TeamCreate : TeamReply<Constants::code_200, Constants::code_team_returned> {
  static constexpr char kDeserializeLine[] = "### Res_TeamCreate Deserialize";
};
struct Res_TeamJoin : TeamReply<Constants::code_200> {
  static constexpr char kDeserializeLine[] = "### Res_TeamJoin Deserialize";
};
struct Res_TeamQueryInfo : TeamReply<Constants::code_200> {
  static constexpr char kDeserializeLine[] = "### Res_TeamQueryInfo Deserialize";
};

// Base of the replies that carry several teams. It uses OpenPayload's default, so only code_200
// fills the list.
struct TeamListReply : Reply {
  std::vector<entry::TeamBaseInfo> teamBaseInfoList;

  void Deserialize(WireReader& in) {
    if (OpenPayload(in)) in.Read(teamBaseInfoList);
  }
};
struct Res_TeamQuery : TeamListReply {
  static constexpr char kDeserializeLine[] = "### Res_TeamQuery Deserialize";
};
struct Res_TeamSearch : TeamListReply {
  static constexpr char kDeserializeLine[] = "### Res_TeamSearch Deserialize";
};

struct TeamMsgListReply : Reply {
  std::vector<entry::TeamMsg> teamMsgList;
  int64_t serverTime = 0;

  void Deserialize(WireReader& in) {
    // The server time comes before the messages on the wire, the reverse of the declaration order
    // above.
    if (OpenPayload(in)) in.Read(serverTime, teamMsgList);
  }
};
struct Res_TeamQueryMsg : TeamMsgListReply {
  static constexpr char kDeserializeLine[] = "### Res_TeamQueryMsg Deserialize";
};
struct Res_TeamChat : TeamMsgListReply {
  static constexpr char kDeserializeLine[] = "### Res_TeamChat Deserialize";
};
struct Res_TeamApplyHelps : TeamMsgListReply {
  static constexpr char kDeserializeLine[] = "### Res_TeamApplyHelps Deserialize";
};

// This and the three replies after it have no payload. They inherit Reply::Deserialize, which
// reads the code and nothing more.
struct Res_TeamEdit : Reply {
  static constexpr char kDeserializeLine[] = "### Res_TeamEdit Deserialize";
};
struct Res_TeamLeave : Reply {
  static constexpr char kDeserializeLine[] = "### Res_TeamLeave Deserialize";
};
struct Res_TeamKickMember : Reply {
  static constexpr char kDeserializeLine[] = "### Res_TeamKickMember Deserialize";
};
struct Res_TeamGivingLife : Reply {
  static constexpr char kDeserializeLine[] = "### Res_TeamGivingLife Deserialize";
};

}  // namespace CloverPeak::response
