/*
 * Logs the player in to the backend by user id, channel account or device id, and remembers who it
 * was for the next start. `Init` comes first, as it hooks up the channel's events;
 * `MakeTheFirstLogin` then picks a way in, and later channel logins arrive through
 * `OnChannelLoginCompletedEvent`. The server's login answers all pass through `FinishLogin`, which
 * on success updates the shared state, saves the user as the last one and tells listeners if the
 * user id has changed. The saved user decides whether a channel login binds, logs in or does
 * nothing.
 */
#include "shell/online/Account.h"

#include "backend/Constants.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/foundation/DataMgr.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/ProjectConfig.h"
#include "shell/online/FacebookLogin.h"
#include "shell/online/SdkUtils.h"
#include "shell/online/ServerService.h"
#include "shell/online/TrackerExtension.h"

namespace Account {
namespace {

using namespace CloverPeak::Constants;
using User = std::optional<UserInfo>;

constexpr char kProjectCode[] = "QVZ";
constexpr size_t kNickNameSuffixLength = 4;

// Held per world. It also serves as the owner under which callbacks are registered, since free
// functions have no object of their own to give.
struct State : Object {
  // Empty until a server login succeeds, which is all that `IsServerLogin` asks.
  User _loggedInUserInfo;
  // `std::less<>` lets `GetChannelAccount` search with a `string_view` without building a string.
  std::map<std::string, IChannelAccount*, std::less<>> _channelAccounts;
  ServerAccountChanged onServerAccountChanged;
  LoginCompleted onChannelLoginCompleted;
};

State& Current() { return PerWorld<State>(); }
ServerService& Server() { return *ServiceMgr::Get<ServerService>(); }

void SaveLastUser(const UserInfo& user) { DataMgr::SaveGlobalObjectData(ProConst::DATA_LAST_LOGIN_USER, user); }

// An empty field means unknown, so it never wipes out a value that is known.
void TakeNameAndPicture(ChannelUserInfo& target, const ChannelUserInfo& source) {
  if (!source.name.empty()) target.name = source.name;
  if (!source.pictureUri.empty()) target.pictureUri = source.pictureUri;
}

// Merges what `source` knows into `destination`. Id and channel are taken as a pair, name and
// picture only where present, and a source without a channel account leaves the destination's as
// it was.
void CopyUserInfo(const UserInfo& source, UserInfo& destination) {
  if (!source.Country.empty()) destination.Country = source.Country;
  if (!source.ChannelUserInfo) return;
  ChannelUserInfo& channel =
      destination.ChannelUserInfo ? *destination.ChannelUserInfo : destination.ChannelUserInfo.emplace();
  channel.id = source.ChannelUserInfo->id;
  channel.channel = source.ChannelUserInfo->channel;
  TakeNameAndPicture(channel, *source.ChannelUserInfo);
}

// The name and the picture, those that are known.
void AddChannelUserInfo(JsonObject& data, const ChannelUserInfo& info) {
  // The name is sent as Base64, while the nickname kept on the device is plain text.
  if (!info.name.empty()) data[ProConst::DATA_USER_NICK_NAME] = Base64Helper::Base64Encode(info.name);
  if (!info.pictureUri.empty()) data[ProConst::DATA_USER_PICTURE_URI] = info.pictureUri;
}

void SaveBaseData(const UserInfo& user) {
  const ChannelUserInfo channel = user.ChannelUserInfo.value_or(ChannelUserInfo());
  SetUserNickName(channel.name);
  JsonObject profile;
  // The nickname is read back rather than taken from `channel`: a user without a channel name is
  // then sent with the nickname already stored.
  AddChannelUserInfo(profile, {.name = GetUserNickName(), .pictureUri = channel.pictureUri});
  // The profile is fixed now, but the country is read only once the SDK has been initialized.
  SdkUtils::This()->WhenInitialized({&Current(), [profile] {
                                       Server().UserSaveData({{user_info_UserData, profile},
                                                              {user_info_Project, kProjectCode},
                                                              {user_info_Country, SdkUtils::GetGeo()}},
                                                             false);
                                     }});
}

void OnServerLoginFinished(int code, User& user) {
  // A failed login leaves the state and the saved user as they were, so a later attempt can still
  // start from them.
  if (code != code_200) return Log::Error("后台服务器登录失败->{}", code);
  const std::string id = user->Userid;
  // Written once and not replaced here, so it keeps the first user even after a change of account.
  if (!DataMgr::ContainsGlobalKey(ProConst::DATA_FIRST_LOGIN_USER_ID))
    DataMgr::SaveGlobalObjectData(ProConst::DATA_FIRST_LOGIN_USER_ID, id);

  User& loggedIn = Current()._loggedInUserInfo;
  // Copied before `loggedIn` can be overwritten, because the comparisons and the listeners need
  // the old id. It is empty at the first login, which therefore counts as a change of account.
  const std::string previousId = loggedIn ? loggedIn->Userid : "";
  if (previousId == id) {
    CopyUserInfo(*loggedIn, *user);
  } else {
    loggedIn = user;
  }
  SaveLastUser(*loggedIn);
  TrackerExtension::TrackUserLogin(id);
  Log::Info("登录完成，code->{}, userInfo->{}", code, ToJson(*loggedIn));

  if (IsLogin()) FacebookLogin::This()->FetchFriendsData();
  SaveBaseData(*loggedIn);
  if (previousId == id) return;
  // Set before the listeners are told, so that they find the new id in place.
  DataMgr::SetUserId(id);
  OnServerAccountChanged()(previousId, id);
}

// How every login ends. A user who came back first takes `channel`, if there is one. The caller hears of it even when
// the bookkeeping fails, since the loading screen may be waiting.
void FinishLogin(int code, User user, const std::optional<ChannelUserInfo>& channel, const OnLoginFinished& callback) {
  if (user) user->ChannelUserInfo = channel;
  World::Current().Guard([&] { OnServerLoginFinished(code, user); });
  if (callback) callback(code, user);
}

void LoginWithUserId(const std::string& userId, const OnLoginFinished& callback = {}) {
  Log::Info("使用userId登录服务器->{}", userId);
  Server().LoginWithUserId(userId, [callback](int code, const User& user) {
    const User last = LastLoggedInUserInfo();
    // The channel account is carried over from the saved user only if the same user came back. If
    // A was saved and B logs in, B must not inherit A's channel account.
    FinishLogin(code, user, user && last && last->Userid == user->Userid ? last->ChannelUserInfo : std::nullopt,
                callback);
  });
}

void LoginWithChannelInfo(const ChannelUserInfo& info, const OnLoginFinished& callback = {}) {
  Server().LoginWithUid(info.id, info.channel,
                        [info, callback](int code, const User& user) { FinishLogin(code, user, info, callback); });
}

void LoginWithDeviceId(const OnLoginFinished& callback) {
  const std::string deviceId = SdkUtils::GetDeviceUniqueID();
  Log::Info("使用设备id登录服务器->{}", deviceId);
  Server().LoginWithUid(deviceId, Uid_Category_Device,
                        [callback](int code, const User& user) { FinishLogin(code, user, std::nullopt, callback); });
}

// Logs in as the user who owns the channel account, and remembers that they do.
void LoginAndMerge(const std::string& userId, const ChannelUserInfo& info) {
  // `FinishLogin` saves the user before it runs this callback, so `last` is normally the owner who
  // has just logged in, not whoever was saved before.
  LoginWithUserId(userId, [info](int code, const User&) {
    User last = LastLoggedInUserInfo();
    if (code != code_200 || !last) return;
    // If no channel account is saved, `info` is taken whole; otherwise only its known name and
    // picture are, and the saved id stays.
    TakeNameAndPicture(last->ChannelUserInfo ? *last->ChannelUserInfo : last->ChannelUserInfo.emplace(info), info);
    SaveLastUser(*last);
  });
}

// Acts on the answer to a binding. With `code_100` and an owner id, the channel account belongs to
// another user, who is logged in instead. `code_already_bound` only records the link on the
// device. `code_200` records it too, then updates the logged-in user or, if there is none, logs in
// as `last`.
void OnBound(UserInfo last, const ChannelUserInfo& info, int code, const std::string& ownerId) {
  if (code == code_100 && !ownerId.empty()) LoginAndMerge(ownerId, info);
  if (code != code_200 && code != code_already_bound) return;
  last.ChannelUserInfo = info;
  SaveLastUser(last);
  if (code != code_200) return;
  if (IsServerLogin()) {
    Current()._loggedInUserInfo->ChannelUserInfo = info;
  } else {
    LoginAndMerge(last.Userid, info);
  }
}

// Say the saved user is bound to channel id 5. If 5 logs in, the user id is used, and only when
// there is no server login yet. If 9 logs in, the server is asked by channel account, which may
// lead to a different user. A saved user without a channel account gets this one bound to it.
void OnChannelLogin(const ChannelUserInfo& info) {
  const User last = LastLoggedInUserInfo();
  if (!last) {
    Log::Info("该设备从未登录过其他后台账号，使用第三方渠道uid登录后台服务器");
    LoginWithChannelInfo(info);
  } else if (!last->ChannelUserInfo) {
    Log::Info("第三方新账号需要绑定");
    // The user and the channel account are bound by value, so the answer applies to the user it
    // was asked for, even if another has been saved since.
    Server().UserUidBind(last->Userid, info.channel, info.id, std::bind_front(OnBound, *last, info));
  } else if (last->ChannelUserInfo->id == info.id) {
    Log::Info("最后登录的账号已绑定第三方渠道&&已绑定的第三方渠道信息和这次登录信息匹配");
    if (!IsServerLogin()) LoginWithUserId(last->Userid);
  } else {
    Log::Info("最后登录的账号已绑定第三方渠道但已绑定的第三方渠道信息和这次登录信息不匹配");
    LoginWithChannelInfo(info);
  }
}

void OnChannelLoginCompletedEvent(const std::string& error, const std::optional<ChannelUserInfo>& info) {
  if (error.empty() && info) OnChannelLogin(*info);
  // Listeners hear of failures too. What they are told is the outcome of the channel login, not of
  // the server login it may have started.
  OnChannelLoginCompleted()(error, info);
}

// Tells the backend the channel account's name, which also becomes the nickname, and picture.
void UserSaveChannelUserInfo(const ChannelUserInfo& info) {
  SetUserNickName(info.name);
  JsonObject data;
  AddChannelUserInfo(data, info);
  if (!data.empty()) Server().UserSaveData(data, true);
}

void OnProfileChanged(const ChannelUserInfo& info) {
  User last = LastLoggedInUserInfo();
  // Only the account linked to the last user counts; another's profile would put a foreign name
  // and picture on this user.
  if (!last || !last->ChannelUserInfo || last->ChannelUserInfo->id != info.id) return;
  last->ChannelUserInfo = info;
  SaveLastUser(*last);
  UserSaveChannelUserInfo(info);
  MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_LEADERBOARD);
}

std::string DefaultNickName() {
  const User last = LastLoggedInUserInfo();
  std::string id = last ? last->Userid : SdkUtils::GetDeviceUniqueID();
  if (id.empty()) id = std::to_string(Random::Range(1000, 9999));
  // The last four characters are used: "84210" gives "Player-4210". A shorter id is taken whole,
  // as `min` keeps the start from falling below zero: "12" gives "Player-12".
  return "Player-" + id.substr(id.size() - std::min(id.size(), kNickNameSuffixLength));
}

}  // namespace

