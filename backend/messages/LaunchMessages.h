/*
 * Describes the launch call, which brings several blocks of data in one reply, and the separate
 * leaderboard query. Req_Launch sends a list of keys and a list of leaderboard categories, and
 * Res_Launch has fields for each block it can parse. The leaderboard types are shared by both
 * replies.
 */
#pragma once

#include "backend/messages/AccountMessages.h"
#include "backend/messages/MailMessages.h"

namespace CloverPeak::entry {

// Has no Deserialize, because ReadLeaderboards must look at the row's header first to detect a
// vacant place and then fills the fields itself.
struct TopInfo {
  Text encryptUserId;
  Text topData;
  Text teamName;
};
using TopInfosByCategory = std::map<int32_t, std::vector<TopInfo>>;

struct TeamTopInfo {
  Text id;
  Text name;
  Text logo;
  int32_t curMemberCount = 0;
  int32_t maxMemberCount = 0;
  // A score beyond 32 bits makes the reader throw WireError, which ends the parsing of the reply.
  int32_t score = 0;
};

struct UserStrategy {
  Text strategyId;  // The server does not send it.
  int64_t remainingTime = 0;
  std::vector<Text> strategyInfoList;

  // Reads two values, so strategyId stays unset.
  void Deserialize(WireReader& in) { in.ReadRecord(remainingTime, strategyInfoList); }
};

}  // namespace CloverPeak::entry

namespace CloverPeak::request {

struct Req_Launch {
  static constexpr Endpoint kEndpoint{"v3/launch", "### Req_Launch Serialize"};
  std::string userId;
  std::vector<int32_t> keyList;
  std::vector<int32_t> topCategoryList;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    // Both lists go out as arrays of fixed-width integers, and an empty list as an array of length
    // 0.
    out.Write(config.projectId, userId, ToLower(config.language), config.platformId, keyList, topCategoryList);
  }
};

struct Req_TopInfo {
  static constexpr Endpoint kEndpoint{"v3/queryTopInfo", "### Req_TopInfo Serialize"};
  std::string userId;
  std::vector<int32_t> topCategoryList;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, config.platformId, topCategoryList);
  }
};

}  // namespace CloverPeak::request

namespace CloverPeak::response {

// A field whose block the reply does not hold stays unset.
struct Res_Launch : Reply {
  static constexpr char kDeserializeLine[] = "### Res_Launch Deserialize";
  // This and refreshSecond are plain integers, so they read 0 when their block is absent.
  int64_t serverTime = 0;
  // Also unset when the server sends an empty list, and the same holds for userStrategyList.
  std::optional<std::vector<entry::UserEmail>> userEmailsList;
  // Set together with teamTopInfosList whenever the leaderboard block is present, even if it has
  // no rows.
  std::optional<entry::TopInfosByCategory> topInfoDictionary;
  std::optional<std::vector<entry::TeamTopInfo>> teamTopInfosList;
  std::optional<std::vector<entry::UserStrategy>> userStrategyList;
  int32_t refreshSecond = 0;
  std::optional<entry::ServerUserInfo> serverUserInfo;
  Text userTeamId;

  void Deserialize(WireReader& in);

 private:
  void ReadBlock(WireReader& in, int32_t key);
};

// The containers are not optional here, so an empty one can mean either a nil payload or a
// leaderboard without rows.
struct Res_TopInfo : Reply {
  static constexpr char kDeserializeLine[] = "### Res_TopInfo Deserialize";
  entry::TopInfosByCategory topInfoDictionary;
  std::vector<entry::TeamTopInfo> teamTopInfosList;
  int32_t refreshSecond = 0;

  void Deserialize(WireReader& in);
};

}  // namespace CloverPeak::response
