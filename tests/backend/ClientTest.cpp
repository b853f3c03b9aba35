/*
 * Checks the SDK client from the outside, by the bytes it sends, the lines it logs and the replies
 * it hands to callbacks. Most tests use Client, whose transport answers inside the call; those
 * about overlapping requests use HeldClient, which keeps each request until the test answers it.
 * Expected bytes are written in the notation of Bytes and compared after unscrambling. The log
 * expectations are exact in number and order, so an added or moved log line breaks them.
 */
#include "tests/backend/ClientFixture.h"

using namespace CloverPeak;
using namespace CloverPeak::entry;
using namespace CloverPeak::response;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Counts the callbacks that got no reply. The count is a reference, so the copies that the SDK
// takes add to the same total, and the generic parameter fits the reply type of any call.
struct NoReplyCounter {
  int& count;
  void operator()(const auto& reply) const { count += !reply; }
};

// One call for each kind of missing argument: empty text, empty list and unset parameters. The
// callback still runs for each of them, with no reply, so a caller that waits for it is not left
// hanging.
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

// Arguments are checked one after another and the first missing one is named: EmailComplete
// reports userId when everything is empty, and emailId once "u" is given. UserSaveData and
// UserUidBind have a single line for several arguments.
TEST(BackendClient, EachRefusalNamesTheArgumentThatIsMissing) {
  Client client;
  int refusals = 0;
  const NoReplyCounter count{refusals};
  CloverPeakSdk& sdk = client.sdk;
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { sdk.UserLogin("", count); }, "### UserLogin userId could not to be null or empty string"},
      {[&] { sdk.UserSaveData("", "x", count); },
       "### UserSaveData userId, userData could not to be null or empty string"},
      {[&] { sdk.QueryUserData("", count); }, "### QueryUserData userId could not to be null or empty string"},
      {[&] { sdk.UserUidBind("u", "", "d", count); },
       "### UserBind userId ,uidCategory or uid could not to be null or empty string"},
      {[&] { sdk.DeleteUser("", count); }, "### DeleteUser userId could not to be null or empty string"},
      {[&] { sdk.Launch("", {}, {}, count); }, "### launch userId could not to be null or empty string"},
      {[&] { sdk.EmailComplete("", "", "", count); },
       "### complete user email userId could not to be null or empty string"},
      {[&] { sdk.EmailComplete("u", "", "", count); },
       "### complete user email emailId could not to be null or empty string"},
      {[&] { sdk.EmailMultiComplete("", {}, "", count); },
       "### complete user email userId could not to be null or empty string"},
      {[&] { sdk.EmailQuery("", count); }, "### complete user email userId could not to be null or empty string"},
      {[&] { sdk.QueryTopInfo("", {}, count); }, "### query top info userId could not to be null or empty string"},
      {[&] { sdk.TeamCreate("", std::nullopt, count); }, "### TeamCreate userId could not to be null or empty string"},
      {[&] { sdk.TeamEdit("", std::nullopt, count); }, "### TeamEdit userId could not to be null or empty string"},
      {[&] { sdk.TeamEdit("u", std::nullopt, count); }, "### TeamEdit editTeamParams could not to be null"},
      {[&] { sdk.TeamJoin("", "", count); }, "### TeamJoin userId could not to be null or empty string"},
      {[&] { sdk.TeamJoin("u", "", count); }, "### TeamJoin teamId could not to be null or empty string"},
      {[&] { sdk.TeamLeave("", count); }, "### TeamLeave userId could not to be null or empty string"},
      {[&] { sdk.TeamKickMember("", "", count); }, "### TeamKickMember userId could not to be null or empty string"},
      {[&] { sdk.TeamKickMember("u", "", count); },
       "### TeamKickMember kickMd5UserId could not to be null or empty string"},
      {[&] { sdk.TeamQuery("", count); }, "### TeamQuery userId could not to be null or empty string"},
      {[&] { sdk.TeamQueryInfo("", count); }, "### TeamQueryInfo teamId could not to be null or empty string"},
      {[&] { sdk.TeamSearch("", count); }, "### TeamSearch searchName could not to be null or empty string"},
      {[&] { sdk.TeamQueryMsg("", count); }, "### TeamQueryMsg userId could not to be null or empty string"},
      {[&] { sdk.TeamChat("", "", count); }, "### TeamChat userId could not to be null or empty string"},
      {[&] { sdk.TeamChat("u", "", count); }, "### TeamChat content could not to be null or empty string"},
      {[&] { sdk.TeamApplyHelps("", count); }, "### TeamApplyHelps userId could not to be null or empty string"},
      {[&] { sdk.TeamGivingLife("", "", count); }, "### TeamGivingLife userId could not to be null or empty string"},
      {[&] { sdk.TeamGivingLife("u", "", count); },
       "### TeamGivingLife teamMsgId could not to be null or empty string"},
      {[&] { sdk.GroupJoin("", 0, 0, "", 1, count); }, "### GroupJoin userId could not to be null or empty string"},
      {[&] { sdk.GroupJoin("u", 0, 0, "", 1, count); }, "### GroupJoin data could not to be null or empty string"},
      {[&] { sdk.GroupQuery("", 1, count); }, "### GroupQuery groupId could not to be null or empty string"},
      {[&] { sdk.GroupQueryByCode("", 0, 0, 1, count); },
       "### GroupQueryByCode userId could not to be null or empty string"},
      {[&] { sdk.GroupSaveData("", "", "", 1, count); },
       "### GroupSaveData userId could not to be null or empty string"},
      {[&] { sdk.GroupSaveData("u", "g", "", 1, count); },
       "### GroupSaveData data could not to be null or empty string"},
  };
  for (const auto& [call, line] : cases) {
    // Cleared for each case, so that a call which logs twice or not at all fails under its own
    // line.
    client.log.clear();
    call();
    EXPECT_THAT(client.log, ElementsAre(line));
  }
  // Equal to the number of cases when each call answers its callback once.
  EXPECT_EQ(refusals, static_cast<int>(cases.size()));
  EXPECT_THAT(client.sent, IsEmpty());
}

