/*
 * Puts the game's own types and callbacks around the backend SDK, which gets its HTTP sender and
 * logger from the constructor and its configuration from Init. Init must therefore run before any
 * request. A successful login fills userInfo, and UserSaveData refuses to send until that is
 * there. Logins, binds and saves all go through Ask, which turns an exception thrown before the
 * answer into a missing reply, so each caller handles one kind of failure.
 */
#include "shell/online/ServerService.h"

#include "backend/CloverPeakSdk.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/io/Http.h"
#include "platform/io/Preferences.h"
#include "platform/scene/World.h"
#include "shell/foundation/DataMgr.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/ProjectConfig.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/foundation/TimeMgr.h"
#include "shell/level/update/Utility.h"
#include "shell/online/SdkUtils.h"

using namespace CloverPeak::Constants;
using namespace CloverPeak::response;
using CloverPeak::OnReply;

namespace {

// Used only for logging. A code that isn't listed logs no reason but still reaches the caller.
constexpr std::pair<int, std::string_view> kBindFailures[] = {
    {code_100, "此第三方账号已关联其他账号A（此时返回账号A的服务器用户信息），第三方渠道绑定失败"},
    {code_bad_parameters, "参数错误，第三方渠道绑定失败"},
    {code_no_such_user, "用户不存在，第三方渠道绑定失败"},
    {code_already_bound, "已绑定uid，无需重复绑定，第三方渠道绑定失败"},
    {code_no_such_project, "项目不存在，第三方渠道绑定失败"},
};

Preferences& Flags() { return World::Current().GetPreferences(); }

// Lets callers leave out a callback, since calling an empty std::function would throw.
template <class Callback, class... Values>
void Tell(const Callback& callback, const Values&... values) {
  if (callback) callback(values...);
}

void Post(CloverPeak::HttpPost post, float timeout, std::function<void(const CloverPeak::HttpAnswer&)> onAnswer) {
  // The backend is sent its content type and nothing else of ours; the empty values keep out the headers that the
  // HTTP client would add of its own accord.
  HttpRequest request{.url = std::move(post.url),
                      .body = std::move(post.body),
                      .headers = {{"Content-Type", post.contentType}, {"Accept", ""}, {"Expect", ""}},
                      .timeout = timeout,
                      .stallTimeout = 0};
  // The request is detached, so its outcome comes back only through onAnswer.
  World::Current()
      .Http()
      .Send(std::move(request),
            [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
              onAnswer({response.error, response.status, response.body});
            })
      .Detach();
}

// Makes a request. If it throws before it has answered, that counts as no answer.
template <class Response, class Request>
void Ask(Request request, OnReply<Response> onReply) {
  // Shared, because the reply callback can be copied and can outlive this call.
  const auto isAnswered = std::make_shared<bool>(false);
  const OnReply<Response> once = [isAnswered, onReply = std::move(onReply)](const std::optional<Response>& reply) {
    // The flag goes up before onReply runs, and later replies are dropped. If onReply itself
    // throws, the handler below sees that an answer was given and rethrows, where otherwise it
    // would call onReply a second time.
    if (!std::exchange(*isAnswered, true)) onReply(reply);
  };
  try {
    request(once);
  } catch (const std::exception& failure) {
    if (*isAnswered) throw;
    Log::Error("{}", failure.what());
    once(std::nullopt);
  }
}

}  // namespace

ServerService::ServerService()
    : sdk_(std::make_unique<CloverPeak::CloverPeakSdk>(
          [this](CloverPeak::HttpPost post, auto onAnswer) {
            // The timeout is read for each post, not when the SDK is built, so the value that Init
            // loads later takes effect.
            Post(std::move(post), timeoutSeconds_, std::move(onAnswer));
          },
          [](const std::string& line) { Log::Info("{}", line); })) {}

ServerService::~ServerService() = default;

void ServerService::Init() {
  topInfos = DataMgr::GetObjectData<TopInfos>(ProConst::LEADERBOARD_DATA);
  TimeMgr::GetInstance()->ClearTimer(topInfoTimeID);

  const auto settings = Assets::LoadRecord<CPSdkSettings>("settings/CPSdkSettings");
  const bool isDebugMode = TemporaryData::IsDebugMode;
  // Outside debug mode the flag is forced to false at every Init, even if a test build left it
  // set. In debug mode it becomes true the first time, and a choice saved since then is kept.
  if (!isDebugMode || !Flags().Has(UseTestServerTKey)) SetUseTestServer(isDebugMode);
  const IPAddresses& address = UseTestServer() ? settings.TestAddresses : settings.Addresses;

  const auto config = std::make_shared<CloverPeak::SdkConfig>(CloverPeak::SdkConfig{
      .hostName = address.Host,
      .port = address.Port,
      .projectId = settings.ProjectId,
      .version = World::Current().Settings().appVersion,
      .platformId = GetPlatformId(),
      .channelId = GetChannelId(),
      .userCategory = "",
      .country = SdkUtils::GetGeo(),
      .scrambleByte = settings.ScrambleByte,
  });
  config->InitHttpsProtocol(address.UseHttpsProtocol);
  timeoutSeconds_ = settings.TimeoutSeconds;
  sdk_->Init(config);
}

// Serves both kinds of login. An error code is passed on as it is, while a missing reply, a
// missing user and an empty id all end as kNoAnswer. A failed login leaves an earlier userInfo in
// place.
template <class Response>
void ServerService::FinishLogin(const std::optional<Response>& reply, const OnLoginFinished& onLoginFinished) {
  if (reply && reply->code != code_200) return Tell(onLoginFinished, reply->code, std::nullopt);
  // A success that names no user is as good as no answer.
  const std::string userId = reply && reply->serverUserInfo ? reply->serverUserInfo->userId.value_or("") : "";
  if (userId.empty()) return Tell(onLoginFinished, LoginCode::kNoAnswer, std::nullopt);
  // Filled before the callback runs, so the callback can already save data for this user.
  userInfo = UserInfo{userId, sdk_->GetSDKConfig()->country};
  Tell(onLoginFinished, code_200, std::optional(*userInfo));
}

