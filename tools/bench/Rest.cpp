// How much of a core the game takes while nothing happens on the screen: in a window of its own process, through the
// same frame loop as the game's.

#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "platform/base/Clock.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Window.h"
#include "platform/render/Painter.h"
#include "platform/scene/World.h"
#include "shell/foundation/StartGame.h"
#include "shell/ui/Forms.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/bench/Measurements.h"
#include "tools/playtest/Player.h"
#include "tools/stage/Stage.h"

namespace Bench {
namespace {

namespace fs = std::filesystem;

// The first is how long the CPU time is sampled, the second how long a level or map may take to
// open before the run fails.
constexpr double kRestSeconds = 10, kPatienceSeconds = 60;
// The child writes its one number under this name in the save folder and the parent reads it back
// there, so both sides must use the same folder.
constexpr char kRestReport[] = "rest.txt";

// User plus system time of the whole process, all threads included. Only the difference between
// two calls is of use here.
double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A current page is not enough: the board must have settled and the loading form must be gone, or
// the tail of the loading would count as rest.
bool IsLevelOpen() {
  const EliminateModule::EliminateManager* manager = Eliminate::Instance().GetManager();
  return manager && manager->currentPage && Playtest::Player::IsSettled(*manager) &&
         !UIMgr::GetInstance()->GetCurrentShowUIForm(ProConst::LEVEL_LOAGING_UI_FROMS);
}

// The map shows its queue of pop-ups first, which a player closes one after another.
bool IsMapOpen() {
  // Seconds that other forms may stay before they are closed. The static below holds when that
  // wait began, with 0 for no wait, since each frame calls this function anew.
  constexpr double kPatienceWithAForm = 1;
  static double otherFormSince = 0;
  if (!Stage::IsMapUsable()) return false;
  UIMgr& forms = *UIMgr::GetInstance();
  const std::vector<std::string> shown = forms.ShownFormNames();
  if (shown == std::vector<std::string>{ProConst::MAIN_UI_FROMS}) return true;
  if (otherFormSince == 0) otherFormSince = Time::Real();
  if (Time::Real() - otherFormSince > kPatienceWithAForm) {
    for (const std::string& form : shown) {
      if (form != ProConst::MAIN_UI_FROMS) forms.CloseUIForms(form);
    }
    // The next form that turns up gets a full wait of its own.
    otherFormSince = 0;
  }
  return false;
}

// Runs one measurement in a child process and returns the number from its report. The exit status
// is not looked at: a report without a readable number is what makes this throw.
double SharesOfACore(const std::string& kind, const fs::path& saves, glm::ivec2 size) {
  std::string program = fs::read_symlink("/proc/self/exe"), option = kRestOption;
  // For example "level:540x960:/tmp/a". The folder comes last because it may hold colons itself.
  std::string what = fmt::format("{}:{}x{}:{}", kind, size.x, size.y, saves.string());
  char* const arguments[] = {program.data(), option.data(), what.data(), nullptr};
  pid_t child = 0;
  // Waiting here keeps the measurements one after another, so that they do not compete for the
  // processor.
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, nullptr, 0);
  double cores = 0;
  if (!(std::ifstream(saves / kRestReport) >> cores))
    throw std::runtime_error(fmt::format("The {} did not rest", kind));
  return cores;
}

}  // namespace

Figures MeasureRest(const fs::path& saves) {
  // Both level runs begin without saves, while the map run uses the caller's. The folders must
  // outlive the children that write to them.
  const TemporaryFolder newGame540, newGame1080;
  return {{"rest_level_cores_540", SharesOfACore("level", newGame540.Path(), {540, 960})},
          {"rest_level_cores_1080", SharesOfACore("level", newGame1080.Path(), {1080, 1920})},
          {"rest_map_cores", SharesOfACore("map", saves, {540, 960})}};
}

void RestAndReport(const std::string& what) {
  // Only the first two colons separate: "level:540x960:/tmp/a:b" has them at 5 and 13, which
  // leaves "/tmp/a:b" as the folder.
  const size_t kindEnd = what.find(':'), sizeEnd = what.find(':', kindEnd + 1);
  const std::string kind = what.substr(0, kindEnd);
  const fs::path saves = what.substr(sizeEnd + 1);
  glm::ivec2 size{};
  if (std::sscanf(what.substr(kindEnd + 1, sizeEnd - kindEnd - 1).c_str(), "%dx%d", &size.x, &size.y) != 2) {
    throw std::invalid_argument("a rest is KIND:WxH:FOLDER");
  }
  // With no display the frames go to a context that needs none, through the same loop.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window window("bench", size);
  Painter painter(window.ScreenSize());
  World world(WorldSettings{.screenSize = size,
                            .clock = std::make_shared<SystemClock>(),
                            .dataFolder = saves,
                            .cacheFolder = saves / "cache",
                            .locale = "en_US",
                            .painter = &painter});
  StartGame::CreateScene(ProjectSettings::Load());
  const auto isOpen = kind == "map" ? &IsMapOpen : &IsLevelOpen;
  const double start = Time::Real();
  // The loop ends on either condition, so the state is asked once more below to tell an open
  // screen from a timeout.
  RunFrames(world, window, painter, nullptr, [&] { return isOpen() || Time::Real() - start > kPatienceSeconds; });
  if (!isOpen()) throw std::runtime_error(fmt::format("The {} did not open", kind));
  const double restStart = Time::Real(), cpuStart = ProcessSeconds();
  RunFrames(world, window, painter, nullptr, [&] { return Time::Real() - restStart >= kRestSeconds; });
  // Divided by the time that really passed, since the last frame can overrun. 0.5 s of CPU time
  // over 10 s gives 0.05, and several busy threads can give more than 1.
  const double cores = (ProcessSeconds() - cpuStart) / (Time::Real() - restStart);
  if (world.FaultCount() > 0) throw std::runtime_error("The game had a fault");
  world.Guard(world.onQuit);
  std::ofstream(saves / kRestReport) << cores;
}

}  // namespace Bench
