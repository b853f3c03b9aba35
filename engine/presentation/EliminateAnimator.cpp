/*
 * Turns a piece's events into triggers, parameters and direct state jumps on one animator.
 * InitialAnimator has to run first, because it stores the pointer that the other calls use. A
 * trigger stays set until a transition takes it or it is reset, so births and landings also clear
 * triggers that could otherwise fire late. AnimationClipOverrides stands apart, as a small list
 * searched by clip name.
 */
#include "engine/presentation/EliminateAnimator.h"

namespace EliminateModule {
namespace {

constexpr std::string_view kIdleClip = "item_idle";
// In the order of `EliminateDirection`.
constexpr std::array<std::string_view, kSideCount> kSwitchFailStates{
    EliminateAnimator::animaSwitchFailUp, EliminateAnimator::animaSwitchFailDown,
    EliminateAnimator::animaSwitchFailLeft, EliminateAnimator::animaSwitchFailRight};

}  // namespace

// Duplicates are not checked: a second entry for a name is kept, but Get and Set stop at the
// first.
void EliminateAnimator::AnimationClipOverrides::Add(std::string baseClip, const AnimationClip* replacement) {
  pairs_.emplace_back(std::move(baseClip), replacement);
}

// Null means either a name that was never added or one whose replacement is null.
const AnimationClip* EliminateAnimator::AnimationClipOverrides::Get(std::string_view baseClip) const {
  const auto pair = std::ranges::find_if(pairs_, [baseClip](const auto& held) { return held.first == baseClip; });
  return pair == pairs_.end() ? nullptr : pair->second;
}

void EliminateAnimator::AnimationClipOverrides::Set(std::string_view baseClip, const AnimationClip* replacement) {
  const auto pair = std::ranges::find_if(pairs_, [baseClip](const auto& held) { return held.first == baseClip; });
  if (pair != pairs_.end()) pair->second = replacement;
}

// Clears what an earlier use may have left pending; the life and direction integers keep their
// values.
void EliminateAnimator::InitialAnimator(EliminateManager* /*manager*/, Animator* wrapped) {
  animator = wrapped;
  SetEnable(true);
  SetSpeed(1);
  for (const std::string_view trigger : {animaDestroyName, animaBornName, animaFallName, animaFallFinishName,
                                         animaSyntheticMoveName, animaSyntheticDestroyName, animaPropBornName}) {
    animator->ResetTrigger(trigger);
  }
  animator->SetBool(animaSpawnName, false);
  animator->SetBool(animaShineShakeName, false);
}

void EliminateAnimator::Play(std::string_view state) {
  SetEnable(true);
  animator->Play(state);
}

void EliminateAnimator::Trigger(std::string_view trigger) {
  SetEnable(true);
  animator->SetTrigger(trigger);
}

void EliminateAnimator::SetLife(int life) { animator->SetInteger(animaLifeName, life); }

void EliminateAnimator::ReleaseAnimator() {
  if (animator) animator->controller = nullptr;
}

void EliminateAnimator::Born(bool isPropBorn, bool isBonusTime) {
  if (isBonusTime) return Play("bonus_time_prop_show");
  Trigger(isPropBorn ? animaPropBornName : animaBornName);
  // Leaves only one kind of birth pending, or the other could play after it.
  animator->ResetTrigger(isPropBorn ? animaBornName : animaPropBornName);
}

void EliminateAnimator::SyntheticDestroy() { Trigger(animaSyntheticDestroyName); }

void EliminateAnimator::NormalDestroy() { Trigger(animaDestroyName); }

// The step that starts the wait already takes its frame time off.
Routine EliminateAnimator::DelayNormalDestroy(float delay) {
  // With a delay of .05 and frames of .02 it drops to .03, .01 and -.01, so the destroy fires
  // after two waits; a delay of zero or less fires at once.
  while (delay > 0) {
    delay -= Time::Delta();
    if (delay <= 0) break;
    co_await NextFrame();
  }
  NormalDestroy();
}

void EliminateAnimator::StartFall(bool isSpawnFall) {
  Trigger(animaFallName);
  animator->SetBool(animaSpawnName, isSpawnFall);
}

void EliminateAnimator::FinishFall(float /*fallSpeed*/, EliminateDirection direction) {
  Trigger(animaFallFinishName);
  animator->SetInteger(animaFallDirection, int(direction));
  animator->SetBool(animaSpawnName, false);
  // A fall trigger not yet taken could start the fall again after the landing.
  animator->ResetTrigger(animaFallName);
}

void EliminateAnimator::OnFallFinishAnimaDone(bool falling) {
  SetSpeed(1);
  // A piece that is falling again still needs the triggers of its new fall, so only the speed is
  // restored.
  if (falling) return;
  animator->ResetTrigger(animaFallName);
  animator->SetBool(animaSpawnName, false);
  animator->ResetTrigger(animaFallFinishName);
}

void EliminateAnimator::ShineShake() {
  SetEnable(true);
  animator->SetBool(animaShineShakeName, true);
}

void EliminateAnimator::PlayClick() {
  if (IsPlayClip(animator, kIdleClip)) Play(animaClickName);
}

void EliminateAnimator::PlaySwitchFail(EliminateDirection direction) {
  if (!IsPlayClip(animator, kIdleClip)) return;
  SetEnable(true);
  // A value beyond the four sides plays nothing.
  if (size_t(direction) < kSwitchFailStates.size()) animator->Play(kSwitchFailStates[size_t(direction)]);
}

bool EliminateAnimator::IsPlayClip(const Animator* player, std::string_view clipName) {
  const std::string_view playing = player->CurrentClipName();
  return playing.empty() || playing == clipName;
}

}  // namespace EliminateModule
