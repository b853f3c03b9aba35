/*
 * Plays a game frame by frame: the Player acts, the World advances, and the loop ends once an
 * engine event or the stall test has set an outcome. Moves, settled boards and the final figures
 * all flow into one digest, so two runs can be compared by a single number. Table loads the engine
 * once and lends its World to each Game.
 */
#include "tools/playtest/Game.h"

#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/rules/RuleHelpers.h"
#include "platform/base/Log.h"
#include "platform/desktop/Window.h"
#include "platform/render/Painter.h"
#include "platform/scene/World.h"
#include "tools/playtest/BoardAudit.h"
#include "tools/playtest/Player.h"

namespace Playtest {
namespace {

using namespace EliminateModule;

constexpr glm::ivec2 kScreenSize{540, 960};
// Frames without a new move, 3600 in all, after which a game is given up.
constexpr int kStallFrames = 60 * 60;
// A level that gives back a move for every move would never end.
constexpr int kMostMoves = 1000;
constexpr int kGoalText = 171, kMovesText = 172;
// Settled frames in a row before the board is audited.
constexpr int kAuditAfterFrames = 4;
constexpr int kMovesPerShot = 5, kShotAfterFrames = 14;

std::string WhyBusy(const EliminateGrid& grid) {
  std::string reasons = fmt::format("{}{}", grid.IsMissleLock() ? " missile" : "", grid.IsFallLocked() ? " lock" : "");
  for (const EliminateItem* item : grid.items) {
    if (!item) continue;
    const std::pair<bool, const char*> states[] = {{item->falling, "falling"},     {item->switching, "switching"},
                                                   {item->dying, "dying"},         {item->conveying, "conveying"},
                                                   {item->animating, "animating"}, {item->itemLock, "locked"},
                                                   {item->exchangeShine, "lit"},   {!item->IsActive(), "inactive"}};
    for (const auto& [holds, state] : states) {
      if (holds) reasons += fmt::format(" {} {}", ItemTypeName(item->itemType), state);
    }
  }
  return reasons;
}

class Game {
 public:
  // The player's seed is the complement of the game's, so the two start from different numbers
  // while one seed still fixes both.
  Game(World& world, const GameSetup& setup) : world_(world), setup_(setup), player_(~setup.seed) {}

  GameResult Play() {
    // The world may have counted faults before this game, so only the difference belongs to it.
    const int faultsBefore = world_.FaultCount();
    world_.Guard([this] {
      if (!Start()) outcome_ = Outcome::NotLoaded;
      while (!outcome_) Step();
      if (outcome_ != Outcome::NotLoaded) Finish();
    });
    // An outcome that is still unset here means that the guarded code ended early, which counts as
    // a crash.
    result_.outcome = outcome_.value_or(Outcome::Crashed);
    result_.faults = world_.FaultCount() - faultsBefore;
    result_.digest = digest_.value;
    return result_;
  }

 private:
  bool Start() {
    // Seeded before Show, so that whatever is drawn while the level loads already depends on the
    // seed.
    Random::Game() = RandomStream(setup_.seed);
    engine_.SetLoadLevelABData([text = setup_.levelText](const std::string&) { return text.value_or(""); });
    engine_.AddGetLocalizationTextEvent([](int id) {
      return id == kGoalText ? "Goal" : id == kMovesText ? "Moves" : "";
    });
    engine_.AddGameWinnedEvent([this](int) { outcome_ = Outcome::Won; });
    engine_.AddGameLosedEvent([this](const Eliminate::Targets&) { outcome_ = Outcome::Lost; });
    engine_.AddRefreshTooManyEvent([this] { outcome_ = Outcome::Lost; });
    if (engine_.Show(setup_.level, 1, LevelDifficulty::Normal) != LoadingState::OK) return false;
    engine_.SetUIPropUsable(true, true, true, true);
    // AddSteps takes a difference: 20 wanted moves on a level that gives 25 add -5.
    if (setup_.moves) engine_.AddSteps(*setup_.moves - engine_.GetCurrentStepCount());
    return true;
  }

  void Step() {
    player_.Step();
    world_.Step();
    ++result_.frames;
    ++framesSinceMove_;
    if (!manager_.isWin) result_.movesLeft = engine_.GetCurrentStepCount();
    if (engine_.GetInteractionUsedCount() != result_.movesMade) OnMoveMade();

    // The streak falls back to 0 on any unsettled frame. Testing it for equality runs OnSettled
    // once per rest, not on every quiet frame.
    settledFrames_ = Player::IsSettled(manager_) ? settledFrames_ + 1 : 0;
    if (settledFrames_ == kAuditAfterFrames) OnSettled();
    // With one shot in five moves this picks moves 1, 6, 11 and so on. Before the first move the
    // remainder is 0, so nothing is taken.
    if (framesSinceMove_ == kShotAfterFrames && result_.movesMade % kMovesPerShot == 1) {
      Shoot(fmt::format("move{:02}", result_.movesMade));
    }
    if (framesSinceMove_ > kStallFrames || result_.movesMade > kMostMoves) outcome_ = Outcome::Stalled;
  }

