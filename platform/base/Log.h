#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

// The developer log. Lines may hold <color=...> markup. Safe to call from any thread.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

// Errors are always printed, but for routine ones; the other levels only when verbose.
void SetVerbose(bool verbose);
// Sends every line, whatever its level, to `sink` instead of the terminal. An empty sink restores the terminal.
void SetSink(Sink sink);
// A routine line is what this build meets in its normal course, such as a call that a service switched off by the
// build's settings refuses. It keeps its level in the developer log, but it is no fault of this run, so the terminal
// shows it only when verbose.
void Write(Level level, std::string_view line, bool isRoutine = false);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args, bool isRoutine = false);

// Turns colour markup into terminal colours, or strips it.
std::string ForTerminal(std::string_view line, bool useColour);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

template <class... Args>
void RoutineError(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Error, format, fmt::make_format_args(args...), true);
}

}  // namespace Log
