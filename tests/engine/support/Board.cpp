/*
 * Turns the lines of a test into a level map, loads the engine with it and then drives the level
 * frame by frame. The constructor compiles the map, waits for both loading stages and shows the
 * level. From then on time passes through `Step`, which `RunUntil` repeats and `Settle` uses to
 * wait for rest. The engine's callbacks write the end of the level into the board's public fields,
 * and `Settle` reads them to know when to stop. The remaining methods read the current grids.
 */
#include "tests/engine/support/Board.h"

#include "engine/core/EliminateMove.h"
#include "engine/presentation/EliminateTutoral.h"
#include "engine/reactions/EliminateReact.h"
#include "tools/level_compiler/LevelCompiler.h"

namespace EliminateModule {
namespace {

// The end of a move may set more going, so rest has to last a little.
constexpr int kRestFrames = 5;

// Adds the defaults that the lines leave out. Without refills and without a line starting with
// `spawn`, `spawner none` goes to the top and again after each `page` line: {"1 2", "page"}
// becomes "targets 6:999", "spawner none", "1 2", "page", "spawner none".
std::string MapOf(const Board::Lines& lines, bool refills) {
  const auto says = [&](std::string_view word) {
    return std::any_of(lines.begin(), lines.end(), [word](const std::string& line) { return line.starts_with(word); });
  };
  std::string map = says("targets") ? "" : "targets 6:999\n";
  const bool isBare = !refills && !says("spawn");
  if (isBare) map += "spawner none\n";
  for (const std::string& line : lines) map += line + (isBare && line.starts_with("page") ? "\nspawner none\n" : "\n");
  return map;
}

// The item type's number is the index into the letters, so their order must follow the enum: 0
// gives `_`, 1 to 6 the digits, 7 gives `M`, and 12 or more gives `x`.
char LetterOf(const EliminateGrid* grid) {
  if (!grid) return '-';
  const EliminateItem* item = grid->GetMatchItem();
  constexpr std::string_view kLetters = "_123456MVHBE";
  const size_t kind = item ? size_t(item->GetItemType()) : 0;
  return kind < kLetters.size() ? kLetters[kind] : 'x';
}

}  // namespace

Board::Board(const Options& options, const Lines& lines)
    : world(TestWorld::Options{.draw = options.draw, .screenSize = options.screenSize, .seed = options.seed}),
      shuffles_(options.shuffles) {
  // The order matters: content has to be added before the engine loads, and `prepareEngine` needs
  // a loaded engine whose level is not yet shown.
  if (options.prepareWorld) options.prepareWorld(world);
  StartEngine(LevelCompiler::CompileMap(MapOf(lines, options.refills)).text);
  if (options.prepareEngine) options.prepareEngine(Eliminate::Instance());
  const LoadingState state = Eliminate::Instance().Show(options.level, options.times, options.difficulty);
  if (state != LoadingState::OK) throw std::runtime_error(fmt::format("The level was not shown: {}", int(state)));
  if (options.waits) Settle();
}

void Board::StartEngine(std::string levelText) {
  Eliminate& engine = Eliminate::Instance();
  bool isLoaded = false;
  // Both stages report through this one flag, which is therefore cleared between them. It is a
  // local taken by reference, so each wait has to end before the function returns.
  const auto progress = [&isLoaded](float, bool isComplete) { isLoaded = isComplete; };
  engine.InitialEliminate(progress);
  if (!world.RunUntil([&] { return isLoaded; })) throw std::runtime_error("The engine did not load");
  isLoaded = false;
  if (engine.LoadLastHalfResource(progress) && !world.RunUntil([&] { return isLoaded; })) {
    throw std::runtime_error("The engine did not finish loading");
  }
  // The name asked for is ignored: each request gets the same map, whatever `Options::level` says.
  engine.SetLoadLevelABData([levelText = std::move(levelText)](const std::string&) { return levelText; });
  // These handlers hold `this`, so the board must stay at its address for as long as the engine
  // may call them.
  engine.AddGameWinnedEvent([this](int value) { wonValue = value; });
  engine.AddGameLosedEvent([this](const Eliminate::Targets&) { isLost = true; });
  engine.AddRefreshTooManyEvent([this] { wasShuffledTooOften = true; });
}

Vec2 Board::ScreenPoint(GridPosition place) const {
  return Manager().baseCamera->WorldToScreen(Manager().GetGridPosition(place.h, place.w));
}

void Board::Drag(GridPosition from, GridPosition to) {
  if (!shuffles_) Manager().shouldHint = false;
  world.Press(ScreenPoint(from));
  world.MoveTo(ScreenPoint(to));
  world.Release();
}

void Board::Tap(GridPosition place) {
  if (!shuffles_) Manager().shouldHint = false;
  world.Tap(ScreenPoint(place));
}

// The engine looks for a hint or a shuffle only while its input is on.
void Board::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Unless shuffles are wanted, the frame runs with input off. The old value is remembered so
    // that input which was already off is not turned on afterwards.
    const bool wasInputOn = !shuffles_ && std::exchange(Manager().enableInteraction, false);
    if (!shuffles_) Manager().IsRefreshing(true);
    if (wasInputOn && Manager().tutoral) Manager().tutoral->ShouldForbidInteraction();
    world.Step();
    if (wasInputOn) Manager().enableInteraction = true;
  }
}

