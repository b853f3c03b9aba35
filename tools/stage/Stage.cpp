/*
 * Runs the game offscreen for tools: it sets up a painter and a world, starts the shell with or
 * without its first form, and puts levels or maps into the engine. Game time passes only when the
 * world is stepped, mostly through RunUntil, so queued touches and loading take effect only as
 * frames are run. Both ShowLevel and ShowMap go through Show, which needs the engine loaded, as
 * BootBare leaves it.
 */
#include "tools/stage/Stage.h"

#include "engine/core/EliminateManager.h"
#include "platform/desktop/Window.h"
#include "platform/io/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/scene/Input.h"
#include "platform/scene/World.h"
#include "shell/foundation/StartGame.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/LevelKinds.h"
#include "shell/ui/Forms.h"
#include "tools/level_compiler/LevelCompiler.h"
#include "tools/playtest/Player.h"

namespace {

using namespace EliminateModule;

constexpr GridPosition kPairLeft{6, 3}, kPairRight{6, 4};
// Late enough for the whole display to be offered.
constexpr int kMapLevel = 30;

// Rows are written from the highest h down, so the first line of the map is the top of the board.
// For H and V, row 6 reads ". . . H V . . . .".
std::string MapOf(const Stage::Pair& pair) {
  std::string map = "moves 25\ntargets 1:900 3:900\nstars 90000 180000 270000 360000 450000 540000\n";
  for (int h = kMaxGridHeight - 1; h >= 0; --h) {
    for (int w = 0; w < kMaxGridWidth; ++w) {
      const GridPosition place{h, w};
      map += place == kPairLeft ? pair.left : place == kPairRight ? pair.right : '.';
      map += ' ';
    }
    map += '\n';
  }
  return map;
}

Vec2 ScreenPointOf(GridPosition place) {
  const EliminateManager& manager = *Eliminate::Instance().GetManager();
  return manager.baseCamera->WorldToScreen(manager.GetGridPosition(place.h, place.w));
}

void StartShellAlone(World& world) {
  // The form is cleared before the first step, so that the scene has none to open when it starts
  // running.
  StartGame::CreateScene()->firstForm.clear();
  world.Step();
}

}  // namespace

Stage::Stage(const Setup& setup) {
  // The order matters: the offscreen context comes before the painter that draws in it, and the
  // painter before the world, which keeps a bare pointer to it. Members are destroyed in reverse,
  // so the world goes first.
  Window::UseOffscreenContext();
  painter_ = std::make_unique<Painter>(setup.screenSize);
  world_ = std::make_unique<World>(WorldSettings{.screenSize = setup.screenSize,
                                                 .dataFolder = setup.saveFolder,
                                                 .cacheFolder = setup.saveFolder / "cache",
                                                 .locale = setup.locale,
                                                 .painter = painter_.get()});
}

// The quit handlers run in the body, while the world and the painter both still exist.
Stage::~Stage() { world_->Guard(world_->onQuit); }

void Stage::Boot() { StartGame::CreateScene(); }

void Stage::BootBare() {
  StartShellAlone(*world_);
  Eliminate& engine = Eliminate::Instance();
  // Shared with the callback, which may still be held by the engine after a timeout has thrown out
  // of this function.
  const auto isLoaded = std::make_shared<bool>(false);
  const bool isLoading = engine.LoadLastHalfResource([isLoaded](float, bool isComplete) { *isLoaded = isComplete; });
  if (isLoading && !RunUntil([isLoaded] { return *isLoaded; })) throw std::runtime_error("The engine did not load");
  // No form follows the end of a level.
  engine.AddGameWinnedEvent([](int) {});
  engine.AddGameLosedEvent([](const Eliminate::Targets&) {});
  engine.AddRefreshTooManyEvent([] {});
}

