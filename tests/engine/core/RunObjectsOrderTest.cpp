/*
 * Checks what the engine builds under its manager for a run, what stays after the run is closed,
 * and what a manager holds before its first run. Nodes are looked up by path from the manager's
 * node, and their parents and positions are compared with a table of expected entries. Other tests
 * size the cameras for several screen shapes and take a template away to see that a failed start
 * leaves only the pool. Hooks passed to the board helper work on the world or the engine before
 * the board's own level is shown.
 */
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateMove.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using testing::ElementsAre;

// Where each of the engine's objects hangs, and where it stands there.
struct Placed {
  std::string path, parent;
  Vec3 localPosition;
  std::optional<bool> isActive;  // Where it matters.
};

// A path that leads nowhere gives the parent name "(none)", so the comparison fails with a
// readable message instead of a null node being read.
Placed PlacedAt(const Node& manager, std::string_view path) {
  const Node* node = manager.Find(path);
  if (!node) return {std::string(path), "(none)", {}, false};
  return {std::string(path), node->Parent()->name, node->LocalPosition(), node->IsActiveSelf()};
}

// A destroyed child may still be listed by its parent, so it is skipped here.
std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const Node* child : node.Children()) {
    // The scrolling materials' keeper is shared with the presentation.
    if (!child->IsDestroyed() && child->name != "UVMove") names.push_back(child->name);
  }
  return names;
}

void ExpectPlaced(const Node& manager, const std::vector<Placed>& expected) {
  for (const Placed& want : expected) {
    SCOPED_TRACE(want.path);
    const Placed found = PlacedAt(manager, want.path);
    EXPECT_EQ(found.parent, want.parent);
    EXPECT_EQ(found.localPosition, want.localPosition);
    // An entry with no value, such as e_grab's, leaves the active flag unchecked.
    if (want.isActive) {
      EXPECT_EQ(found.isActive, want.isActive);
    }
  }
}

// The objects made once stay, the camera and the backgrounds switched off between runs; those of a run go with it.
TEST(RunObjectsOrder, ARunHangsItsObjectsUnderTheManagerAndTakesThemAwayAgain) {
  Board board({.waits = false}, {"1 2 1", "2 1 3"});
  EliminateManager& manager = board.Manager();
  const Node& root = *manager.GetNode();
  EXPECT_THAT(ChildNames(root),
              ElementsAre("pool", "pages", "effects", "e_mover", "e_camera", "e_sound", "e_pop", "eui", "e_bgc"));
  ExpectPlaced(root, {{"e_camera", "eliminate", {0, 0, -100}, true},
                      {"e_camera/e_bg", "e_camera", {0, 0, 100}, false},
                      {"e_camera/e_bgstatic", "e_camera", {0, 0, 100}, true},
                      {"e_bgc", "eliminate", {0, 0, 100}, true},
                      {"pages/page_0", "pages", {}, true},
                      {"effects/e_grab", "effects", {}, {}},
                      {"e_mover", "eliminate", {}, true},
                      {"eui", "eliminate", {}, true},
                      {"eui/cover/e_tuto", "cover", {}, true}});
  EXPECT_EQ(manager.GetMover()->GetNode(), root.Find("e_mover"));

  Eliminate::Instance().Close();
  board.Step();
  // The pages, effects, mover, pop and eui nodes are gone; the pool, camera, sound and e_bgc nodes
  // stay.
  EXPECT_THAT(ChildNames(root), ElementsAre("pool", "e_camera", "e_sound", "e_bgc"));
  ExpectPlaced(root, {{"e_camera", "eliminate", {0, 0, -100}, false},
                      {"e_camera/e_bg", "e_camera", {0, 0, 100}, false},
                      {"e_bgc", "eliminate", {0, 0, 100}, false}});
}

