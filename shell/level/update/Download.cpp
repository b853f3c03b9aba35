/*
 * Fetches one file into a temporary file, resuming from the bytes already there, then checks it
 * and moves it to its place. Start sends the request, DownloadHandler passes each chunk to Write,
 * and Finish closes the file and records the outcome. isFinished says only that the transfer has
 * ended: error tells whether it failed, and IsValid must still confirm length and hash before
 * Copy.
 */
#include "shell/level/update/Download.h"

#include "platform/scene/World.h"
#include "shell/level/update/Utility.h"

namespace MatchGame {

namespace fs = std::filesystem;

namespace {

std::string WrongLength(int64_t expected, int64_t actual) {
  return fmt::format("文件长度校验不通过，期望值:{}，实际值:{}", expected, actual);
}

}  // namespace

fs::path Download::TempPath() const {
  const fs::path& folder = World::Current().Settings().cacheFolder;
  std::error_code noticedOnOpening;
  fs::create_directories(folder, noticedOnOpening);
  return folder / hash;
}

int64_t Download::BytesOnDisk() const {
  std::error_code missing;
  const uintmax_t size = fs::file_size(TempPath(), missing);
  return missing ? 0 : static_cast<int64_t>(size);
}

std::string Download::ToString() const { return fmt::format("{}, size:{}, hash:{}", url, len, hash); }

void Download::Start() {
  // Drops an earlier request and stream but keeps the bytes. It also sets `canceled`, which
  // therefore has to be cleared after it, or Write would drop every chunk.
  Cancel(true);
  canceled = false;
  error.clear();
  retryAt.reset();
  stream_.open(TempPath(), std::ios::binary | std::ios::app);
  if (!stream_) error = "Cannot write " + TempPath().string();
  position = BytesOnDisk();
  // With 400 of 1000 bytes on disk, the request starts at byte 400. A file that is already full
  // needs no request, and one that is too long also ends here, for IsValid to reject by its
  // length.
  isFinished = position >= len || !error.empty();
  if (isFinished) return CloseStream();

  request_ = World::Current().Http().Send(
      {.url = url, .rangeFrom = position, .stallTimeout = stallSeconds, .onChunk = DownloadHandler(*this)},
      [this](const HttpResponse& response) { Finish(response); });
}

// An empty chunk ends the transfer; what has arrived is then checked like any finished download.
bool DownloadHandler::operator()(std::string_view chunk) const { return !chunk.empty() && download_->Write(chunk); }

bool Download::Write(std::string_view chunk) {
  // Cancel has closed the stream, so writing a late chunk would fail and leave an error on a
  // download that was merely paused.
  if (canceled) return true;
  // A server that ignores the range, or sends without end, is stopped here rather than when the disk is full.
  if (std::ssize(chunk) > len - position) {
    // With len 1000 and position 900, a chunk of 200 is refused whole and reported as 1100.
    error = WrongLength(len, position + std::ssize(chunk));
  } else if (!stream_.write(chunk.data(), std::ssize(chunk))) {
    error = "Cannot write " + TempPath().string();
  } else {
    position += std::ssize(chunk);
  }
  return error.empty();
}

void Download::Finish(const HttpResponse& response) {
  // Closing flushes the buffered bytes, which IsValid needs when it reads the file by its path.
  CloseStream();
  isFinished = true;
  // An error from Write comes first: it is why the transfer was stopped, and the response would
  // only report the stop.
  if (!error.empty() || response.Succeeded()) return;
  // A reply whose status is not a success is the server's refusal; anything else went wrong on the way.
  const bool isRefused = response.status >= 300;
  error = isRefused ? fmt::format("Error downloading [{}]: [{}] [{}]", url, response.status, response.reason)
                    : fmt::format("Error downloading [{}]: [{}]", url, response.error);
}

void Download::Cancel(bool save) {
  canceled = true;
  DisposeRequest();
  CloseStream();
  if (save) return;
  std::error_code ignored;
  // Removed only after the stream is closed, since some platforms refuse to delete an open file.
  fs::remove(TempPath(), ignored);
  position = 0;
}

bool Download::IsValid() {
  std::ifstream file(TempPath(), std::ios::binary);
  if (!file) {
    error = "Cannot read " + TempPath().string();
  } else if (BytesOnDisk() != len) {
    // The length is compared first, which spares hashing a file that is incomplete.
    error = WrongLength(len, BytesOnDisk());
  } else if (const std::string actual = Utility::GetCRC32Hash(file); !Utility::VerifyCrc32Hash(hash, actual)) {
    error = fmt::format("文件hash校验不通过，期望值:{}，实际值:{}", hash, actual);
  } else {
    return true;
  }
  return false;
}

bool Download::Copy() {
  isCopying = false;
  if (CopyAsset(TempPath(), filename)) return true;
  error = "Cannot write " + filename.string();
  return false;
}

bool Download::CopyAsset(const fs::path& tempPath, const fs::path& filename) {
  std::error_code failure;
  // If both paths name the same file, going on would end in removing the result. A missing
  // temporary file also returns true.
  if (!fs::exists(tempPath, failure) || fs::equivalent(tempPath, filename, failure)) return true;
  fs::create_directories(filename.parent_path(), failure);
  if (!fs::copy_file(tempPath, filename, fs::copy_options::overwrite_existing, failure)) return false;
  // The copy is already in place, so a failure to remove the temporary file does not count.
  fs::remove(tempPath, failure);
  return true;
}

}  // namespace MatchGame
