#pragma once

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/io/Http.h"

namespace MatchGame {

class Download;

// Takes the body of a transfer as it arrives and writes it straight to the download's temporary file.
class DownloadHandler {
 public:
  explicit DownloadHandler(Download& download) : download_(&download) {}
  // Answers whether the transfer is to go on.
  bool operator()(std::string_view chunk) const;

 private:
  Download* download_;
};

// One file, fetched into a temporary file that is named after its hash, so that a later run can resume it.
class Download {
 public:
  Download(std::string url, std::filesystem::path filename, std::string hash, int64_t len)
      : url(std::move(url)), filename(std::move(filename)), hash(std::move(hash)), len(len) {}
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  const std::string url;
  const std::filesystem::path filename;
  const std::string hash;  // The expected CRC-32 text.
  const int64_t len;

  bool CopyAfterDownloadFinished = true;
  int stallSeconds = 15;  // A transfer that stays silent for this long has failed.

  int64_t position = 0;  // Bytes in the temporary file.
  bool isFinished = false;
  bool isCopying = false;
  int failureCount = 0;
  // After a failure, when in real time it is to start again from the first byte.
  std::optional<double> retryAt;
  std::string error;
  bool canceled = false;  // By a cancel or a pause; whatever still arrives is dropped.

  std::filesystem::path TempPath() const;
  int64_t BytesOnDisk() const;
  std::string ToString() const;
  int assetType() const { return 1; }

  // Asks for whatever the temporary file still lacks.
  void Start();
  // Without `save` the bytes that have arrived are thrown away.
  void Cancel(bool save);
  void Pause() { Cancel(true); }
  void UnPause() { Start(); }
  // From the first byte.
  void Retry() {
    Cancel(false);
    Start();
  }
  // Checks length and hash, and sets `error` when they are wrong.
  bool IsValid();
  void BeginCopy() { isCopying = true; }
  bool Copy();
  static bool CopyAsset(const std::filesystem::path& tempPath, const std::filesystem::path& filename);
  void CloseStream() { stream_.close(); }
  void DisposeRequest() { request_.Cancel(); }

 private:
  friend class DownloadHandler;
  bool Write(std::string_view chunk);
  void Finish(const HttpResponse& response);

  HttpCall request_;
  std::ofstream stream_;
};

}  // namespace MatchGame
