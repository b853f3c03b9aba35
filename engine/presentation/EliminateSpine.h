#pragma once

#include "platform/animation/Skeleton.h"

namespace EliminateModule {

class EliminateManager;

// Drives the skeleton on a piece's "lifeChangeShow/spine". The manager ticks it, and only while it has something to
// play, so a board of resting obstacles costs nothing.
class EliminateSpine : public Component {
 public:
  void InitialSpine(EliminateManager* owner);
  // A piece with a `fallIdle` clip leaves the manager's tick and animates itself.
  void InitializeFall();
  void OnRelease();

  // False when that life has no clip.
  bool LifeChanged(int lifeIndex, bool isDying);
  void ActiveAnimator(bool shouldActive) { shouldPlaySpine = shouldActive || enableLoop; }
  void ChangeSkin(int index);
  void Play(int index);
  // Its end is not watched, so `shouldPlaySpine` stays as the caller sets it.
  void Play(int index, bool loop);
  // One clip after another, each on a track of its own.
  void Play(const std::vector<int>& indexes, const std::vector<bool>& loops);
  void Fall();
  void FallFinish();
  void FlipX(bool shouldFlip);
  void FlipY(bool shouldFlip);

  void SpineUpdate(float deltaTime);
  void OnSpineComplete(int trackIndex);
  void AddOnCompleteEvent(std::function<void(int)> subscriber);
  // Re-initialises the skeleton over its old state, and with it every subscription to its completions.
  static void ForceReload(Skeleton* component) { component->Reload(); }
  bool IsSpinePlaying() const { return shouldPlaySpine; }

  // Clips by position: the destruction first, then life index 0, 1 and so on. A negative entry is no clip.
  std::vector<int> indexMap;
  std::vector<bool> loopMap;
  // Skins by a dye piece's colour.
  std::vector<int> skinMap;
  int falling = -1, fallFinish = -1, fallIdle = -1;
  FIELDS_OF(Component, indexMap, loopMap, skinMap, falling, fallFinish, fallIdle)

  Ref<Skeleton> animator;
  bool enableLoop = false, shouldPlaySpine = false;

 private:
  bool HasClip(int index) const { return animator && index >= 0 && index < animator->ClipCount(); }
  void WatchTrack(int trackIndex);
  void Restart();

  Ref<EliminateManager> manager;
  int lastClipIndex = 0;
  float originTimeScale = 1;
  std::function<void(int)> onAnimationComplete;
};

// Plays the clips with these indexes one after another, each on a track of its own. Those beyond `loops` play once.
void PlayOnSuccessiveTracks(Skeleton& skeleton, const std::vector<int>& indexes, const std::vector<bool>& loops);

}  // namespace EliminateModule
