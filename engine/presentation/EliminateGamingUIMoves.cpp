#include "engine/presentation/EliminateGamingUI.h"

#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateSoundType.h"
#include "platform/scene/World.h"

namespace EliminateModule {
namespace {

constexpr int kMovesTitleText = 172;
// With this many moves or fewer, the number breathes and the bear frets.
constexpr int kInteractionPromptThreshold = 3;
constexpr float kSecondsPerAddedMove = .15f;

// By difficulty.
constexpr std::array kStartingBonus{10, 100, 150};
constexpr std::array<std::string_view, 3> kBearSkins{"blue", "red", "purple"};
constexpr std::string_view kVictory = "victory";

}  // namespace

void EliminateGamingUI::InitializeInteraction(int count) {
  interactionCountDown_ = interactionCountDownOrigin_ = count;

  const bool isCoin = existCoinTarget_;
  interactionShowCoin->SetActive(isCoin);
  interactionHeartBeatCoin->SetActive(isCoin);
  for (Node* background : interactionBackgroundCoin) background->SetActive(isCoin);
  interactionShowNormal->SetActive(!isCoin);
  interactionHeartBeatNormal->SetActive(!isCoin);
  for (Node* background : interactionBackgroundsNormal) background->SetActive(!isCoin);

  const Node& display = isCoin ? *interactionShowCoin : *interactionShowNormal;
  const Node& beats = isCoin ? *interactionHeartBeatCoin : *interactionHeartBeatNormal;
  interactionCountDownShow_ = display.Require<Text>("interactionCount/normal");
  interactionCountDownAnimator_ = display.Require<Animator>();
  for (Animator* copy : beats.GetComponentsInChildren<Animator>()) interactionHeartBeatAnimators_.push_back(copy);

  for (Text* title : interactionNameTexts) title->text = manager->GetLocalizationTextByID(kMovesTitleText);
  ShowMoves(count);
  interactionCountDownShow_->GetNode()->SetActive(true);
}

void EliminateGamingUI::ShowMoves(int moves) {
  interactionCountDownOrigin_ = moves;
  interactionCountDownShow_->text = std::to_string(moves);
}

void EliminateGamingUI::SetInteractionCountDown(int moves) {
  if (moves <= std::exchange(interactionCountDown_, moves)) {
    ShowMoves(moves);
    BearLessSteps();
    BearLose();
  } else if (!interactionAddCoroutine_.IsRunning()) {
    interactionAddCoroutine_ = StartRoutine(ShowInteractionAddAnimation());
  }

  if (manager->isWin) {
    InteractionMinusHeartBeat(moves);
  } else if (IsLosed()) {
    interactionCountDownAnimator_->Play("idle");
  } else if (moves <= kInteractionPromptThreshold && !interactionAddCoroutine_.IsRunning()) {
    interactionCountDownAnimator_->Play("breath");
  }
  CheckHammerPromptState();
}

Routine EliminateGamingUI::ShowInteractionAddAnimation() {
  const Ref<Node> beats = interactionHeartBeatAnimators_.at(0)->GetNode()->Parent();
  beats->SetActive(true);
  for (float leftTime = 0; interactionCountDownOrigin_ < interactionCountDown_;) {
    leftTime -= Time::Delta();
    if (leftTime < 0) {
      manager->PlaySound(EliminateSoundType::AddStep, GetInteractionShowPosition(), false);
      leftTime += kSecondsPerAddedMove;
      ShowMoves(interactionCountDownOrigin_ + 1);
      InteractionMinusHeartBeat(interactionCountDownOrigin_);
    }
    co_await NextFrame();
  }
  ShowMoves(interactionCountDown_);
  interactionCountDownAnimator_->Play("addEnd");
  if (!manager->isWin) beats->SetActive(false);
}

void EliminateGamingUI::InteractionMinusHeartBeat(int moves) {
  Animator& copy = *interactionHeartBeatAnimators_.at(interactionHeartBeatIndex_);
  copy.GetNode()->GetComponentInChildren<Text>()->text = std::to_string(moves);
  copy.SetTrigger("beat");
  interactionHeartBeatIndex_ = (interactionHeartBeatIndex_ + 1) % interactionHeartBeatAnimators_.size();
}

bool EliminateGamingUI::IsWinned(bool isJustState) {
  if (!hasTargetData_) return false;
  if (existCoinTarget_) {
    if (interactionCountDown_ > 0) return false;
    SetBonusCount(TargetCount(EliminateItemType::Coin, true));
  } else {
    for (const TargetSlot& slot : targets_) {
      if (slot.countDown - (isJustState ? slot.preCountDown : 0) > 0) return false;
    }
  }
  if (!isJustState) ShowWon();
  return true;
}

void EliminateGamingUI::ShowWon() {
  interactionHeartBeatAnimators_.at(0)->GetNode()->Parent()->SetActive(true);
  isHeartBeating_ = false;
  interactionCountDownAnimator_->Play("idle");
  CheckHammerPromptState();
  ClearFunctionButtonState();
  SettingPanelForceHide();
  BearWin();
  StartBonusShow();
}

void EliminateGamingUI::InitializeBonusTime() {
  bonusHeartAnimator_ = BindHeart(*bonusRoot->Require("heart"));
  const size_t difficulty = size_t(manager->levelDifficulty);
  if (difficulty < kStartingBonus.size()) SetBonusCount(kStartingBonus[difficulty]);
}

void EliminateGamingUI::SetBonusCount(int count) {
  bonusNumber_ = count;
  bonusNumberGO->Require<Text>()->text = std::to_string(count);
  HeartBeat(bonusHeartAnimator_);
}

void EliminateGamingUI::StartBonusShow() {
  if (existCoinTarget_) return;
  for (const TargetSlot& slot : targets_) {
    if (slot.root) slot.root->SetActive(false);
  }
  bonusRoot->SetActive(true);
}

void EliminateGamingUI::InitializeBear() {
  constexpr float kPhoneShape = 16.f / 9, kShrinkPerShape = .5657143f;
  const Vec2 screen = World::Current().ScreenSize();
  Node* scale = bearRootGO->Require("scale");
  if (const float shape = screen.y / screen.x; shape < kPhoneShape) {
    const float size = (shape - kPhoneShape) * kShrinkPerShape + 1;
    scale->SetLocalScale(Vec3(size, size, 1));
  }

  bearSpine_ = scale->Require<Skeleton>("spine");
  const size_t difficulty = size_t(manager->levelDifficulty);
  if (difficulty < kBearSkins.size()) bearSpine_->skinName = kBearSkins[difficulty];
  bearSpine_->Reload();
  bearSpine_->Advance(0);
}

// The reload takes away the loop of the gesture before, which would hide this one from its higher track.
void EliminateGamingUI::PlayBear(std::string_view gesture, std::string_view loop, float loopDelay) {
  bearSpine_->Reload();
  bearSpine_->SetClip(0, gesture, false);
  bearSpine_->QueueClip(1, loop, true, loopDelay);
}

void EliminateGamingUI::BearIdle() {
  if (interactionCountDown_ <= kInteractionPromptThreshold || manager->isWin) return;
  bearIdleRandomTime_ -= Time::Delta();
  if (bearIdleRandomTime_ >= 0) return;
  if (Random::Effects().Range(0, 2) == 1) {
    PlayBear("idle3", "idle", 1.667f);
  } else {
    PlayBear("idle2", "idle", 2.767f);
  }
  bearIdleRandomTime_ = Random::Effects().Range(0.f, 20.f) + 30;
}

// These three leave the idle timer run out, so that a revive cheers the bear up at once.
void EliminateGamingUI::BearLessSteps() {
  if (interactionCountDown_ != kInteractionPromptThreshold || manager->isWin) return;
  PlayBear("nervous_1", "nervous_2", .667f);
  bearIdleRandomTime_ = -1;
}

void EliminateGamingUI::BearLose() {
  if (interactionCountDown_ != 0 || manager->isWin) return;
  PlayBear("fail1", "fail2", .4f);
  bearIdleRandomTime_ = -1;
}

// As at the start of the level, the skeleton is re-initialised and ticked once, so that the cheer begins from a
// settled pose.
void EliminateGamingUI::BearWin() {
  bearSpine_->SetClip(0, kVictory, true);
  bearSpine_->Reload();
  bearSpine_->Advance(0);
  bearSpine_->SetClip(0, kVictory, true);
  bearIdleRandomTime_ = -1;
}

}  // namespace EliminateModule