void Init() {
  IChannelAccount* facebook = FacebookLogin::This().Get();
  Current()._channelAccounts = {{FacebookLogin::kChannel, facebook}};
  facebook->OnLoginCompleted.Add(&Current(), &OnChannelLoginCompletedEvent);
  facebook->OnChannelUserInfoChanged.Add(&Current(), &OnProfileChanged);
  // Only an empty nickname gets the default, so a name already stored survives a restart.
  if (GetUserNickName().empty()) SetUserNickName(DefaultNickName());
}

// Tries the logged-in channel account, then the saved user, then the device. `onLoginFinished` is
// also called where no login is attempted, so a caller that waits for it can go on.
void MakeTheFirstLogin(OnLoginFinished onLoginFinished) {
  // An empty callback is replaced because the code below calls it without a test, and calling an
  // empty `std::function` throws.
  if (!onLoginFinished) onLoginFinished = [](int, const User&) {};
  if (!ProjectConfig::EnableServer) return onLoginFinished(LoginCode::kServerOff, std::nullopt);
  if (IsServerLogin()) return onLoginFinished(LoginCode::kRefused, LoggedInUserInfo());

  if (const auto info = FacebookLogin::This()->GetUserInfo(); info && IsLogin() && ProjectConfig::EnableFacebook) {
    Log::Info("使用渠道{}登录服务器->{}", info->channel, info->id);
    return LoginWithChannelInfo(*info, onLoginFinished);
  }
  const User last = LastLoggedInUserInfo();
  if (!last || last->Userid.empty()) {
    // A channel login that gets this far has no user info or comes with Facebook switched off. It
    // is ended before the device takes over.
    if (IsLogin()) Logout();
    return LoginWithDeviceId(onLoginFinished);
  }
  LoginWithUserId(last->Userid, [onLoginFinished](int code, const User& user) {
    // Only a user unknown to the backend falls back to the device. Other failures go to the
    // caller, so a passing fault doesn't move the player to another account.
    code == code_no_such_user ? LoginWithDeviceId(onLoginFinished) : onLoginFinished(code, user);
  });
}

