/*
 * Packs files into one level package and unpacks it again, off the main thread. The public
 * functions check their paths and hand a task to Start, which runs it on a worker and turns an
 * exception into the error text of the completion. Worker and callbacks share one Job, which lives
 * until the last posted callback has run. Packing reads each file twice, because the header with
 * lengths and hashes stands before the contents; unpacking checks the whole header before it
 * writes.
 */
#include "shell/level/update/FileCombine.h"

#include <fstream>
#include <sstream>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/io/Files.h"
#include "shell/level/update/Dispatcher.h"
#include "shell/level/update/Utility.h"

namespace MatchGame::FileCombine {
namespace {

namespace fs = std::filesystem;

constexpr int kLengthPrefixSize = 8;

// What a worker has to work with. The caller's callbacks are only ever run on the main thread.
struct Job {
  OnProgress onProgress;
  OnCompleted onCompleted;
  std::vector<char> buffer;
  // Unpack sets this as soon as the header is parsed, so a completion with an error may still
  // carry one. Pack sets it only after the package is written.
  std::optional<FileCombineHeader> header;
};
using SharedJob = std::shared_ptr<Job>;

void PostProgress(const SharedJob& job, size_t done, size_t count) {
  // The lambda holds the job itself, since the worker may have ended by the time it runs. `count`
  // must not be 0.
  if (job->onProgress) Dispatcher::Run([job, share = float(done) / float(count)] { job->onProgress(share); });
}

void Start(const char* startFailure, OnProgress onProgress, OnCompleted onCompleted, size_t bufferSize,
           std::function<void(const SharedJob&)> work) {
  if (bufferSize == 0) throw std::invalid_argument("The buffer is empty");
  const auto job =
      std::make_shared<Job>(Job{std::move(onProgress), std::move(onCompleted), std::vector<char>(bufferSize)});
  try {
    Dispatcher::StartWorker([job, work = std::move(work)] {
      PostProgress(job, 0, 1);
      std::string error;
      try {
        work(job);
      } catch (const std::exception& failure) {
        error = failure.what();
        Log::Warning("{}", error);
      }
      if (job->onCompleted) Dispatcher::Run([job, error] { job->onCompleted(error, job->header); });
    });
  } catch (const std::system_error& failure) {
    // No worker exists here, so the completion runs at once on the calling thread, before the
    // public function returns. The worker's lambda took only a copy of `job`, which leaves the
    // callbacks within reach.
    if (job->onCompleted) job->onCompleted(fmt::format("{}{}\r\n", startFailure, failure.what()), std::nullopt);
  }
}

// Logs how long its scope took, however that ends.
struct DurationLog {
  const char* what;
  SystemClock clock{};
  ~DurationLog() { Log::Info("{}，耗时{}s", what, int(clock.RealSeconds())); }
};

std::ifstream Open(const Path& file) {
  // Binary mode keeps line ends as they are; translating them would break the match with the
  // recorded lengths and hashes.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("Cannot read " + file.string());
  return stream;
}

// Takes `length` out of the bytes that the package has left.
void Claim(int64_t& left, int64_t length) {
  // Comparing with what is left, instead of adding lengths up, cannot overflow. With 50 bytes
  // left, entries of 30 and 25 fail at the second, as only 20 remain.
  if (length < 0 || length > left) throw std::runtime_error("The package is shorter than its header says");
  left -= length;
}

std::string ReadBytes(std::istream& package, std::span<char> buffer, int64_t& left, int64_t length) {
  // Claimed before anything is read, so a false length fails without filling memory.
  Claim(left, length);
  std::ostringstream bytes;
  CopySteam(package, bytes, buffer, length);
  return bytes.str();
}

void Unpack(const SharedJob& job, const Path& inFile, const Path& outDirectory) {
  if (!fs::exists(inFile)) throw std::runtime_error("文件" + inFile.string() + "不存在。");
  const DurationLog duration{"解压结束"};
  std::ifstream package = Open(inFile);
  auto left = static_cast<int64_t>(fs::file_size(inFile));
  // A prefix beyond the signed range turns negative in the cast, eight bytes of 0xFF into -1 for
  // example, and Claim refuses it.
  const auto headerLength =
      static_cast<int64_t>(ReadLittleEndian(ReadBytes(package, job->buffer, left, kLengthPrefixSize)));
  job->header = FileCombineHeader::Deserialize(ReadBytes(package, job->buffer, left, headerLength));

  const std::vector<FileInfo>& files = job->header->files;
  std::vector<Path> targets;
  for (const FileInfo& file : files) {
    // This loop settles every length and name before the first folder is made, so a bad last entry
    // leaves the disk untouched.
    Claim(left, file.length);
    targets.push_back(outDirectory / EntryPath(file.name));
  }

  fs::create_directories(outDirectory);
  for (size_t i = 0; i < files.size(); ++i) {
    fs::create_directories(targets[i].parent_path());
    std::ofstream target(targets[i], std::ios::binary | std::ios::trunc);
    // Entries have no offsets: each one's bytes begin where the previous one's ended, so they must
    // be copied in header order.
    CopySteam(package, target, job->buffer, files[i].length);
    // The destructor would swallow a failed last write. This also catches an empty file that could
    // not be opened, for which CopySteam writes nothing.
    if (!target.flush()) throw std::runtime_error("Cannot write " + targets[i].string());
    PostProgress(job, i + 1, files.size());
  }
}

std::string Slashed(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

void Pack(const SharedJob& job, const std::vector<Path>& inFiles, const Path& topFolder, const Path& outFile) {
  const DurationLog duration{"合并文件完成"};
  FileCombineHeader header;
  // The top folder's text is cut from the front, which leaves the "/" after it: the unpacker reads both forms.
  const std::string top = Slashed(topFolder.string());
  for (const Path& file : inFiles) {
    std::ifstream stream = Open(file);
    const std::string path = Slashed(file.string());
    // Under "a/b", the file "a/b/c.txt" is named "/c.txt". Without a top folder only the bare name
    // stays, so files of the same name from different folders get equal entries, and the last one
    // wins when unpacked.
    const std::string name = !top.empty() && path.starts_with(top) ? path.substr(top.size()) : file.filename().string();
    header.files.push_back({name, Utility::GetCRC32Hash(stream), static_cast<int64_t>(fs::file_size(file))});
    PostProgress(job, header.files.size(), inFiles.size());
  }

  const std::string headerBytes = header.Serialize();
  std::string prefix;
  AppendLittleEndian(prefix, std::ssize(headerBytes), kLengthPrefixSize);
  std::ostringstream package;
  package << prefix << headerBytes;
  for (size_t i = 0; i < inFiles.size(); ++i) {
    std::ifstream stream = Open(inFiles[i]);
    // Copies the length recorded in the first pass. A file that has shrunk since then throws, and
    // one that has grown is cut there.
    CopySteam(stream, package, job->buffer, header.files[i].length);
    PostProgress(job, i + 1, inFiles.size());
  }

  // The package is put together in memory, so a failure before this point leaves an existing
  // `outFile` as it was.
  if (!ReplaceFile(outFile, package.view())) throw std::runtime_error("Cannot write " + outFile.string());
  // These describe the finished package, header included, so they cannot stand inside it. Only the
  // header given to the completion has them.
  header.length = std::ssize(package.view());
  header.hash = Utility::GetCRC32Hash(package.view());
  job->header = std::move(header);
}

std::vector<Path> ListFiles(const Path& folder, const std::function<bool(const Path&)>& filter) {
  std::vector<Path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (!filter || filter(entry.path()))) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());  // The same folder always gives the same package.
  return files;
}

}  // namespace