// Only the records have routines of their own: any other type writes nothing and reads back as constructed.
TEST(BackendClient, TheCodecHandsEachTypeToItsOwnRoutine) {
  const config::CustomResolver& resolver = config::CustomResolver::Instance;
  WireWriter out;
  // A plain number has no routine here, so the 7 leaves no bytes behind.
  resolver.GetFormatter<int32_t>().Serialize(out, 7, SdkConfig());
  EXPECT_THAT(out.Bytes(), IsEmpty());
  // A list of two: the code 200 (cc c8) and nil.
  const std::string reply = Bytes("92 ccc8 c0");
  WireReader in(reply);
  // Answers 0 and consumes nothing. The next line shows that, as it reads the whole record from
  // the same reader.
  EXPECT_EQ(resolver.GetFormatter<int32_t>().Deserialize(in), 0);
  EXPECT_EQ(resolver.GetFormatter<Res_UserDelete>().Deserialize(in).code, 200);
  // The same object both times, so formatters can be compared and kept by address.
  EXPECT_EQ(&resolver.GetFormatter<Res_UserDelete>(), &resolver.GetFormatter<Res_UserDelete>());
}

// Four calls leave two log lines, so at least two of them pass without a word. The event is added
// with true, which sends at once on a working client; here it must neither leave nor wait for a
// later Init.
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
  // The body is a readable reply with code 200, so it is the status alone that makes the callback
  // get nothing.
  client.answer = {.status = 500, .body = Client::Scrambled(Bytes("92 ccc8 c0"))};
  client.sdk.UserSaveData("u", "x", NoReplyCounter{failures});
  client.answer = {.networkError = "timed out"};
  client.sdk.UserLogin("u", NoReplyCounter{failures});
  EXPECT_EQ(failures, 2);
  // The transport's error text follows the fixed words without a space between them.
  EXPECT_THAT(client.log, ElementsAre("### Req_UseSaveData Serialize", "### Req_UserLogin Serialize",
                                      "### Network is disabletimed out"));
}

// Both ends of the success range count, and nothing either side of it is read.
TEST(BackendClient, OnlyAStatusFrom200To299IsRead) {
  for (const auto& [status, decoded] : {std::pair{199, false}, {200, true}, {299, true}, {300, false}}) {
    Client client;
    // A list with one entry, the number 1002 (03ea).
    client.answer = {.status = status, .body = Client::Scrambled(Bytes("91 cd03ea"))};
    // Starts unset, so a callback that never runs matches neither 1002 nor -1.
    std::optional<int32_t> code;
    client.sdk.DeleteUser("u", [&](const auto& reply) { code = reply ? reply->code : -1; });
    EXPECT_EQ(code, decoded ? 1002 : -1) << status;
    // One line for writing the request and, inside the range, one more for reading the reply.
    EXPECT_EQ(client.log.size(), decoded ? 2u : 1u) << status << ": the reply is logged only when it is read";
  }
}