  void OnMoveMade() {
    result_.movesMade = engine_.GetInteractionUsedCount();
    framesSinceMove_ = 0;
    const GridPosition place = manager_.GetInteractionIndex();
    // The frame goes in with the place, so games that make the same move at different times get
    // different digests.
    for (const int number : {result_.frames, place.h, place.w}) digest_.Add(uint64_t(number));
  }

  void OnSettled() {
    if (!std::exchange(hasSettledOnce_, true)) Shoot("start");
    for (const EliminateGrid* grid : *manager_.GetCurrentGrids()) digest_.Add(uint64_t(MatchTypeOf(*grid)));
    // What is wrong stays wrong, and once is enough to say it.
    if (!isSound_) return;
    // The loop goes on after the first problem, so everything this audit found is reported before
    // later ones are skipped.
    for (const std::string& problem : Audit(*manager_.currentPage)) {
      world_.ReportFault(fmt::format("After move {}, {}", result_.movesMade, problem));
      isSound_ = false;
    }
    if (!isSound_) Shoot("fault");
  }

  // Reads the score and the targets while the level is still open, since Close comes after. The
  // outcome can be read without a test because Play gets here only once its loop has seen one.
  void Finish() {
    Shoot("end");
    if (outcome_ == Outcome::Stalled) LogStall();
    result_.score = engine_.Score().score;
    // The share of clearing still to do: 3 left of 12 gives 0.25. The 1 keeps a level without
    // targets from dividing by zero.
    result_.unmetShare = float(engine_.GetCurrentTargetCount()) / float(std::max(1, engine_.GetTargetTotalCount()));
    for (const int number : {result_.frames, result_.score, int(*outcome_)}) digest_.Add(uint64_t(number));
    engine_.Close();
    world_.Step();
  }

  void LogStall() const {
    Log::Error("Stalled after move {}: idle {}, won {}, input {}, tutorial {}, {} pieces awaited, {} moves possible",
               result_.movesMade, manager_.lastStateIsIdle, manager_.isWin, manager_.enableInteraction,
               manager_.ShouldTutoral(), manager_.waitToGenerateCount, FindMoves(manager_).size());
    for (const EliminateGrid* grid : *manager_.GetCurrentGrids()) {
      if (!grid->IsGridBusy()) continue;
      Log::Error("  row {}, column {} is busy:{}", grid->hIndex, grid->wIndex, WhyBusy(*grid));
    }
  }

  void Shoot(std::string_view moment) const {
    Painter* painter = world_.Settings().painter;
    if (!painter || setup_.shotsFolder.empty()) return;
    painter->Screenshot().SavePng(setup_.shotsFolder /
                                  fmt::format("level{:03}-seed{}-{}.png", setup_.level, setup_.seed, moment));
  }

  World& world_;
  // A reference, so the setup has to outlive the game.
  const GameSetup& setup_;
  Eliminate& engine_ = Eliminate::Instance();
  // Taken from `engine_`, which must therefore be declared first.
  EliminateManager& manager_ = *engine_.GetManager();
  Player player_;
  std::optional<Outcome> outcome_;
  GameResult result_;
  Digest digest_;
  int framesSinceMove_ = 0, settledFrames_ = 0;
  bool hasSettledOnce_ = false, isSound_ = true;
};

}  // namespace

// The order matters: the context comes before the Painter, and the Painter before the World that
// is given its pointer. Without drawing that pointer is null, which is what Shoot tests.
Table::Table(bool draws) {
  if (draws) {
    Window::UseOffscreenContext();
    painter_ = std::make_unique<Painter>(kScreenSize);
  }
  world_ = std::make_unique<World>(WorldSettings{.screenSize = kScreenSize, .painter = painter_.get()});

  bool isLoaded = false;
  const auto onProgress = [&isLoaded](float, bool isComplete) { isLoaded = isComplete; };
  const auto awaitLoad = [&] {
    for (; !isLoaded; world_->Step()) {
      // Throwing here keeps a failed load from stepping the world forever.
      if (world_->FaultCount() > 0) throw std::runtime_error("The engine's assets did not load");
    }
    // Cleared so that the second load is waited for in its own right.
    isLoaded = false;
  };
  Eliminate::Instance().InitialEliminate(onProgress);
  awaitLoad();
  if (Eliminate::Instance().LoadLastHalfResource(onProgress)) awaitLoad();
}

// Defined here because the header only declares Painter and World, and unique_ptr needs the whole
// types to delete them.
Table::~Table() = default;

GameResult Table::Play(const GameSetup& setup) { return Game(*world_, setup).Play(); }

}  // namespace Playtest
