/*
 * Draws and pays out slot spins, and rolls trains along their path cell by cell. A spin fixes its
 * results before the clip starts, a routine hides the pictures outside the window while
 * `isSlotScrolling` holds, and the done callback turns the stored results into props. For a train,
 * `MoveOnPath` only counts hits; a single routine works them off one step at a time, so hits that
 * arrive during a step are queued. The step into the last cell ends with the train destroyed.
 */
#include <algorithm>
#include <numeric>

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/presentation/EliminateSoundType.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/RandomDraws.h"
#include "platform/render/Renderer.h"

// Slot machines and trains, which answer a hit with a performance.
namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Sound = EliminateSoundType;

// What each reel result gives, and the scale of its picture. The last is the blank.
constexpr EliminateItemType slotIndexToTypes[] = {Missle, Horizon, Vertical, Bomb, Exchange, None};
constexpr float slotSizes[] = {0.55f, 0.55f, 0.55f, 0.6f, 0.6f, 0.25f};
// The reel result indexes both tables, so `slotRates` may hold no more weights than they have
// entries.
static_assert(std::size(slotIndexToTypes) == std::size(slotSizes));
constexpr int kBlank = std::size(slotIndexToTypes) - 1;

// Far enough below zero that late hits do not bring the count back above it and start another
// step.
constexpr int kTrainFinished = -1000;
constexpr float kTrainWreckTime = 0.5f;
// Nothing may fall into the cell behind a train until it is this far into its step.
constexpr float kTrainClearProgress = 0.6f;
constexpr float kEndlessLock = std::numeric_limits<float>::max(), kEndingLock = 0.001f;

int SpinReel(std::span<const int> rates) {
  // Summed in 64 bits, since large weights could overflow an int, and then clamped into range.
  const int64_t total = std::accumulate(rates.begin(), rates.end(), int64_t{0});
  const int rolls = int(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
  const std::optional<size_t> result = DrawWeighted(Random::Game(), rates, rolls, {.skipsEmpty = true});
  return result ? int(*result) : kBlank;
}

}  // namespace

void EliminateItem::SlotScroll() {
  isSlotScrolling = true;
  bool isWin = false;
  for (size_t reel = 0; reel < slotTargetIndexs.size(); ++reel) {
    const int result = slotTargetIndexs[reel] = SpinReel(slotRates);
    // One reel that is not blank is enough for the winning clip.
    isWin |= result != kBlank;
    const float scale = slotSizes[result];
    slotTargetRenderers.at(reel)->sprite = slotTargetSprites.at(size_t(result));
    slotTargetRenderers.at(reel)->GetNode()->SetLocalScale({scale, scale, 1});
  }
  // Done on the first spin only, so later spins do not list the pictures again. The strip itself
  // is left out, since hiding it would hide every picture on it.
  if (!slotAnimator) {
    slotAnimator = slotScrollGO->Require<Animator>();
    BindRelay(slotScrollGO);
    for (const SpriteRenderer* result : slotTargetRenderers) {
      Node* strip = result->GetNode()->Parent();
      strip->Walk([&](Node& node) {
        if (&node != strip) slotPropShowList.push_back(&node);
      });
    }
  }
  slotAnimator->Play(isWin ? "yes" : "no");
  slotPropShowHideRoutine.Stop();
  slotPropShowHideRoutine = StartRoutine(SlotPropShowHide());
  PlaySound(Sound::Slots);
}

// The reels are long strips, of which only the pictures behind the window may show.
Routine EliminateItem::SlotPropShowHide() {
  const float windowY = slotScrollGO->Position().y;
  while (isSlotScrolling) {
    for (Node* picture : slotPropShowList) {
      // With the default thresholds a picture 1.0 above the centre shows and one 1.3 above it is
      // hidden.
      const float height = picture->Position().y - windowY;
      picture->SetActive(height >= slotShowThresholdBottom && height <= slotShowThresholdTop);
    }
    co_await NextFrame();
  }
}

void EliminateItem::OnSlotTargetScrollDone() {
  // Without a blank every reel pays double: on three reels, a missile, a blank and a bomb give two
  // props, while three pictures give six.
  const bool isJackpot = std::count(slotTargetIndexs.begin(), slotTargetIndexs.end(), kBlank) == 0;
  const size_t propsPerReel = isJackpot ? 2 : 1;
  std::vector<EliminateItemType> props;
  std::vector<Vec3> positions;
  for (size_t reel = 0; reel < slotTargetIndexs.size(); ++reel) {
    if (slotTargetIndexs[reel] == kBlank) continue;
    props.insert(props.end(), propsPerReel, slotIndexToTypes[slotTargetIndexs[reel]]);
    positions.insert(positions.end(), propsPerReel, slotTargetTransforms.at(reel)->Position());
  }
  if (!props.empty()) {
    Manager().SlotGenerateItems(props, positions);
    PlaySound(Sound::SlotsEmit);
  }
  for (const char* outcome : {"yes", "no"}) slotScrollGO->Require<Animator>()->SetBool(outcome, false);
}

