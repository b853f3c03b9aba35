#include <fmt/format.h>

#include "tests/backend/ClientFixture.h"

using namespace CloverPeak;
using namespace CloverPeak::entry;
using namespace CloverPeak::response;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string Spelled(const TeamTopInfo& t) {
  return fmt::format("{} {} {} {} {} {}", t.id.value_or("-"), t.name.value_or("-"), t.logo.value_or("-"),
                     t.curMemberCount, t.maxMemberCount, t.score);
}

std::vector<std::string> Spelled(const std::vector<TeamTopInfo>& teams) {
  std::vector<std::string> spelled;
  for (const TeamTopInfo& team : teams) spelled.push_back(Spelled(team));
  return spelled;
}

template <class Response, class Call>
std::optional<Response> Ask(const std::string& reply, Call call, std::string* out = nullptr) {
  Client client;
  client.ReplyWith(Bytes(reply));
  std::optional<Response> answer;
  testing::internal::CaptureStdout();
  call(client.sdk, [&](const std::optional<Response>& r) { answer = r; });
  const std::string printed = testing::internal::GetCapturedStdout();
  if (out) *out = printed;
  return answer;
}

TEST(ReplyOrder, TheLeaderboardReplyTracesEachCategoryAsItReadsItAndGathersTeamsInOrder) {
  std::string printed;
  const auto reply = Ask<Res_TopInfo>(
      "92 ccc8 1e 83 04 91 96 'ta 'n 'l 03 32 05 01 91 93 'e1 't1 'd1 04 92 90 96 'tb 'n 'l 01 02 03",
      [](CloverPeakSdk& sdk, auto onReply) { sdk.QueryTopInfo("u", {}, onReply); }, &printed);

  ASSERT_TRUE(reply);
  EXPECT_EQ(printed, "### topCategoryCount:3\n### topCategory:4\n### topCategory:1\n### topCategory:4\n");
  EXPECT_EQ(reply->refreshSecond, 30);
  EXPECT_THAT(Spelled(reply->teamTopInfosList), ElementsAre("ta n l 3 50 5", "tb n l 1 2 3"));
  ASSERT_EQ(reply->topInfoDictionary.size(), 1u);
  const std::vector<TopInfo>& players = reply->topInfoDictionary.at(1);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].encryptUserId, "e1");
  EXPECT_EQ(players[0].teamName, "t1");
  EXPECT_EQ(players[0].topData, "d1");
}

// Each block is read where it stands; a later one replaces an earlier one of its key, but an empty mail or strategy
// list keeps what came before, and a leaderboard block starts both its containers afresh.
TEST(ReplyOrder, ALaunchReplyReadsItsBlocksInTheirOrderAndTheLaterOneWins) {
  std::string printed;
  const auto reply = Ask<Res_Launch>(
      "92 ccc8 8c "
      "02 1e 82 01 91 93 'e1 't1 'd1 04 91 96 'ta 'n 'l 03 32 05 "
      "03 91 93 'm1 01 'hi "
      "07 92 01 91 02 "
      "02 14 81 04 92 90 96 'tb 'n 'l 01 02 03 "
      "03 90 "
      "04 91 92 09 91 's1 "
      "04 92 92 01 90 92 02 91 c0 "
      "01 05 01 06 "
      "05 92 'u1 'x 05 92 'u2 c0 "
      "06 91 'team",
      [](CloverPeakSdk& sdk, auto onReply) {
        sdk.Launch("u", {1, 2, 3, 4, 5, 6}, {}, onReply);
      },
      &printed);

  ASSERT_TRUE(reply);
  EXPECT_THAT(printed, IsEmpty());
  EXPECT_EQ(reply->serverTime, 6);
  EXPECT_EQ(reply->refreshSecond, 20);
  ASSERT_TRUE(reply->topInfoDictionary && reply->teamTopInfosList);
  EXPECT_THAT(*reply->topInfoDictionary, IsEmpty());
  EXPECT_THAT(Spelled(*reply->teamTopInfosList), ElementsAre("tb n l 1 2 3"));
  ASSERT_TRUE(reply->userEmailsList);
  ASSERT_EQ(reply->userEmailsList->size(), 1u);
  EXPECT_EQ(reply->userEmailsList->at(0).id, "m1");
  ASSERT_TRUE(reply->userStrategyList);
  ASSERT_EQ(reply->userStrategyList->size(), 2u);
  EXPECT_EQ(reply->userStrategyList->at(0).remainingTime, 1);
  EXPECT_THAT(reply->userStrategyList->at(0).strategyInfoList, IsEmpty());
  EXPECT_EQ(reply->userStrategyList->at(1).remainingTime, 2);
  EXPECT_THAT(reply->userStrategyList->at(1).strategyInfoList, ElementsAre(std::nullopt));
  ASSERT_TRUE(reply->serverUserInfo);
  EXPECT_EQ(reply->serverUserInfo->userId, "u2");
  EXPECT_EQ(reply->serverUserInfo->data, std::nullopt);
  EXPECT_EQ(reply->userTeamId, "team");
}

TEST(ReplyOrder, TheScrambleIsItsOwnInverseAndChangesEveryByteInPlace) {
  std::string body;
  for (int byte = 0; byte < 256; ++byte) body += static_cast<char>(byte);
  const std::string scrambled = HttpTools::Encode(body, Client::kScramble);
  ASSERT_EQ(scrambled.size(), body.size());
  for (size_t i = 0; i < body.size(); ++i) EXPECT_NE(scrambled[i], body[i]) << i;
  EXPECT_EQ(scrambled.substr(0, 4), Bytes("5c5d5e5f"));
  EXPECT_EQ(scrambled.substr(0x5c, 1), Bytes("00"));
  EXPECT_EQ(scrambled.substr(0xa0, 2), Bytes("fcfd"));
  EXPECT_EQ(scrambled.substr(0xff), Bytes("a3"));
  EXPECT_EQ(HttpTools::Encode(scrambled, Client::kScramble), body);
  EXPECT_EQ(HttpTools::Encode("", Client::kScramble), "");
}

}  // namespace
