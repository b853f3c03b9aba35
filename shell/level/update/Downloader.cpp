/*
 * Runs a batch of downloads from a queue, at most `maxDownloads` at once. AddDownload fills the
 * list, Start queues it, and Step fills free slots, advances the running downloads and ends the
 * batch once all are done or one has failed too often. Progress is worked out from the downloads'
 * own positions rather than counted along the way. Step has to be called regularly, since retries,
 * copies and reports move on nowhere else.
 */
#include "shell/level/update/Downloader.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace MatchGame {
namespace {

constexpr int64_t kKilobyte = 1024, kMegabyte = 1024 * 1024;
// Tells the jitter apart from the streams that the world makes of the same seed.
constexpr uint64_t kJitterSalt = 0xD0A1'0ADE'5EED'0001;

}  // namespace

Downloader::Downloader() : jitter_(World::Current().Settings().seed ^ kJitterSalt) {}

Download& Downloader::AddDownload(std::string url, std::filesystem::path filename, std::string hash, int64_t len) {
  // The queues hold raw pointers into this list, which a std::list keeps valid as it grows. Add
  // before Start: a later entry would raise the count that `_index` has to reach without being
  // queued.
  Download& download = _downloads.emplace_back(std::move(url), std::move(filename), std::move(hash), len);
  size += len - download.BytesOnDisk();
  return download;
}

void Downloader::Start() {
  _index = 0;
  _lastSize = 0;
  _lastTime = 0;
  isDone = false;
  _startTime = Time::Real();
  for (Download& download : _downloads) _prepared.push_back(&download);
}

void Downloader::Pause() {
  if (std::exchange(_paused, true)) return;
  for (Download* download : _progressing) download->Pause();
}

void Downloader::UnPause() {
  if (!std::exchange(_paused, false)) return;
  for (Download* download : _progressing) download->UnPause();
}

void Downloader::Clear() {
  for (Download* download : _progressing) download->Cancel(true);
  _prepared.clear();
  _progressing.clear();
  _downloads.clear();
  size = position = _lastSize = 0;
  _index = 0;
  _lastTime = 0;
  isDone = true;
}

void Downloader::Step() {
  if (_paused || isDone) return;
  for (; _progressing.size() < maxDownloads && !_prepared.empty(); _prepared.pop_front()) {
    Download& download = *_progressing.emplace_back(_prepared.front());
    download.Start();
    Log::Info("Start Download:{}", download.url);
  }
  std::erase_if(_progressing, [this](Download* download) {
    if (!Advance(*download)) return false;
    ++_index;
    return true;
  });

  // An empty batch ends at its first Step, as 0 equals 0. Only a batch that failed can still have
  // running downloads here.
  if (!error_.empty() || _index == _downloads.size()) {
    for (Download* download : std::exchange(_progressing, {})) download->Pause();
    isDone = true;
    onFinished(error_);
  }
  // The frame that ends the batch samples too, so that its last report can show the whole of it.
  position = GetDownloadSize();
  Sample();
}

bool Downloader::Advance(Download& download) {
  if (download.isCopying && download.Copy()) {
    Log::Info("Finish Download：{}", download.url);
    return true;
  }
  if (download.retryAt) {
    if (Time::Real() < *download.retryAt) return false;
    download.Start();
    Log::Info("Retry Download：{}", download.url);
    return false;
  }
  if (!download.isFinished) return false;
  if (!download.error.empty() || !download.IsValid()) {
    OnFailed(download);
  } else if (download.CopyAfterDownloadFinished) {
    // The copy begins only after IsValid has passed, and the download counts as done in a later
    // Step, when Copy answers true.
    download.BeginCopy();
  } else {
    Log::Info("Finish Download without copy：{}", download.url);
    return true;
  }
  return false;
}

// Whatever arrived is thrown away at once, and the download starts again from the first byte after a wait.
void Downloader::OnFailed(Download& download) {
  Log::Error("Download Error:{}, {}", download.url, download.error);
  download.Cancel(false);
  if (++download.failureCount >= kMaxAttempts) {
    error_ = download.error;
  } else {
    download.retryAt = Time::Real() + RetryWait(download.failureCount);
  }
}

double Downloader::RetryWait(int failureCount) {
  // The first three failures wait 1, 2 and 4 seconds, and the jitter puts the last of these
  // between 3.6 and 4.4. The fourth gives up instead of waiting.
  const double wait = std::ldexp(kFirstRetrySeconds, failureCount - 1);
  return wait * (1 + jitter_.Range(-kRetryJitter, kRetryJitter));
}

void Downloader::Sample() {
  const double elapsed = (Time::Real() - _startTime) - _lastTime;
  if (elapsed < sampleTime) return;
  speed = static_cast<float>(double(position - _lastSize) / elapsed);
  _lastTime = Time::Real() - _startTime;
  _lastSize = position;
  onUpdate(position, size, speed);
}

int64_t Downloader::GetDownloadSize() const {
  // `size` leaves out what was on disk at the start. With 40 of 100 bytes there it is 60, so this
  // gives 60 - 100 = -40 at position 0, 0 at position 40 and 60 at the end.
  int64_t fetched = size;
  for (const Download& download : _downloads) fetched -= download.len - download.position;
  return fetched;
}

std::string Downloader::GetDisplaySpeed(float bytesPerSecond) {
  if (bytesPerSecond >= kMegabyte) return fmt::format("{:.1f}MB/s", bytesPerSecond * BYTES_2_MB);
  if (bytesPerSecond >= kKilobyte) return fmt::format("{:.1f}KB/s", bytesPerSecond / kKilobyte);
  return fmt::format("{:.1f}B/s", bytesPerSecond);
}

std::string Downloader::GetDisplaySize(int64_t bytes) {
  if (bytes >= kMegabyte) return fmt::format("{:.1f}MB", double(bytes) * BYTES_2_MB);
  // Whole kilobytes, rounded down: 1536 bytes show as "1.0KB", whereas GetDisplaySpeed shows
  // "1.5KB/s".
  if (bytes >= kKilobyte) return fmt::format("{}.0KB", bytes / kKilobyte);
  return fmt::format("{}.0B", bytes);
}

float Downloader::Bytes2MB(int64_t bytes) { return float(std::round(double(bytes) * BYTES_2_MB * 100) / 100); }

}  // namespace MatchGame
