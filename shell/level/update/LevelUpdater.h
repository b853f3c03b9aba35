#pragma once

#include "platform/io/Http.h"
#include "platform/scene/Component.h"
#include "shell/level/update/FileCombineHeader.h"
#include "shell/level/update/LevelManifest.h"

namespace MatchGame {

class Downloader;

struct LevelUpdateSettings {
  std::string downloadURL;  // Empty when there is no content server.
  bool urlAppendVersion = false;
  bool urlAppendChannel = false;
  FIELDS(downloadURL, urlAppendVersion, urlAppendChannel)
};

// What has been downloaded and applied so far.
struct LevelUpdateData {
  std::string version;
  int maxLevelCount = 0;
  std::vector<LevelInfo> levelInfos;
  std::vector<LevelUpdateHeader> historyVersions;
  FIELDS(version, maxLevelCount, levelInfos, historyVersions)
};

// Finds the content versions published for this version of the app, downloads and unpacks the new ones, and knows which
// levels they brought. Errors are texts, empty on success. A form should pass `Handler`s, since it may be gone by the
// end.
class LevelUpdater : public Component {
 public:
  using Headers = std::vector<LevelUpdateHeader>;
  using OnChecked = std::function<void(const std::string& error, const Headers& headers)>;
  using OnProgress = std::function<void(float)>;
  using OnFinished = std::function<void(const std::string& error)>;

  static constexpr char ERROR_PARSE_ERROR[] = "ERROR_PARSE_ERROR";
  static constexpr char ERROR_NO_UPDATE_CONTENT[] = "ERROR_NO_UPDATE_CONTENT";
  static constexpr char ERROR_ADD_VERSION_FAIL[] = "ERROR_ADD_VERSION_FAIL";
  static constexpr char KEY_LEVEL_UPDATE_VERSION[] = "[LEVEL_UPDATER]-LevelUpdateVersion";
  static constexpr char KEY_LEVEL_UPDATE_DATA[] = "[LEVEL_UPDATER]-LevelUpdateData";
  static constexpr char ManifestFileName[] = "LevelManifest.json";
  static constexpr char VersionFileName[] = "version.json";
  static constexpr char LevelExtension[] = ".levels";
  static constexpr char LevelUpdateKey[] = "level_update";

  // The one in the start scene.
  static Ref<LevelUpdater> This();

  std::string downloadUrl;
  int stallSeconds = 15;

  void SetSettings(const LevelUpdateSettings& settings);
  void SetDownloadUrl(std::string url) { downloadUrl = std::move(url); }
  // Takes effect at the next launch.
  static bool UseDebugSettings();
  static void SetUseDebugSettings(bool use);

  // Answers the versions that are not applied yet.
  void CheckLevelUpdate(OnChecked onCheckCompleted, int timeOut = 5);
  // The same from the online parameter. It answers only within the time-out of a `CheckLevelUpdate`.
  void InternalCheckLevelUpdate(const OnChecked& onCheckCompleted);
  // Applies the packages in the order given. It takes the place of an update that is still under way.
  void StartLevelUpdate(const Headers& headers, OnProgress onUpdate, OnFinished onFinished);
  // The batch stops at its next progress report.
  void PauseDownload() { isPauseDownload = true; }
  void UnPauseDownload();

  bool HasVersion(std::string_view version) const;
  // The downloaded levels of the branch "main".
  std::vector<LevelInfo> GetLevelInfos() const;
  bool IsOverrideMaxLevelCount() const { return GetMaxLevelCount() > 0; }
  int GetMaxLevelCount() const { return _levelUpdateData.maxLevelCount; }
  bool AddVersion(const std::optional<LevelUpdateHeader>& header, const std::optional<LevelManifest>& manifest);

  // The state in memory stays until the next launch.
  static void DeleteAllLevelUpdateVersions();
  // The app version that the downloaded content is for.
  static std::string GetLevelVersion();
  static void SetLevelVersion(std::string_view version);
  static std::optional<LevelUpdateData> GetLevelUpdateData();
  static void SaveLevelUpdateData(const LevelUpdateData& data);
  static void DeleteLevelUpdateData();

  static std::filesystem::path LevelUpdatePath();
  static std::filesystem::path GetDownloadFileName(const LevelUpdateHeader& header);
  // Below the content server's address.
  static std::string GetLevelFilePath(std::string_view version);
  static std::string GetLevelVersionPath(std::string_view version);
  static std::string GetLevelVersionDownloadPath(std::string_view version) { return GetLevelVersionPath(version); }
  static std::string JoinUrl(std::string_view address, std::string_view path);

 private:
  void OnCreate() override;
  void ResetAfterUpgrade();
  Headers WithoutApplied(const Headers& headers) const;
  void OnVersionList(const HttpResponse& response, const OnChecked& onCheckCompleted);
  void OnDownloadProgress(int64_t position, int64_t size, float speed);
  void OnDownloaded(const std::string& error);
  void FollowPauseFlag();
  void Unpack(size_t index);
  void OnUnpacked(size_t index, const std::string& error, const std::optional<FileCombineHeader>& contents);
  void Report(float progress) const;
  void Finish(const std::string& error);

  LevelUpdateData _levelUpdateData;
  HttpCall versionRequest_;
  bool _isCheckingVersion = false;
  double _checkLevelStartTime = 0;
  int _timeOut = 5;

  // The headers of the online parameter at its last check, oldest first.
  Headers _tempHeaderList;
  Headers _needDownloadHeaders;
  std::shared_ptr<Downloader> batch_;
  OnProgress _onDownloading;
  OnFinished _onDownloadFinished;
  bool isPauseDownload = false;
  bool isUnpacking_ = false;
};

}  // namespace MatchGame
