/*
 * Runs the account code against a real HTTP server on the loopback address and checks both what it
 * answers to the game and what it sends. A test scripts the replies of the endpoints, starts a
 * login, save or bind, waits in real time for its callback and then reads the bodies that the
 * server has recorded. The fixture launches the game in its constructor, so a test that needs
 * other settings, preferences or agents sets them and launches again. The server outlives such a
 * relaunch, so counts of recorded bodies run over the whole test.
 */
#include <httplib.h>
#include <openssl/x509.h>

#include <thread>

#include "backend/HttpTools.h"
#include "backend/Wire.h"
#include "platform/io/Preferences.h"
#include "shell/foundation/DataMgr.h"
#include "shell/foundation/ProjectConfig.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/online/FacebookLogin.h"
#include "shell/online/PrivacyPolicyUIForm.h"
#include "shell/online/Purchases.h"
#include "shell/online/SdkUtils.h"
#include "shell/online/ServerService.h"
#include "tests/shell/online/OnlineFixture.h"
#include "tests/support/LoopbackServer.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Goes into the client's settings through UseAddress and into Encode in Reply and Sent. The three
// must agree, or neither side can read the other's bodies.
constexpr uint8_t kScramble = 0x33;
constexpr char kByIdentity[] = "v1/userUidLogin", kById[] = "v2/userLogin", kSave[] = "v2/userSaveData",
               kBind[] = "v1/userBind";

// Builds a MessagePack array of two: the code, then the user as an array of the id and "{}".
// Without a userId the second element is nil, the byte 0xc0 appended below. Reply(200) therefore
// names no user, while Reply(200, "") names one whose id is empty.
LoopbackServer::Reply Reply(int32_t code, const std::optional<std::string>& userId = {}) {
  CloverPeak::WireWriter out;
  out.ArrayHeader(2);
  out.Write(code);
  if (userId) out.Write(std::vector<std::string>{*userId, "{}"});
  return {CloverPeak::HttpTools::Encode(out.Bytes() + (userId ? "" : "\xc0"), kScramble)};
}

// Serves HTTPS with a certificate that it signed itself.
class UntrustedServer {
 public:
  // The signature covers the dates, names and public key, so X509_sign has to come after all of
  // them, and the server is created from the finished certificate. Issuer and subject are the same
  // name, which makes it self-signed.
  UntrustedServer() {
    X509_gmtime_adj(X509_getm_notBefore(certificate_.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate_.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate_.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate_.get(), name);
    X509_set_pubkey(certificate_.get(), key_.get());
    X509_sign(certificate_.get(), key_.get(), EVP_sha256());
    server_.emplace(certificate_.get(), key_.get());
    // Any POST gets a good login for u1, so a client that accepted this certificate would answer
    // 200 and the test would notice.
    server_->Post(".*", [](const auto&, httplib::Response& response) { response.body = Reply(200, "u1").body; });
    // Binding happens before the thread starts, so the port is known when the constructor returns.
    // The loop below waits until the server runs, because a stop() that came earlier would have
    // nothing to stop. A failed bind gives a negative port and skips the wait.
    port = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (port > 0 && !server_->is_running()) std::this_thread::yield();
  }
  // Makes listen_after_bind return. The members then go in reverse order, so thread_ joins before
  // the server, certificate and key it uses are freed; keep it declared last.
  ~UntrustedServer() { server_->stop(); }

  int port = 0;

 private:
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, void (*)(X509*)> certificate_{X509_new(), X509_free};
  std::optional<httplib::SSLServer> server_;
  std::jthread thread_;
};

class Accounts : public OnlineFixture {
 protected:
  // Replies and settings are in place before Launch, so the first start already sees them. No
  // login is made here; tests call FirstLogin themselves.
  Accounts() {
    Answer(kByIdentity, Reply(200, "u1"));
    Answer(kSave, Reply(200));
    UseAddress({"127.0.0.1", server.Port()});
    settings.EnableServer = settings.EnableFacebook = true;
    Launch();
  }

  static ServerService& Service() { return *ServiceMgr::Get<ServerService>(); }

  // Replaces the settings file. Both callers launch the game afterwards, so that it starts with
  // the new address.
  void UseAddress(const IPAddresses& address, float timeout = 20) {
    world.AddContent("settings/CPSdkSettings.json", ToJson(CPSdkSettings{address, {}, "project", kScramble, timeout}));
  }
  void Answer(const std::string& endpoint, LoopbackServer::Reply reply) {
    server.Serve("/cloverPeakServer/" + endpoint, reply);
  }

