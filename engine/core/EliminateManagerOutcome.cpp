// Winning with its bonus time, losing, and what happens when the player hesitates or has no move.
#include "engine/board/EliminateGrid.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/presentation/EliminateCoverUI.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/reactions/EliminateInteraction.h"
#include "engine/reactions/EliminateReact.h"
#include "engine/rules/EliminateRule.h"

namespace EliminateModule {
namespace {

// Carries a run from its last move to the event that reports a win or a loss, and finds a hint or
// shuffles when play stalls. IsWin and IsLose notice the change and act on it once. After a win,
// repeated calls to StepBonusTime let IsWinLooping turn leftover moves and props into reactions
// until nothing is left, and DelayCallBonusDone then raises the result. The moves left and the
// bonus are kept in gamingUI, which the small accessors at the end read and write.
constexpr float kBonusTimeDelay = 2.2f, kLoseEventDelay = .8f, kHintDelay = 5, kStaggerPerProp = .5f;
constexpr int kMaxShufflesPerMove = 4;

bool HasAny(const BoardMap<bool>& map) {
  return std::any_of(map.begin(), map.end(),
                     [](const auto& row) { return std::count(row.begin(), row.end(), true) > 0; });
}

}  // namespace

// More than a query: the first call that finds the targets met starts bonus time, and later calls
// just return true.
bool EliminateManager::IsWin() {
  if (isWin || !gamingUI->IsWinned(false)) return isWin;
  isWin = isWinLoop = isStartBonusTime = true;
  reactions->ForgetBonusCoinsOnTheWay();
  winDelayBonusTime = kBonusTimeDelay;
  // A value of zero or less makes DelayCallBonusDone skip its wait.
  winDelayCallBackTime = -1;
  winForbidInteractionCountDown = EliminateMoveConfig::Instance().bonusTimeInteractionDelay;
  comboCount = 0;
  mover->HideHint();
  coverUI->PlayLevelCompleteAnimation(levelDifficulty);
  coverUI->PlayTapToContinue();
  PlaySound(EliminateSoundType::BonusTime);
  score.ResetCounter();
  score.CountBonusTimeStepScore(GetInteractionCountDown());
  MuteBackgroundMusic();
  Raise(OnBonusTime);
  return true;
}

void EliminateManager::StepBonusTime() {
  winForbidInteractionCountDown -= Time::Delta();
  if (!isWinLoop) return;
  // This turns false once and the check above then returns early, so the closing steps below run a
  // single time per win.
  isWinLoop = IsWinLooping();
  if (isWinLoop) return;
  gamingUI->HideUIOnBonusEnd();
  StartRoutine(DelayCallBonusDone(winDelayCallBackTime));
  // The shell may have closed the level from its handler.
  if (!isShowing) return;
  isWinBonusTimeEnd = true;
  coverUI->OnLevelCompleteAnimaDone();
  AddCurrentRoundDynamicStrategyPropExecuteInfor();
}

// True means bonus time goes on. The order of the tests is the order of play: wait for motion,
// resolve matches, spend the moves left on props, then fire the props still standing.
bool EliminateManager::IsWinLooping() {
  winDelayBonusTime -= Time::Delta();
  if (IsRefreshing(true)) return true;
  // The countdown is tested before WinInteraction, so a tap is not even polled until the delay has
  // run out.
  if (tapToContinueEnable && winForbidInteractionCountDown <= 0 && interaction->WinInteraction()) {
    SkipBonusTime();
    return false;
  }
  if (reactions->IsWinPropReact() || winDelayBonusTime > 0 || IsPageBusyWithNoFlyingInfo()) return true;

  if (const Reactions matches = rules->MatchSynthetic(false); !matches.empty()) {
    SyntheticReactions(matches, true, nullptr);
    PlayComboSound();
    ++comboCount;
    return true;
  }
  const bool hasMoves = GetInteractionCountDown() > 0;
  if (const auto freeGrids = hasMoves ? rules->GetCanGenerateGrids() : std::nullopt; freeGrids && HasAny(*freeGrids)) {
    score.ResetCounter();
    reactions->SetInteractionToProps(*freeGrids);
    return true;
  }
  // FireStandingProps acts as well as tests, so it must stay behind the steps above, or props
  // would go off before matches and leftover moves are dealt with.
  if (FireStandingProps() || IsPageBusy() || mover->IsSomethingFalling(true) || IsGridsFallLocked()) return true;
  // These moves have no cell to become a prop in.
  if (hasMoves) SkipBonusTime();
  return false;
}

// Credits at once about what the rest of bonus time would have earned.
void EliminateManager::SkipBonusTime() {
  const int standing = rules->CountGridsPropBonus();
  // With a bonus of 10, 3 standing props and 5 moves left, the new bonus is 18 plus the random
  // draw. The moves are read here, before the display is set to 0.
  gamingUI->SetBonusCount(gamingUI->BonusCount() + standing + GetInteractionCountDown() + Random::Range(0, 5));
  // The moves left have gone into the bonus.
  gamingUI->ShowMoves(0);
  isWinBonusTimeEnd = true;
}

bool EliminateManager::FireStandingProps() {
  Reactions props;
  for (const EliminateGrid* grid : *GetCurrentGrids()) {
    EliminateReactInfo react = Combine(grid->GetMatchItem(), nullptr);
    if (react.reactType != EliminateReactType::none) props.push_back(std::move(react));
  }
  // Props are collected first and fired together, so no reaction changes the board during the
  // scan. Three props pass a time of 1.5.
  if (!props.empty()) reactions->PropReactions(props, kStaggerPerProp * float(props.size()), nullptr);
  return !props.empty();
}

Routine EliminateManager::DelayCallBonusDone(float delay) {
  for (; delay > 0; delay -= Time::Delta()) co_await NextFrame();
  SetMusicAndSound(false, false);
  // A level with a coin target reports coins, including those still covered by props. Other levels
  // report the bonus plus coins still on their way: 12 shown and 3 flying give 15.
  Raise(OnGameWinned, ExistCoinTarget()
                          ? gamingUI->TargetCount(EliminateItemType::Coin, true) + reactions->PropCoveredCoinCount()
                          : gamingUI->BonusCount() + reactions->BonusCoinsOnTheWay());
}

bool EliminateManager::IsLose() {
  // Four counted shuffles are tolerated; the fifth loses.
  const bool hasShuffledTooOften = refreshCount > kMaxShufflesPerMove;
  // The events below are raised on the change from false to true. If a later call finds the loss
  // undone, isLose falls back to false and a new loss is announced again.
  const bool wasLose = std::exchange(isLose, hasShuffledTooOften || gamingUI->IsLosed());
  if (!isLose || wasLose) return isLose;
  if (hasShuffledTooOften) {
    Raise(RefreshToMany);
  } else {
    StartRoutine(DelayCallLoseEvent(kLoseEventDelay));
  }
  return true;
}

Routine EliminateManager::DelayCallLoseEvent(float delay) {
  co_await WaitSeconds(delay);
  // The targets are read after the wait, so they include what changed during it.
  Raise(OnGameLosed, CurrentTargets());
}

Eliminate::Targets EliminateManager::CurrentTargets() const {
  std::vector<Ref<Node>> icons;
  std::vector<int> counts;
  gamingUI->GetTargetCurrentInfo(icons, counts);
  Eliminate::Targets targets;
  for (size_t i = 0; i < icons.size(); ++i) targets.push_back({icons[i], counts.at(i)});
  return targets;
}

void EliminateManager::FindHintOrRefresh(bool mayRefresh) {
  // Returning here leaves shouldHint and shouldRefresh as they were, so the request stays pending.
  if (IsGridsFallLocked() || ShouldTutoral()) return;
  if (std::optional<EliminateHintInfo> hint = rules->FindMostHint(); hint || !mayRefresh) {
    if (hint) {
      // A prop that goes off when tapped is hinted without a swap.
      const Ref<EliminateGrid> tapped = hint->otherGrids.empty() ? nullptr : hint->otherGrids[0];
      // For a tapped prop both ends of restingHint become the same cell. It is filled before the
      // hint is moved into ShowHint below.
      restingHint = {hint->switchFromGrid ? hint->switchFromGrid : tapped,
                     hint->switchToGrid ? hint->switchToGrid : tapped};
      isRestingMoveDue = true;
    }
    mover->ShowHint(std::move(hint), kHintDelay);
  } else if (isWin) {
    return;
  } else if (Shuffle()) {
    ++refreshCount;
  }
  shouldHint = shouldRefresh = false;
}

bool EliminateManager::ExistCoinTarget() const { return gamingUI && gamingUI->ExistCoinTarget(); }

void EliminateManager::AddBonusCount(int count) {
  PlaySound(EliminateSoundType::Bonus);
  if (gamingUI) gamingUI->SetBonusCount(gamingUI->BonusCount() + count);
}

Vec3 EliminateManager::GetBonusUIPosition() const { return gamingUI ? gamingUI->GetBonusShowPosition() : Vec3{}; }

Vec3 EliminateManager::GetInteractionShowPosition() const {
  return gamingUI ? gamingUI->GetInteractionShowPosition() : Vec3{};
}

int EliminateManager::GetInteractionCountDown() const { return gamingUI ? gamingUI->InteractionCountDown() : 0; }

void EliminateManager::MinusOneInteractionShow() {
  if (const int moves = GetInteractionCountDown(); moves > 0) gamingUI->SetInteractionCountDown(moves - 1);
}

bool EliminateManager::AddInteractionCount(int count) {
  if (count == 0 || !gamingUI) return false;
  const int moves = GetInteractionCountDown();
  // Adding moves when none are left counts as a retry of the level.
  if (count > 0 && moves == 0) ++currentLevelRetryTimes;
  // Taking away more than is left stops at zero: 2 moves and a count of -5 give 0.
  gamingUI->SetInteractionCountDown(std::max(moves + count, 0));
  interactionLeftCount = GetInteractionCountDown();
  return true;
}

}  // namespace EliminateModule