void DeCombineFileAsync(const Path& inFile, const Path& outDirectory, OnProgress onDeCombine,
                        OnCompleted onDeCombineCompleted, size_t bufferSize) {
  if (inFile.empty() || outDirectory.empty()) throw std::invalid_argument("Unpacking needs a package and a folder");
  Start("解压文件失败。error:", std::move(onDeCombine), std::move(onDeCombineCompleted), bufferSize,
        [=](const SharedJob& job) { Unpack(job, inFile, outDirectory); });
}

void CombineFilesAsync(const Path& inDirectory, const Path& outFile, OnProgress onCombine,
                       OnCompleted onCombineCompleted, size_t bufferSize, std::function<bool(const Path&)> filter) {
  if (inDirectory.empty() || outFile.empty()) throw std::invalid_argument("Packing needs a folder and a package");
  Start("压缩文件失败。error:", std::move(onCombine), std::move(onCombineCompleted), bufferSize,
        [=](const SharedJob& job) { Pack(job, ListFiles(inDirectory, filter), inDirectory, outFile); });
}

void CombineFilesAsync(const std::vector<Path>& inFiles, const Path& outFile, OnProgress onCombine,
                       OnCompleted onCombineCompleted, size_t bufferSize) {
  if (inFiles.empty() || outFile.empty()) throw std::invalid_argument("Packing needs files and a package");
  Start("压缩文件失败。error:", std::move(onCombine), std::move(onCombineCompleted), bufferSize,
        [=](const SharedJob& job) { Pack(job, inFiles, {}, outFile); });
}

void CopySteam(std::istream& source, std::ostream& target, std::span<char> buffer, int64_t length) {
  while (length > 0) {
    const int64_t piece = std::min<int64_t>(length, std::ssize(buffer));
    // An empty buffer would otherwise loop forever. With 4096 bytes of buffer, a length of 10000
    // goes in pieces of 4096, 4096 and 1808.
    if (piece == 0 || !source.read(buffer.data(), piece)) throw std::runtime_error("A file ends early");
    if (!target.write(buffer.data(), piece)) throw std::runtime_error("A file cannot be written");
    length -= piece;
  }
}

Path EntryPath(std::string name) {
  name = Slashed(std::move(name));
  // A leading slash would make the path absolute, and joining it would discard the unpack folder.
  // A name of slashes alone becomes empty and is refused below.
  name.erase(0, name.find_first_not_of('/'));
  const Path path(name);
  const bool hasDrive = name.size() > 1 && name[1] == ':';
  // Compares whole path parts: "a/../b" is refused even though it stays inside, while "a..b"
  // passes.
  const bool climbs = std::find(path.begin(), path.end(), "..") != path.end();
  if (hasDrive || climbs || !path.has_filename() || name.find('\0') != std::string::npos) {
    throw std::runtime_error("The package holds a name that leads outside its folder: " + name);
  }
  return path.lexically_normal();
}

}  // namespace MatchGame::FileCombine
