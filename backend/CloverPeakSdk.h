#pragma once

#include <memory>
#include <mutex>

#include "backend/HttpTools.h"
#include "backend/config/CustomResolver.h"
#include "backend/messages/AccountMessages.h"
#include "backend/messages/DataEventMessages.h"
#include "backend/messages/GroupMessages.h"
#include "backend/messages/LaunchMessages.h"
#include "backend/messages/MailMessages.h"
#include "backend/messages/TeamMessages.h"

namespace CloverPeak {

// Receives the decoded reply, or nothing for a refused argument or a failed exchange. May be empty.
template <class Response>
using OnReply = std::function<void(const std::optional<Response>&)>;

// The one entry to the backend server. It interprets no reply code and never retries.
//
// A request calls back exactly once: inside the call when it is refused, otherwise when the transport answers. There
// are two exceptions: a record that cannot be written throws WireError, and a reply that outlives the client is
// dropped.
class CloverPeakSdk {
 public:
  using LogEventHandle = std::function<void(const std::string&)>;

  CloverPeakSdk(HttpTransport transport, LogEventHandle console);

  // The settings stay shared with the caller, so later changes reach later requests.
  void Init(std::shared_ptr<SdkConfig> sdkConfig);
  bool IsInit() const { return isInitialize; }
  const std::shared_ptr<SdkConfig>& GetSDKConfig() const { return config_; }
  void refreshSdkConfig();

  void Log(const std::string& content) const;
  void SetLogStatus(bool isOn) { isLogPrint = isOn; }
  void RegisterLogEventHandleFunc(LogEventHandle callback);

  // Accounts.
  void UserUidLogin(const std::string& uid, const std::string& uidCategory,
                    OnReply<response::Res_UserUidLogin> onReply);
  void UserLogin(const std::string& userId, OnReply<response::Res_UserLogin> onReply);
  void UserSaveData(const std::string& userId, const std::string& data, OnReply<response::Res_UserSaveData> onReply);
  void QueryUserData(const std::string& userId, OnReply<response::Res_QueryUserData> onReply);
  void UserUidBind(const std::string& userId, const std::string& uidCategory, const std::string& uid,
                   OnReply<response::Res_UserUidBind> onReply);
  void DeleteUser(const std::string& userId, OnReply<response::Res_UserDelete> onReply);

  // Launch and leaderboards.
  void Launch(const std::string& userId, const std::vector<int32_t>& keyList,
              const std::vector<int32_t>& topCategoryList, OnReply<response::Res_Launch> onReply);
  void QueryTopInfo(const std::string& userId, const std::vector<int32_t>& topCategoryList,
                    OnReply<response::Res_TopInfo> onReply);

  // Mail.
  void EmailComplete(const std::string& userId, const std::string& emailId, const std::string& data,
                     OnReply<response::Res_EmailComplete> onReply);
  void EmailMultiComplete(const std::string& userId, const std::vector<std::string>& emailIdList,
                          const std::string& data, OnReply<response::Res_EmailMultiComplete> onReply);
  void EmailQuery(const std::string& userId, OnReply<response::Res_EmailQuery> onReply);

  // Teams.
  void TeamCreate(const std::string& userId, const std::optional<entry::CreateTeamParams>& createTeamParams,
                  OnReply<response::Res_TeamCreate> onReply);
  void TeamEdit(const std::string& userId, const std::optional<entry::EditTeamParams>& editTeamParams,
                OnReply<response::Res_TeamEdit> onReply);
  void TeamJoin(const std::string& userId, const std::string& teamId, OnReply<response::Res_TeamJoin> onReply);
  void TeamLeave(const std::string& userId, OnReply<response::Res_TeamLeave> onReply);
  void TeamKickMember(const std::string& userId, const std::string& kickMd5UserId,
                      OnReply<response::Res_TeamKickMember> onReply);
  void TeamQuery(const std::string& userId, OnReply<response::Res_TeamQuery> onReply);
  void TeamQueryInfo(const std::string& teamId, OnReply<response::Res_TeamQueryInfo> onReply);
  void TeamSearch(const std::string& searchName, OnReply<response::Res_TeamSearch> onReply);
  void TeamQueryMsg(const std::string& userId, OnReply<response::Res_TeamQueryMsg> onReply);
  void TeamChat(const std::string& userId, const std::string& content, OnReply<response::Res_TeamChat> onReply);
  void TeamApplyHelps(const std::string& userId, OnReply<response::Res_TeamApplyHelps> onReply);
  void TeamGivingLife(const std::string& userId, const std::string& teamMsgId,
                      OnReply<response::Res_TeamGivingLife> onReply);

  // Groups.
  void GroupJoin(const std::string& userId, int64_t startTime, int64_t endTime, const std::string& data,
                 int32_t category, OnReply<response::Res_GroupInfo> onReply);
  void GroupQuery(const std::string& groupId, int32_t category, OnReply<response::Res_GroupInfo> onReply);
  void GroupQueryByCode(const std::string& userId, int64_t startTime, int64_t endTime, int32_t category,
                        OnReply<response::Res_GroupInfo> onReply);
  void GroupSaveData(const std::string& userId, const std::string& groupId, const std::string& data, int32_t category,
                     OnReply<response::Res_GroupSaveData> onReply);

  // Queues an event, and sends the queue when it is full or `isFlush` is set. A batch that fails is lost.
  void AddDataEvent(const std::string& userId, const std::string& eventData, bool isFlush);

 private:
  // Has the records written and read through the codec glue from now on.
  void InitDataStructureReceiver();
  void SendDataEvent(const request::Req_DataEvent& reqDataEvent);
  template <class Request, class Response>
  void Send(const Request& request, OnReply<Response> onReply);
  template <class Response>
  void Refuse(const std::string& line, const OnReply<Response>& onReply) const;

  LogEventHandle console_;
  HttpTools http_;
  const config::CustomResolver* resolver_ = nullptr;
  std::shared_ptr<SdkConfig> config_;
  bool isInitialize = false;  // Never goes back once settings were accepted.
  bool isLogPrint = true;

  mutable std::mutex mutex_;  // Guards the two lists.
  std::vector<LogEventHandle> OnLogEvent;
  std::vector<entry::DataEvent> dataEventList;
};

}  // namespace CloverPeak