bool Board::RunUntil(const std::function<bool()>& done, float seconds) {
  // A condition that already holds costs no frame. `done` is asked once more on the way out, so
  // one that counts, like the one in `Settle`, must stay true when asked twice.
  for (; !done() && seconds > 0; seconds -= Time::kStep) Step();
  return done();
}

bool Board::IsAtRest() const {
  EliminateManager& manager = Manager();
  // A won or lost level never counts as at rest, which is why `Settle` also looks at the
  // announcements.
  return manager.startForbidCountDown <= 0 && manager.lastStateIsIdle && !manager.isStartShow && !manager.isPageMove &&
         !manager.interactSucceed && !manager.isWin && !manager.isLose && !manager.IsRefreshing(false);
}

void Board::Settle() {
  int restFrames = 0;
  const bool hasSettled = RunUntil([&] {
    // A single busy frame starts the count again: four quiet frames and then a new move count for
    // nothing.
    restFrames = IsAtRest() ? restFrames + 1 : 0;
    // Nothing here clears `isLost`, so `isLose` is asked as well; otherwise a level that goes on
    // after a loss would end each later wait at once.
    return restFrames >= kRestFrames || wonValue || (isLost && Manager().isLose) || wasShuffledTooOften;
  });
  EXPECT_TRUE(hasSettled) << "The board has stalled: " << testing::PrintToString(Rows());
}

EliminateItem* Board::Item(GridPosition place, EliminateLayer layer) const {
  return Grid(place)->GetItemInLayer(layer);
}

EliminateItemType Board::At(int h, int w, EliminateLayer layer) const {
  const EliminateItem* item = Item({h, w}, layer);
  return item ? item->itemType : EliminateItemType::None;
}

int Board::Count(EliminateItemType type) const {
  int count = 0;
  for (const EliminateGrid* grid : *Manager().GetCurrentGrids()) {
    for (const EliminateItem* item : grid->items) count += item && item->itemType == type;
  }
  return count;
}

Board::Lines Board::Rows() const {
  const GridTable& grids = *Manager().GetCurrentGrids();
  GridPosition last;
  // Row and column maxima are taken separately, so the cells may come in any order and rows of
  // unequal length still give a full rectangle, with `-` where there is no cell.
  for (const EliminateGrid* grid : grids) last = {std::max(last.h, grid->hIndex), std::max(last.w, grid->wIndex)};
  Lines rows;
  for (int h = last.h; h >= 0; --h) {
    std::string& row = rows.emplace_back();
    for (int w = 0; w <= last.w; ++w) row += fmt::format("{}{}", w > 0 ? " " : "", LetterOf(grids.At(h, w)));
  }
  return rows;
}

EliminateReact& Board::Reactions() const { return *Manager().reactions; }

void PrintTo(EliminateItemType type, std::ostream* out) { *out << ItemTypeName(type); }

std::function<void(TestWorld&)> WithoutTemplate(std::string name) {
  return [name = std::move(name)](TestWorld& world) {
    std::string list = *Assets::FindText("eliminate/epreload.json");
    const size_t entry = list.find("{\"name\": \"" + name + "\"");
    // A failed assertion leaves only this lambda, before the content is replaced.
    ASSERT_NE(entry, std::string::npos) << name;
    // The cut ends just before the line break, so an entry must have its line to itself, and a
    // comma after it goes too.
    list.erase(entry, list.find('\n', entry) - entry);
    world.AddContent("eliminate/epreload.json", list);
  };
}

}  // namespace EliminateModule
