#pragma once

#include "shell/foundation/ServiceMgr.h"
#include "shell/online/Account.h"
#include "shell/online/JsonObject.h"

namespace CloverPeak {
class CloverPeakSdk;
namespace entry {
struct TopInfo;
}
}  // namespace CloverPeak

struct IPAddresses {
  std::string Host;
  int Port = 0;
  bool UseHttpsProtocol = false;
  FIELDS(Host, Port, UseHttpsProtocol)
};

struct CPSdkSettings {
  IPAddresses Addresses, TestAddresses;
  std::string ProjectId;
  uint8_t ScrambleByte = 0;
  float TimeoutSeconds = 100;
  FIELDS(Addresses, TestAddresses, ProjectId, ScrambleByte, TimeoutSeconds)
};

// A leaderboard entry.
struct TopInfo {
  std::string encryptUserId, topData, teamName;
  FIELDS(encryptUserId, topData, teamName)
};

// The game's only user of the backend client. Each operation calls back exactly once, on the main thread; a refusal
// does so inside the call. Callbacks may be empty.
class ServerService : public Service {
 public:
  using TopInfos = std::map<int, std::vector<TopInfo>>;
  using OnBound = std::function<void(int code, const std::string& userId)>;
  using OnSaved = std::function<void(bool success)>;

  ServerService();
  ~ServerService() override;

  void Init() override;

  void LoginWithUserId(const std::string& userId, const OnLoginFinished& onLoginFinished);
  void LoginWithUid(const std::string& uid, const std::string& uidCategory, const OnLoginFinished& onLoginFinished);
  // On a conflict, the id is that of the user who owns `uid`.
  void UserUidBind(const std::string& userId, const std::string& uidCategory, const std::string& uid,
                   const OnBound& onCompleted);
  // For the user who logged in last: `UserSaveData({{"PlayerLevel", 12}}, true)`. With `isUserData` the values go into
  // the game's own part of the user's record, and otherwise into the fields that the server knows.
  void UserSaveData(const JsonObject& dataDict, bool isUserData, const OnSaved& onCompleted = {});

  // The preference that picks the test backend, 1 for it.
  static constexpr char UseTestServerTKey[] = "[Server]UseTestServer";
  // Takes effect at the next launch, and only in test mode.
  static bool UseTestServer();
  static void SetUseTestServer(bool use);

  static int GetPlatformId();
  static int GetChannelId();
  static std::string GetMd5FromString(std::string_view text);
  static TopInfos Transformation(const std::map<int, std::vector<CloverPeak::entry::TopInfo>>& boards);

  // The leaderboards as they were last saved, read at start-up; this build neither fills nor shows them.
  TopInfos topInfos;
  // The timer that would refresh them; none is started in this build.
  int topInfoTimeID = 0;

 private:
  template <class Response>
  void FinishLogin(const std::optional<Response>& reply, const OnLoginFinished& onLoginFinished);
  void SendSave(const std::string& userId, const std::string& text, bool mayResend, const OnSaved& onCompleted);

  std::unique_ptr<CloverPeak::CloverPeakSdk> sdk_;
  float timeoutSeconds_ = 0;
  std::optional<UserInfo> userInfo;  // Of the last successful login, for whom data is saved.
};
