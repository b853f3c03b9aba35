/*
 * Measures the running game and returns the results as named figures. Blasts, level display and
 * memory use a Screen, which steps the world and draws it into a texture to the end, so that timed
 * frames include the drawing. Start-up takes two processes: MeasureStartUp spawns this program
 * again, and the child runs StartUpAndReport and leaves its clock readings in a file in the save
 * folder. The simulation plays levels through a Playtest table and compares game time with
 * processor time.
 */
#include "tools/bench/Measurements.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/core/EliminateManager.h"
#include "platform/io/Files.h"
#include "platform/render/Brush.h"
#include "platform/render/Painter.h"
#include "platform/scene/World.h"
#include "tests/support/AllocationCount.h"
#include "tools/playtest/Game.h"
#include "tools/playtest/Player.h"
#include "tools/stage/Stage.h"

namespace Bench {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
constexpr char kStartUpReport[] = "start-up.txt";

double MillisecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}
// The same in every process.
double WallMs() { return MillisecondsOn(CLOCK_MONOTONIC); }
// Leaves out the time that other programs had the core.
double ThreadMs() { return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID); }

// The clock is a parameter, so the same helper gives wall time for whole frames and the thread's
// own time for logic.
template <class Work>
double Timed(double (*now)(), const Work& work) {
  const double start = now();
  work();
  return now() - start;
}

// Sorts its own copy and rounds the rank down: the 99th percentile of 200 values is index 199 * 99
// / 100 = 197. An empty list makes the access throw.
double Percentile(std::vector<double> values, size_t percent) {
  std::sort(values.begin(), values.end());
  return values.at((values.size() - 1) * percent / 100);
}

