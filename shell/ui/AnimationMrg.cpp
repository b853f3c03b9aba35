#include "shell/ui/AnimationMrg.h"

#include "platform/scene/Time.h"
#include "platform/scene/World.h"

void AnimationMrg::AddAnimation(Tween tween) { _AnimationBasesList.push_back({std::move(tween), Time::Frame()}); }

void AnimationMrg::RemoveAnimation(const Tween& tween) {
  const auto found = std::ranges::find(_AnimationBasesList, tween, &Running<Tween>::animation);
  if (found != _AnimationBasesList.end()) found->animation = nullptr;
}

void AnimationMrg::AddSequenceAnimation(Sequence sequence) {
  _Sequence.push_back({std::move(sequence), Time::Frame()});
}

void AnimationMrg::SequenceKill(const Sequence& sequence) {
  if (sequence) sequence->Kill();
}

void AnimationMrg::RemoveAll() {
  for (auto& running : _AnimationBasesList) running.animation = nullptr;
  for (auto& running : _Sequence) running.animation->Kill();
}

void AnimationMrg::Update() {
  for (size_t i = _AnimationBasesList.size(); i-- > 0;) {
    const auto [tween, addedInFrame] = _AnimationBasesList[i];
    if (tween && addedInFrame != Time::Frame()) World::Current().Guard([this, &tween = tween] { Advance(tween); });
  }
  for (size_t i = _Sequence.size(); i-- > 0;) {
    const Running<Sequence> running = _Sequence[i];
    if (running.animation->isKilled_ || running.addedInFrame == Time::Frame()) continue;
    World::Current().Guard([&running] { running.animation->Advance(Time::Delta()); });
  }
  std::erase_if(_AnimationBasesList, [](const auto& running) { return !running.animation; });
  std::erase_if(_Sequence, [](const auto& running) { return running.animation->isKilled_; });
}

void AnimationMrg::Advance(const Tween& tween) {
  if (tween->IsOrphaned()) return RemoveAnimation(tween);
  if (tween->UpDate(Time::Delta())) return;
  RemoveAnimation(tween);
  tween->RunCallbacks();
}
