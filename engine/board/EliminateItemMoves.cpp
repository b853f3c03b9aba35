#include <algorithm>

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateAnimator.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/rules/EliminatePhonograph.h"

// What pieces do from one move to the next. Only pieces in slots are told of a move, so a controller hears of it
// through its listeners.
namespace EliminateModule {
namespace {

using enum EliminateItemType;

constexpr float kScallopTurnTime = 0.6f;

}  // namespace

void EliminateItem::OnOneInteractionDoneBeforeReaction() {
  oneNewInteractionRound = true;
  if (itemController) itemController->OnOneInteractionDoneBeforeReaction();
}

// The first listener to pass the call on clears the mark, so a bulb changes once however many cells it has.
void EliminateItem::OnOneInteractionDoneAfterReaction() {
  if (itemType == Bulb && oneNewInteractionRound && !bulbTypes.empty()) {
    bulbTypeNextIndex = (bulbTypeNextIndex + 1) % int(bulbTypes.size());
    bulbChangeColorRoutine.Stop();
    bulbChangeColorRoutine = StartRoutine(BulbChangeColor());
  }
  if (itemController) itemController->OnOneInteractionDoneAfterReaction();
  oneNewInteractionRound = false;
}

void EliminateItem::OnOneInteractionReactionDone() {
  if (dying) return;
  if (itemType == Scallop || itemType == ScallopFold) ToggleScallop();
  if (itemType == Flower && !itemDestroyedOneRound && lifeIndex == 0) {
    SetLifeIndex(1);
    ChangeLifeShowGO(1, false);
  }
}

void EliminateItem::OnOneInteractionDone(std::set<EliminateItemType>& /*destroyTypes*/) {
  if (!IsActive() || dying) return;
  if (IsPhonograph(itemType) && phonograph) phonograph->InteractionDone();
  if (bubbleItem) BubbleChangeItem();
  for (EliminateItem* piece = this; piece; piece = piece->itemController) {
    piece->oneRoundControllerDestroyReactionMap.clear();
    piece->itemDestroyedOneRound = false;
  }
}

void EliminateItem::ToggleScallop() {
  const bool isOpen = EntryOrNone(destroyRestrictType, 0) != None;
  if (diamondRingAnimator) diamondRingAnimator->Play(isOpen ? "fold" : "unfold");
  delayChangeDiamondRingStateRoutine.Stop();
  delayChangeDiamondRingStateRoutine = StartRoutine(DelayChangeDiamondRingState(isOpen ? None : All));
}

Routine EliminateItem::DelayChangeDiamondRingState(EliminateItemType changeType) {
  // The frame in which the shell starts to turn counts towards the wait.
  co_await WaitSeconds(kScallopTurnTime - Time::Delta());
  SetEntry(destroyRestrictType, 0, changeType);
}

void EliminateItem::SetExposed(EliminateItemType exposedTo) {
  SetEntry(destroyRestrictType, 0, exposedTo);
  SetEntry(matchInfluence, 0, exposedTo);
}

void EliminateItem::OnGingerBreadShow() { SetExposed(All); }

void EliminateItem::OnGingerBreadHide() { SetExposed(None); }

void EliminateItem::OnTargetCollectDone(EliminateItemType collectItemType) {
  if (!IsActive() || collectItemType != itemType) return;
  if (itemType == PiggyBank) ShowPiggyBankClosed(true);
  if (itemType != Popcorn) return;
  ShowEffect(EliminateConstant::PARTICLE_POPCORN);
  PlaySound(EliminateSoundType::PopcornDestroy);
  dying = true;
  DestroyItem(false);
}

void EliminateItem::OnItemGenerateEnough() {
  if (itemType != Generator3) return;
  if (Node* closed = FindShown("close")) closed->SetActive(true);
  std::fill(destroyRestrictType.begin(), destroyRestrictType.end(), None);
  ChangeLifeShowGO(-1, false);
}

void EliminateItem::SetBubbleItem(Node* bubble, EliminateItem* bubbleChangeItem, bool isSetRound) {
  bubbleGO = bubble;
  bubble->SetParent(waveTransform);
  ResetTransform(*bubble);
  bubbleItem = bubbleChangeItem;
  isBubbleSetRound = isSetRound;
}

void EliminateItem::BubbleChangeItem() {
  // A bubble that was blown during this move waits for the next.
  if (std::exchange(isBubbleSetRound, false)) return;
  // A quick player can end a move while the piece still falls or is held, and whatever moves it would lose track of it.
  if (IsItemBusy()) return;
  EliminateItem& replacement = *bubbleItem;
  replacement.GetNode()->SetActive(true);
  parentGrid->RemoveItem(this, false);
  parentGrid->ReplaceItem(&replacement, false, true, true);
  bubbleGO->SetActive(false);
  replacement.bubbleGO->SetActive(true);
  if (animator) animator->BubbleChangeHide();
  if (replacement.animator) replacement.animator->BubbleChangeShow();
  PlaySound(EliminateSoundType::BubbleMachineBubbleDrop);
}

void EliminateItem::OnBubbleChangeShowAnimateDone() { Manager().OnBubbleChangeItem(this); }

void EliminateItem::GenerateBubbleItem() {
  if (!bubbleItem) return;
  Manager().GenerateBubbleTargetFly(this);
  ReleaseBubblePair();
}

void EliminateItem::ReleaseBubblePair() {
  EliminateItem* other = std::exchange(bubbleItem, nullptr);
  if (!other) return;
  parentGrid->RemoveItem(other, false);
  for (EliminateItem* piece : {this, other}) {
    if (Node* bubble = std::exchange(piece->bubbleGO, nullptr)) Manager().ReleaseInstance(bubble, true);
  }
  other->bubbleItem = nullptr;
  other->ReturnToPool();
}

}  // namespace EliminateModule