  // The unscrambled bodies that an endpoint has received, of those that hold `part`.
  std::vector<std::string> Sent(std::string_view endpoint, std::string_view part = "") const {
    // HttpTools::Encode undoes its own scrambling when applied again with the same byte. An empty
    // `part` is found in any body, so it filters nothing out.
    std::vector<std::string> bodies;
    for (const auto& request : server.Requests()) {
      const std::string body = CloverPeak::HttpTools::Encode(request.body, kScramble);
      if (request.path.ends_with(endpoint) && body.find(part) != body.npos) bodies.push_back(body);
    }
    return bodies;
  }
  // Looks at all bodies recorded so far, so one sent before the call satisfies it at once. Choose
  // a `part` that earlier requests do not hold.
  bool Arrives(std::string_view endpoint, std::string_view part, float realSeconds = 20) {
    return world.WaitUntil([&] { return !Sent(endpoint, part).empty(); }, realSeconds);
  }

  // Returns the code handed to the login's callback and checks that it came once. With no answer,
  // at(0) throws and the test fails.
  int FirstLogin() {
    std::vector<int> codes;
    Account::MakeTheFirstLogin([&](int code, const auto&) { codes.push_back(code); });
    world.WaitUntil([&] { return !codes.empty(); });
    EXPECT_EQ(codes.size(), 1u);
    return codes.at(0);
  }
  // With isUserData the data travels as JSON text inside a "userData" field, so {"PlayerLevel":12}
  // arrives with its quotes escaped; without it the fields stand at the top level. Throws if the
  // callback never comes.
  bool Save(const JsonObject& data, bool isUserData) {
    std::optional<bool> success;
    Service().UserSaveData(data, isUserData, [&](bool result) { success = result; });
    world.WaitUntil([&] { return success.has_value(); });
    return success.value();
  }
  // Empty while no channel is bound. Call it after a login, since it reads the remembered user
  // without checking that there is one.
  static std::string BoundChannelId() {
    return Account::LastLoggedInUserInfo()->ChannelUserInfo.value_or(ChannelUserInfo()).id;
  }

