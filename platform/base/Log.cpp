/*
 * Sends each line either to the installed sink, with its markup and unfiltered, or to stderr,
 * where level, routine flag and verbosity decide whether it appears and colour markup is
 * translated or stripped. One mutex guards the sink and is held through the whole write, so lines
 * from different threads do not mix.
 */
#include "platform/base/Log.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/base/Color.h"

namespace Log {
namespace {

std::atomic<bool> isVerbose = false;
std::mutex sinkMutex;
Sink currentSink;

std::string Escape(std::string_view colourName) {
  const auto colour = Color::Parse(colourName);
  if (!colour) return {};
  // Channels are scaled from 0..1 and cut, not rounded: 0.5 becomes 127.
  return fmt::format("\x1b[38;2;{};{};{}m", int(colour->r * 255), int(colour->g * 255), int(colour->b * 255));
}

}  // namespace

void SetVerbose(bool verbose) { isVerbose = verbose; }

void SetSink(Sink sink) {
  const std::lock_guard lock(sinkMutex);
  currentSink = std::move(sink);
}

void Write(Level level, std::string_view line, bool isRoutine) {
  const std::lock_guard lock(sinkMutex);
  // The sink runs under the lock, so it must not log or call SetSink itself.
  if (currentSink) return currentSink(level, line);
  if ((level != Level::Error || isRoutine) && !isVerbose) return;
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[int(level)], ForTerminal(line, isatty(STDERR_FILENO)).c_str());
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args, bool isRoutine) {
  Write(level, fmt::vformat(format, args), isRoutine);
}

std::string ForTerminal(std::string_view line, bool useColour) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  std::string out;
  while (!line.empty()) {
    // An opening tag with no '>' is not a tag: its characters are copied as plain text.
    const size_t tagEnd = line.starts_with(kOpen) ? line.find('>') : std::string_view::npos;
    if (tagEnd != std::string_view::npos) {
      if (useColour) out += Escape(line.substr(kOpen.size(), tagEnd - kOpen.size()));
      line.remove_prefix(tagEnd + 1);
    } else if (line.starts_with(kClose)) {
      if (useColour) out += "\x1b[0m";
      line.remove_prefix(kClose.size());
    } else {
      out += line.front();
      line.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace Log
