// The swap hint. It moves only a piece's wobble child, never the piece.
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMove.h"

namespace EliminateModule {
namespace {

// At .3 cycles a second one swing takes about 3.3 seconds.
constexpr float kReShowDelay = 5, kCyclesPerSecond = .3f;

// Null unless the cell's piece is at rest.
Node* RestingWaveOf(const EliminateGrid* grid) {
  const EliminateItem* item = grid ? grid->GetMatchItem() : nullptr;
  return item && !item->IsItemBusy() ? item->GetWaveTransform() : nullptr;
}

}  // namespace

void EliminateMove::ShowHint(std::optional<EliminateHintInfo> info, float delay) {
  if (manager_->isWin) return;
  // Has to come before the new hint is stored, because the reset finds the old pieces through the
  // old hint.
  HideHint();
  hintInfo = std::move(info);
  hintRoutine_ = StartRoutine(PlayHint(delay));
}

// Plays the stored hint again. Each call starts the wait anew.
void EliminateMove::ReShowHint() {
  if (hintRoutine_) hintRoutine_->Stop();
  hintRoutine_ = StartRoutine(PlayHint(kReShowDelay));
}

void EliminateMove::HideHint() {
  if (hintRoutine_) ResetHintInfo();
}

// The hint itself is kept, so that ReShowHint can play it later.
void EliminateMove::ResetHintInfo() {
  if (hintRoutine_) std::exchange(hintRoutine_, std::nullopt)->Stop();
  // The wind may have carried them out of the hint's cells.
  for (EliminateItem* item : std::exchange(hintedItems_, {})) {
    if (item) item->ResetWaveTransform();
  }
  if (!hintInfo) return;
  const auto reset = [](const EliminateGrid* grid) {
    EliminateItem* item = grid ? grid->GetMatchItem() : nullptr;
    if (!item) return;
    item->ResetWaveTransform();
    item->HidePromptGlow();
  };
  reset(hintInfo->switchFromGrid);
  for (const EliminateGrid* grid : hintInfo->otherGrids) reset(grid);
}

Routine EliminateMove::PlayHint(float delay) {
  for (; delay > 0; delay -= Time::Delta()) co_await NextFrame();
  const Ref<Node> swapped = hintInfo ? RestingWaveOf(hintInfo->switchFromGrid) : nullptr;
  // A tap has no cells, so nothing moves for it.
  if (!swapped || !hintInfo->switchToGrid) co_return;
  const GridPosition step = hintInfo->switchToGrid->Place() + hintInfo->switchFromGrid->Place() * -1;
  // Only the direction counts: a step of (1, 0) gives a nudge of one cell side along the first
  // axis, which the curve then scales.
  const Vec2 nudge = glm::sign(Vec2(step.w, step.h)) * EliminateConstant::GRID_SIDE_SIZE;
  std::vector<Ref<Node>> others;
  // A busy piece enters as null, which the test below takes as gone, so the hint plays only if
  // every piece is at rest.
  for (const EliminateGrid* grid : hintInfo->otherGrids) others.push_back(RestingWaveOf(grid));
  const auto isAnyGone = [&] { return !swapped || std::count(others.begin(), others.end(), nullptr) > 0; };
  if (isAnyGone()) co_return;
  hintedItems_.push_back(hintInfo->switchFromGrid->GetMatchItem());
  for (const EliminateGrid* grid : hintInfo->otherGrids) hintedItems_.push_back(grid->GetMatchItem());

  // Runs until one of the nodes is lost. The pulse starts at 1, so the swapped piece begins at its
  // plain size.
  for (float rate = 0, pulse = 1; !isAnyGone();) {
    swapped->SetLocalPosition(nudge * hintMove.Evaluate(rate));
    swapped->SetLocalScale({pulse, pulse, 1});
    pulse = hintScale.Evaluate(rate);
    for (Node* other : others) other->SetLocalScale({pulse, pulse, 1});
    rate += Time::Delta() * kCyclesPerSecond;
    if (rate > 1) rate = 0;
    co_await NextFrame();
  }
  // Puts the pieces that are left back in place and drops this routine's own handle.
  HideHint();
}

}  // namespace EliminateModule