EliminateDirection EliminateItem::ChangeTrainDirection(int fromMinusToH, int fromMinusToW) {
  // The cells must be neighbours. Going from w 3 to 4 gives -1, which is Right with a positive x
  // scale; a vertical step leaves the head facing as it was.
  if (std::abs(fromMinusToW) == 1) {
    const Vec3 scale = trainHead->LocalScale();
    trainHead->SetLocalScale({std::abs(scale.x) * float(-fromMinusToW), scale.y, scale.z});
    return fromMinusToW < 0 ? EliminateDirection::Right : EliminateDirection::Left;
  }
  if (std::abs(fromMinusToH) == 1) return fromMinusToH < 0 ? EliminateDirection::Up : EliminateDirection::Down;
  Log::Warning("<color=red>【火车方向无法判断!!!】</color>");
  return EliminateDirection::None;
}

void EliminateItem::PlayTrainState(std::string_view state) {
  if (!trainAnimator && trainHead) trainAnimator = trainHead->GetComponent<Animator>();
  if (trainAnimator) trainAnimator->Play(state);
}

void EliminateItem::PlayTrainMoveAnimation(EliminateDirection direction) {
  if (direction == EliminateDirection::None) return;
  PlayTrainState(StepToward(direction).h != 0 ? trainMoveVerticalAnimateName : trainMoveHorizonAnimateName);
}

// Answers whether the piece is a train, which takes a hit as a step.
bool EliminateItem::MoveOnPath() {
  if (pathGrids.empty()) return false;
  if (dying) return true;
  if (!trainAnimator && trainHead) trainAnimator = trainHead->GetComponent<Animator>();
  // A running routine picks up the new count by itself; a second one would move the train twice at
  // once.
  if (++pathMoveCount > 0 && !pathMovingRoutine.IsRunning()) pathMovingRoutine = StartRoutine(RealMoveOnPath());
  return true;
}

Routine EliminateItem::RealMoveOnPath() {
  animating = true;
  while (pathMoveCount > 0) {
    --pathMoveCount;
    // The last step, into the first cell of the path, leaves the count of cells at one.
    const bool isLastStep = pathIndex <= 1;
    // From index 3, successive hits lead to cells 2, 1 and then 0, where the train finishes.
    if (!isLastStep) --pathIndex;
    co_await StepTrain(parentGrid, pathGrids.at(isLastStep ? 0 : size_t(pathIndex)), isLastStep);
    if (!isLastStep) continue;
    co_await FinishTrain();
    co_return;
  }
  animating = false;
}

Routine EliminateItem::StepTrain(Ref<EliminateGrid> from, Ref<EliminateGrid> to, bool isLastStep) {
  PlaySound(Sound::TrainForward);
  PlaySound(Sound::TrainPathCrush);
  EliminateItem* crushed = to->GetMatchItem();
  // Whatever occupies the next cell has to go before the train is put there.
  if (crushed && crushed != this) crushed->ForceDestroy(-1, -1);
  from->RemoveItem(this, true);
  Page().TrainPathShrink(from);
  to->ReplaceItem(this, false, false, true);
  // Into the last cell the train only turns to face it, and rolls in at rest.
  const EliminateDirection direction = ChangeTrainDirection(from->hIndex - to->hIndex, from->wIndex - to->wIndex);
  if (!isLastStep) PlayTrainMoveAnimation(direction);

  trainHeldGrid = from;
  for (float progress = 0; progress < 1;) {
    // The speed is in steps per second: at 2 a step takes half a second and the cell behind is
    // held for the first 0.3 seconds. It must be above zero for the loop to end.
    progress += Time::Delta() * EliminateMoveConfig::Instance().trainMoveSpeed;
    GetNode()->SetPosition(glm::mix(from->Position(), to->Position(), trainMoveCurve.Evaluate(progress)));
    from->FallLockCountDown(progress < kTrainClearProgress ? kEndlessLock : kEndingLock);
    co_await NextFrame();
  }
  ReleaseTrainHeldGrid();
  PlayTrainState(trainIdleAnimateName);
}

void EliminateItem::ReleaseTrainHeldGrid() {
  if (EliminateGrid* held = std::exchange(trainHeldGrid, nullptr)) held->FallLockCountDown(kEndingLock);
}

Routine EliminateItem::FinishTrain() {
  Page().TrainPathShrink(parentGrid);
  // Set before the wait below, so that `MoveOnPath` swallows hits during the wreck.
  dying = true;
  // Three endings: a train that is no target plays its wreck clip, one with a fly type is sent off
  // to the target, and otherwise the target is lowered by one directly.
  if (!Manager().IsTarget(Train)) {
    PlayTrainState(trainDestroyAnimateName);
    co_await WaitSeconds(kTrainWreckTime);
  } else if (FlyTypeOnDestroy() != EliminateFlyType::None) {
    Manager().ItemGenerateTarget(this, Train, 0);
    PlaySound(Sound::TrainCollect);
  } else {
    Manager().FreshTarget(Train, -1, false);
  }
  pathMoveCount = kTrainFinished;
  DestroyItem(false);
}

}  // namespace EliminateModule