// What a manager holds before its first run.
TEST(RunObjectsOrder, AManagerBeginsWithTheTimersAndFlagsOfNoRunYet) {
  std::vector<std::string> before;
  // Copies the values into text at once, because the run that the board starts next can change the
  // manager.
  const auto note = [&before](const EliminateManager& fresh) {
    before = {
        fmt::format("level {} {} {}", fresh.currentLevel, fresh.currentLevelPlayTimes, fresh.settingButtonShowMinLevel),
        fmt::format("timers {} {} {} {} {}", fresh.winDelayBonusTime, fresh.winDelayCallBackTime,
                    fresh.winForbidInteractionCountDown, fresh.startForbidCountDown, fresh.baseCameraOriginAspect),
        fmt::format("counts {} {} {} {}", fresh.totalLevelNumber, fresh.openVideoPropChestInteractionCountDown,
                    fresh.backgroundName, int(fresh.devicePerformanceLevel)),
        fmt::format("flags {} {} {} {} {} {} {}", fresh.enableInteraction, fresh.isStartBonusTime,
                    fresh.tapToContinueEnable, fresh.enableTargetFly, fresh.enableVibration, fresh.lastStateIsIdle,
                    fresh.isShowing)};
  };
  Board board({.prepareEngine = [&note](Eliminate& engine) { note(*engine.GetManager()); }}, {"1 2 1"});
  EXPECT_THAT(before, ElementsAre("level -1 -1 -1", "timers 1.8 1.2 2.2 1 1", "counts 50 10 normal 1",
                                  "flags true true true true true true false"));
}

// Half the view's height for the screen's width over its height: growing a little with wider screens, and more
// quickly with narrower ones, so that the board always fits between the panels. The HUD's cameras follow the board's.
TEST(RunObjectsOrder, TheBoardCameraIsSizedByTheScreensShape) {
  // On the three narrowest screens the size times width over height is about 3.53, as in 7.063 x
  // 0.5, so the width in view stays nearly the same. The two widest, with shapes of 1.25 and 1,
  // share the size 7.
  const std::pair<glm::ivec2, float> kScreens[] = {{{1200, 960}, 7},      {{960, 960}, 7},      {{538, 800}, 6.9f},
                                                   {{540, 960}, 6.7147f}, {{530, 1000}, 6.66f}, {{500, 1000}, 7.063f},
                                                   {{450, 1000}, 7.8541f}};
  for (const auto& [screen, size] : kScreens) {
    Board board({.waits = false, .screenSize = screen}, {"1 2 1"});
    const EliminateManager& manager = board.Manager();
    EXPECT_NEAR(manager.baseCamera->orthographicSize, size, 1e-3f) << screen.x << "x" << screen.y;
    EXPECT_EQ(manager.maskCamera->orthographicSize, manager.baseCamera->orthographicSize);
    EXPECT_EQ(manager.uiCamera->orthographicSize, manager.baseCamera->orthographicSize);
  }
}

// Without one of the templates a run is made of, none of it is built.
TEST(RunObjectsOrder, ARunIsNotBuiltWhenOneOfItsTemplatesIsMissing) {
  const auto withoutPraise = [](TestWorld& world) {
    std::string list = *Assets::FindText("eliminate/epreload.json");
    const size_t entry = list.find("{\"name\": \"e_pop\"");
    // If the entry were not found, the erase below would start past the end of the text and throw.
    ASSERT_NE(entry, std::string::npos);
    // Cuts up to the end of the entry's line and leaves the line break, so the entries around it
    // are untouched.
    list.erase(entry, list.find('\n', entry) - entry);
    world.AddContent("eliminate/epreload.json", list);
  };
  // The board's constructor is expected to throw as well, and a failure before the hook would
  // satisfy that too; this flag proves that the hook's checks ran.
  bool wasTried = false;
  const auto tryToShow = [&wasTried](Eliminate& engine) {
    wasTried = true;
    EXPECT_ANY_THROW(engine.Show(10, 1, LevelDifficulty::Normal));
    const EliminateManager& manager = *engine.GetManager();
    // Not even the camera and sound, which outlive a run, have been made.
    EXPECT_THAT(ChildNames(*manager.GetNode()), ElementsAre("pool"));
    EXPECT_FALSE(manager.isShowing);
    EXPECT_FALSE(manager.IsEnabled());
  };
  EXPECT_ANY_THROW(Board({.prepareWorld = withoutPraise, .prepareEngine = tryToShow}, {"1 2 1"}));
  EXPECT_TRUE(wasTried);
}

}  // namespace
}  // namespace EliminateModule