// Only the logo is set. Writing one of the texts left unset throws out of the call itself, before
// the transport is reached, instead of answering the callback with no reply.
TEST(BackendClient, AnUnsetTextCannotBeWritten) {
  Client client;
  EXPECT_THROW(client.sdk.TeamEdit("u", entry::EditTeamParams{.logo = "l"}, {}), WireError);
  EXPECT_THAT(client.sent, IsEmpty());
}

TEST(BackendClient, AReplyThatOutlivesTheClientIsDropped) {
  // Lives outside the block, so it still holds the transport's callback after the SDK is
  // destroyed.
  std::function<void(const HttpAnswer&)> pending;
  {
    CloverPeakSdk sdk([&](HttpPost, auto onAnswer) { pending = onAnswer; }, {});
    sdk.Init(std::make_shared<SdkConfig>());
    // Fails the test if the late answer gets through to the caller.
    sdk.UserLogin("u", [](const auto&) { ADD_FAILURE(); });
  }
  // Must return quietly: the callback may not touch the destroyed client or the function given to
  // UserLogin.
  pending({.status = 200, .body = Bytes("92 ccc8 c0")});
}

// An event takes its label when it is added and not when it is sent, so one batch can carry both
// labels. The third event sends the batch; the fourth is added with true and leaves alone.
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
  // A list of three records (93), each a list of four texts (94): project, user, label and event.
  EXPECT_EQ(Client::Scrambled(client.sent[0].body), Bytes("93 94 'p 'u 'old '1 94 'p 'u 'new '2 94 'p 'u 'new '3"));
  EXPECT_EQ(Client::Scrambled(client.sent[1].body), Bytes("91 94 'p 'u 'new '4"));
}

TEST(BackendClient, TheLogSwitchSilencesConsoleAndHandlers) {
  Client client;
  std::vector<std::string> heard;
  client.sdk.RegisterLogEventHandleFunc([&](const std::string& line) { heard.push_back(line); });
  client.sdk.Log("on");
  client.sdk.SetLogStatus(false);
  // Init normally logs the settings, so it serves here as a source of lines that must not appear.
  client.sdk.Init(client.config);
  EXPECT_THAT(heard, ElementsAre("on"));
  EXPECT_THAT(client.log, ElementsAre("on"));
}

// The label is a stored text. Assigning a field leaves it alone until refreshSdkConfig builds it
// again.
TEST(SdkConfig, TheBaseLabelIsAlwaysValidJsonAndChangesOnlyOnRefresh) {
  Client client;
  // The quote must come out escaped, or the label would stop being JSON.
  client.config->country = "d\"e";
  // A category is written by its content: "7" as a bare number, an empty one as null, and "whale"
  // as a quoted text.
  client.config->userCategory = "";
  EXPECT_EQ(client.config->baseLabel,
            R"({"version":"1.0","platform":2,"userCategory":7,"country":"de","origin":"o","campaign":"c"})");
  client.sdk.refreshSdkConfig();
  EXPECT_EQ(client.config->baseLabel,
            R"({"version":"1.0","platform":2,"userCategory":null,"country":"d\"e","origin":"o","campaign":"c"})");
  client.config->userCategory = "whale";
  // getBaseData builds from the present fields, so it needs no refresh.
  EXPECT_THAT(client.config->getBaseData(), testing::HasSubstr(R"("userCategory":"whale")"));
}

// A client whose transport keeps each request until the test answers it.
struct HeldClient {
  struct Held {
    HttpPost post;
    std::function<void(const HttpAnswer&)> answer;
  };

  // Takes over the settings of Client, so both fixtures send the same project, version and
  // platform. The lines that Init logs are dropped.
  HeldClient() {
    *config = *Client(false).config;
    sdk.Init(config);
    log.clear();
  }
  // Throws when there is no request of that index, which ends the test with an error instead of
  // reading past the list.
  std::string Body(size_t i) const { return Client::Scrambled(held.at(i).post.body); }
  // Answers with status 200 and a body given in plain bytes. The other overload passes on any
  // answer, such as an error status or a network failure.
  void Answer(size_t i, const std::string& reply) {
    held.at(i).answer({.status = 200, .body = Client::Scrambled(reply)});
  }
  void Answer(size_t i, const HttpAnswer& answer) { held.at(i).answer(answer); }