double ResidentMb() {
  double allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  // The file counts in pages: 25600 resident pages of 4096 bytes make 100.
  return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakMb(int who) {
  rusage usage{};
  getrusage(who, &usage);
  // Linux gives this peak in kilobytes.
  return double(usage.ru_maxrss) / 1024;
}

// A stage whose frames are drawn to the end, as a window's are.
class Screen : public Stage {
 public:
  explicit Screen(const fs::path& saves) : Stage({saves}), target_(GetGpu().ScreenSize()) {}

  void Draw() {
    GetPainter().Draw(target_);
    GetGpu().Finish();
    // Checked with every picture, so that a game with a fault ends the run and yields no figures.
    if (GetWorld().FaultCount() > 0) throw std::runtime_error("The game had a fault");
  }

  // The least that any picture of a board costs: two full screens and four layers of cells, in one call.
  void DrawFloor() {
    // 12 rows of 9 make 108 cells, so four layers and the two full screens come to 434 quads. A
    // row is 513 pixels wide.
    constexpr int kColumns = 9, kCells = 12 * kColumns, kLayers = 4;
    constexpr float kCellPixels = 57;
    const Gpu::State state{&floorTexture_};
    const Rect whole{{0, 0}, {1, 1}};
    GetGpu().Begin(target_, Color::Black());
    for (int layer = 0; layer < 2; ++layer) GetGpu().Add(state, QuadOf({{}, GetGpu().ScreenSize()}, whole), false);
    for (int cell = 0; cell < kCells * kLayers; ++cell) {
      // The remainder starts each layer again at the top left, so the layers overlap: cell 118 is
      // cell 10 of the second layer, at column 1 of row 1.
      const Vec2 corner = Vec2(cell % kColumns, cell % kCells / kColumns) * kCellPixels;
      GetGpu().Add(state, QuadOf({corner, corner + kCellPixels}, whole), false);
    }
    GetGpu().Flush();
    GetGpu().Finish();
  }

 private:
  Gpu& GetGpu() { return GetPainter().GetGpu(); }

  GpuTexture target_, floorTexture_{{64, 64}};
};

struct BlastSamples {
  std::vector<double> logic, frames, floors;
  int drawCalls = 0;
};

void PlayBlast(Screen& screen, const Stage::Pair& pair, BlastSamples& samples) {
  constexpr int kLeastFrames = 30, kMostFrames = 30 * kFramesPerSecond, kFramesPerFloor = 8;
  screen.ShowPair(pair);
  screen.Draw();
  screen.SwapPair();
  // IsSettled is not asked during the first 30 frames, so a board that has yet to react to the
  // swap does not end the loop at once.
  for (int frame = 0; frame < kLeastFrames || !Stage::IsSettled(); ++frame) {
    if (frame == kMostFrames) throw std::runtime_error(fmt::format("{} does not end", pair.name));
    samples.frames.push_back(Timed(WallMs, [&] {
      // Nested in the frame's timer, so each frame gives one sample of its logic and one of the
      // whole.
      samples.logic.push_back(Timed(ThreadMs, [&] { screen.GetWorld().Step(); }));
      screen.Draw();
    }));
    samples.drawCalls = std::max(samples.drawCalls, screen.GetPainter().DrawCalls());
    // Timed between frames, outside their samples, so that both meet the same conditions on the
    // machine. Frame 0 counts, so there is at least one floor.
    if (frame % kFramesPerFloor == 0) samples.floors.push_back(Timed(WallMs, [&] { screen.DrawFloor(); }));
  }
  // Without the swap, the samples would show a board at rest.
  if (Eliminate::Instance().GetInteractionUsedCount() != 1) throw std::runtime_error("The pair was not swapped");
}

// Calls of `new` in a step and its picture: the mean over two seconds, after two to warm up.
double IdleAllocations(Screen& screen) {
  constexpr int kFrames = 2 * kFramesPerSecond;
  screen.ShowPair(Stage::kPairs.front());
  int64_t before = 0;
  // Frames -120 to -1 warm up and 0 to 119 are counted.
  for (int frame = -kFrames; frame < kFrames; ++frame) {
    if (frame == 0) before = AllocationCount();
    screen.GetWorld().Step();
    screen.Draw();
  }
  // Covers this thread only, and comes to 0 in a sanitizer build that leaves the counting
  // operators out.
  return double(AllocationCount() - before) / kFrames;
}

void PlayLevel(Screen& screen, int level) {
  constexpr int kFramesPerPicture = 10 * kFramesPerSecond, kMostFrames = 600 * kFramesPerSecond;
  screen.ShowLevel(level);
  const EliminateModule::EliminateManager& manager = *Eliminate::Instance().GetManager();
  Playtest::Player player;
  // A level that is neither won nor lost is left after 36000 frames, ten minutes of game time.
  // Only one frame in 600 is drawn.
  for (int frame = 0; frame < kMostFrames && !manager.isWin && !manager.isLose; ++frame) {
    const bool isShown = frame % kFramesPerPicture == 0;
    player.Step();
    screen.GetWorld().Step(isShown);
    if (isShown) screen.Draw();
  }
}

}  // namespace

void StartUpAndReport(const fs::path& saves) {
  constexpr double kStepMs = 1e3 / kFramesPerSecond, kPatienceMs = 60e3;
  constexpr int kMostStepsPerPicture = 5;
  Screen screen(saves);
  screen.Boot();
  const double start = WallMs();
  std::optional<double> firstPictureAt;
  // Paced as a window is: game time never runs ahead of real time.
  for (double nextStepAt = start; !firstPictureAt || !Stage::IsMapUsable();) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(nextStepAt - WallMs()));
    const double now = WallMs();
    if (now - start > kPatienceMs) throw std::runtime_error("The map did not open");
    // Gives up time that cannot be caught up. If a picture took 200 ms, the next step moves to
    // about 67 ms before now, so at most five steps come before the next picture.
    nextStepAt = std::max(nextStepAt, now - (kMostStepsPerPicture - 1) * kStepMs);
    // The argument is true only for the last step before the picture, the one that will be seen.
    for (; nextStepAt <= now; nextStepAt += kStepMs) screen.GetWorld().Step(nextStepAt + kStepMs > now);
    screen.Draw();
    if (!firstPictureAt) firstPictureAt = WallMs();
  }
  // These are clock readings, not durations. The parent subtracts its own start, so loading the
  // program counts too.
  std::ofstream(saves / kStartUpReport) << fmt::format("{} {}", *firstPictureAt, WallMs());
}

