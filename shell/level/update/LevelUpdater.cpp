/*
 * Brings downloaded levels up to date: it asks for the list of versions, fetches the new packages
 * as one batch, then unpacks and records them one at a time. CheckLevelUpdate and
 * InternalCheckLevelUpdate hand the caller the versions not yet applied, and StartLevelUpdate
 * takes such a list. From there control runs through callbacks, from OnDownloaded to Unpack and
 * OnUnpacked, which goes on to the next index until the list ends, and Finish reports the result.
 * What has been applied is held in _levelUpdateData and saved in the preferences after each
 * package, so a later launch can skip it.
 */
#include "shell/level/update/LevelUpdater.h"

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/level/update/Dispatcher.h"
#include "shell/level/update/Downloader.h"
#include "shell/level/update/DownloaderUpdater.h"
#include "shell/level/update/FileCombine.h"
#include "shell/online/SdkUtils.h"

namespace MatchGame {
namespace {

namespace fs = std::filesystem;

constexpr char kUseDebugSettingsKey[] = "[LEVEL_UPDATER]-UseDebugSettings";
constexpr char kChannelFolder[] = "googleplay";
constexpr char kMainBranch[] = "main";
constexpr float kDownloadShare = .5f;  // Of the progress; the rest is unpacking.
// No package comes near this, and below it the sizes of a batch can be added up safely.
constexpr int64_t kMaxPackageLength = int64_t(1) << 40;

Ref<LevelUpdater> instance;

void Note(std::string_view line) { Log::Info("LevelUpdate:{}", line); }
void Complain(std::string_view line) { Log::Error("LevelUpdate:{}", line); }

Preferences& Flags() { return World::Current().GetPreferences(); }
const std::string& AppVersion() { return World::Current().Settings().appVersion; }

// Answers whether there was anything to delete.
bool Delete(const fs::path& path) {
  // remove_all answers 0 for a missing path but the largest unsigned value on an error, so the
  // count alone would take a failure for a success.
  std::error_code failure;
  return fs::remove_all(path, failure) > 0 && !failure;
}

// The cap on each length keeps the batch total in range: it takes 2^23 packages, over eight
// million, of 2^40 bytes each to overflow an int64_t.
bool AreValid(const LevelUpdater::Headers& headers) {
  return std::all_of(headers.begin(), headers.end(), [](const LevelUpdateHeader& header) {
    return header.IsValid() && header.length <= kMaxPackageLength;
  });
}

// Answers why the list cannot be used, or nothing.
std::optional<std::string> ReadVersionList(std::string_view text, LevelUpdater::Headers& headers) {
  const auto json = ParseJson(text);
  if (!json) return fmt::format("{} is not JSON", LevelUpdater::VersionFileName);
  try {
    ReadValue(JsonIn(*json, LevelUpdater::VersionFileName, JsonIn::Mode::Lenient), headers);
  } catch (const DataError& error) {
    return error.what();
  }
  if (!AreValid(headers))
    return fmt::format("{} lists a version that cannot be fetched", LevelUpdater::VersionFileName);
  return std::nullopt;
}

// A package is unpacked here first, and its files join the level folder only once all of them are whole, so that a
// level is never read from a package that was cut short.
fs::path UnpackingPath() { return LevelUpdater::LevelUpdatePath() / ".unpacking"; }

// Answers the error, or nothing when every file is in place.
std::optional<std::string> MoveIntoLevelFolder(const FileCombineHeader& contents) {
  for (const FileInfo& file : contents.files) {
    const fs::path name = FileCombine::EntryPath(file.name);
    const fs::path from = UnpackingPath() / name, to = LevelUpdater::LevelUpdatePath() / name;
    std::error_code failure;
    if (!fs::exists(from, failure)) continue;  // Two names for one file.
    // A folder that cannot be made needs no check of its own: rename sets the same error code anew
    // and fails when its target folder is missing.
    fs::create_directories(to.parent_path(), failure);
    fs::rename(from, to, failure);
    if (failure) return fmt::format("Cannot write {}: {}", to.string(), failure.message());
  }
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(LevelUpdater);

Ref<LevelUpdater> LevelUpdater::This() { return instance; }

void LevelUpdater::OnCreate() {
  // The first component becomes the shared one; a later one returns here with neither settings nor
  // stored data loaded.
  if (instance) return;
  instance = this;
  SetSettings(Assets::LoadRecord<LevelUpdateSettings>(UseDebugSettings() ? "settings/DebugSettings"
                                                                         : "settings/DefaultSettings"));
  // This must come before the data is read, or the records of deleted levels would stay in memory
  // and HasVersion would still report them.
  ResetAfterUpgrade();
  _levelUpdateData = GetLevelUpdateData().value_or(LevelUpdateData());
  Delete(UnpackingPath());  // What a package left when the game was ended in its unpacking.
}

void LevelUpdater::SetSettings(const LevelUpdateSettings& settings) {
  downloadUrl = settings.downloadURL;
  if (settings.urlAppendChannel) downloadUrl = JoinUrl(downloadUrl, kChannelFolder);
  Note(downloadUrl);
}

// A newer app ships the levels that the older one had to download.
void LevelUpdater::ResetAfterUpgrade() {
  const std::string stored = GetLevelVersion();
  // SortVersion answers -1 when the app is the newer one, and only that or an empty stored version
  // leads on to the reset. Stored "1.2.0" with app "1.3.0" gives -1 and clears the levels; equal
  // versions give 0 and keep them.
  if (!stored.empty() && LevelUpdateUtils::SortVersion(AppVersion(), stored) >= 0) return;
  Note("覆盖安装case");
  if (Delete(LevelUpdatePath())) Note("旧版本云更关卡删除成功");
  SetLevelVersion(AppVersion());
  DeleteLevelUpdateData();
}

void LevelUpdater::CheckLevelUpdate(OnChecked onCheckCompleted, int timeOut) {
  // These three values open the window in which InternalCheckLevelUpdate may answer. They are set
  // before the address is tested, so the online parameter can serve even when no server is named.
  _timeOut = timeOut;
  _isCheckingVersion = true;
  _checkLevelStartTime = Time::Real();
  const std::string url = JoinUrl(downloadUrl, fmt::format("levelupdate/{}/{}", AppVersion(), VersionFileName));
  Note("DownloadVersions:" + url);
  // Without a server in the address (none is set in the shipped settings) no request can be made, and the answer
  // comes at once, so that the road from the loading form does not wait on the network for it.
  if (url.find("://") == std::string::npos) return onCheckCompleted("Cannot ask " + url + ": it names no server", {});
  versionRequest_ = World::Current().Http().Send(
      {.url = url, .timeout = float(timeOut)},
      [this, onCheckCompleted](const HttpResponse& response) { OnVersionList(response, onCheckCompleted); });
}

void LevelUpdater::OnVersionList(const HttpResponse& response, const OnChecked& onCheckCompleted) {
  if (!response.error.empty()) return onCheckCompleted(response.error, {});
  if (!response.Succeeded()) return onCheckCompleted(fmt::format("HTTP {}", response.status), {});
  ReplaceFile(World::Current().Settings().cacheFolder / VersionFileName, response.body);
  Headers headers;
  if (const auto error = ReadVersionList(response.body, headers)) return onCheckCompleted(*error, {});
  onCheckCompleted("", WithoutApplied(headers));
}

void LevelUpdater::InternalCheckLevelUpdate(const OnChecked& onCheckCompleted) {
  // Outside the window the callback is not called at all, so a caller must not wait for it. A
  // check begun at 100 with a time-out of 5 is still answered at 104, but not at 106.
  if (!_isCheckingVersion || Time::Real() - _checkLevelStartTime > _timeOut) return;
  const std::string parameter = SdkUtils::GetOnlineParameters(LevelUpdateKey);
  if (parameter.empty()) return onCheckCompleted(ERROR_NO_UPDATE_CONTENT, {});
  auto headers = LevelUpdateUtils::ParseHeaderList(parameter);
  if (!headers) return onCheckCompleted(ERROR_PARSE_ERROR, {});
  _tempHeaderList = std::move(*headers);
  onCheckCompleted("", WithoutApplied(_tempHeaderList));
}

LevelUpdater::Headers LevelUpdater::WithoutApplied(const Headers& headers) const {
  Headers fresh;
  for (const LevelUpdateHeader& header : headers) {
    // Headers compare by version alone, so of two entries with the same version the first is kept.
    // The order is preserved, and it matters because packages are applied in it.
    if (!HasVersion(header.version) && std::find(fresh.begin(), fresh.end(), header) == fresh.end())
      fresh.push_back(header);
  }
  return fresh;
}

void LevelUpdater::StartLevelUpdate(const Headers& headers, OnProgress onUpdate, OnFinished onFinished) {
  isPauseDownload = false;
  // The callbacks of an earlier caller are replaced here without being called.
  _onDownloading = std::move(onUpdate);
  _onDownloadFinished = std::move(onFinished);
  // The new headers are dropped on this path. _needDownloadHeaders must stay as it is, because the
  // running update looks its packages up there by index.
  if (isUnpacking_) return;  // A worker cannot be called back, so the new caller hears how that update ends.
  if (batch_) std::exchange(batch_, nullptr)->Clear();

  _needDownloadHeaders = WithoutApplied(headers);
  if (_needDownloadHeaders.empty()) return Finish(ERROR_NO_UPDATE_CONTENT);
  // Tested before an address or file name is built from a header. One bad header turns down the
  // whole batch.
  if (!AreValid(_needDownloadHeaders)) return Finish(ERROR_PARSE_ERROR);

  batch_ = std::make_shared<Downloader>();
  for (const LevelUpdateHeader& header : _needDownloadHeaders) {
    const std::string url = JoinUrl(downloadUrl, GetLevelFilePath(header.version));
    batch_->AddDownload(url, GetDownloadFileName(header), header.hash, header.length).stallSeconds = stallSeconds;
  }
  batch_->onUpdate.Add(this, &LevelUpdater::OnDownloadProgress);
  batch_->onFinished.Add(this, &LevelUpdater::OnDownloaded);
  DownloaderUpdater::AddDownloader(batch_);
  batch_->Start();
}

void LevelUpdater::UnPauseDownload() {
  isPauseDownload = false;
  // A paused batch makes no progress reports, so it would never notice by itself.
  if (World::Current().IsNetworkReachable()) FollowPauseFlag();
}

void LevelUpdater::FollowPauseFlag() {
  if (!batch_ || batch_->Paused() == isPauseDownload) return;
  isPauseDownload ? batch_->Pause() : batch_->UnPause();
  Note(isPauseDownload ? "云更关卡已暂停。" : "云更关卡已重启。");
}

void LevelUpdater::OnDownloadProgress(int64_t position, int64_t size, float /*speed*/) {
  FollowPauseFlag();
  // The download fills the first half: 30 of 120 bytes is .25 and reports .125. A size of 0 counts
  // as complete, which avoids dividing by zero.
  Report(kDownloadShare * (size > 0 ? std::clamp(float(position) / float(size), 0.f, 1.f) : 1.f));
}

void LevelUpdater::OnDownloaded(const std::string& error) {
  // The batch is let go first, so that an update started from the finish callback does not find
  // this one in batch_ and clear it.
  batch_ = nullptr;
  error.empty() ? Unpack(0) : Finish(error);
}

// Starts one package and returns; OnUnpacked calls it again with index + 1. Packages are thus
// applied strictly in list order, and an index equal to the size ends the update.
void LevelUpdater::Unpack(size_t index) {
  if (index == _needDownloadHeaders.size()) {
    Note("关卡已全部拆分完成！");
    return Finish("");
  }
  isUnpacking_ = true;
  const float reach = float(index + 1) / float(_needDownloadHeaders.size());
  // Files left from an earlier package, its manifest above all, must not be taken for this one's.
  Delete(UnpackingPath());
  Dispatcher::Initialize();  // Here on the main thread, before the worker reports to it.
  FileCombine::DeCombineFileAsync(
      GetDownloadFileName(_needDownloadHeaders[index]), UnpackingPath(),
      Handler<float>(this,
                     [this, reach](float share) { Report(kDownloadShare + (1 - kDownloadShare) * reach * share); }),
      Handler<const std::string&, const std::optional<FileCombineHeader>&>(
          this, std::bind_front(&LevelUpdater::OnUnpacked, this, index)));
}

void LevelUpdater::OnUnpacked(size_t index, const std::string& error,
                              const std::optional<FileCombineHeader>& contents) {
  if (!error.empty()) {
    Delete(UnpackingPath());
    Complain("拆分关卡失败！" + error);
    return Finish(error);
  }
  const LevelUpdateHeader& header = _needDownloadHeaders.at(index);
  Note("关卡版本" + header.version + "拆分完成。");
  if (Delete(GetDownloadFileName(header))) Note("关卡版本" + header.version + " combine文件已删除。");

  // Read before the move, which can carry this file away with the rest. Without a readable
  // manifest nothing is moved, moveError stays empty, and AddVersion's refusal becomes
  // ERROR_ADD_VERSION_FAIL.
  auto manifest = LevelManifest::Load(UnpackingPath() / ManifestFileName);
  const auto moveError = manifest ? MoveIntoLevelFolder(*contents) : std::nullopt;
  Delete(UnpackingPath());
  if (moveError) {
    Complain("拆分关卡失败！" + *moveError);
    return Finish(*moveError);
  }
  // The version is recorded only after the move has succeeded, so HasVersion does not hide a
  // package whose move failed. A failure ends the update, but the packages before it stay applied
  // and saved.
  AddVersion(header, manifest) ? Unpack(index + 1) : Finish(ERROR_ADD_VERSION_FAIL);
}

void LevelUpdater::Report(float progress) const {
  if (_onDownloading) _onDownloading(progress);
}

void LevelUpdater::Finish(const std::string& error) {
  isUnpacking_ = false;
  // The callback is taken out and the flag cleared before the call, so it may itself start the
  // next update, and a second Finish would find nothing to call.
  if (const OnFinished onFinished = std::exchange(_onDownloadFinished, {})) onFinished(error);
}

bool LevelUpdater::AddVersion(const std::optional<LevelUpdateHeader>& header,
                              const std::optional<LevelManifest>& manifest) {
  // Both are tested before anything changes, so a refusal leaves the data as it was.
  if (!manifest || !header) {
    Complain(!manifest ? "Add Version失败，LevelManifest=null" : "Add Version失败，LevelUpdateHeader=null");
    return false;
  }
  _levelUpdateData.version = manifest->Version();
  _levelUpdateData.historyVersions.push_back(*header);
  // Without the override, the limit from an earlier package stays.
  if (manifest->overrideMaxLevelCount) _levelUpdateData.maxLevelCount = manifest->maxLevelCount;
  std::vector<LevelInfo>& known = _levelUpdateData.levelInfos;
  for (const LevelInfo& info : manifest->levelInfos) {
    // Level and branch together are the key: a known level 5 of "main" is overwritten by a new
    // level 5 of "main", while level 5 of another branch is added beside it.
    const auto same = std::find_if(known.begin(), known.end(), [&](const LevelInfo& other) {
      return other.level == info.level && other.branch == info.branch;
    });
    (same != known.end() ? *same : known.emplace_back()) = info;
  }
  SaveLevelUpdateData(_levelUpdateData);
  Note("Add Version成功");
  return true;
}

bool LevelUpdater::HasVersion(std::string_view version) const {
  const Headers& history = _levelUpdateData.historyVersions;
  return std::any_of(history.begin(), history.end(), [&](const auto& header) { return header.version == version; });
}

std::vector<LevelInfo> LevelUpdater::GetLevelInfos() const {
  std::vector<LevelInfo> infos = _levelUpdateData.levelInfos;
  std::erase_if(infos, [](const LevelInfo& info) { return info.branch != kMainBranch; });
  return infos;
}

void LevelUpdater::DeleteAllLevelUpdateVersions() {
  // The stored app version is kept, so the next launch of the same app does not run the reset for
  // an upgrade.
  Delete(LevelUpdatePath());
  DeleteLevelUpdateData();
  Note("删除云更关卡缓存成功");
}

bool LevelUpdater::UseDebugSettings() { return Flags().GetInt(kUseDebugSettingsKey) != 0; }
void LevelUpdater::SetUseDebugSettings(bool use) { Flags().SetInt(kUseDebugSettingsKey, use); }
std::string LevelUpdater::GetLevelVersion() { return Flags().GetString(KEY_LEVEL_UPDATE_VERSION); }
void LevelUpdater::SetLevelVersion(std::string_view version) { Flags().SetString(KEY_LEVEL_UPDATE_VERSION, version); }
void LevelUpdater::SaveLevelUpdateData(const LevelUpdateData& data) {
  Flags().SetString(KEY_LEVEL_UPDATE_DATA, ToJson(data));
}
void LevelUpdater::DeleteLevelUpdateData() { Flags().Remove(KEY_LEVEL_UPDATE_DATA); }

// An unreadable record reads as none, as a missing one does.
std::optional<LevelUpdateData> LevelUpdater::GetLevelUpdateData() {
  const std::string stored = Flags().GetString(KEY_LEVEL_UPDATE_DATA);
  std::optional<LevelUpdateData> data = FromJson<LevelUpdateData>(stored);
  // Empty text is the ordinary state before the first update, so it is not reported.
  if (!data && !stored.empty()) {
    Complain(fmt::format("{} in {} cannot be read and is taken as none: {}", KEY_LEVEL_UPDATE_DATA,
                         Flags().File().string(), stored));
  }
  return data;
}

fs::path LevelUpdater::LevelUpdatePath() { return World::Current().Settings().dataFolder / "Level"; }

// The hash serves as the file name, so the header must have passed IsValid, which holds it to 8
// hexadecimal digits.
fs::path LevelUpdater::GetDownloadFileName(const LevelUpdateHeader& header) {
  return World::Current().Settings().dataFolder / header.hash;
}

std::string LevelUpdater::GetLevelFilePath(std::string_view version) {
  return fmt::format("levelupdate/{}/{}{}", LevelUpdateUtils::SubVersionLastNum(version), version, LevelExtension);
}

std::string LevelUpdater::GetLevelVersionPath(std::string_view version) {
  return fmt::format("levelupdate/{}/{}", LevelUpdateUtils::SubVersionLastNum(version), VersionFileName);
}

std::string LevelUpdater::JoinUrl(std::string_view address, std::string_view path) {
  // A slash is added only where the address lacks one, so the path must not begin with its own. An
  // empty address gives a text without "://", which is how CheckLevelUpdate notices that no server
  // is set.
  return fmt::format("{}{}{}", address, address.ends_with('/') ? "" : "/", path);
}

}  // namespace MatchGame
