#include "tests/backend/ClientFixture.h"

using namespace CloverPeak;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct NoReplyCounter {
  int& count;
  void operator()(const auto& reply) const { count += !reply; }
};

TEST(BackendClient, RefusedArgumentsAreLoggedAndNothingIsSent) {
  Client client;
  int refusals = 0;
  const NoReplyCounter count{refusals};
  client.sdk.UserUidLogin("", "deviceId", count);
  client.sdk.UserSaveData("u", "", count);
  client.sdk.Launch("u", {}, {1}, count);
  client.sdk.EmailMultiComplete("u", {}, "x", count);
  client.sdk.TeamCreate("u", std::nullopt, count);
  client.sdk.GroupSaveData("u", "", "", 1, count);

  EXPECT_EQ(refusals, 6);
  EXPECT_THAT(client.sent, IsEmpty());
  EXPECT_THAT(client.log, ElementsAre("### UserUidLogin device could not to be null or empty string",
                                      "### UserSaveData userId, userData could not to be null or empty string",
                                      "### launch keyList could not to be null or empty string",
                                      "### complete user emailIdList could not to be null or empty",
                                      "### TeamCreate createTeamParams could not to be null",
                                      "### GroupSaveData groupId could not to be null or empty string"));
}

TEST(BackendClient, BeforeInitNothingIsSentOrQueued) {
  Client client(false);
  int refusals = 0;
  client.sdk.Init(nullptr);
  client.sdk.refreshSdkConfig();
  client.sdk.AddDataEvent("u", "early", true);
  client.sdk.UserLogin("u", NoReplyCounter{refusals});
  EXPECT_EQ(refusals, 1);
  EXPECT_THAT(client.sent, IsEmpty());
  EXPECT_THAT(client.log, ElementsAre("### SDK config is null.Please set the config first.",
                                      "### SDK is not init.Please call CloverPeakSdk.init() when launch application"));
}

TEST(BackendClient, AnErrorStatusIsSilentAndANetworkFailureIsLogged) {
  Client client;
  int failures = 0;
  client.answer = {.status = 500, .body = Client::Scrambled(Bytes("92 ccc8 c0"))};
  client.sdk.UserSaveData("u", "x", NoReplyCounter{failures});
  client.answer = {.networkError = "timed out"};
  client.sdk.UserLogin("u", NoReplyCounter{failures});
  EXPECT_EQ(failures, 2);
  EXPECT_THAT(client.log, ElementsAre("### Req_UseSaveData Serialize", "### Req_UserLogin Serialize",
                                      "### Network is disabletimed out"));
}

TEST(BackendClient, AnUnsetTextCannotBeWritten) {
  Client client;
  EXPECT_THROW(client.sdk.TeamEdit("u", entry::EditTeamParams{.logo = "l"}, {}), WireError);
  EXPECT_THAT(client.sent, IsEmpty());
}

TEST(BackendClient, AReplyThatOutlivesTheClientIsDropped) {
  std::function<void(const HttpAnswer&)> pending;
  {
    CloverPeakSdk sdk([&](HttpPost, auto onAnswer) { pending = onAnswer; }, {});
    sdk.Init(std::make_shared<SdkConfig>());
    sdk.UserLogin("u", [](const auto&) { ADD_FAILURE(); });
  }
  pending({.status = 200, .body = Bytes("92 ccc8 c0")});
}

TEST(BackendClient, DataEventsLeaveInThreesWithTheLabelOfTheirTime) {
  Client client;
  client.config->baseLabel = "old";
  client.sdk.AddDataEvent("u", "1", false);
  client.config->baseLabel = "new";
  client.sdk.AddDataEvent("u", "2", false);
  EXPECT_THAT(client.sent, IsEmpty());
  client.sdk.AddDataEvent("u", "3", false);
  client.sdk.AddDataEvent("u", "4", true);

  ASSERT_EQ(client.sent.size(), 2u);
  EXPECT_EQ(Client::Scrambled(client.sent[0].body), Bytes("93 94 'p 'u 'old '1 94 'p 'u 'new '2 94 'p 'u 'new '3"));
  EXPECT_EQ(Client::Scrambled(client.sent[1].body), Bytes("91 94 'p 'u 'new '4"));
}

TEST(BackendClient, TheLogSwitchSilencesConsoleAndHandlers) {
  Client client;
  std::vector<std::string> heard;
  client.sdk.RegisterLogEventHandleFunc([&](const std::string& line) { heard.push_back(line); });
  client.sdk.Log("on");
  client.sdk.SetLogStatus(false);
  client.sdk.Init(client.config);
  EXPECT_THAT(heard, ElementsAre("on"));
  EXPECT_THAT(client.log, ElementsAre("on"));
}

TEST(SdkConfig, TheBaseLabelIsAlwaysValidJsonAndChangesOnlyOnRefresh) {
  Client client;
  client.config->country = "d\"e";
  client.config->userCategory = "";
  EXPECT_EQ(client.config->baseLabel,
            R"({"version":"1.0","platform":2,"userCategory":7,"country":"de","origin":"o","campaign":"c"})");
  client.sdk.refreshSdkConfig();
  EXPECT_EQ(client.config->baseLabel,
            R"({"version":"1.0","platform":2,"userCategory":null,"country":"d\"e","origin":"o","campaign":"c"})");
  client.config->userCategory = "whale";
  EXPECT_THAT(client.config->getBaseData(), testing::HasSubstr(R"("userCategory":"whale")"));
}

}  // namespace