Figures MeasureStartUp(const fs::path& saves) {
  // The argument list needs writable characters, so these strings have to live until the spawn.
  std::string program = fs::read_symlink("/proc/self/exe"), option = kStartUpOption, folder = saves;
  char* const arguments[] = {program.data(), option.data(), folder.data(), nullptr};
  const double start = WallMs();
  pid_t child = 0;
  // The child has to end before its report is read.
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, nullptr, 0);
  double firstPictureAt = 0, mapAt = 0;
  if (!(std::ifstream(saves / kStartUpReport) >> firstPictureAt >> mapAt)) {
    throw std::runtime_error("The game did not start");
  }
  return {{"first_frame_ms", firstPictureAt - start}, {"to_map_ms", mapAt - start}};
}

Figures MeasureBlasts(const fs::path& saves) {
  Screen screen(saves);
  screen.BootBare();
  BlastSamples samples;
  for (const Stage::Pair& pair : Stage::kPairs) PlayBlast(screen, pair, samples);
  // The samples of all pairs are pooled. Dividing the median frame by the median floor makes the
  // cost relative to the machine: 2 means twice the least cost.
  return {{"logic_p99_ms", Percentile(samples.logic, 99)},
          {"frame_p99_ms", Percentile(samples.frames, 99)},
          {"frame_vs_floor", Percentile(samples.frames, 50) / Percentile(samples.floors, 50)},
          {"draw_calls", double(samples.drawCalls)},
          {"idle_allocations", IdleAllocations(screen)}};
}

// In campaign order, so each level pays for the art that it is the first to show.
Figures MeasureLevelShow(const fs::path& saves) {
  Screen screen(saves);
  screen.BootBare();
  // Keeps the cost of the very first picture out of the time of level 1.
  screen.Draw();
  double slowest = 0;
  for (int level = 1; level <= Stage::BuiltInLevelCount(); ++level) {
    const double took = Timed(WallMs, [&] {
      screen.ShowLevel(level);
      screen.GetWorld().Step();
      screen.Draw();
    });
    slowest = std::max(slowest, took);
  }
  return {{"level_show_ms", slowest}};
}

Figures MeasureSimulation() {
  Playtest::Table table(false);
  double gameMs = 0;
  const double took = Timed(ThreadMs, [&] {
    for (int level = 1; level <= Stage::BuiltInLevelCount(); ++level) {
      const Playtest::GameResult result = table.Play({.level = level});
      if (result.faults > 0) throw std::runtime_error(fmt::format("Level {} had a fault", level));
      // With 3600 frames, a game lasts 60000 ms. If playing it takes 100 ms of processor time, the
      // speed is 600.
      gameMs += result.frames * 1e3 / kFramesPerSecond;
    }
  });
  return {{"sim_speed", gameMs / took}};
}

Figures MeasureMemory(const fs::path& saves) {
  constexpr int kEarlyGames = 20, kAllGames = 200;
  Screen screen(saves);
  screen.BootBare();
  double early = 0;
  for (int game = 0; game < kAllGames; ++game) {
    // Read after 20 games, so that what the first ones load once stays out of the growth over the
    // other 180.
    if (game == kEarlyGames) early = ResidentMb();
    PlayLevel(screen, game % Stage::BuiltInLevelCount() + 1);
  }
  // The peak for children covers those already waited for, such as the one that MeasureStartUp
  // spawns.
  return {{"rss_growth_mb", ResidentMb() - early}, {"rss_mb", std::max(PeakMb(RUSAGE_SELF), PeakMb(RUSAGE_CHILDREN))}};
}

}  // namespace Bench
