/*
 * Small helpers for the reactions: a wait that spans frames, a count of finished parts, and two
 * lookups that tell which bag a blast reaches and which reaction a prop fires.
 */
#include "engine/reactions/ReactionSupport.h"

namespace EliminateModule {

Routine CountDown(float seconds, bool* busyFlag) {
  while (seconds > 0) {
    seconds -= Time::Delta();
    if (busyFlag) *busyFlag = true;
    co_await NextFrame();
  }
}

Action AfterAll(int count, Action onComplete) {
  return [left = std::make_shared<int>(count), onComplete = std::move(onComplete)] {
    // Copies of the action share one count, so they count down together. With a count of 2 the
    // second call reports; a third leaves -1 and does nothing.
    if (--*left == 0) Report(onComplete);
  };
}

EliminateItem* ExposedDyeBag(const EliminateGrid* grid) {
  EliminateItem* item = grid->GetMatchItem();
  if (!item || item->itemLock || grid->GetTopCoverItem()) return nullptr;
  const EliminateItemType type = item->GetItemType();
  return type == EliminateItemType::DyeBag || type == EliminateItemType::DyeOnlyBag ? item : nullptr;
}

EliminateReactType SingleReactionOf(EliminateItemType prop) {
  switch (prop) {
    case EliminateItemType::Missle: return EliminateReactType::missle;
    case EliminateItemType::Horizon: return EliminateReactType::horizon;
    case EliminateItemType::Vertical: return EliminateReactType::vertical;
    case EliminateItemType::Bomb: return EliminateReactType::bomb;
    default: return EliminateReactType::none;
  }
}

}  // namespace EliminateModule