void ServerService::LoginWithUserId(const std::string& userId, const OnLoginFinished& onLoginFinished) {
  if (userId.empty()) return Tell(onLoginFinished, LoginCode::kRefused, std::nullopt);
  // The request captures by reference because Ask runs it before returning. The reply handler may
  // run later, so it keeps its own copy of the callback.
  Ask<Res_UserLogin>([&](const auto& onReply) { sdk_->UserLogin(userId, onReply); },
                     [this, onLoginFinished](const auto& reply) { FinishLogin(reply, onLoginFinished); });
}

void ServerService::LoginWithUid(const std::string& uid, const std::string& uidCategory,
                                 const OnLoginFinished& onLoginFinished) {
  if (uid.empty()) return Tell(onLoginFinished, LoginCode::kRefused, std::nullopt);
  Ask<Res_UserUidLogin>([&](const auto& onReply) { sdk_->UserUidLogin(uid, uidCategory, onReply); },
                        [this, onLoginFinished](const auto& reply) { FinishLogin(reply, onLoginFinished); });
}

void ServerService::UserUidBind(const std::string& userId, const std::string& uidCategory, const std::string& uid,
                                const OnBound& onCompleted) {
  if (uidCategory.empty() || uid.empty()) {
    Log::Error("参数有误，第三方渠道绑定失败");
    return Tell(onCompleted, LoginCode::kRefused, "");
  }
  const auto finish = [onCompleted](const std::optional<Res_UserUidBind>& reply) {
    if (!reply) {
      Log::Error("服务器未连接，第三方渠道绑定失败");
      return Tell(onCompleted, LoginCode::kBindNoAnswer, "");
    }
    if (reply->code == code_200) Log::Info("首次绑定成功");
    for (const auto& [code, reason] : kBindFailures) {
      if (code == reply->code) Log::Error("{}", reason);
    }
    // The code has to be checked before the id is used: with code_100 the id belongs to the other
    // account that the third-party login is already linked to.
    Tell(onCompleted, reply->code, reply->serverUserInfo ? reply->serverUserInfo->userId.value_or("") : "");
  };
  Ask<Res_UserUidBind>([&](const auto& onReply) { sdk_->UserUidBind(userId, uidCategory, uid, onReply); }, finish);
}

// Refuses an empty dictionary or a player who isn't logged in without sending anything, and
// reports false straight away.
void ServerService::UserSaveData(const JsonObject& dataDict, bool isUserData, const OnSaved& onCompleted) {
  if (dataDict.empty()) {
    Log::Error("字典未空，更新数据失败");
    return Tell(onCompleted, false);
  }
  if (!userInfo) {
    // With the backend switched off nobody ever logs in, and every save ends here.
    constexpr std::string_view kNotLoggedIn = "用户未登录，更新数据失败";
    ProjectConfig::EnableServer ? Log::Error(kNotLoggedIn) : Log::RoutineError(kNotLoggedIn);
    return Tell(onCompleted, false);
  }
  const std::string text = ToJson(dataDict);
  // User data is serialised twice: {"PlayerCoin": 120} first becomes text, and that text is then
  // the single string value under user_info_UserData. Other data keeps its keys at the top level.
  SendSave(userInfo->Userid, isUserData ? ToJson(JsonObject{{user_info_UserData, text}}) : text, true, onCompleted);
}

// Sends the same text a second time if the first reply is code_100. The resend passes mayResend as
// false, so another code_100 counts as a failure and the exchange can't loop. onCompleted is
// called for the final result only.
void ServerService::SendSave(const std::string& userId, const std::string& text, bool mayResend,
                             const OnSaved& onCompleted) {
  const auto finish = [=, this](const std::optional<Res_UserSaveData>& reply) {
    if (reply && reply->code == code_100 && mayResend) {
      Log::Info("数据token不一致,重新拉取数据");
      return SendSave(userId, text, false, onCompleted);
    }
    const bool isSaved = reply && reply->code == code_200;
    isSaved ? Log::Info("更新数据成功->{}", text)
            : Log::Error("更新数据失败，code->{}", reply ? std::to_string(reply->code) : "");
    Tell(onCompleted, isSaved);
  };
  Ask<Res_UserSaveData>([&](const auto& onReply) { sdk_->UserSaveData(userId, text, onReply); }, finish);
}

bool ServerService::UseTestServer() { return Flags().GetInt(UseTestServerTKey) == 1; }
void ServerService::SetUseTestServer(bool use) { Flags().SetInt(UseTestServerTKey, use); }

// The backend knows two platforms, and everything that is not iOS counts as the other.
int ServerService::GetPlatformId() { return platform_android; }
int ServerService::GetChannelId() { return channel_google; }

std::string ServerService::GetMd5FromString(std::string_view text) { return MatchGame::Utility::GetMD5Hash(text); }

// Copies the backend's rows in their order and turns missing fields into empty strings. A category
// without rows still gets an entry, because indexing the map creates it.
ServerService::TopInfos ServerService::Transformation(const CloverPeak::entry::TopInfosByCategory& boards) {
  TopInfos copies;
  for (const auto& [category, rows] : boards) {
    std::vector<TopInfo>& board = copies[category];
    for (const auto& row : rows)
      board.push_back({row.encryptUserId.value_or(""), row.topData.value_or(""), row.teamName.value_or("")});
  }
  return copies;
}
