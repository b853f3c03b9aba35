/*
 * Turns typed calls into posts to the backend and hands the decoded replies to callbacks. A public
 * request checks its required arguments, then either ends in Refuse or fills a request record and
 * passes it to Send, which serializes it, posts it and decodes the answer. Init has to come first,
 * because Send needs both the settings and the resolver it stores. Data events take another path:
 * they gather in a queue and go out in batches without a callback. The mutex covers that queue and
 * the list of log handlers, and is not held while a handler or Send runs.
 */
#include "backend/CloverPeakSdk.h"

namespace CloverPeak {

using namespace request;
using namespace response;

namespace {

// The third queued event sends the batch.
constexpr size_t kDataEventBatchSize = 3;

// Mail requests may come without data; the server then gets an empty JSON object, not an empty
// text.
std::string OrEmptyObject(const std::string& data) { return data.empty() ? "{}" : data; }

}  // namespace

// The log callback captures this. That holds for the life of the object, since its mutex member
// makes the class neither copyable nor movable.
CloverPeakSdk::CloverPeakSdk(HttpTransport transport, LogEventHandle console)
    : console_(std::move(console)), http_(std::move(transport), [this](const std::string& line) { Log(line); }) {}

void CloverPeakSdk::Init(std::shared_ptr<SdkConfig> sdkConfig) {
  // A null config changes nothing: a client that was set up before keeps its settings and stays
  // usable.
  if (!sdkConfig) return Log("### SDK config is null.Please set the config first.");
  config_ = std::move(sdkConfig);
  refreshSdkConfig();
  config_->RefreshRequestUrl();
  InitDataStructureReceiver();
  // Set only after the config and the resolver are in place, because Send uses both without a
  // further check once IsInit() is true.
  isInitialize = true;
  config_->PrintInfo([this](const std::string& line) { Log(line); });
}

void CloverPeakSdk::InitDataStructureReceiver() { resolver_ = &config::CustomResolver::Instance; }

// Builds the label again from the current settings. AddDataEvent puts it on each event, so call
// this after changing a value that goes into it. Before Init it does nothing.
void CloverPeakSdk::refreshSdkConfig() {
  if (config_) config_->baseLabel = config_->getBaseData();
}

void CloverPeakSdk::Log(const std::string& content) const {
  // Silences the registered handlers as well as the console.
  if (!isLogPrint) return;
  if (console_) console_(content);
  std::unique_lock lock(mutex_);
  // The handlers run from a copy, after the unlock. One of them may then register another handler
  // or queue an event, which would lock the same non-recursive mutex again. A handler added
  // meanwhile gets its first line from the next Log call.
  const std::vector<LogEventHandle> handlers = OnLogEvent;
  lock.unlock();
  for (const LogEventHandle& handler : handlers) handler(content);
}

void CloverPeakSdk::RegisterLogEventHandleFunc(LogEventHandle callback) {
  const std::scoped_lock lock(mutex_);
  // An empty callback is dropped here, because calling an empty std::function in Log would throw.
  // A callback registered twice gets every line twice.
  if (callback) OnLogEvent.push_back(std::move(callback));
}

// Ends a request before anything is sent. The callback runs inside the caller's own call, so
// callers must be ready for the answer before the request method returns.
template <class Response>
void CloverPeakSdk::Refuse(const std::string& line, const OnReply<Response>& onReply) const {
  Log(line);
  if (onReply) onReply(std::nullopt);
}

// The request type picks the formatter and the path on the server, the response type the decoder.
// Response is deduced from the callback, so the public methods need not name it.
template <class Request, class Response>
void CloverPeakSdk::Send(const Request& request, OnReply<Response> onReply) {
  if (!IsInit()) return Refuse("### SDK is not init.Please call CloverPeakSdk.init() when launch application", onReply);
  Log(Request::kEndpoint.serializeLine);
  WireWriter out;
  resolver_->GetFormatter<Request>().Serialize(out, request, *config_);

  // Shared by the two callbacks below, which outlive this call. It stays empty unless decoding
  // runs to its end, so a failed exchange or a broken reply reaches onReply as nullopt.
  const auto reply = std::make_shared<std::optional<Response>>();
  const auto decode = [this, reply](WireReader& in) {
    Log(Response::kDeserializeLine);
    *reply = resolver_->GetFormatter<Response>().Deserialize(in);
  };
  // The address and the scramble byte are read from the shared settings at each request, so a
  // change to them counts from the next call on.
  http_.SendPost(config_->requestUrl + Request::kEndpoint.path, out.Bytes(), config_->scrambleByte, decode,
                 [reply, onReply = std::move(onReply)] {
                   if (onReply) onReply(*reply);
                 });
}

// Only the uid is checked; an empty uidCategory goes to the server as it is.
void CloverPeakSdk::UserUidLogin(const std::string& uid, const std::string& uidCategory,
                                 OnReply<Res_UserUidLogin> onReply) {
  if (uid.empty()) return Refuse("### UserUidLogin device could not to be null or empty string", onReply);
  Send(Req_UserUidLogin{uid, uidCategory}, std::move(onReply));
}

void CloverPeakSdk::UserLogin(const std::string& userId, OnReply<Res_UserLogin> onReply) {
  if (userId.empty()) return Refuse("### UserLogin userId could not to be null or empty string", onReply);
  Send(Req_UserLogin{userId}, std::move(onReply));
}

// Empty data is refused here and not replaced by "{}" as in the mail requests, so a save cannot
// send an empty text.
void CloverPeakSdk::UserSaveData(const std::string& userId, const std::string& data,
                                 OnReply<Res_UserSaveData> onReply) {
  if (userId.empty() || data.empty())
    return Refuse("### UserSaveData userId, userData could not to be null or empty string", onReply);
  Send(Req_UserSaveData{userId, data}, std::move(onReply));
}

void CloverPeakSdk::QueryUserData(const std::string& userId, OnReply<Res_QueryUserData> onReply) {
  if (userId.empty()) return Refuse("### QueryUserData userId could not to be null or empty string", onReply);
  Send(Req_QueryUserData{userId}, std::move(onReply));
}

void CloverPeakSdk::UserUidBind(const std::string& userId, const std::string& uidCategory, const std::string& uid,
                                OnReply<Res_UserUidBind> onReply) {
  if (userId.empty() || uidCategory.empty() || uid.empty())
    return Refuse("### UserBind userId ,uidCategory or uid could not to be null or empty string", onReply);
  // The record takes uid before uidCategory, the reverse of the parameters. Both are strings, so
  // the compiler would not notice a swap.
  Send(Req_UserUidBind{userId, uid, uidCategory}, std::move(onReply));
}

void CloverPeakSdk::DeleteUser(const std::string& userId, OnReply<Res_UserDelete> onReply) {
  if (userId.empty()) return Refuse("### DeleteUser userId could not to be null or empty string", onReply);
  Send(Req_UserDelete{userId}, std::move(onReply));
}

// An empty keyList is refused, while an empty topCategoryList is passed on.
void CloverPeakSdk::Launch(const std::string& userId, const std::vector<int32_t>& keyList,
                           const std::vector<int32_t>& topCategoryList, OnReply<Res_Launch> onReply) {
  if (userId.empty()) return Refuse("### launch userId could not to be null or empty string", onReply);
  if (keyList.empty()) return Refuse("### launch keyList could not to be null or empty string", onReply);
  Send(Req_Launch{userId, keyList, topCategoryList}, std::move(onReply));
}

// Asks for the leaderboards alone, without the keys that Launch demands. An empty category list is
// passed on here too.
void CloverPeakSdk::QueryTopInfo(const std::string& userId, const std::vector<int32_t>& topCategoryList,
                                 OnReply<Res_TopInfo> onReply) {
  if (userId.empty()) return Refuse("### query top info userId could not to be null or empty string", onReply);
  Send(Req_TopInfo{userId, topCategoryList}, std::move(onReply));
}

void CloverPeakSdk::EmailComplete(const std::string& userId, const std::string& emailId, const std::string& data,
                                  OnReply<Res_EmailComplete> onReply) {
  if (userId.empty()) return Refuse("### complete user email userId could not to be null or empty string", onReply);
  if (emailId.empty()) return Refuse("### complete user email emailId could not to be null or empty string", onReply);
  Send(Req_UserEmailComplete{userId, emailId, OrEmptyObject(data)}, std::move(onReply));
}

// Completes several mails in one request, with the one data text for all of them. The ids are not
// looked at singly: a list with an empty id in it still passes.
void CloverPeakSdk::EmailMultiComplete(const std::string& userId, const std::vector<std::string>& emailIdList,
                                       const std::string& data, OnReply<Res_EmailMultiComplete> onReply) {
  if (userId.empty()) return Refuse("### complete user email userId could not to be null or empty string", onReply);
  if (emailIdList.empty()) return Refuse("### complete user emailIdList could not to be null or empty", onReply);
  Send(Req_UserEmailMultiComplete{userId, emailIdList, OrEmptyObject(data)}, std::move(onReply));
}

void CloverPeakSdk::EmailQuery(const std::string& userId, OnReply<Res_EmailQuery> onReply) {
  if (userId.empty()) return Refuse("### complete user email userId could not to be null or empty string", onReply);
  Send(Req_EmailQuery{userId}, std::move(onReply));
}

void CloverPeakSdk::TeamCreate(const std::string& userId,
                               const std::optional<entry::CreateTeamParams>& createTeamParams,
                               OnReply<Res_TeamCreate> onReply) {
  if (userId.empty()) return Refuse("### TeamCreate userId could not to be null or empty string", onReply);
  // This check must come before the dereference below, which is undefined on an empty optional.
  // The content of the parameters is not checked.
  if (!createTeamParams) return Refuse("### TeamCreate createTeamParams could not to be null", onReply);
  Send(Req_TeamCreate{userId, *createTeamParams}, std::move(onReply));
}

void CloverPeakSdk::TeamEdit(const std::string& userId, const std::optional<entry::EditTeamParams>& editTeamParams,
                             OnReply<Res_TeamEdit> onReply) {
  if (userId.empty()) return Refuse("### TeamEdit userId could not to be null or empty string", onReply);
  if (!editTeamParams) return Refuse("### TeamEdit editTeamParams could not to be null", onReply);
  Send(Req_TeamEdit{userId, *editTeamParams}, std::move(onReply));
}

void CloverPeakSdk::TeamJoin(const std::string& userId, const std::string& teamId, OnReply<Res_TeamJoin> onReply) {
  if (userId.empty()) return Refuse("### TeamJoin userId could not to be null or empty string", onReply);
  if (teamId.empty()) return Refuse("### TeamJoin teamId could not to be null or empty string", onReply);
  Send(Req_TeamJoin{userId, teamId}, std::move(onReply));
}

void CloverPeakSdk::TeamLeave(const std::string& userId, OnReply<Res_TeamLeave> onReply) {
  if (userId.empty()) return Refuse("### TeamLeave userId could not to be null or empty string", onReply);
  Send(Req_TeamLeave{userId}, std::move(onReply));
}

// The userId is the one who asks, kickMd5UserId the member to remove. The second is sent as given,
// with no hashing here, so the caller must already hold it in the form the server knows.
void CloverPeakSdk::TeamKickMember(const std::string& userId, const std::string& kickMd5UserId,
                                   OnReply<Res_TeamKickMember> onReply) {
  if (userId.empty()) return Refuse("### TeamKickMember userId could not to be null or empty string", onReply);
  if (kickMd5UserId.empty())
    return Refuse("### TeamKickMember kickMd5UserId could not to be null or empty string", onReply);
  Send(Req_TeamKickMember{userId, kickMd5UserId}, std::move(onReply));
}

void CloverPeakSdk::TeamQuery(const std::string& userId, OnReply<Res_TeamQuery> onReply) {
  if (userId.empty()) return Refuse("### TeamQuery userId could not to be null or empty string", onReply);
  Send(Req_TeamQuery{userId}, std::move(onReply));
}

// Looks a team up by its own id and needs no user, whereas TeamQuery starts from a user id.
void CloverPeakSdk::TeamQueryInfo(const std::string& teamId, OnReply<Res_TeamQueryInfo> onReply) {
  if (teamId.empty()) return Refuse("### TeamQueryInfo teamId could not to be null or empty string", onReply);
  Send(Req_TeamQueryInfo{teamId}, std::move(onReply));
}

void CloverPeakSdk::TeamSearch(const std::string& searchName, OnReply<Res_TeamSearch> onReply) {
  if (searchName.empty()) return Refuse("### TeamSearch searchName could not to be null or empty string", onReply);
  Send(Req_TeamSearch{searchName}, std::move(onReply));
}

void CloverPeakSdk::TeamQueryMsg(const std::string& userId, OnReply<Res_TeamQueryMsg> onReply) {
  if (userId.empty()) return Refuse("### TeamQueryMsg userId could not to be null or empty string", onReply);
  Send(Req_TeamQueryMsg{userId}, std::move(onReply));
}

void CloverPeakSdk::TeamChat(const std::string& userId, const std::string& content, OnReply<Res_TeamChat> onReply) {
  if (userId.empty()) return Refuse("### TeamChat userId could not to be null or empty string", onReply);
  if (content.empty()) return Refuse("### TeamChat content could not to be null or empty string", onReply);
  Send(Req_TeamChat{userId, content}, std::move(onReply));
}

void CloverPeakSdk::TeamApplyHelps(const std::string& userId, OnReply<Res_TeamApplyHelps> onReply) {
  if (userId.empty()) return Refuse("### TeamApplyHelps userId could not to be null or empty string", onReply);
  Send(Req_TeamApplyHelps{userId}, std::move(onReply));
}

void CloverPeakSdk::TeamGivingLife(const std::string& userId, const std::string& teamMsgId,
                                   OnReply<Res_TeamGivingLife> onReply) {
  if (userId.empty()) return Refuse("### TeamGivingLife userId could not to be null or empty string", onReply);
  if (teamMsgId.empty()) return Refuse("### TeamGivingLife teamMsgId could not to be null or empty string", onReply);
  Send(Req_TeamGivingLife{userId, teamMsgId}, std::move(onReply));
}

// The times and the category are passed on unchecked, so a start after the end is not caught here.
// The reply has the same type as that of both group queries, so one handler can serve all three.
void CloverPeakSdk::GroupJoin(const std::string& userId, int64_t startTime, int64_t endTime, const std::string& data,
                              int32_t category, OnReply<Res_GroupInfo> onReply) {
  if (userId.empty()) return Refuse("### GroupJoin userId could not to be null or empty string", onReply);
  if (data.empty()) return Refuse("### GroupJoin data could not to be null or empty string", onReply);
  Send(Req_GroupJoin{userId, startTime, endTime, data, category}, std::move(onReply));
}

void CloverPeakSdk::GroupQuery(const std::string& groupId, int32_t category, OnReply<Res_GroupInfo> onReply) {
  if (groupId.empty()) return Refuse("### GroupQuery groupId could not to be null or empty string", onReply);
  Send(Req_GroupQuery{groupId, category}, std::move(onReply));
}

void CloverPeakSdk::GroupQueryByCode(const std::string& userId, int64_t startTime, int64_t endTime, int32_t category,
                                     OnReply<Res_GroupInfo> onReply) {
  if (userId.empty()) return Refuse("### GroupQueryByCode userId could not to be null or empty string", onReply);
  Send(Req_GroupQueryByCode{userId, startTime, endTime, category}, std::move(onReply));
}

// All three texts are required, and each has its own check so that the log names the one that was
// empty.
void CloverPeakSdk::GroupSaveData(const std::string& userId, const std::string& groupId, const std::string& data,
                                  int32_t category, OnReply<Res_GroupSaveData> onReply) {
  if (userId.empty()) return Refuse("### GroupSaveData userId could not to be null or empty string", onReply);
  if (groupId.empty()) return Refuse("### GroupSaveData groupId could not to be null or empty string", onReply);
  if (data.empty()) return Refuse("### GroupSaveData data could not to be null or empty string", onReply);
  Send(Req_GroupSaveData{userId, groupId, data, category}, std::move(onReply));
}

void CloverPeakSdk::AddDataEvent(const std::string& userId, const std::string& eventData, bool isFlush) {
  // Before Init the event is dropped without a log line, since there is no project id or label to
  // put on it.
  if (!IsInit()) return;
  Req_DataEvent batch;
  {
    const std::scoped_lock lock(mutex_);
    dataEventList.push_back({config_->projectId, userId, config_->baseLabel, eventData});
    // Events A and B wait and C sends all three. With isFlush set, A goes out alone at once. The
    // size is checked after the push, so a flush always has at least one event to send.
    if (!isFlush && dataEventList.size() < kDataEventBatchSize) return;
    // Swapping with the empty batch takes the events and clears the queue in one step under the
    // lock, so no event is sent twice when threads add at the same time.
    batch.dataEventList.swap(dataEventList);
  }
  // Must stay outside the locked block: Send logs, and Log locks the same mutex, so the thread
  // would block itself.
  SendDataEvent(batch);
}

// The empty callback is written with its type because Send deduces the response type from it. The
// outcome reaches no caller.
void CloverPeakSdk::SendDataEvent(const Req_DataEvent& reqDataEvent) { Send(reqDataEvent, OnReply<Res_DataEvent>()); }

}  // namespace CloverPeak
