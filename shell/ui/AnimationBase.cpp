/*
 * Advances tweens by elapsed time and chains them into sequences. A tween does not move anything
 * itself: `UpDate` works out how far this frame should go and passes that to the tween's action. A
 * sequence advances one tween at a time, runs its callbacks when it ends, and only then measures
 * the distance for the next one. Killing a sequence sets a flag that the later steps check.
 */
#include "shell/ui/AnimationBase.h"

#include <limits>

#include "shell/ui/AnimationMrg.h"

AnimationBase::AnimationBase(Node* target, Reader read, Vec3 endValue, float duration, Step step) {
  if (target) target_.emplace(target);
  SetDo(std::move(read), endValue, duration, std::move(step));
}

void AnimationBase::SetDo(Reader read, Vec3 endValue, float duration, Step step) {
  _starFunc = std::move(read);
  _endValue = endValue;
  SetDo(duration, std::move(step));
  // Comes last because it measures from the reader's present value to the end value, both set
  // above.
  MaxDistanceDelta();
}

void AnimationBase::MaxDistanceDelta() {
  if (_starFunc && !IsOrphaned()) _maxDistanceDelta = Distance(_starFunc(), _endValue);
}

bool AnimationBase::UpDate(float time) {
  _useDuration += time;
  const bool finished = _useDuration >= _duration;
  if (_action) {
    // A tween without duration goes all the way at once.
    constexpr float kAllTheWay = std::numeric_limits<float>::infinity();
    const float share = _duration > 0 ? time / _duration : kAllTheWay;
    // With a distance of 100, a duration of 2 and a frame of 0.5, the action gets 25 and 0.25. The
    // last frame can run past the end, so the shares may add up to more than 1; `finished` marks
    // that frame.
    _action(_duration > 0 ? _maxDistanceDelta / _duration * time : kAllTheWay, share, finished);
  }
  if (!finished) return true;
  Reset();
  return false;
}

Sequence SequenceAnimation::Create(Object* owner) {
  auto sequence = std::make_shared<SequenceAnimation>(owner);
  AnimationMrg::GetInstance()->AddSequenceAnimation(sequence);
  return sequence;
}

SequenceAnimation& SequenceAnimation::Append(Tween tween) {
  if (!tween) return *this;
  // The sequence drives the tween from now on; left with the manager as well, it would advance
  // twice per frame.
  AnimationMrg::GetInstance()->RemoveAnimation(tween);
  _AnimationBases.push_back(std::move(tween));
  return *this;
}

SequenceAnimation& SequenceAnimation::AppendInterval(float duration) {
  // A tween without an action, which only lets time pass.
  return Append(std::make_shared<AnimationBase>(duration));
}

SequenceAnimation& SequenceAnimation::AppendCallback(Action action) {
  // Callbacks hang on the step before them. To run one at the very start, append an interval of 0
  // first.
  if (_AnimationBases.empty()) throw std::logic_error("a callback needs a step before it");
  _AnimationBases.back()->SetCallback({owner_.Get(), [this, action = std::move(action)] {
                                         // Checked when the callback runs, so one that kills the
                                         // sequence also silences those after it.
                                         if (action && !isKilled_) action();
                                       }});
  return *this;
}

SequenceAnimation& SequenceAnimation::OnComplete(Action action) {
  _OnComplete = std::move(action);
  return *this;
}

SequenceAnimation& SequenceAnimation::Loop() {
  _Loop = true;
  return *this;
}

void SequenceAnimation::Kill() { isKilled_ = true; }

Tween SequenceAnimation::GetAnimationBase() {
  // Running out of steps kills the sequence, so one that is advanced while still empty ends there.
  if (index < _AnimationBases.size()) return _AnimationBases[index];
  Kill();
  return nullptr;
}

void SequenceAnimation::Advance(float time) {
  const Tween current = owner_ ? GetAnimationBase() : nullptr;
  // A lost owner or target ends the whole sequence, without `_OnComplete`.
  if (!current || current->IsOrphaned()) return Kill();
  if (current->UpDate(time)) return;
  // Moving on first means that a callback that throws is not run again.
  ++index;
  current->RunCallbacks();
  if (!isKilled_) Next();
}

void SequenceAnimation::Next() {
  // Measured only now, since earlier steps may have moved the target.
  if (index < _AnimationBases.size()) return _AnimationBases[index]->MaxDistanceDelta();
  // Runs from a copy, so the action may replace `_OnComplete` while it runs. In a loop it is
  // called after every round.
  if (const Action onComplete = _OnComplete) onComplete();
  _Loop ? void(index = 0) : Kill();
}