  std::shared_ptr<SdkConfig> config = std::make_shared<SdkConfig>();
  std::vector<Held> held;
  std::vector<std::string> log;
  // Declared last, like its counterpart in Client, since its callbacks fill the lists above.
  CloverPeakSdk sdk{[this](HttpPost post, auto onAnswer) {
                      held.push_back({std::move(post), std::move(onAnswer)});
                    },
                    [this](const std::string& line) { log.push_back(line); }};
};

// Condenses a reply to a short text: "none" without one, "200 B" for code 200 and user B, "1002 no
// user" when the user record is nil, and "-" in place of an id that is not set.
std::string UserOf(const std::optional<Res_UserLogin>& reply) {
  if (!reply) return "none";
  return std::to_string(reply->code) + " " +
         (reply->serverUserInfo ? reply->serverUserInfo->userId.value_or("-") : std::string("no user"));
}

TEST(BackendClientOrder, InitReportsTheRebuiltSettingsLineByLineToTheConsoleThenEachHandler) {
  std::vector<std::string> heard;
  // The transport is empty, as Init sends nothing.
  CloverPeakSdk sdk({}, [&](const std::string& line) { heard.push_back("console " + line); });
  sdk.RegisterLogEventHandleFunc([&](const std::string& line) { heard.push_back("first " + line); });
  // An empty handler must be passed over; calling an empty std::function would throw.
  sdk.RegisterLogEventHandleFunc({});
  sdk.RegisterLogEventHandleFunc([&](const std::string& line) { heard.push_back("second " + line); });
  // The stale URL shows that Init builds a new one from host and port whatever was there before.
  const auto config = std::make_shared<SdkConfig>(SdkConfig{.hostName = "h",
                                                            .port = 8080,
                                                            .requestUrl = "stale",
                                                            .projectId = "p",
                                                            .version = "1.0",
                                                            .resVersion = "r9",
                                                            .platformId = 2,
                                                            .channelId = 1,
                                                            .userCategory = "7",
                                                            .language = "EN"});
  sdk.Init(config);

  std::vector<std::string> expected;
  for (const char* line :
       {"### Request url:http://h:8080/cloverPeakServer/", "### Project id:p", "### Game version:1.0",
        "### Language:EN", "### Res version:r9", "### PlatformID:2;ChannelID:1;UserCategory:7"}) {
    // The listeners form the inner loop: each line goes to the console and both handlers before
    // the next line starts. That makes 6 lines times 3 listeners, 18 entries.
    for (const char* who : {"console ", "first ", "second "}) expected.push_back(who + std::string(line));
  }
  EXPECT_EQ(heard, expected);
  // The client keeps the very object it was given and no copy, which is why later changes to its
  // fields reach the requests.
  EXPECT_EQ(sdk.GetSDKConfig(), config);
  EXPECT_EQ(config->baseLabel, config->getBaseData());
}

