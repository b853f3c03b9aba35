#include <fmt/format.h>

#include "tests/backend/ClientFixture.h"
#include "tools/fuzz/Mutator.h"

using namespace CloverPeak;
using namespace CloverPeak::entry;
using namespace CloverPeak::response;

namespace {

// Spells a decoded reply out, field by field in declaration order. "-" is an unset value.
class Printer {
 public:
  template <class T>
  void operator()(const std::optional<T>& reply) {
    text_->clear();
    if (!reply) return Add("none");
    Add(reply->code);
    Payload(*reply);
  }
  std::string Result() const { return text_->empty() ? "" : text_->substr(1); }

 private:
  template <class... Values>
  void All(const Values&... values) {
    (Add(values), ...);
  }
  void Add(const std::string& value) { *text_ += " " + value; }
  void Add(int64_t value) { Add(std::to_string(value)); }
  template <class T>
  void Add(const std::optional<T>& value) {
    value ? Add(*value) : Add("-");
  }
  template <class T>
  void Add(const std::vector<T>& list) {
    Add("[");
    for (const T& item : list) Add(item);
    Add("]");
  }
  template <class K, class V>
  void Add(const std::map<K, V>& map) {
    Add("{");
    for (const auto& [key, value] : map) All(key, value);
    Add("}");
  }
  void Add(const ServerUserInfo& e) { All(e.userId, e.data); }
  void Add(const UserEmail& e) { All(e.id, e.category, e.content); }
  void Add(const TopInfo& e) { All(e.encryptUserId, e.topData, e.teamName); }
  void Add(const TeamTopInfo& e) { All(e.id, e.name, e.logo, e.curMemberCount, e.maxMemberCount, e.score); }
  void Add(const UserStrategy& e) { All(e.remainingTime, e.strategyInfoList); }
  void Add(const TeamBaseInfo& e) { All(e.id, e.logo, e.name, e.maxMemberCount, e.curMemberCount); }
  void Add(const TeamMsg& e) { All(e.id, e.category, e.md5SenderId, e.senderNickname, e.content, e.createTime); }

  void Payload(const Reply&) {}
  template <int32_t kCode>
  void Payload(const UserReply<kCode>& r) {
    Add(r.serverUserInfo);
  }
  template <int32_t... kCodes>
  void Payload(const TeamReply<kCodes...>& r) {
    const Team& t = r.team;
    All(t.id, t.logo, t.name, t.description, t.maxMemberCount, t.minJoinLevel, t.score, t.weekHelps, t.leaderId,
        t.status, t.memberDictionary);
  }
  void Payload(const TeamListReply& r) { Add(r.teamBaseInfoList); }
  void Payload(const TeamMsgListReply& r) { All(r.teamMsgList, r.serverTime); }
  void Payload(const Res_EmailQuery& r) { Add(r.userEmailsList); }
  void Payload(const Res_GroupInfo& r) { All(r.groupId, r.memberInfoDict); }
  void Payload(const Res_TopInfo& r) { All(r.topInfoDictionary, r.teamTopInfosList, r.refreshSecond); }
  void Payload(const Res_Launch& r) {
    All(r.serverTime, r.userEmailsList, r.topInfoDictionary, r.teamTopInfosList, r.userStrategyList, r.refreshSecond,
        r.serverUserInfo, r.userTeamId);
  }

