#include "shell/ui/AnimationMrg.h"

#include "platform/scene/Time.h"
#include "platform/scene/World.h"

void AnimationMrg::AddAnimation(Tween tween) { tweens_.push_back({std::move(tween), Time::Frame()}); }

void AnimationMrg::RemoveAnimation(const Tween& tween) {
  const auto found = std::ranges::find(tweens_, tween, &Running<Tween>::animation);
  if (found != tweens_.end()) found->animation = nullptr;
}

void AnimationMrg::AddSequenceAnimation(Sequence sequence) {
  sequences_.push_back({std::move(sequence), Time::Frame()});
}

void AnimationMrg::SequenceKill(const Sequence& sequence) {
  if (sequence) sequence->Kill();
}

void AnimationMrg::RemoveAll() {
  for (auto& running : tweens_) running.animation = nullptr;
  for (auto& running : sequences_) running.animation->Kill();
}

void AnimationMrg::Update() {
  for (size_t i = tweens_.size(); i-- > 0;) {
    const auto [tween, addedInFrame] = tweens_[i];
    if (tween && addedInFrame != Time::Frame()) World::Current().Guard([this, &tween = tween] { Advance(tween); });
  }
  for (size_t i = sequences_.size(); i-- > 0;) {
    const Running<Sequence> running = sequences_[i];
    if (running.animation->isKilled_ || running.addedInFrame == Time::Frame()) continue;
    World::Current().Guard([&running] { running.animation->Advance(Time::Delta()); });
  }
  std::erase_if(tweens_, [](const auto& running) { return !running.animation; });
  std::erase_if(sequences_, [](const auto& running) { return running.animation->isKilled_; });
}

void AnimationMrg::Advance(const Tween& tween) {
  if (tween->IsOrphaned()) return RemoveAnimation(tween);
  if (tween->UpDate(Time::Delta())) return;
  RemoveAnimation(tween);
  tween->RunCallbacks();
}