// The callback writes into the same list as the log, so its place among the lines is checked too:
// it comes after the last of them.
TEST(BackendClientOrder, AnExchangeLogsItsStepsInOrderAndAnswersLast) {
  struct Case {
    const char* name;
    HttpAnswer answer;
    std::vector<std::string> log;
  };
  // An empty body with status 200 is the case in between: reading is started and logged, fails,
  // and is then reported with the words of a network failure.
  const Case cases[] = {
      {"decoded",
       {.status = 200, .body = Client::Scrambled(Bytes("92 ccc8 c0"))},
       {"### Req_UseSaveData Serialize", "### Res_UserSaveData Deserialize", "reply 200"}},
      {"unreadable",
       {.status = 200, .body = ""},
       {"### Req_UseSaveData Serialize", "### Res_UserSaveData Deserialize", "### Network is disable", "reply none"}},
      {"error status", {.status = 503, .body = "x"}, {"### Req_UseSaveData Serialize", "reply none"}},
      {"no connection",
       {.networkError = "refused"},
       {"### Req_UseSaveData Serialize", "### Network is disablerefused", "reply none"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Client client;
    client.answer = c.answer;
    client.sdk.UserSaveData("u", "{}", [&](const std::optional<Res_UserSaveData>& reply) {
      client.log.push_back(reply ? "reply " + std::to_string(reply->code) : "reply none");
    });
    // Stops here on a different length, because the loop below indexes both lists.
    ASSERT_EQ(client.log.size(), c.log.size());
    // Compares beginnings only, which leaves room for details after the fixed words.
    for (size_t i = 0; i < c.log.size(); ++i) EXPECT_THAT(client.log[i], StartsWith(c.log[i]));
  }
}

// The marker pushed after the call shows that a refusal answers inside it. Callers must therefore
// be ready for their callback before they make the call.
TEST(BackendClientOrder, ARefusalIsLoggedAndAnsweredBeforeTheCallReturns) {
  Client client;
  client.sdk.TeamGivingLife("u", "", [&](const auto& reply) { client.log.push_back(reply ? "reply" : "reply none"); });
  client.log.push_back("returned");
  EXPECT_THAT(client.log, ElementsAre("### TeamGivingLife teamMsgId could not to be null or empty string", "reply none",
                                      "returned"));
  EXPECT_THAT(client.sent, IsEmpty());
}

TEST(BackendClientOrder, RequestsLeaveInCallOrderAndEachAnswerReachesItsOwnCaller) {
  HeldClient client;
  std::vector<std::string> answers;
  for (const char* userId : {"a", "b", "c"}) {
    // The id is captured by value, because the callbacks run after the loop has ended.
    client.sdk.UserLogin(userId, [&answers, userId](const auto& reply) {
      answers.push_back(std::string(userId) + ": " + UserOf(reply));
    });
  }
  ASSERT_EQ(client.held.size(), 3u);
  // The fields follow each other without a list header: project, user, version, and the platform 2
  // as a full 32-bit number.
  EXPECT_EQ(client.Body(0), Bytes("'p 'a '1.0 d200000002"));
  EXPECT_EQ(client.Body(1), Bytes("'p 'b '1.0 d200000002"));
  EXPECT_EQ(client.Body(2), Bytes("'p 'c '1.0 d200000002"));
  EXPECT_THAT(answers, IsEmpty());

  // Code 200 with a user record whose id is B. It answers the second request first.
  client.Answer(1, Bytes("92 ccc8 92 'B 'x"));
  client.Answer(2, HttpAnswer{.status = 404});
  client.Answer(0, Bytes("92 cd03ea c0"));
  // In the order of the answers, not of the calls, and each under the id of its own request.
  EXPECT_THAT(answers, ElementsAre("b: 200 B", "c: none", "a: 1002 no user"));
  // Three requests but two readings, since the body of the 404 is not read.
  EXPECT_THAT(client.log,
              ElementsAre("### Req_UserLogin Serialize", "### Req_UserLogin Serialize", "### Req_UserLogin Serialize",
                          "### Res_UserLogin Deserialize", "### Res_UserLogin Deserialize"));
}

// Follows the queue through four batches. An event belongs to the batch it left with, and a failed
// batch is not put back.
TEST(BackendClientOrder, ABatchOnItsWayLeavesANewQueueAndIsLostWhenItFails) {
  HeldClient client;
  client.config->baseLabel = "L";
  // The third event sends the first batch, and the fourth begins a new queue while that batch is
  // unanswered.
  for (const char* event : {"1", "2", "3", "4"}) client.sdk.AddDataEvent("u", event, false);
  // Event 4 was added earlier and keeps project p; 5 and 6 will carry q.
  client.config->projectId = "q";
  ASSERT_EQ(client.held.size(), 1u);
  EXPECT_EQ(client.Body(0), Bytes("93 94 'p 'u 'L '1 94 'p 'u 'L '2 94 'p 'u 'L '3"));

  // Events 1 to 3 are gone with this answer. The next batch holds 4, 5 and 6.
  client.Answer(0, HttpAnswer{.networkError = "reset"});
  client.sdk.AddDataEvent("u", "5", false);
  client.sdk.AddDataEvent("v", "6", false);
  ASSERT_EQ(client.held.size(), 2u);
  // Events of different projects and users may share a batch.
  EXPECT_EQ(client.Body(1), Bytes("93 94 'p 'u 'L '4 94 'q 'u 'L '5 94 'q 'v 'L '6"));

  // Empty texts are accepted here, unlike in the other calls, and are written as a0. The true
  // sends this event at once, although the second batch is still on its way.
  client.sdk.AddDataEvent("", "", true);
  client.Answer(1, Bytes("91 ccc8"));
  client.sdk.AddDataEvent("u", "7", false);
  // The true takes along what is waiting, so 7 and 8 leave together as a list of two.
  client.sdk.AddDataEvent("u", "8", true);
  ASSERT_EQ(client.held.size(), 4u);
  EXPECT_EQ(client.Body(2), Bytes("91 94 'q a0 'L a0"));
  EXPECT_EQ(client.Body(3), Bytes("92 94 'q 'u 'L '7 94 'q 'u 'L '8"));
  for (const auto& held : client.held) EXPECT_EQ(held.post.url, "http://host:80/cloverPeakServer/v1/dataEvent");
  // Four batches were written, one failed and one was read. The last two are never answered, so
  // nothing follows them.
  EXPECT_THAT(client.log, ElementsAre("### Req_DataEvent Serialize", "### Network is disablereset",
                                      "### Req_DataEvent Serialize", "### Req_DataEvent Serialize",
                                      "### Res_DataEvent Deserialize", "### Req_DataEvent Serialize"));
}

// Three stages of one configuration: fields changed, then the URL rebuilt, then the protocol set
// twice. The label is not rebuilt by any of them.
TEST(BackendClientOrder, FieldsReachTheWireAtOnceButTheUrlAndTheLabelOnlyWhenRebuilt) {
  Client client;
  const std::string label = client.config->baseLabel;
  client.config->country = "fr";
  client.config->hostName = "other";
  client.config->port = 9;
  // The empty second argument is accepted; the call is refused for an empty first one.
  client.sdk.UserUidLogin("id", "", {});
  client.config->RefreshRequestUrl();
  client.sdk.UserUidLogin("id", "", {});
  // The later call decides, so the third request goes out over http again.
  client.config->InitHttpsProtocol(true);
  client.config->InitHttpsProtocol(false);
  client.sdk.DeleteUser("u", {});

  ASSERT_EQ(client.sent.size(), 3u);
  EXPECT_EQ(client.sent[0].url, "http://host:80/cloverPeakServer/v1/userUidLogin");
  // The new country is already sent, in capitals, while the URL of the same request still has the
  // old host.
  EXPECT_EQ(Client::Scrambled(client.sent[0].body), Bytes("'p 'FR d200000002 d200000001 '1.0 'id '7 'o 'c a0"));
  EXPECT_EQ(client.sent[1].url, "http://other:9/cloverPeakServer/v1/userUidLogin");
  EXPECT_EQ(client.sent[2].url, "http://other:9/cloverPeakServer/v2/deleteUser");
  EXPECT_EQ(client.config->baseLabel, label);

  // Setting the protocol builds the URL by itself, even from defaults: no host and port 0.
  SdkConfig fresh;
  fresh.InitHttpsProtocol(false);
  EXPECT_EQ(fresh.requestUrl, "http://:0/cloverPeakServer/");
}

// Takes sizes at the borders where the MessagePack header changes. A reader has to accept each
// form, but the bytes expected here are the shortest ones.
TEST(BackendClientOrder, TextsAndListsTakeTheShortestHeaderAndNumbersTheirFixedWidth) {
  const auto repeat = [](const std::string& bytes, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += bytes;
    return all;
  };
  Client client;
  // The TeamChat and EmailMultiComplete bodies both begin with project and user.
  const std::string head = Bytes("'p 'u"), id = Bytes("'a"), data = Bytes("'{}");
  // Up to 31 characters the length sits in the header byte: a0 + 1f = bf. From 32 it takes one
  // byte after d9, from 256 two after da, and 65536 needs the four after db.
  const std::pair<int, std::string> texts[] = {{31, Bytes("bf")},
                                               {32, Bytes("d920")},
                                               {255, Bytes("d9ff")},
                                               {256, Bytes("da0100")},
                                               {65536, Bytes("db00010000")}};
  std::vector<std::string> expected;
  for (const auto& [size, header] : texts) {
    client.sdk.TeamChat("u", std::string(size, 'x'), {});
    expected.push_back(head + header + std::string(size, 'x'));
  }
  client.sdk.EmailMultiComplete("u", std::vector<std::string>(15, "a"), "{}", {});
  // 15 entries still fit into the header byte, 90 + 0f = 9f; with 16 it becomes dc and a two-byte
  // count.
  expected.push_back(head + Bytes("9f") + repeat(id, 15) + data);
  client.sdk.EmailMultiComplete("u", std::vector<std::string>(16, "a"), "{}", {});
  expected.push_back(head + Bytes("dc0010") + repeat(id, 16) + data);
  client.sdk.GroupQueryByCode("u", -1, 0, 0, {});
  // Numbers are not shortened: -1 and the first 0 take eight bytes after d3, the last 0 four bytes
  // after d2.
  expected.push_back(Bytes("'p d200000002 'u d3ffffffffffffffff d30000000000000000 d200000000"));

  ASSERT_EQ(client.sent.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Client::Scrambled(client.sent[i].body), expected[i]) << i;
}

}  // namespace
