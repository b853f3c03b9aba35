// Drives one of the game's readers with damaged inputs. See docs/tools.md.

#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/base/Log.h"
#include "platform/io/Files.h"
#include "platform/scene/World.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/fuzz/Readers.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Measured for each input by itself, not for the run.
constexpr auto kLongestInput = std::chrono::seconds(60);
constexpr uint64_t kReportEvery = 100000;

// What a crash handler has to hand: it can only make plain calls.
struct Current {
  // Built before the reader starts, so that the crash handler need not format or allocate
  // anything.
  std::string file;
  // Borrowed from the input that is being read, and null when there is none to save.
  const std::string* bytes = nullptr;
  // In ticks of the steady clock, or 0 while no input is being read. Atomic, like the index,
  // because the watchdog reads it from its own thread.
  std::atomic<int64_t> startedAt{0};
  std::atomic<uint64_t> index{0};
} current;

// Shared by the crash handlers and the watchdog. It keeps to open, write and close, which are
// allowed inside a signal handler, and replaces what the file held before.
void WriteCurrentInput() {
  if (!current.bytes) return;
  const int file = open(current.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return;
  if (write(file, current.bytes->data(), current.bytes->size()) < 0) {
    // Nothing more can be done on the way down.
  }
  close(file);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer handles the fatal signals itself and calls this back before it ends the process,
// so its own report is kept.
void CatchCrashes() { __sanitizer_set_death_callback(WriteCurrentInput); }
#else
// Saves the input, then raises the signal again with its default action, so that the process still
// dies of it and its parent sees the true cause.
void OnCrash(int signal) {
  WriteCurrentInput();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// SIGABRT also covers an exception that nothing catches, since std::terminate aborts by default.
void CatchCrashes() {
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, OnCrash);
}
#endif

// An input that takes far too long is a hang or an endless loop.
std::jthread Watchdog() {
  // The jthread asks for a stop and joins when it is destroyed, so leaving Run can wait up to a
  // second for this loop to notice.
  return std::jthread([](std::stop_token stop) {
    while (!stop.stop_requested()) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const auto started = Clock::time_point(Clock::duration(current.startedAt.load()));
      if (current.startedAt.load() != 0 && Clock::now() - started > kLongestInput) {
        fmt::print(stderr, "input {} hangs; it is in {}\n", current.index.load(), current.file);
        WriteCurrentInput();
        // Leaves without running destructors or exit handlers, as the main thread is still stuck
        // inside the reader. Status 3 sets a hang apart from the 1 for faults and the 2 for files
        // that could not be opened or written.
        std::_Exit(3);
      }
    }
  });
}

// The index in the name is what --first takes: with the same seed and reader, "levels-42.input"
// comes back from --first 42 --count 1.
std::string FaultFile(const std::filesystem::path& folder, const std::string& reader, uint64_t index) {
  return (folder / fmt::format("{}-{}.input", reader, index)).string();
}

// Drives the reader through the inputs and returns 1 if any had a fault, else 0. The world comes
// before the reader, which needs one and works in its data folder.
int Run(const std::string& name, uint64_t seed, uint64_t first, uint64_t count, const std::filesystem::path& faults) {
  const TemporaryFolder saves;
  World world(WorldSettings{.dataFolder = saves.Path(), .cacheFolder = saves / "cache"});
  const Fuzz::Reader reader = Fuzz::MakeReader(name);
  const Mutator mutator(reader.samples, reader.openers, seed);
  // Made ahead of the first input, because the crash handler opens a file but creates no folder.
  std::filesystem::create_directories(faults);

  const auto started = Clock::now();
  const auto seconds = [&started] { return std::chrono::duration<double>(Clock::now() - started).count(); };
  const std::jthread watchdog = Watchdog();
  // Called before the reader gets the input, so that a crash or a hang inside it finds the right
  // file name and bytes.
  const auto onInput = [&](uint64_t index, const Mutator::Input& input) {
    current.file = FaultFile(faults, name, index);
    current.bytes = &input.bytes;
    current.index = index;
    current.startedAt = Clock::now().time_since_epoch().count();
    // Counted from the first index: a run from 500 reports at 100500, then at 200500.
    if (index > first && (index - first) % kReportEvery == 0)
      fmt::print(stderr, "{}: {} inputs in {:.0f} s\n", name, index - first, seconds());
  };
  // For faults that the process survives. The run goes on, and the input lands under the name that
  // a crash would have used.
  const auto onFault = [&](uint64_t index, const Mutator::Input& input, const std::string& what) {
    fmt::print(stderr, "{}: input {} (from sample {}): {}\n", name, index, input.sample, what);
    ReplaceFile(FaultFile(faults, name, index), input.bytes);
  };
  const Fuzz::Tally tally = Fuzz::Drive(reader, mutator, first, count, onFault, onInput);
  // The last input is gone once Drive returns. Clearing both quiets the watchdog and keeps a later
  // crash from reading freed bytes.
  current.startedAt = 0;
  current.bytes = nullptr;

  fmt::print(stderr, "{}: {} inputs from seed {} in {:.1f} s: {} read, {} refused, {} faults\n", name, count, seed,
             seconds(), tally.read, tally.refused, tally.faults.size());
  return tally.faults.empty() ? 0 : 1;
}

// The good inputs, and with `count` inputs of the mutator, into a corpus for the coverage-guided targets.
int WriteCorpus(const std::string& name, uint64_t seed, uint64_t first, std::optional<uint64_t> count,
                const std::filesystem::path& folder) {
  const TemporaryFolder saves;
  World world(WorldSettings{.dataFolder = saves.Path(), .cacheFolder = saves / "cache"});
  const Fuzz::Reader reader = Fuzz::MakeReader(name);
  std::filesystem::create_directories(folder);
  // Samples have names of their own, apart from the mutated inputs, which are named by index
  // alone.
  for (size_t sample = 0; sample < reader.samples.size(); ++sample) {
    const Mutator::Input input{.bytes = reader.samples[sample], .sample = sample};
    if (!ReplaceFile(folder / fmt::format("{}-sample-{}", name, sample), Fuzz::ToCorpusEntry(input))) return 2;
  }
  const Mutator mutator(reader.samples, reader.openers, seed);
  // Without a count the loop ends at once and only the samples are written. With first 5 and count
  // 3 it writes inputs 5, 6 and 7.
  for (uint64_t index = first; count && index < first + *count; ++index) {
    if (!ReplaceFile(folder / fmt::format("{}-{}", name, index), Fuzz::ToCorpusEntry(mutator.Make(index)))) return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string reader;
  uint64_t count = 10000, seed = 1, first = 0;
  std::filesystem::path faults = "fuzz-faults", corpus;
  std::vector<std::string> names;
  // Lets the command line refuse an unknown reader with a usage error, before MakeReader would
  // throw.
  for (const Fuzz::NamedReader& named : Fuzz::kReaders) names.emplace_back(named.name);
  CLI::App app("Drives one of the game's readers with damaged inputs. Build it with the asan preset.");
  app.add_option("--reader", reader, "The reader to drive")->required()->check(CLI::IsMember(names));
  app.add_option("--count", count, "How many inputs");
  app.add_option("--seed", seed, "Which inputs");
  app.add_option("--first", first, "The index of the first input, to make one again");
  app.add_option("--faults", faults, "Where each input that broke the reader is written");
  app.add_option("--corpus", corpus,
                 "Writes the good inputs, and the --count inputs when it is given, as a corpus of the coverage-guided "
                 "target, rather than driving the reader");
  CLI11_PARSE(app, argc, argv);

  // The readers log every refusal, and the leaderboard replies trace to the standard output.
  Log::SetSink([](Log::Level, std::string_view) {});
  if (!corpus.empty()) {
    // The count has a default, so only the parser can tell whether it was given.
    return WriteCorpus(reader, seed, first, app.count("--count") ? std::optional(count) : std::nullopt, corpus);
  }

  CatchCrashes();
  if (!std::freopen("/dev/null", "w", stdout)) return 2;
  return Run(reader, seed, first, count, faults);
}