  LoopbackServer server;
  Object owner;
};

// A fresh device is named after the last four characters of its advertising id, all of a shorter one, or a number
// drawn from 1000 to 9998 when it has none.
TEST_F(Accounts, WithTheServerOffNothingIsSentButThePlayerHasANickname) {
  ProjectConfig::EnableServer = false;
  // With the server off the login still calls back, with a code of its own, and no request goes
  // out.
  EXPECT_EQ(FirstLogin(), -11);
  EXPECT_FALSE(Save({{"PlayerLevel", 2}}, true));
  EXPECT_THAT(LoggedErrors(true), Contains("用户未登录，更新数据失败"));
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(Account::GetUserNickName(), testing::MatchesRegex("Player-[0-9a-f]{4}"));

  struct Device {
    const char* advertisingId;
    std::optional<double> draw;  // The offset from 1000 of the number drawn.
    const char* nickname;
  };
  // "ab12" is exactly four characters and "ab1" is one short, so both are used whole. A draw of
  // 234 gives 1000 + 234 = 1234, and 8998 gives the highest number, 9998.
  for (const Device& device : {Device{"6f1c2a9e-0b3d-4e5f-a1b2-c3d4e5f6a7b8", {}, "Player-a7b8"},
                               {"ab12", {}, "Player-ab12"},
                               {"ab1", {}, "Player-ab1"},
                               {"", 234, "Player-1234"},
                               {"", 8998, "Player-9998"}}) {
    // Clears the saved data first, so that the nickname of the device before is not simply read
    // back.
    DataMgr::DeleteAll();
    LaunchAgain({}, [&] {
      world.Get().GetPreferences().SetString("[Desktop]AdvertisingId", device.advertisingId);
      if (device.draw) Random::Game().Script({*device.draw});
    });
    EXPECT_EQ(Account::GetUserNickName(), device.nickname) << device.advertisingId;
    // Nothing is left of the script, so the number was really drawn.
    EXPECT_EQ(Random::Game().ScriptLeft(), 0);
  }
}

// A utility agent that has not yet said that it is ready.
class UnreadyUtility : public Agent {
 public:
  // Methods not named here get an empty text. The "US" given for getGeo is the country that the
  // base data carries below.
  std::string Call(std::string_view method, std::span<const std::string>) override {
    if (method == "getGeo") return "US";
    if (method == "getGAID") return "device-1";
    return method == "isEu" ? "false" : "";
  }
};

TEST_F(Accounts, TheBaseDataWaitsForTheUtilityAgentAndThenGoesOutOnce) {
  LaunchAgain({}, [] { Agents::Set(AgentKind::Utility, std::make_unique<UnreadyUtility>()); });
  ASSERT_EQ(FirstLogin(), 200);
  // Waits one real second to see that the login alone does not send the base data. The agent's
  // callback then releases it, and a further second shows that no other save follows.
  EXPECT_FALSE(Arrives(kSave, "QVZ", 1));
  Agents::SendCallback("SdkUtils", "OnInitializedEvent");
  EXPECT_TRUE(Arrives(kSave, R"("projectId":"QVZ","country":"US"})"));
  EXPECT_FALSE(world.WaitUntil([&] { return Sent(kSave).size() > 1; }, 1));
}

TEST_F(Accounts, TheSavedLeaderboardsAreReadAtStartUp) {
  EXPECT_TRUE(Service().topInfos.empty());
  // The board is stored under key 3, and the relaunch has to read it back without a login. Each
  // entry lists encryptUserId, topData and teamName in that order.
  DataMgr::SaveObjectData(ProConst::LEADERBOARD_DATA,
                          ServerService::TopInfos{{3, {{"u1", "120", "Bears"}, {"u2", "90", ""}}}});
  LaunchAgain();
  const ServerService::TopInfos& boards = Service().topInfos;
  ASSERT_EQ(boards.size(), 1u);
  ASSERT_EQ(boards.at(3).size(), 2u);
  EXPECT_EQ(boards.at(3)[0].encryptUserId, "u1");
  EXPECT_EQ(boards.at(3)[0].topData, "120");
  EXPECT_EQ(boards.at(3)[0].teamName, "Bears");
  EXPECT_EQ(boards.at(3)[1].encryptUserId, "u2");
}

// Three launches, three roads: with no user remembered the device id is sent, with u1 remembered
// the user id is sent, and when the backend answers that with 1002 the device id is sent again and
// may bring a different user.
TEST_F(Accounts, ADeviceLogsInByItsIdThenByTheRememberedUserAndFallsBackWhenThatIsGone) {
  std::vector<std::string> changes;
  Account::OnServerAccountChanged().Add(
      &owner, [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
  // Set before the login, so the save that follows it carries the name. Nicknames travel in
  // Base64: "Pip" becomes "UGlw".
  Account::SetUserNickName("Pip");
  const std::string deviceId = SdkUtils::GetDeviceUniqueID();
  EXPECT_EQ(FirstLogin(), 200);
  EXPECT_THAT(Sent(kByIdentity, deviceId), ElementsAre(HasSubstr("deviceId")));
  EXPECT_EQ(server.Requests().at(0).headers.at("Content-Type"), "application/x-msgpack");
  EXPECT_TRUE(Arrives(kSave, R"({"userData":{"UserNickName":"UGlw"},"projectId":"QVZ","country":"US"})"));
  // A second first login in the same launch is refused with -1, and the list of changes stays at
  // the one from no user to u1.
  EXPECT_EQ(FirstLogin(), -1);
  EXPECT_THAT(changes, ElementsAre(">u1"));

  Answer(kById, Reply(200, "u1"));
  LaunchAgain();
  EXPECT_EQ(FirstLogin(), 200);
  EXPECT_EQ(Sent(kById, "u1").size(), 1u);
  // Still the one request of the first launch, so the remembered user was enough.
  EXPECT_EQ(Sent(kByIdentity).size(), 1u);

  Answer(kById, Reply(1002));
  Answer(kByIdentity, Reply(200, "u2"));
  LaunchAgain();
  EXPECT_EQ(FirstLogin(), 200);
  EXPECT_EQ(Sent(kByIdentity, deviceId).size(), 2u);
  EXPECT_EQ(Account::LastLoggedInUserInfo()->Userid, "u2");
  // The current user is now u2, but the id of the first user ever logged in is kept.
  EXPECT_EQ(DataMgr::GetGlobalObjectData<std::string>("DATA_FIRST_LOGIN_USER_ID", ""), "u1");
}

TEST_F(Accounts, EveryKindOfFailureIsNoAnswerAndRemembersNothing) {
  const std::string good = Reply(200, "u1").body;
  // In turn: an error status with a good body, a body cut to 8 bytes, a connection broken after 3,
  // bytes that are no reply, a success without a user, and a success whose user id is empty. All
  // must give -2, whereas a well-formed refusal such as 1004 below is passed on as it is.
  for (const LoopbackServer::Reply& reply : std::vector<LoopbackServer::Reply>{{.body = good, .status = 500},
                                                                               {good.substr(0, 8)},
                                                                               {.body = good, .breakAfter = 3},
                                                                               {"garbage"},
                                                                               Reply(200),
                                                                               Reply(200, "")}) {
    Answer(kByIdentity, reply);
    EXPECT_EQ(FirstLogin(), -2);
  }
  Answer(kByIdentity, Reply(1004));
  EXPECT_EQ(FirstLogin(), 1004);

  Answer(kByIdentity, {.hangs = true});
  const UntrustedServer untrusted;
  // The temporary server is gone at the end of this statement, which leaves a port where nothing
  // listens.
  const int closedPort = LoopbackServer().Port();
  for (const IPAddresses& address : std::vector<IPAddresses>{
           {"127.0.0.1", server.Port()}, {"127.0.0.1", closedPort}, {"127.0.0.1", untrusted.port, true}}) {
    // The short timeout is for the server that hangs. The other two keep 20 seconds, so that they
    // fail through the refused connection and the certificate, not by running out of time.
    UseAddress(address, address.Port == server.Port() ? .2f : 20);
    LaunchAgain();
    EXPECT_EQ(FirstLogin(), -2) << address.Port;
  }
  EXPECT_FALSE(Account::LastLoggedInUserInfo());
  EXPECT_FALSE(Save({{"PlayerLevel", 2}}, true));
}

// Whatever its size, a request carries the backend client's one header and those that HTTP itself needs.
TEST_F(Accounts, TheBackendIsSentNoHeaderButItsOwn) {
  ASSERT_EQ(FirstLogin(), 200);
  // By default curl sends an Expect: 100-continue header ahead of a body this large, which the
  // exact list of headers below would reveal.
  constexpr size_t kLargerThanCurlsThresholdForAskingFirst = 1100000;
  EXPECT_TRUE(Save({{"maxPay", std::string(kLargerThanCurlsThresholdForAskingFirst, '7')}}, false));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u) << "the login, its save and this save";
  for (const auto& request : requests) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.headers) {
      // The test server adds what it knows of the connection.
      if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) names.push_back(name + ": " + value);
    }
    // The list is exact, so a header that curl adds by itself, such as Accept, fails the test as
    // well.
    EXPECT_THAT(names, ElementsAre(HasSubstr("Content-Length: "), "Content-Type: application/x-msgpack",
                                   "Host: 127.0.0.1:" + std::to_string(server.Port())))
        << request.path;
  }
}

