/*
 * Reads, replaces and probes files through POSIX calls, and works out where a program's folders
 * lie. Reading, replacing and probing each hold their open file in a Descriptor, so an early
 * return closes it as well. A failed system call there comes back as an empty optional or false,
 * while ProgramFolder throws when its link cannot be read.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// Closes its number once, at the end of the scope. It cannot be copied, since two owners would
// close the same number twice; a negative number, as from a failed open, is left alone.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

// One write may take less than it is offered: of 10000 bytes it may take 4096, and the next round
// offers the other 5904. An interrupted call is repeated.
bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

fs::path XdgFolder(const char* variable, const char* belowHome, std::string_view appFolder) {
  // A relative path in the variable counts as unset, and the folder below HOME is used.
  if (const char* chosen = std::getenv(variable); chosen && fs::path(chosen).is_absolute()) {
    return fs::path(chosen) / appFolder;
  }
  const char* home = std::getenv("HOME");
  return (home && *home ? fs::path(home) : fs::current_path()) / belowHome / appFolder;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen()) return std::nullopt;

  std::string contents;
  char buffer[16384];
  while (const ssize_t count = read(file.Number(), buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) contents.append(buffer, static_cast<size_t>(count));
  }
  return contents;
}

bool ReplaceFile(const fs::path& path, std::string_view contents) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);

  // The temporary file stands in the target's own folder because rename cannot cross file systems.
  // mkostemp fills in the six X in place.
  std::string temporary = path.string() + ".XXXXXX";
  const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.IsOpen()) return false;

  // The bytes must reach the disk before the name does, or a power cut leaves an empty file.
  if (WriteAll(file, contents) && fdatasync(file.Number()) == 0 && rename(temporary.c_str(), path.c_str()) == 0) {
    return true;
  }
  // unlink may overwrite errno, which has to keep the cause of the failure.
  const int error = errno;
  unlink(temporary.c_str());
  errno = error;
  return false;
}

fs::path DefaultDataFolder(std::string_view appFolder) { return XdgFolder("XDG_DATA_HOME", ".local/share", appFolder); }

fs::path DefaultCacheFolder(std::string_view appFolder) { return XdgFolder("XDG_CACHE_HOME", ".cache", appFolder); }

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

bool IsWritableFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);

  std::string probe = (folder / ".probe.XXXXXX").string();
  const Descriptor file(mkostemp(probe.data(), O_CLOEXEC));
  if (file.IsOpen()) unlink(probe.c_str());
  return file.IsOpen();
}
