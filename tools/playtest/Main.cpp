// Plays levels by itself and reports how they went. See docs/levels.md.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <map>
#include <span>

#include "platform/base/Log.h"
#include "platform/base/Parsing.h"
#include "platform/io/Files.h"
#include "tools/level_compiler/LevelCompiler.h"
#include "tools/playtest/Game.h"

namespace {

using namespace Playtest;
namespace fs = std::filesystem;

// A game that computes for this long is stuck inside one frame.
constexpr rlim_t kMostProcessorSeconds = 300;

struct Options {
  std::string levels;
  fs::path file, shots;
  int runs = 10, jobs = 1;
  uint64_t seed = 1;
  std::optional<int> moves;
  bool json = false;
};

// A single number is both ends of its range: "7" splits into one part and gives 7 to 7, while
// "1-2-3" has three parts and is refused.
std::pair<int, int> ParseRange(std::string_view text) {
  const std::vector<std::string_view> ends = Split(text, '-');
  const auto first = ParseNumber<int>(ends.front()), last = ParseNumber<int>(ends.back());
  if (ends.size() > 2 || !first || !last || *last < *first) throw std::runtime_error("--levels takes A or A-B");
  return {*first, *last};
}

// Counts up to the first gap: with levels 1, 2 and 4 present the answer is 2. Level 1 is taken to
// exist without a look.
int LastBuiltInLevel() {
  const fs::path folder = ProgramFolder() / "../generated/eliminate/level/main";
  int level = 1;
  while (fs::exists(folder / fmt::format("{}.txt", level + 1))) ++level;
  return level;
}

// By number; a built-in level has no text here.
std::map<int, std::optional<std::string>> ChooseLevels(const Options& options) {
  std::map<int, std::optional<std::string>> levels;
  const auto [first, last] = options.levels.empty() ? std::pair(1, LastBuiltInLevel()) : ParseRange(options.levels);
  if (options.file.empty()) {
    // The bare index is enough to create the entry, with no text in it.
    for (int level = first; level <= last; ++level) levels[level];
  } else if (options.file.extension() == ".map") {
    for (const auto& level : LevelCompiler::CompileFile(options.file, LevelCompiler::ShippedLegend())) {
      // Without --levels the whole map file is taken. The range then counts the built-in levels
      // and must not cut the file's own numbers.
      if (options.levels.empty() || (level.number >= first && level.number <= last)) levels[level.number] = level.text;
    }
  } else {
    const std::optional<std::string> text = ReadFile(options.file);
    if (!text || text->empty()) throw std::runtime_error(options.file.string() + " holds no level text");
    // The file name gives the number, so "12.txt" is played as level 12; a name that is no number
    // becomes level 1.
    levels[ParseNumber<int>(options.file.stem().string()).value_or(1)] = text;
  }
  if (levels.empty()) throw std::runtime_error("There is no such level");
  return levels;
}

// Keeps the games of a level side by side, `runs` of them, which Run relies on when it cuts the
// results into levels. The seeds start over for each level: seed 5 with 3 runs gives 5, 6 and 7
// every time.
std::vector<GameSetup> PlanGames(const Options& options) {
  std::vector<GameSetup> games;
  for (const auto& [level, text] : ChooseLevels(options)) {
    for (int run = 0; run < options.runs; ++run) {
      games.push_back({level, options.seed + uint64_t(run), text, options.moves, options.shots});
    }
  }
  return games;
}

// Runs in the child and never returns to the loop that forked it. The result goes straight into
// shared memory, so it has reached the parent by the time the process ends.
[[noreturn]] void PlayInThisProcess(std::optional<Table>& table, const GameSetup& game, GameResult& result) {
  const rlimit limit{kMostProcessorSeconds, kMostProcessorSeconds};
  // Set in the child, so the parent has no such limit. A game that is killed for it leaves its
  // result as it was prepared, which reads as Crashed.
  setrlimit(RLIMIT_CPU, &limit);
  Log::SetSink([&game](Log::Level level, std::string_view line) {
    // Games that run at once share one error stream, so each line names its level and seed.
    if (level == Log::Level::Error) fmt::print(stderr, "level {}, seed {}: {}\n", game.level, game.seed, line);
  });
  // Empty only when pictures are wanted, which is why the table made here always draws.
  if (!table) table.emplace(true);
  result = table->Play(game);
  // Leaves without running destructors or flushing buffers that were copied from the parent, which
  // would otherwise be handled twice.
  _exit(0);
}

// Each game is a process of its own, forked from one loaded table: it starts at once and from the same state, and a
// crash costs only that game. A graphics context does not survive a fork, so with pictures each loads its own.
std::vector<GameResult> PlayAll(const std::vector<GameSetup>& games, const Options& options) {
  // The mapping is shared because a fork copies ordinary memory, and the parent would never see
  // what a child writes there. The size is not zero, which mmap would refuse: ChooseLevels throws
  // when it has no level, and --runs is positive.
  void* shared =
      mmap(nullptr, games.size() * sizeof(GameResult), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::bad_alloc();
  const std::span results(static_cast<GameResult*>(shared), games.size());
  // Gives each slot the default outcome, Crashed, before the first fork. A child that dies early
  // thus needs no handling of its own.
  std::uninitialized_default_construct(results.begin(), results.end());

  std::optional<Table> table;
  if (options.shots.empty()) table.emplace(false);
  // `started - ended` is the number of games under way. With 4 jobs the inner loop first starts 4,
  // and after that one more for each that ends.
  for (size_t started = 0, ended = 0; ended < games.size(); ++ended) {
    for (; started < games.size() && started - ended < size_t(options.jobs); ++started) {
      const pid_t child = fork();
      if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
      if (child == 0) PlayInThisProcess(table, games[started], results[started]);
    }
    // Takes whichever child ends first and ignores its status, since the shared results tell what
    // happened.
    wait(nullptr);
    if (isatty(STDERR_FILENO)) fmt::print(stderr, "{} of {} games\r", ended + 1, games.size());
  }
  if (isatty(STDERR_FILENO)) fmt::print(stderr, "\033[K");
  // Copies the results out of the mapping in the order of the plan, whatever order the games ended
  // in.
  return {results.begin(), results.end()};
}

struct Summary {
  Summary(int level, std::span<const GameResult> games) : level(level), runs(int(games.size())) {
    for (const GameResult& game : games) {
      const bool isWon = game.outcome == Outcome::Won, isLost = game.outcome == Outcome::Lost;
      wins += isWon;
      losses += isLost;
      stalls += game.outcome == Outcome::Stalled;
      // A game that crashed or did not load counts as one fault even if it reported none; if it
      // reported 3, it counts as 3.
      faults += std::max<int>(game.faults, game.outcome == Outcome::NotLoaded || game.outcome == Outcome::Crashed);
      frames += game.frames;
      // The digest depends on order. The results keep the order of the plan, so the number of jobs
      // does not change it.
      digest.Add(game.digest);
      if (isLost) unmetShare += game.unmetShare;
      if (!isWon) continue;
      movesLeft += float(game.movesLeft);
      winningMovesLeft.push_back(game.movesLeft);
      winningMoves.push_back(game.movesMade);
      winningScores.push_back(game.score);
    }
    // Sums up to here, means from here on: wins with 4 and 6 moves left give 5. Without a win the
    // sum is 0 and stays 0.
    movesLeft /= float(std::max(1, wins));
    unmetShare /= float(std::max(1, losses));
  }

  int level, runs, wins = 0, losses = 0, stalls = 0, faults = 0;
  int64_t frames = 0;
  float movesLeft = 0, unmetShare = 0;  // Means of the wins, and of the losses.
  std::vector<int> winningMovesLeft, winningMoves, winningScores;
  Digest digest;
};

// The upper median, as the quartiles take it, or `none` without values.
std::string Median(std::vector<int> values, std::string_view none) {
  if (values.empty()) return std::string(none);
  // Needs only the middle value in its place, not a full sort. Of 1, 2, 3 and 4 it takes index 2,
  // which is 3.
  std::nth_element(values.begin(), values.begin() + ptrdiff_t(values.size() / 2), values.end());
  return std::to_string(values[values.size() / 2]);
}

// Picks values that occurred and does not interpolate: 8 sorted values give those at indices 2, 4
// and 6, and a single value is printed three times.
std::string Quartiles(std::vector<int> values) {
  if (values.empty()) return "-";
  std::sort(values.begin(), values.end());
  return fmt::format("{}/{}/{}", values[values.size() / 4], values[values.size() / 2], values[values.size() * 3 / 4]);
}

void PrintTable(const std::vector<Summary>& summaries) {
  fmt::print(
      "level runs wins losses stalls faults moves left median   frames digest           unmet moves made score\n");
  for (const Summary& s : summaries) {
    fmt::print("{:5} {:4} {:4} {:6} {:6} {:6} {:10.1f} {:>6} {:8} {:016x} {:4.0f}% {:>10} {}\n", s.level, s.runs,
               s.wins, s.losses, s.stalls, s.faults, s.movesLeft, Median(s.winningMovesLeft, "-"), s.frames,
               s.digest.value, s.unmetShare * 100, Quartiles(s.winningMoves), Quartiles(s.winningScores));
  }
}

// The digest is written as a string because many JSON readers keep numbers as doubles, which
// cannot hold all 64 bits. The median goes in without quotes, so that it reads as a number or,
// without wins, as null.
void PrintJson(const std::vector<Summary>& summaries) {
  std::vector<std::string> objects;
  for (const Summary& s : summaries) {
    std::vector<int> winningMoves = s.winningMoves;
    std::sort(winningMoves.begin(), winningMoves.end());
    objects.push_back(fmt::format(R"(  {{"level": {}, "runs": {}, "wins": {}, "losses": {}, "stalls": {}, )"
                                  R"("faults": {}, "moves_left": {:.2f}, "moves_left_median": {}, "frames": {}, )"
                                  R"("digest": "{:016x}", "winning_moves": [{}]}})",
                                  s.level, s.runs, s.wins, s.losses, s.stalls, s.faults, s.movesLeft,
                                  Median(s.winningMovesLeft, "null"), s.frames, s.digest.value,
                                  fmt::join(winningMoves, ", ")));
  }
  fmt::print("[\n{}\n]\n", fmt::join(objects, ",\n"));
}

// Empty means no trouble. A lost game is no trouble either, unless it had a fault.
std::string_view TroubleOf(const GameResult& result) {
  switch (result.outcome) {
    case Outcome::Stalled: return "stalled";
    case Outcome::NotLoaded: return "did not load";
    case Outcome::Crashed: return "crashed";
    default: return result.faults > 0 ? "had a fault" : "";
  }
}

int Run(const Options& options) {
  if (!options.shots.empty()) fs::create_directories(options.shots);
  const std::vector<GameSetup> games = PlanGames(options);
  const std::vector<GameResult> results = PlayAll(games, options);

  std::vector<Summary> summaries;
  // One step per level: 3 levels of 10 runs start at 0, 10 and 20.
  for (size_t first = 0; first < games.size(); first += size_t(options.runs)) {
    summaries.emplace_back(games[first].level, std::span(results).subspan(first, size_t(options.runs)));
  }
  options.json ? PrintJson(summaries) : PrintTable(summaries);

  int exitCode = EXIT_SUCCESS;
  for (size_t i = 0; i < games.size(); ++i) {
    if (TroubleOf(results[i]).empty()) continue;
    fmt::print(stderr, "Level {0} {1}: replay it with --levels {0} --seed {2} --runs 1\n", games[i].level,
               TroubleOf(results[i]), games[i].seed);
    exitCode = EXIT_FAILURE;
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Plays levels by touches alone and reports how they went.");
  app.add_option("--levels", options.levels, "The levels to play, as A or A-B; all when left out");
  app.add_option("--file", options.file, "A level text, or a .map file, in place of the built-in levels")
      ->check(CLI::ExistingFile);
  app.add_option("--runs", options.runs, "Games of each level")->check(CLI::PositiveNumber)->capture_default_str();
  app.add_option("--seed", options.seed, "The seed of each level's first game; the others count up from it");
  app.add_option("--jobs", options.jobs, "Games to play at once")->check(CLI::PositiveNumber);
  app.add_option("--moves", options.moves, "Gives every level this many moves")->check(CLI::PositiveNumber);
  app.add_option("--shots", options.shots, "A folder for pictures of each game");
  app.add_flag("--json", options.json, "Prints JSON in place of the table");
  // Returns from main by itself when the arguments are wrong or only help was asked for.
  CLI11_PARSE(app, argc, argv);

  try {
    return Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