void LoginWithFacebook() { FacebookLogin::This()->Login(); }
void Logout() { FacebookLogin::This()->Logout(); }
bool IsLogin() { return FacebookLogin::This()->IsLogin(); }

bool IsServerLogin() { return Current()._loggedInUserInfo.has_value(); }
const User& LoggedInUserInfo() { return Current()._loggedInUserInfo; }
// Returns a copy read from the store, so a change to it lasts only after `SaveLastUser`.
User LastLoggedInUserInfo() { return DataMgr::GetGlobalObjectData<User>(ProConst::DATA_LAST_LOGIN_USER, {}); }

std::string GetUserNickName() { return DataMgr::GetObjectData<std::string>(ProConst::DATA_USER_NICK_NAME, ""); }

void SetUserNickName(const std::string& name) {
  // An empty name is ignored, so a channel account without one can't erase the nickname.
  if (!name.empty()) DataMgr::SaveObjectData(ProConst::DATA_USER_NICK_NAME, name);
}

IChannelAccount* GetChannelAccount(std::string_view channel) {
  const auto& accounts = Current()._channelAccounts;
  const auto found = accounts.find(channel);
  return found == accounts.end() ? nullptr : found->second;
}

IChannelAccount* GetCurrentChannelAccount() {
  const User& user = LoggedInUserInfo();
  // Null before the server login, and for a user without a channel account, such as one logged in
  // by device.
  return user && user->ChannelUserInfo ? GetChannelAccount(user->ChannelUserInfo->channel) : nullptr;
}

ServerAccountChanged& OnServerAccountChanged() { return Current().onServerAccountChanged; }
LoginCompleted& OnChannelLoginCompleted() { return Current().onChannelLoginCompleted; }

}  // namespace Account
