/*
 * Plays the clips and skins of a piece's skeleton and decides when it is advanced. Binding to a
 * manager subscribes to its tick, and a tick moves the skeleton on only while `shouldPlaySpine` is
 * set and the node is active. Most changes of clip go through a reload, which drops the completion
 * subscription, so the watching ones subscribe again afterwards. When the watched track ends
 * without looping, the flag falls and the ticks have no effect until it is raised again.
 */
#include "engine/presentation/EliminateSpine.h"

#include "engine/core/EliminateManager.h"

namespace EliminateModule {

REGISTER_COMPONENT(EliminateSpine);

// The indexes must be valid, which the callers check with HasClip first. For two clips of which
// the first lasts 0.5 seconds, track 0 gets the first at once and track 1 is queued with a delay
// of 0.5.
void PlayOnSuccessiveTracks(Skeleton& skeleton, const std::vector<int>& indexes, const std::vector<bool>& loops) {
  skeleton.ClearTracks();
  for (size_t i = 0; i < indexes.size(); ++i) {
    const std::string& clip = skeleton.ClipName(indexes[i]);
    const bool loop = i < loops.size() && loops[i];
    if (i == 0) {
      skeleton.SetClip(0, clip, loop);
    } else {
      skeleton.QueueClip(int(i), clip, loop, skeleton.ClipDuration(skeleton.ClipName(indexes[i - 1])));
    }
  }
}

void EliminateSpine::InitialSpine(EliminateManager* owner) {
  animator = GetComponent<Skeleton>();
  if (!animator) return;
  // A pooled piece may be bound again without having been released.
  OnRelease();
  animator->stepsItself = false;
  shouldPlaySpine = enableLoop = false;
  // Kept so that Restart can undo a later change of speed.
  originTimeScale = animator->timeScale;
  manager = owner;
  manager->SpineUpdate.Add(this, &EliminateSpine::SpineUpdate);
}

void EliminateSpine::InitializeFall() {
  if (!HasClip(fallIdle)) return;
  animator->stepsItself = true;
  shouldPlaySpine = false;
  // Without this the manager's tick could advance a skeleton that already steps itself.
  OnRelease();
  PlayOnSuccessiveTracks(*animator, {fallIdle}, {true});
}

void EliminateSpine::OnRelease() {
  // Clearing `manager` afterwards makes a second call do nothing.
  if (manager) manager->SpineUpdate.Remove(this, &EliminateSpine::SpineUpdate);
  manager = nullptr;
}

bool EliminateSpine::LifeChanged(int lifeIndex, bool isDying) {
  if (!animator || lifeIndex < 0) return false;
  // Position 0 is the destruction. A living piece at life index 1 reads position 2, and a dying
  // one at index 0 reads position 0.
  const size_t position = size_t(isDying ? lifeIndex : lifeIndex + 1);
  if (position >= indexMap.size() || position >= loopMap.size()) return false;
  enableLoop = loopMap[position];
  if (!HasClip(indexMap[position])) return false;

  animator->clipName = animator->ClipName(indexMap[position]);
  animator->loop = enableLoop;
  // The clip and loop flag are set before the reload, and the watch comes after it, since the
  // reload would drop it.
  ForceReload(animator);
  WatchTrack(0);
  return true;
}

void EliminateSpine::ChangeSkin(int index) {
  // A negative index turns into a huge unsigned number and is refused by the same test.
  if (!animator || size_t(index) >= skinMap.size()) return;
  const int skin = skinMap[size_t(index)];
  if (skin < 0 || skin >= animator->SkinCount()) return;
  animator->skinName = animator->SkinName(skin);
  ForceReload(animator);
  WatchTrack(0);
}

// Leaves the loop flags as the last call set them.
void EliminateSpine::Play(int index) {
  if (!HasClip(index)) return;
  animator->clipName = animator->ClipName(index);
  Restart();
  WatchTrack(0);
}

void EliminateSpine::Play(int index, bool loop) {
  if (!HasClip(index)) return;
  Restart();
  PlayOnSuccessiveTracks(*animator, {index}, {loop});
  enableLoop = loop;
}

void EliminateSpine::Play(const std::vector<int>& indexes, const std::vector<bool>& loops) {
  if (indexes.empty() || loops.size() < indexes.size()) return;
  // One missing clip refuses the whole sequence, before the current animation is disturbed.
  if (!std::ranges::all_of(indexes, [this](int index) { return HasClip(index); })) return;
  Restart();
  // Tracks count from 0, so with three clips the end of track 2 is the one that stops the ticking.
  WatchTrack(int(indexes.size()) - 1);
  PlayOnSuccessiveTracks(*animator, indexes, loops);
  enableLoop = loops.back();
}

// Replaces the tracks without a reload and leaves `shouldPlaySpine` alone.
void EliminateSpine::Fall() {
  if (HasClip(falling)) PlayOnSuccessiveTracks(*animator, {falling}, {false});
}

void EliminateSpine::FallFinish() {
  if (HasClip(fallFinish) && HasClip(fallIdle))
    PlayOnSuccessiveTracks(*animator, {fallFinish, fallIdle}, {false, true});
}

void EliminateSpine::FlipX(bool shouldFlip) {
  if (animator) animator->flipX = shouldFlip;
}

void EliminateSpine::FlipY(bool shouldFlip) {
  if (animator) animator->flipY = shouldFlip;
}

void EliminateSpine::SpineUpdate(float deltaTime) {
  if (shouldPlaySpine && animator && GetNode()->IsActiveInScene()) animator->Advance(deltaTime);
}

void EliminateSpine::OnSpineComplete(int trackIndex) {
  // The end of an earlier track in a sequence must not stop the ticking, as later clips still have
  // to play.
  if (!animator->loop && trackIndex == lastClipIndex) shouldPlaySpine = false;
  // A copy, since the subscriber may release the piece and subscribe anew.
  if (const auto subscriber = onAnimationComplete) subscriber(trackIndex);
}

// Holds one subscriber: a new one replaces the last, and an empty function removes it.
void EliminateSpine::AddOnCompleteEvent(std::function<void(int)> subscriber) {
  onAnimationComplete = std::move(subscriber);
}

// Follows a reload, which has dropped the earlier subscription.
void EliminateSpine::WatchTrack(int trackIndex) {
  lastClipIndex = trackIndex;
  animator->onComplete.Add(this, &EliminateSpine::OnSpineComplete);
}

void EliminateSpine::Restart() {
  ForceReload(animator);
  animator->timeScale = originTimeScale;
}

}  // namespace EliminateModule