  std::shared_ptr<std::string> text_ = std::make_shared<std::string>();
};

struct Exchange {
  const char* path;
  void (*call)(CloverPeakSdk&, const Printer&);
  const char* request;
  std::vector<std::pair<const char*, const char*>> replies;  // Bytes, and what they decode to.
};

using Sdk = CloverPeakSdk&;
using Out = const Printer&;

const Exchange kExchanges[] = {
    {"v1/userUidLogin",
     [](Sdk s, Out p) { s.UserUidLogin("id", "deviceId", p); },
     "'p 'DE d200000002 d200000001 '1.0 'id '7 'o 'c 'deviceId",
     {{"92 ccc8 92 'u 'x", "200 u x"},
      {"92 ccc8 c0", "200 -"},
      {"92 ccc8 92 'u c0", "200 u -"},
      {"92 ccc8 91 'u", "none"},
      {"92 ccc8 92 a2 75ff c0", "200 u\uFFFD -"}}},
    {"v2/userLogin",
     [](Sdk s, Out p) { s.UserLogin("u", p); },
     "'p 'u '1.0 d200000002",
     {{"95 d300000000000000c8 dc0002 d90175 'x ff", "200 u x"},
      {"92 cd03ea c0", "1002 -"},
      {"dd7fffffff ccc8 c0", "none"},
      {"92 ce80000000 c0", "none"},
      {"", "none"}}},
    {"v2/userSaveData",
     [](Sdk s, Out p) { s.UserSaveData("u1", "{}", p); },
     "a170 a27531 a27b7d d200000002",
     {{"92 64 92 'u 'x", "100 u x"}, {"92 ccc8 92 'u 'x", "200 -"}}},
    {"v2/queryUserData",
     [](Sdk s, Out p) { s.QueryUserData("u", p); },
     "'p 'u d200000002",
     {{"92 ccc8 92 'u 'x", "200 u x"}}},
    {"v1/userBind",
     [](Sdk s, Out p) { s.UserUidBind("u", "facebook", "id", p); },
     "'p 'u 'facebook 'id '1.0 d200000002 d200000001",
     {{"92 64 92 'other 'x", "100 other x"}, {"91 ccc8", "none"}}},
    {"v2/deleteUser", [](Sdk s, Out p) { s.DeleteUser("u", p); }, "'p 'u d200000002", {{"91 ccc8", "200"}}},
    {"v3/launch",
     [](Sdk s, Out p) {
       s.Launch("u", {1, 2}, {}, p);
     },
     "'p 'u 'en d200000002 92 d200000001 d200000002 90",
     {{"92 ccc8 87 07 92 81 01 02 90 01 05 02 1e 82 01 92 93 'e 't 'd 90 04 91 96 'id 'n 'l 03 32 cd0384 "
       "03 93 93 'm 01 'hi c0 93 'n 02 c0 04 91 92 09 92 's c0 05 92 'u 'x 06 91 'team",
       "200 5 [ m 1 hi n 2 - ] { 1 [ e d t ] } [ id n l 3 50 900 ] [ 9 [ s - ] ] 30 u x team"},
      {"92 ccc8 82 03 90 04 90", "200 0 - - - - 0 - -"},
      {"92 cd03ea 81 01 05", "1002 0 - - - - 0 - -"}}},
    {"v3/queryTopInfo",
     [](Sdk s, Out p) { s.QueryTopInfo("u", {1}, p); },
     "'p 'u d200000002 91 d200000001",
     {{"93 cd03e9 1e 82 02 91 93 'old c0 c0 02 91 93 'e 't 'd", "1001 { 2 [ e d t ] } [ ] 30"},
      {"92 ccc8 c0", "200 { } [ ] 0"}}},
    {"v1/completeUserEmail",
     [](Sdk s, Out p) { s.EmailComplete("u", "m", "", p); },
     "'p 'u 'm '{}",
     {{"91 ccc8", "200"}}},
    {"v1/multiCompleteUserEmail",
     [](Sdk s, Out p) {
       s.EmailMultiComplete("u", {"a", "b"}, "", p);
     },
     "'p 'u 92 'a 'b '{}",
     {{"91 cd03e9", "1001"}}},
    {"v1/queryUserEmail",
     [](Sdk s, Out p) { s.EmailQuery("u", p); },
     "'p 'u 'en",
     {{"92 ccc8 92 c0 93 'm 01 'hi", "200 [ m 1 hi ]"}, {"92 ccc8 90", "200 -"}, {"92 ccc8 91 93 'm '1 'hi", "none"}}},
    {"v1/createTeam",
     [](Sdk s, Out p) {
       s.TeamCreate("u", CreateTeamParams{"l", "n", "", 1, 10, "x"}, p);
     },
     "'p 'u 'l 'n a0 d200000001 d20000000a 'x",
     {{"9c cd03ed 'id 'l 'n 'd 32 0a 07 03 'boss 01 82 'a '1 'a '2", "1005 id l n d 50 10 7 3 boss 1 { a 2 }"}}},
    {"v1/editTeam",
     [](Sdk s, Out p) {
       s.TeamEdit("u", EditTeamParams{"l", "d", 10, 1}, p);
     },
     "'p 'u 'l 'd d200000001 d20000000a",
     {{"91 ccc8", "200"}}},
    {"v1/joinTeam",
     [](Sdk s, Out p) { s.TeamJoin("u", "t", p); },
     "'p 'u 't",
     {{"9c ccc8 'id 'l 'n 'd 32 0a 07 03 'boss 01 80", "200 id l n d 50 10 7 3 boss 1 -"},
      {"92 cd03ed 'id", "1005 - - - - 0 0 0 0 - 0 -"}}},
    {"v1/leaveTeam", [](Sdk s, Out p) { s.TeamLeave("u", p); }, "'p 'u", {{"91 ccc8", "200"}}},
    {"v1/kickTeamMember", [](Sdk s, Out p) { s.TeamKickMember("u", "k", p); }, "'p 'u 'k", {{"91 ccc8", "200"}}},
    {"v1/queryTeam",
     [](Sdk s, Out p) { s.TeamQuery("u", p); },
     "'p 'u",
     {{"92 ccc8 91 95 'id 'l 'n 32 03", "200 [ id l n 50 3 ]"}, {"92 ccc8 91 c0", "none"}}},
    {"v2/queryTeamInfo",
     [](Sdk s, Out p) { s.TeamQueryInfo("t", p); },
     "'p d200000002 't",
     {{"9c ccc8 'id c0 'n 'd 32 0a 07 03 'boss 02 81 'a c0", "200 id - n d 50 10 7 3 boss 2 { a - }"}}},
    {"v2/searchTeam", [](Sdk s, Out p) { s.TeamSearch("n", p); }, "'p d200000002 'n", {{"92 ccc8 90", "200 [ ]"}}},
    {"v1/queryTeamMsg",
     [](Sdk s, Out p) { s.TeamQueryMsg("u", p); },
     "'p 'u",
     {{"93 ccc8 05 91 96 'id 04 'md 'nick 'hi cf0000000100000000", "200 [ id 4 md nick hi 4294967296 ] 5"}}},
    {"v1/chatInTeam", [](Sdk s, Out p) { s.TeamChat("u", "hi", p); }, "'p 'u 'hi", {{"93 ccc8 05 90", "200 [ ] 5"}}},
    {"v1/applyHelpInTeam", [](Sdk s, Out p) { s.TeamApplyHelps("u", p); }, "'p 'u", {{"93 ccc8 ff 90", "200 [ ] -1"}}},
    {"v1/givingLifeInTeam", [](Sdk s, Out p) { s.TeamGivingLife("u", "m", p); }, "'p 'u 'm", {{"91 ccc8", "200"}}},
    {"v2/joinGroup",
     [](Sdk s, Out p) { s.GroupJoin("u", 1, 2, "x", -1, p); },
     "'p d200000002 'u d30000000000000001 d30000000000000002 'x d2ffffffff",
     {{"93 ccc8 'g 81 'a '1", "200 g { a 1 }"}, {"93 ccc8 'g 81 c0 '1", "none"}}},
    {"v2/queryGroup",
     [](Sdk s, Out p) { s.GroupQuery("g", 3, p); },
     "'p d200000002 'g d200000003",
     {{"93 ccc8 'g 80", "200 g { }"}, {"92 ccc8 c0", "200 - -"}, {"93 ccc8 'g de0002 'a '1", "none"}}},
    {"v2/queryGroupByCode",
     [](Sdk s, Out p) { s.GroupQueryByCode("u", 1, 2, 3, p); },
     "'p d200000002 'u d30000000000000001 d30000000000000002 d200000003",
     {{"93 cd03ea 'g 80", "1002 - -"}}},
    {"v2/saveDataToGroup",
     [](Sdk s, Out p) { s.GroupSaveData("u", "g", "x", 3, p); },
     "'p d200000002 'u 'g 'x d200000003",
     {{"91 ccc8", "200"}}},
    {"v1/dataEvent",
     [](Sdk s, Out) {
       s.GetSDKConfig()->baseLabel = "label";
       s.AddDataEvent("u", "event", true);
     },
     "91 94 'p 'u 'label 'event",
     {{"91 ccc8", ""}}},
};
static_assert(std::size(kExchanges) == 28);

TEST(Endpoints, EveryRequestAndReplyHasItsLayout) {
  for (const Exchange& exchange : kExchanges) {
    for (const auto& [reply, decoded] : exchange.replies) {
      SCOPED_TRACE(fmt::format("{} <- {}", exchange.path, reply));
      Client client;
      Printer printer;
      client.ReplyWith(Bytes(reply));
      exchange.call(client.sdk, printer);

      ASSERT_EQ(client.sent.size(), 1u);
      EXPECT_EQ(client.sent[0].url, std::string("http://host:80/cloverPeakServer/") + exchange.path);
      EXPECT_EQ(client.sent[0].contentType, "application/x-msgpack");
      EXPECT_EQ(Client::Scrambled(client.sent[0].body), Bytes(exchange.request));
      EXPECT_EQ(printer.Result(), decoded);
      EXPECT_EQ(client.log.back().starts_with("### Network is disable"), printer.Result() == "none");
    }
  }
}

TEST(Endpoints, MutatedRepliesAreAnsweredAndNeverThrow) {
  testing::internal::CaptureStdout();  // The leaderboard reply traces there.
  for (const Exchange& exchange : std::span(kExchanges).first(27)) {
    const Mutator mutator({Bytes(exchange.replies[0].first)}, {}, 1);
    for (int round = 0; round < 200; ++round) {
      const std::string reply = mutator.Make(round).bytes;
      Client client;
      Printer printer;
      client.ReplyWith(reply);
      exchange.call(client.sdk, printer);
      EXPECT_NE(printer.Result(), "") << exchange.path;
    }
  }
  testing::internal::GetCapturedStdout();
}

TEST(Endpoints, AnUnknownBlockNestedTooDeeplyIsRefused) {
  Client client;
  Printer printer;
  client.ReplyWith(Bytes("92 ccc8 81 07") + std::string(100000, '\x91') + '\x01');
  client.sdk.Launch("u", {1}, {}, printer);
  EXPECT_EQ(printer.Result(), "none");
}

}  // namespace
