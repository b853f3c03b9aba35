#pragma once

#include "engine/level/EliminateTypes.h"
#include "platform/animation/Animator.h"

namespace EliminateModule {

class EliminateManager;

// Turns what happens to a piece into the parameters and states of the animator on its "show". The piece switches the
// animator off when it rests; whatever changes its look switches it on again.
class EliminateAnimator {
 public:
  // Replacement clips by the name of the clip they replace.
  class AnimationClipOverrides {
   public:
    explicit AnimationClipOverrides(size_t capacity) { pairs_.reserve(capacity); }

    void Add(std::string baseClip, const AnimationClip* replacement);
    const AnimationClip* Get(std::string_view baseClip) const;
    // Ignores a name that was never added.
    void Set(std::string_view baseClip, const AnimationClip* replacement);

   private:
    std::vector<std::pair<std::string, const AnimationClip*>> pairs_;
  };

  // The parameters and states of a piece's animator.
  static constexpr std::string_view animaDestroyName = "destroy", animaBornName = "born", animaFallName = "fall",
                                    animaFallFinishName = "fallFinish", animaFallDirection = "direction",
                                    animaSyntheticMoveName = "synthetic", animaLifeName = "life",
                                    animaSpawnName = "spawn", animaSyntheticDestroyName = "syntheticdestroy",
                                    animaPropBornName = "propborn", animaShineShakeName = "shineShake",
                                    animaClickName = "click", animaSwitchFailUp = "switchUp",
                                    animaSwitchFailDown = "switchDown", animaSwitchFailLeft = "switchLeft",
                                    animaSwitchFailRight = "switchRight";

  void InitialAnimator(EliminateManager* manager, Animator* animator);
  void SetEnable(bool enable) { animator->SetEnabled(enable); }
  void SetSpeed(float speed) { animator->speed = speed; }
  void SetLife(int life);
  void OnRelease() {}
  void ReleaseAnimator();

  void Born(bool isPropBorn, bool isBonusTime);
  void SyntheticDestroy();
  void NormalDestroy();
  // For the piece to run.
  Routine DelayNormalDestroy(float delay);
  void StartFall(bool isSpawnFall);
  void FinishFall(float fallSpeed, EliminateDirection direction);
  void OnFallFinishAnimaDone(bool falling);
  void ShineShake();
  void BubbleChangeShow() { Play("bubble_show"); }
  void BubbleChangeHide() { Play("bubble_hide"); }
  void PlayDefaultIdle() { animator->Play("itemStart"); }
  void Jump() { Play("jump"); }
  // These two play only on a resting piece.
  void PlayClick();
  void PlaySwitchFail(EliminateDirection direction);

  // Also true when nothing plays.
  static bool IsPlayClip(const Animator* animator, std::string_view clipName);

  Ref<Animator> animator;

 private:
  void Play(std::string_view state);
  void Trigger(std::string_view trigger);
};

}  // namespace EliminateModule
