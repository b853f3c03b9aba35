// The frame loop. Several of the busy flags that it polls are lowered by being read, so the order of the tests, and
// where they short-circuit, is part of the behaviour.
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMove.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateMiniGame.h"
#include "engine/presentation/EliminateTutoral.h"
#include "engine/reactions/EliminateInteraction.h"
#include "engine/reactions/EliminateReact.h"
#include "engine/rules/EliminateRule.h"

namespace EliminateModule {
namespace {

template <class Test>
bool AnyGrid(const GridTable* grids, Test test) {
  return grids && std::any_of(grids->begin(), grids->end(), std::mem_fn(test));
}

}  // namespace

void EliminateManager::Update() {
  if (isPageMove) return;
  SpineUpdate(Time::Delta());
  RefreshOverlays();
  if (!isShowing || startForbidCountDown > 0) return void(startForbidCountDown -= Time::Delta());

  FPS();
  if (currentPage && currentPage->WindWave()) CheckFall();
  const bool wasRefreshing = IsRefreshing(false);
  if (mover && !wasRefreshing) mover->CheckFalling();
  if (isWin) return StepBonusTime();
  if (!StepTurn()) return;
  ReportRestingMove();
  PollInput(wasRefreshing);
  isSetPreProps = false;
}

void EliminateManager::LateUpdate() {
  SpineLateUpdate();
  if (!reactions || !reactions->IsReactingEnd()) return;
  currentDynamicStrategyPropExcuteState = dynamicStrategyGeneratePropInfor.Rehearsal();
  if (currentDynamicStrategyPropExcuteState <= 0) return;
  Raise(OnDynamicStrategyPropInforChanged, dynamicStrategyGeneratePropInfor.GetSegmentName(), true,
        currentDynamicStrategyPropExcuteState);
}

void EliminateManager::RefreshOverlays() {
  if (!currentPage) return;
  if (std::exchange(shouldRefreshGrassShow, false)) currentPage->RefreshGrassShow();
  if (std::exchange(shouldRefreshVirusShow, false)) currentPage->RefreshVirusShow();
  if (std::exchange(shouldRefreshPlasticineShow, false)) currentPage->RefreshPlasticineShow();
}

bool EliminateManager::StepTurn() {
  const bool wasCheckDue = shouldCheckGridReaction;
  if (IsReactionsLooping(true)) return true;
  if (IsPageBusyWithNoFlyingInfo()) {
    lastStateIsBusy = true;
    lastStateIsIdle = false;
    return true;
  }
  // The first search holds plain threes back, and on a quiet board nothing else would look for them again.
  shouldCheckGridReaction |= wasCheckDue;
  if (!IsReactionsLooping(false)) {
    const bool isIdle = !IsPageBusy();
    if (isIdle && !std::exchange(isStartShow, false) && !StepIdle()) return false;
    lastStateIsIdle = isIdle;
  }
  lastStateIsBusy = false;
  return true;
}

bool EliminateManager::StepIdle() {
  if (interactSucceed) {
    InteractionDoneBeforeReaction();
    interactSucceed = false;
    OnOneInteractionDone();
  } else if (std::exchange(shouldGridStableTutoral, false)) {
    ShowTutoral(true, 0);
  }
  // A listener may have closed the level.
  if (!currentPage) return false;

  const bool isShuffling = IsRefreshing(false);
  if (!mover->IsSomethingFalling(false) && !isShuffling && waitToGenerateCount == 0 && !IsGridsFallLocked()) {
    if (IsWin() || IsLose()) return false;
    if (currentPage->IsPageTargetFinished()) ViewPageMoveToNext();
  }
  if (!isShuffling && !isWin && !isLose && !gamingUI->IsPropReacting()) isSetPreProps = SetPreProps();
  if (isShuffling) gamingUI->ClearFunctionButtonState();

  // Lowered whether or not a hint is due: else a board that settles while input is off never gets to the tests above.
  const bool hasFallen = mover->IsSomethingFalling(true);
  if (shouldHint && enableInteraction && !isSetPreProps && !isShuffling && !isConveyBeltMoving && !hasFallen &&
      !shouldCheckFall) {
    FindHintOrRefresh(shouldRefresh);
  }
  mover->ResetSortingOrderCount();
  isConveyBeltMoving = false;
  return true;
}

void EliminateManager::PollInput(bool wasRefreshing) {
  // A running shuffle raises its flag again before the next frame; one that began in this frame does not.
  const bool isShuffling = IsRefreshing(wasRefreshing);
  if (gamingUI->InteractionCountDown() >= 1 && !gamingUI->IsWinned(true) && !isLose && enableInteraction && tutoral &&
      !tutoral->ShouldForbidInteraction() && !isShuffling) {
    interaction->Interaction();
  }
}

void EliminateManager::ReportRestingMove() {
  if (!OnRestingMove) return;
  const bool isCovered = IsBoardCovered && IsBoardCovered();
  if (isCovered && std::exchange(isRestingMoveReported, false)) {
    // What covers the board goes on in real time; the move is reported again once the board is back in view.
    isRestingMoveDue = true;
    Raise(OnMoveMade);
  }
  // The board must have stood still for a while, so that a move made at any later frame meets the same board. Only
  // flags that reading leaves as they are: `StepTurn` has read the others for this frame into `lastStateIsIdle`.
  constexpr int kRestFrames = 10;
  const bool isAtRest = lastStateIsIdle && !lastStateIsBusy && !interactSucceed && !shouldCheckFall && !isLose &&
                        !IsGridsFallLocked() && !mover->IsSomethingFalling(false) && !IsRefreshing(false) &&
                        !AnyGrid(GetCurrentGrids(), &EliminateGrid::IsGridBusy);
  restingFrames = isAtRest ? restingFrames + 1 : 0;
  if (isCovered || !isRestingMoveDue || restingFrames < kRestFrames || !enableInteraction ||
      gamingUI->InteractionCountDown() < 1 || !tutoral || tutoral->IsForbiddingInteraction()) {
    return;
  }
  isRestingMoveDue = false;
  isRestingMoveReported = true;
  const auto toScreen = [this](const EliminateGrid* grid) { return baseCamera->WorldToScreen(grid->Position()); };
  if (!ShouldTutoral()) {
    if (restingHint.first && restingHint.second)
      Raise(OnRestingMove, toScreen(restingHint.first), toScreen(restingHint.second));
  } else if (const std::optional<EliminateHintInfo> lesson = tutoral->TutoralHintInfo()) {
    Raise(OnRestingMove, toScreen(lesson->switchFromGrid), toScreen(lesson->switchToGrid));
  } else if (tutoral->IsNoInteractTutoral()) {
    // Any press on the board ends such a lesson: the first cell that holds a piece takes it.
    for (const EliminateGrid* grid : *GetCurrentGrids()) {
      if (grid && grid->GetMatchItem()) return Raise(OnRestingMove, toScreen(grid), toScreen(grid));
    }
  }
}

bool EliminateManager::IsReactionsLooping(bool forbidEmptyAndFalling) {
  if (!forbidEmptyAndFalling && lastStateIsBusy) shouldCheckGridReaction = true;
  if (!std::exchange(shouldCheckGridReaction, false)) return false;
  const Reactions reacts = rules->MatchSynthetic(forbidEmptyAndFalling);
  if (reacts.empty()) return false;
  ++comboCount;
  PlayComboSound();
  SyntheticReactions(reacts, true, nullptr);
  return true;
}

bool EliminateManager::IsPageBusy() {
  return !currentPage || reactions->IsSomethingFlying() || reactions->IsSwitching() ||
         AnyGrid(GetCurrentGrids(), &EliminateGrid::IsGridBusy);
}

bool EliminateManager::IsPageBusyWithNoFlyingInfo() {
  return !currentPage || reactions->IsSwitching() || reactions->IsSomthetingSynthetic() ||
         (miniGame && miniGame->IsBusy()) || AnyGrid(GetCurrentGrids(), &EliminateGrid::IsGridBusyWithNoMissleInfo);
}

bool EliminateManager::IsGridsFallLocked() const { return AnyGrid(GetCurrentGrids(), &EliminateGrid::IsFallLocked); }

bool EliminateManager::IsRefreshing(bool shouldReset) { return reactions && reactions->IsRefreshing(shouldReset); }

const GridTable* EliminateManager::GetCurrentGrids() const { return currentPage ? &currentPage->GetGrids() : nullptr; }

void EliminateManager::OnRefreshComplete() {
  CheckGridsReactions();
  lastStateIsBusy = true;
}

// Counts frames against the frame time, which is what a slow device stretches.
void EliminateManager::FPS() {
  constexpr float FPStimeInterval = .5f;
  constexpr int lowFPSCount = 10;
  if (devicePerformanceLevel == DevicePerformanceLevel::Low) return;
  ++FPSframeCount;
  FPStimeCount += Time::Delta();
  if (FPStimeCount <= FPStimeInterval) return;
  if (FPSframeCount <= lowFPSCount && --lowFPSTimes <= 0) SetDevicePerformanceLevel(DevicePerformanceLevel::Low);
  FPSframeCount = 0;
  FPStimeCount = 0;
}

void EliminateManager::SetDevicePerformanceLevel(DevicePerformanceLevel level) {
  if (devicePerformanceLevel == DevicePerformanceLevel::Low) return;
  devicePerformanceLevel = level;
  if (level == DevicePerformanceLevel::Low) pool.OnLowMemory();
}

}  // namespace EliminateModule