TEST_F(Accounts, ASaveIsResentOnceOnAConflict) {
  ASSERT_EQ(FirstLogin(), 200);
  EXPECT_TRUE(Save({{"PlayerLevel", 12}}, true));
  EXPECT_EQ(Sent(kSave, R"({"userData":"{\"PlayerLevel\":12}"})").size(), 1u);

  // Code 100 is the conflict. Here it never clears, so the body goes out twice and the save then
  // fails.
  Answer(kSave, Reply(100, "u1"));
  EXPECT_FALSE(Save({{"sumPay", 1}}, false));
  EXPECT_EQ(Sent(kSave, R"({"sumPay":1})").size(), 2u);

  // The count includes the request being answered: the first finds 1 and gets 100, the resent one
  // finds 2 and gets 200, so the save succeeds.
  server.Handle(std::string("/cloverPeakServer/") + kSave,
                [this](const auto&) { return Reply(Sent(kSave, "maxPay").size() < 2 ? 100 : 200); });
  EXPECT_TRUE(Save({{"maxPay", 1}}, false));
  // An empty save is reported as failed.
  EXPECT_FALSE(Save({}, false));
}

// A bind answers with its code and the id of the user that the reply names, and gives the backend's reason in the log.
TEST_F(Accounts, ABindNeedsAnIdentityAndPassesOnWhatTheBackendSays) {
  ASSERT_EQ(FirstLogin(), 200);
  // An unanswered bind yields (0, "unanswered"), which matches no case, so the comparison fails
  // instead of throwing.
  const auto bind = [&](const std::string& uid) {
    std::optional<std::pair<int, std::string>> result;
    Service().UserUidBind("u1", "facebook", uid, [&](int code, const std::string& id) { result.emplace(code, id); });
    world.WaitUntil([&] { return result.has_value(); });
    return result.value_or(std::pair(0, "unanswered"));
  };
  // An empty uid is refused on the spot with -1 and an error in the log, before any request.
  EXPECT_EQ(bind(""), std::pair(-1, std::string()));
  EXPECT_THAT(Sent(kBind), IsEmpty());
  EXPECT_THAT(LoggedErrors(), ElementsAre("参数有误，第三方渠道绑定失败"));

  struct Case {
    LoopbackServer::Reply reply;
    int code;
    const char* ownerId;
    const char* error;
  };
  // An unreadable reply becomes -3, and the other codes come back unchanged. Code 100 alone brings
  // an id here: that of the user who already owns the identity.
  for (const Case& answer : {
           Case{{"garbage"}, -3, "", "服务器未连接，第三方渠道绑定失败"},
           Case{Reply(100, "owner"), 100, "owner",
                "此第三方账号已关联其他账号A（此时返回账号A的服务器用户信息），第三方渠道绑定失败"},
           Case{Reply(1002), 1002, "", "用户不存在，第三方渠道绑定失败"},
           Case{Reply(1003), 1003, "", "已绑定uid，无需重复绑定，第三方渠道绑定失败"},
           Case{Reply(200), 200, "", nullptr},
       }) {
    Answer(kBind, answer.reply);
    EXPECT_EQ(bind("fb-1"), std::pair(answer.code, std::string(answer.ownerId))) << answer.code;
    if (answer.error) {
      EXPECT_EQ(LoggedErrors().back(), answer.error);
    }
  }
  EXPECT_TRUE(WasLogged("首次绑定成功"));
  // One error from the empty uid and four from the table; the successful bind adds none.
  EXPECT_EQ(LoggedErrors().size(), 5u);
}

TEST_F(Accounts, TheLoginAgentBindsToTheCurrentUserAndLogsInAtTheNextLaunch) {
  Answer(kBind, Reply(200));
  ASSERT_EQ(FirstLogin(), 200);
  Account::LoginWithFacebook();
  ASSERT_TRUE(world.WaitUntil([&] { return BoundChannelId() == "desktop-player"; }));
  EXPECT_EQ(Account::GetCurrentChannelAccount(), FacebookLogin::This().Get());

  LaunchAgain({}, [] { Desktop().friendIds = {"f1", "f2"}; });
  EXPECT_EQ(FirstLogin(), 200);
  // After the bind, the next launch logs in with the channel's identity and not with the
  // remembered user id.
  EXPECT_THAT(Sent(kByIdentity, "desktop-player"), ElementsAre(HasSubstr("facebook")));
  EXPECT_EQ(Account::GetUserNickName(), "Poppy Praline");
  EXPECT_TRUE(Arrives(kSave, R"(FacebookFriends\":[\"f1\",\"f2\"])"));

  Agents::SendCallback("FacebookLogin", "OnProfileChangedEvent", R"({"id": "desktop-player", "name": "Pip"})");
  EXPECT_TRUE(Arrives(kSave, R"({\"UserNickName\":\"UGlw\"})"));
  // The last character that Unicode has.
  Agents::SendCallback("FacebookLogin", "OnProfileChangedEvent", R"({"id": "desktop-player", "name": "\udbff\udfff"})");
  // The escaped pair stands for 0x10000 + (0x3ff << 10) + 0x3ff = 0x10ffff, which takes four bytes
  // in UTF-8. The pair has to be joined before the name is encoded in Base64.
  EXPECT_TRUE(Arrives(kSave, R"({\"UserNickName\":\"9I+/vw==\"})"));
  EXPECT_EQ(Account::GetUserNickName(), "\U0010FFFF");
}

TEST_F(Accounts, AnIdentityThatAnotherUserOwnsSwitchesToThatUser) {
  ASSERT_EQ(FirstLogin(), 200);
  // The bind's reply names the owner, and the login by id that follows must succeed for that same
  // user. The change is then reported from u1 to owner, and the identity stays with the new user.
  Answer(kBind, Reply(100, "owner"));
  Answer(kById, Reply(200, "owner"));
  std::string change;
  Account::OnServerAccountChanged().Add(
      &owner, [&](const std::string& from, const std::string& to) { change = from + ">" + to; });
  Account::LoginWithFacebook();
  ASSERT_TRUE(world.WaitUntil([&] { return !change.empty(); }));
  EXPECT_EQ(change, "u1>owner");
  EXPECT_EQ(BoundChannelId(), "desktop-player");
}

TEST_F(Accounts, AnIdentityBoundAlreadyIsRememberedWithoutAnotherLogin) {
  ASSERT_EQ(FirstLogin(), 200);
  Answer(kBind, Reply(1003));
  Account::LoginWithFacebook();
  ASSERT_TRUE(world.WaitUntil([&] { return BoundChannelId() == "desktop-player"; }));
  // The one login is the first one. Code 1003 counts as bound, so the channel is stored with the
  // remembered user, while the user of the running session stays without it.
  EXPECT_EQ(Sent(kById).size() + Sent(kByIdentity).size(), 1u);
  EXPECT_FALSE(Account::LoggedInUserInfo()->ChannelUserInfo);
}

TEST_F(Accounts, BadTextsFromTheLoginAgentBecomeErrors) {
  std::vector<std::string> errors;
  Account::OnChannelLoginCompleted().Add(&owner,
                                         [&](const std::string& error, const auto&) { errors.push_back(error); });
  // Unreadable text and "null" each get an error text of their own, and an "error" field wins over
  // the id beside it. None of them may start a bind, hence no requests.
  for (const char* text : {"{", "null", R"({"error": "denied", "id": "x"})"})
    Agents::SendCallback("FacebookLogin", "OnLoginCompletedEvent", text);
  world.Step();
  EXPECT_THAT(errors, ElementsAre("The text is not JSON", "unknown error", "denied"));
  EXPECT_THAT(server.Requests(), IsEmpty());

  std::vector<std::string> friendErrors;
  FacebookLogin::This()->OnFetchFriendsDataCompleted.Add(&owner, [&](const std::string& error, const auto& friends) {
    friendErrors.push_back(error + (friends ? " with friends" : ""));
  });
  // The friends' callback treats "null" differently from the login's: the error is the text
  // itself. An empty text is the unknown error here.
  for (const char* text : {"", "null", "{", R"({"data": [{"id": "f1"}]})"})
    Agents::SendCallback("FacebookLogin", "OnFetchFriendsDataCompletedEvent", text);
  world.Step();
  EXPECT_THAT(friendErrors, ElementsAre("unknown error", "null", "The text is not JSON", " with friends"));
}

TEST_F(Accounts, AReplyAfterASoftRestartLogsInAndSkipsTheDestroyedForm) {
  BaseUIForm* form = ShowForm<PrivacyPolicyUIForm>();
  // The handler belongs to the form, which the restart destroys while the request is under way.
  // The login must still complete, but the handler must not run.
  Account::MakeTheFirstLogin(Handler<int, const std::optional<UserInfo>&>(form, [] { ADD_FAILURE(); }));
  StartGame::GetInstance()->Afresh();
  EXPECT_TRUE(world.WaitUntil(Account::IsServerLogin));
}

TEST_F(Accounts, TheTestServerIsOnlyEverUsedInTestMode) {
  const auto inTestMode = [this] { world.Get().Settings().isTestMode = true; };
  world.Get().GetPreferences().RemoveAll();
  LaunchAgain({}, inTestMode);
  EXPECT_TRUE(ServerService::UseTestServer());
  LaunchAgain();
  EXPECT_FALSE(ServerService::UseTestServer());
  // In test mode again, but this time without clearing the preferences, and the test server stays
  // off. Just the first launch, on empty preferences, chose it.
  LaunchAgain({}, inTestMode);
  EXPECT_FALSE(ServerService::UseTestServer());
}

TEST_F(Accounts, APurchaseIsSavedInRoundedCents) {
  ASSERT_EQ(FirstLogin(), 200);
  Purchases::Buy({"coins", 4.99f, "Coins", "$ 4.99", "USD"}, "", {});
  world.Run(.5f);
  world.Tap(Node::FindByName("BuyButton"));
  // As a float 4.99 is slightly less, about 4.9899998, so cutting off the cents would give 498.
  // After a first purchase the sum and the largest payment are both 499.
  ASSERT_TRUE(Arrives(kSave, R"({"sumPay":499,)"));
  EXPECT_EQ(Sent(kSave, R"("maxPay":499})").size(), 1u);
}

}  // namespace
