#include "shell/level/debug/RestingMoveReport.h"

#include <fmt/format.h>

#include "engine/core/Eliminate.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/io/Files.h"
#include "platform/scene/World.h"
#include "shell/ui/UIMgr.h"

namespace RestingMoveReport {
namespace {

struct Reported {
  int count = 0;
};

// The screen's points run from its bottom left; without a window, the screen is taken for the window.
glm::ivec2 InWindow(Vec2 screenPoint) {
  const WorldSettings& settings = World::Current().Settings();
  const Vec2 at = settings.screenToWindow ? settings.screenToWindow(screenPoint)
                                          : Vec2(screenPoint.x, float(settings.screenSize.y) - screenPoint.y);
  return glm::ivec2(glm::round(at));
}

void Report(Vec2 fromScreen, Vec2 toScreen) {
  const int count = ++PerWorld<Reported>().count;
  const glm::ivec2 from = InWindow(fromScreen), to = InWindow(toScreen);
  const std::string line = fmt::format("{} {} {} {} {}\n", count, from.x, from.y, to.x, to.y);
  if (!ReplaceFile(World::Current().Settings().dataFolder / kFileName, line))
    Log::Error("The next move cannot be written to {}", kFileName);
  // A plain three that has stood for a while is matched at a later real time than a fresh one, so a wait changes
  // what a move does: real time stands still until the move is made, however long the player takes to make it.
  World::Current().GetClock().Hold(true);
}

void Resume() { World::Current().GetClock().Hold(false); }

// A form over the board, a shop or the lives, runs on real time as it would without the report.
bool IsBoardCovered() { return UIMgr::GetInstance()->CurrentShowUIFormsTop() != nullptr; }

}  // namespace

void Start() { Eliminate::Instance().AddRestingMoveEvent(Report, Resume, IsBoardCovered); }

}  // namespace RestingMoveReport
