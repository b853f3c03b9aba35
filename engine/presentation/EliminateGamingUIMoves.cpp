/*
 * Keeps the moves counter, the win test, the bonus counter and the bear in step with the level. A
 * new count enters through SetInteractionCountDown, which stores it in interactionCountDown, while
 * interactionCountDownOrigin holds the figure on screen and may lag behind as added moves count
 * up. IsWinned judges the slots and moves, and a final win passes to ShowWon, which closes the
 * other HUD states. InitializeInteraction has to come before any change of moves, and
 * existCoinTarget must be settled before it.
 */
#include "engine/presentation/EliminateGamingUI.h"

#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateSoundType.h"
#include "platform/scene/World.h"

namespace EliminateModule {
namespace {

constexpr int kMovesTitleText = 172;
constexpr float kSecondsPerAddedMove = .15f;

// By difficulty.
constexpr std::array kStartingBonus{10, 100, 150};
constexpr std::array<std::string_view, 3> kBearSkins{"blue", "red", "purple"};
constexpr std::string_view kVictory = "victory";

}  // namespace

void EliminateGamingUI::InitializeInteraction(int count) {
  interactionCountDown = interactionCountDownOrigin = count;

  const bool isCoin = existCoinTarget;
  interactionShowCoin->SetActive(isCoin);
  interactionHeartBeatCoin->SetActive(isCoin);
  for (Node* background : interactionBackgroundCoin) background->SetActive(isCoin);
  interactionShowNormal->SetActive(!isCoin);
  interactionHeartBeatNormal->SetActive(!isCoin);
  for (Node* background : interactionBackgroundsNormal) background->SetActive(!isCoin);

  const Node& display = isCoin ? *interactionShowCoin : *interactionShowNormal;
  const Node& beats = isCoin ? *interactionHeartBeatCoin : *interactionHeartBeatNormal;
  interactionCountDownShow = display.Require<Text>("interactionCount/normal");
  interactionCountDownAnimator = display.Require<Animator>();
  // The two lists are used in parallel: one index picks an animator and its figure, so both must
  // come out in the same order and length.
  for (Animator* copy : beats.GetComponentsInChildren<Animator>()) interactionHeartBeatAnimators.push_back(copy);
  for (Text* figure : beats.GetComponentsInChildren<Text>()) interactionHeartBeatTexts.push_back(figure);

  for (Text* title : interactionNameTexts) title->text = manager->GetLocalizationTextByID(kMovesTitleText);
  ShowMoves(count);
  interactionCountDownShow->GetNode()->SetActive(true);
}

void EliminateGamingUI::ShowMoves(int moves) {
  interactionCountDownOrigin = moves;
  interactionCountDownShow->text = std::to_string(moves);
}

void EliminateGamingUI::SetInteractionCountDown(int moves) {
  // The exchange stores the new count and hands back the old one. From 5 to 4 the figure changes
  // at once; from 5 to 10 it stays at 5 and the routine counts up. A routine already running needs
  // no restart, since its loop reads interactionCountDown again every frame.
  if (moves <= std::exchange(interactionCountDown, moves)) {
    ShowMoves(moves);
    BearLessSteps();
    BearLose();
  } else if (!interactionAddCoroutine.IsRunning()) {
    interactionAddCoroutine = StartRoutine(ShowInteractionAddAnimation());
  }

  if (manager->isWin) {
    InteractionMinusHeartBeat(moves);
  } else if (IsLosed()) {
    interactionCountDownAnimator->Play(interactionIdleAnimaName);
  } else if (moves <= interactionPromptThreshold && !interactionAddCoroutine.IsRunning()) {
    interactionCountDownAnimator->Play(interactionPromptAnimaName);
  }
  CheckHammerPromptState();
}

Routine EliminateGamingUI::ShowInteractionAddAnimation() {
  const Ref<Node> beats = interactionHeartBeatAnimators.at(0)->GetNode()->Parent();
  beats->SetActive(true);
  for (float leftTime = 0; interactionCountDownOrigin < interactionCountDown;) {
    leftTime -= Time::Delta();
    // leftTime starts at 0, so the first frame that takes time already adds a move. The overshoot
    // is carried over: at -.02 the next wait is .13 seconds. A frame adds one move at most, and a
    // long frame leaves leftTime negative, so the next frame adds another.
    if (leftTime < 0) {
      manager->PlaySound(EliminateSoundType::AddStep, GetInteractionShowPosition(), false);
      leftTime += kSecondsPerAddedMove;
      ShowMoves(interactionCountDownOrigin + 1);
      InteractionMinusHeartBeat(interactionCountDownOrigin);
    }
    co_await NextFrame();
  }
  ShowMoves(interactionCountDown);
  interactionCountDownAnimator->Play(interactionAddEndName);
  // After a win the copies stay visible, because each later change of moves beats one of them.
  if (!manager->isWin) beats->SetActive(false);
}

void EliminateGamingUI::InteractionMinusHeartBeat(int moves) {
  interactionHeartBeatTexts.at(interactionHeartBeatIndex)->text = std::to_string(moves);
  interactionHeartBeatAnimators.at(interactionHeartBeatIndex)->SetTrigger("beat");
  // Taking the copies in turn lets a new beat start while earlier ones are still playing.
  interactionHeartBeatIndex = (interactionHeartBeatIndex + 1) % interactionHeartBeatAnimators.size();
}

bool EliminateGamingUI::IsWinned(bool isJustState) {
  if (targetCount < 0) return false;
  if (existCoinTarget) {
    if (interactionCountDown > 0) return false;
    // On a coin level the coins collected become the bonus, so even a query with isJustState
    // writes the bonus count.
    SetBonusCount(TargetCount(EliminateItemType::Coin, true));
  } else {
    for (const TargetSlot& slot : targets) {
      // With 2 pieces left and both in flight, isJustState gives 2 - 2 = 0 and the slot passes;
      // without it the 2 still block the win until they land.
      if (slot.targetCountDown - (isJustState ? slot.targetPreCountDown : 0) > 0) return false;
    }
  }
  if (!isJustState) ShowWon();
  return true;
}

void EliminateGamingUI::ShowWon() {
  interactionHeartBeatAnimators.at(0)->GetNode()->Parent()->SetActive(true);
  isHeartBeating = false;
  interactionCountDownAnimator->Play(interactionIdleAnimaName);
  CheckHammerPromptState();
  ClearFunctionButtonState();
  SettingPanelForceHide();
  BearWin();
  StartBonusShow();
}

void EliminateGamingUI::InitializeBonusTime() {
  bonusHeartAnimator = BindHeart(*bonusRoot->Require(heartBeatGOName));
  const size_t difficulty = size_t(manager->levelDifficulty);
  if (difficulty < kStartingBonus.size()) SetBonusCount(kStartingBonus[difficulty]);
}

void EliminateGamingUI::SetBonusCount(int count) {
  bonusNumber = count;
  bonusNumberGO->Require<Text>()->text = std::to_string(count);
  HeartBeat(bonusHeartAnimator);
}

void EliminateGamingUI::StartBonusShow() {
  // A coin level keeps its slots on show and leaves the bonus counter as it is.
  if (existCoinTarget) return;
  for (const TargetSlot& slot : targets) {
    if (slot.root) slot.root->SetActive(false);
  }
  bonusRoot->SetActive(true);
}

void EliminateGamingUI::InitializeBear() {
  constexpr float kPhoneShape = 16.f / 9, kShrinkPerShape = .5657143f;
  const Vec2 screen = World::Current().ScreenSize();
  Node* scale = bearRootGO->Require("scale");
  if (const float shape = screen.y / screen.x; shape < kPhoneShape) {
    // Height over width below 16:9 shrinks the bear in proportion. At 4:3 the shape is 1.333, so
    // the size is (1.333 - 1.778) * .5657 + 1, about .75.
    const float size = (shape - kPhoneShape) * kShrinkPerShape + 1;
    scale->SetLocalScale(Vec3(size, size, 1));
  }

  bearSpine = scale->Require<Skeleton>("spine");
  const size_t difficulty = size_t(manager->levelDifficulty);
  if (difficulty < kBearSkins.size()) bearSpine->skinName = kBearSkins[difficulty];
  bearSpine->Reload();
  bearSpine->Advance(0);
}

// The reload takes away the loop of the gesture before, which would hide this one from its higher track.
void EliminateGamingUI::PlayBear(std::string_view gesture, std::string_view loop, float loopDelay) {
  bearSpine->Reload();
  bearSpine->SetClip(0, gesture, false);
  bearSpine->QueueClip(1, loop, true, loopDelay);
}

void EliminateGamingUI::BearIdle() {
  // The timer stands still while moves are low, so the nervous or failed loop is not replaced by
  // an idle gesture.
  if (interactionCountDown <= interactionPromptThreshold || manager->isWin) return;
  bearIdleRandomTime -= Time::Delta();
  if (bearIdleRandomTime >= 0) return;
  if (Random::Effects().Range(0, 2) == 1) {
    PlayBear("idle3", "idle", 1.667f);
  } else {
    PlayBear("idle2", "idle", 2.767f);
  }
  bearIdleRandomTime = Random::Effects().Range(0.f, 20.f) + 30;
}

// These three leave the idle timer run out, so that a revive cheers the bear up at once.
void EliminateGamingUI::BearLessSteps() {
  // Tests for exactly the threshold, so the gesture does not start over when the count drops on to
  // 2 and 1.
  if (interactionCountDown != interactionPromptThreshold || manager->isWin) return;
  PlayBear("nervous_1", "nervous_2", .667f);
  bearIdleRandomTime = -1;
}

void EliminateGamingUI::BearLose() {
  if (interactionCountDown != 0 || manager->isWin) return;
  PlayBear("fail1", "fail2", .4f);
  bearIdleRandomTime = -1;
}

// As at the start of the level, the skeleton is re-initialised and ticked once, so that the cheer begins from a
// settled pose.
void EliminateGamingUI::BearWin() {
  bearSpine->SetClip(0, kVictory, true);
  bearSpine->Reload();
  bearSpine->Advance(0);
  bearSpine->SetClip(0, kVictory, true);
  bearIdleRandomTime = -1;
}

}  // namespace EliminateModule