void Stage::WriteSave(const Setup& setup, int level) {
  // A stage of its own, which has quit and gone by the time this returns.
  Stage stage(setup);
  StartShellAlone(stage.GetWorld());
  const Ref<AllLevelData> progress = ServiceMgr::Get<AllLevelData>();
  for (int won = 1; won < level; ++won) {
    // The stars vary without chance: the squares modulo 5 are 1, 4, 4, 1, 0, and modulo 3 that
    // leaves 1, 1, 1, 1, 0, so levels 1 to 5 get 2, 2, 2, 2, 3 stars, and so on in turn.
    progress->SetLevel(won, {.Star = 3 - won * won % 5 % 3, .EnterNum = 1, .WinNum = 1, .Type = LevelData::kWon});
  }
  progress->SetLevel(level, {.Type = LevelData::kUnlocked});
  std::vector<int> seenGuides;
  for (const Guide::Sheet1& guide :
       ExcelMgr::GetInstance()->GetList<Guide::Sheet1>().value_or(std::vector<Guide::Sheet1>{})) {
    seenGuides.push_back(guide.id);
    if (!guide.Unlock.empty()) DataMgr::SaveObjectData(guide.Unlock, true);
  }
  DataMgr::SaveObjectData(ProConst::GUIDE_STEP, seenGuides);
}

bool Stage::IsMapUsable() {
  const UIMgr& forms = *UIMgr::GetInstance();
  // The main form may be up while the loading form is still showing, so both are checked.
  return forms.GetCurrentShowUIForm(ProConst::MAIN_UI_FROMS) &&
         !forms.GetCurrentShowUIForm(ProConst::LEVEL_LOAGING_UI_FROMS);
}

int Stage::BuiltInLevelCount() {
  const std::filesystem::path folder = ProgramFolder() / "../generated/eliminate/level/main";
  // Counting stops at the first gap: with 1, 2 and 4 present the result is 2, and without the
  // folder it is 0.
  int count = 0;
  while (exists(folder / fmt::format("{}.txt", count + 1))) ++count;
  return count;
}

void Stage::ShowLevel(int level) { Show(level, ""); }

void Stage::ShowMap(std::string_view map) { Show(kMapLevel, LevelCompiler::CompileMap(map).text); }

void Stage::Show(int level, std::string text) {
  Eliminate& engine = Eliminate::Instance();
  engine.Close();
  world_->Step();
  // The loader owns its text, so it can be called after this function has returned. It is set anew
  // for each level, or the text of the previous map would stay in place.
  engine.SetLoadLevelABData([text = std::move(text)](const std::string&) { return text; });
  constexpr std::array kBackgrounds = {"normal", "hard", "super_hard"};
  const LevelDifficulty difficulty = LevelKinds::DifficultyOf(LevelKinds::Of(level));
  // The names are in the order of LevelDifficulty's values; a value beyond them makes `at` throw.
  engine.SetBackground(kBackgrounds.at(size_t(difficulty)));
  if (engine.Show(level, 1, difficulty) != LoadingState::OK) {
    throw std::runtime_error(fmt::format("Level {} cannot be shown", level));
  }
  engine.SetUIPropUsable(true, true, true, true);
  // As in the game, the stock is set once the props are unlocked: until then a button shows its free tag and its
  // count together.
  constexpr int kStock = 5;
  for (const PropType prop : {PropType::Hammer, PropType::Horizon, PropType::Vertical, PropType::Shuffle}) {
    engine.ChangePropCount(prop, kStock, 0);
  }
}

void Stage::ShowPair(const Pair& pair) {
  ShowMap(MapOf(pair));
  if (!RunUntil(&IsSettled)) throw std::runtime_error("The board does not come to rest");
}

// The points are worked out at once from the current camera, so the board should be in place
// already, as ShowPair leaves it. The swap itself begins only when frames are run.
void Stage::SwapPair() {
  Input::Current().QueuePress(ScreenPointOf(kPairLeft));
  Input::Current().QueueMove(ScreenPointOf(kPairRight));
  Input::Current().QueueRelease(ScreenPointOf(kPairRight));
}

// Needs a manager, so a level must have been shown first.
bool Stage::IsSettled() { return Playtest::Player::IsSettled(*Eliminate::Instance().GetManager()); }

void Stage::Run(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Stage::RunUntil(const std::function<bool()>& done, float seconds) {
  // The condition is tested before each frame and once after the last, so one that already holds
  // costs no frame, and zero seconds is a plain test.
  for (int frames = RoundToInt(seconds / Time::kStep); frames > 0; --frames) {
    if (done()) return true;
    world_->Step(false);
  }
  return done();
}

Bitmap Stage::Picture() {
  // Taking a picture moves the game on by one frame.
  world_->Step();
  return painter_->Screenshot();
}
