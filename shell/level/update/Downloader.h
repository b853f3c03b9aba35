#pragma once

#include <deque>
#include <list>

#include "platform/base/Event.h"
#include "platform/base/Random.h"
#include "shell/level/update/Download.h"

namespace MatchGame {

// A batch of downloads, a few at a time, each verified and tried again when it fails.
class Downloader {
 public:
  // After this many failures of one download the whole batch gives up.
  static constexpr int kMaxAttempts = 4;
  // The wait before the first retry of a download; it doubles with each further one. A short outage of the server
  // would otherwise use up every attempt within a few frames.
  static constexpr double kFirstRetrySeconds = 1;
  // A share of the wait, either way, so that many players who lost the same server do not all come back at once.
  static constexpr float kRetryJitter = .1f;
  static constexpr double BYTES_2_MB = 1.0 / 1048576;

  Downloader();

  size_t maxDownloads = 3;  // At once.
  double sampleTime = 1;    // Seconds between progress reports, at the least.

  Event<int64_t, int64_t, float> onUpdate;  // Position, size, bytes per second.
  Event<const std::string&> onFinished;     // The error is empty on success.

  int64_t size = 0;      // Bytes still to fetch when the batch was put together.
  int64_t position = 0;  // Bytes fetched since; negative while resumable downloads have yet to start.
  float speed = 0;
  bool isDone = false;

  Download& AddDownload(std::string url, std::filesystem::path filename, std::string hash, int64_t len);
  void Start();
  void Pause();
  void UnPause();
  bool Paused() const { return _paused; }
  // Abandons the batch without a report. What has arrived stays on disk.
  void Clear();
  void Step();
  int64_t GetDownloadSize() const;

  static std::string GetDisplaySpeed(float bytesPerSecond);
  static std::string GetDisplaySize(int64_t bytes);
  static float Bytes2MB(int64_t bytes);

 private:
  // Answers whether the download is complete.
  bool Advance(Download& download);
  void OnFailed(Download& download);
  double RetryWait(int failureCount);
  void Sample();

  std::list<Download> _downloads;
  std::vector<Download*> _progressing;
  std::deque<Download*> _prepared;
  size_t _index = 0;  // Downloads counted as done.
  std::string error_;
  RandomStream jitter_;  // Its own, so that downloads cannot disturb the replay of a game.
  // In real time; the last sample is counted from the start of the batch.
  double _startTime = 0, _lastTime = 0;
  int64_t _lastSize = 0;
  bool _paused = false;
};

}  // namespace MatchGame
