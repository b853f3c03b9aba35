/*
 * Plays a level frame by frame: it waits for the board to rest, picks a move with some human error
 * and queues the touches for it. Step alone decides what happens; the bonus show, the tutorial and
 * ordinary moves are its branches, and whatever they do ends in Touch. The manager is only read,
 * so the level is influenced through queued input alone.
 */
#include "tools/playtest/Player.h"

#include <algorithm>

#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateTutoral.h"
#include "engine/reactions/EliminateReact.h"
#include "platform/scene/Input.h"
#include "platform/scene/World.h"

namespace Playtest {
namespace {

using namespace EliminateModule;

// The end of a move may set more going, so rest has to last a little.
constexpr int kRestFrames = 6;
// Long enough for a touch to be read and its swap to be judged.
constexpr int kTouchFrames = 20, kLongestHasteFrames = 40;
constexpr int kBonusPatienceFrames = 30 * 60;
// Nobody rates moves exactly.
constexpr float kMisjudgement = 0.3f;

Vec2 ScreenPoint(const EliminateManager& manager, GridPosition place) {
  return manager.baseCamera->WorldToScreen(manager.GetGridPosition(place.h, place.w));
}

}  // namespace

bool Player::IsSettled(const EliminateManager& manager) {
  return manager.isShowing && manager.startForbidCountDown <= 0 && manager.lastStateIsIdle && !manager.isStartShow &&
         !manager.isPageMove && !manager.interactSucceed && !manager.isWin && !manager.isLose &&
         !manager.shouldCheckFall && !manager.IsGridsFallLocked() && !manager.reactions->IsRefreshing(false);
}

void Player::Step() {
  const EliminateManager* manager = Eliminate::Instance().GetManager();
  if (!manager || !manager->isShowing) return;
  // Counted before the return for a win, as WatchBonusTime relies on it.
  bonusFrames_ = manager->isWinLoop ? bonusFrames_ + 1 : 0;
  if (manager->isWin) return WatchBonusTime();
  settledFrames_ = IsSettled(*manager) ? settledFrames_ + 1 : 0;
  if (--pauseFrames_ > 0 || manager->isPageMove || !manager->enableInteraction) return;

  // The exchange spends the flag, so one lucky roll excuses one move from the wait for rest. It
  // comes after the pause check, or the flag would be lost during the pause.
  const bool isHasty = std::exchange(isHasty_, false) && !manager->ShouldTutoral();
  if (settledFrames_ < kRestFrames && !isHasty) return;

  pauseFrames_ = kTouchFrames;
  if (manager->ShouldTutoral()) return FollowTutorial(*manager);
  if (const std::optional<Move> move = ChooseMove(*manager)) Make(*manager, *move);
  isHasty_ = random_.Value() < hasteRate;
  if (isHasty_) pauseFrames_ += random_.Range(0, kLongestHasteFrames);
}

// It only skips a show that is still scoring: one that has hung must be seen as a stall.
void Player::WatchBonusTime() {
  const int score = Eliminate::Instance().Score().score;
  // The exchange stands first so that lastScore_ keeps up even while patience lasts. The other way
  // round, the first comparison after 1800 frames would be with an old score, and could skip a
  // show that has hung.
  if (std::exchange(lastScore_, score) != score && bonusFrames_ > kBonusPatienceFrames) TapBesideTheBoard();
}

void Player::FollowTutorial(const EliminateManager& manager) {
  const EliminatePageData& page = manager.currentLevelData->pages.at(size_t(manager.currentPage->PageIndex()));
  const auto& step = page.tutoralData.waves.at(size_t(manager.tutoral->waveCount));
  const auto &rows = step.interactGridsH, &columns = step.interactGridsW;
  // A step with a prop takes two turns: this one taps the button, and a later one, finding the
  // prop selected, touches the board.
  if (step.uiProp != PropType::None && !manager.IsUIPropSelected()) {
    const Vec2 button = manager.GetUIPropButtonScreenPosition(step.uiProp);
    Touch(button, button);
  } else if (!rows.empty() && !columns.empty()) {
    // At most two places are used. Rows {4, 4} and columns {2, 3} give a swap from (4, 2) to (4,
    // 3); a single place gives last = 0, which makes a tap.
    const size_t last = std::min(rows.size(), columns.size()) > 1 ? 1 : 0;
    Make(manager, {{rows[0], columns[0]}, {rows[last], columns[last]}});
  } else {
    TapBesideTheBoard();
  }
}

std::optional<Move> Player::ChooseMove(const EliminateManager& manager) {
  // While the count of moves stands still, what was tried has not been accepted, so it stays
  // excluded.
  if (movesMade_ != manager.GetInteractionUsedCount()) tried_.clear();
  movesMade_ = manager.GetInteractionUsedCount();
  std::optional<RatedMove> best;
  for (RatedMove rated : FindMoves(manager)) {
    // Worth is scaled by 0.7 to 1.3, so a move worth 8 can reach 10.4 and beat one worth 10 that
    // drops to 7.
    rated.worth *= 1 + random_.Range(-kMisjudgement, kMisjudgement);
    const bool wasRefused = std::find(tried_.begin(), tried_.end(), rated.move) != tried_.end();
    if (!wasRefused && (!best || rated.worth > best->worth)) best = rated;
  }
  // Nothing is left to try, so the list is emptied and the next turn may repeat earlier moves.
  if (!best) {
    tried_.clear();
    return std::nullopt;
  }
  return tried_.emplace_back(best->move);
}

void Player::Make(const EliminateManager& manager, Move move) {
  Touch(ScreenPoint(manager, move.from), ScreenPoint(manager, move.to));
}

void Player::TapBesideTheBoard() {
  const Vec2 edge = World::Current().ScreenSize() * Vec2(0.005f, 0.5f);
  Touch(edge, edge);
}

void Player::Touch(Vec2 from, Vec2 to) {
  Input& input = Input::Current();
  input.QueuePress(from);
  if (to != from) input.QueueMove(to);
  input.QueueRelease(to);
}

}  // namespace Playtest
