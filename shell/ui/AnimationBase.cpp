#include "shell/ui/AnimationBase.h"

#include <limits>

#include "shell/ui/AnimationMrg.h"

AnimationBase::AnimationBase(Node* target, Reader read, Vec3 endValue, float duration, Step step)
    : read_(std::move(read)), step_(std::move(step)), endValue_(endValue), duration_(duration) {
  if (target) target_.emplace(target);
  MaxDistanceDelta();
}

void AnimationBase::MaxDistanceDelta() {
  if (read_ && !IsOrphaned()) maxDistanceDelta_ = Distance(read_(), endValue_);
}

bool AnimationBase::UpDate(float time) {
  useDuration_ += time;
  const bool finished = useDuration_ >= duration_;
  if (step_) {
    // A tween without duration goes all the way at once.
    constexpr float kAllTheWay = std::numeric_limits<float>::infinity();
    const float share = duration_ > 0 ? time / duration_ : kAllTheWay;
    step_(duration_ > 0 ? maxDistanceDelta_ / duration_ * time : kAllTheWay, share, finished);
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
  AnimationMrg::GetInstance()->RemoveAnimation(tween);
  tweens_.push_back(std::move(tween));
  return *this;
}

SequenceAnimation& SequenceAnimation::AppendInterval(float duration) {
  return Append(std::make_shared<AnimationBase>(duration));
}

SequenceAnimation& SequenceAnimation::AppendCallback(Action action) {
  if (tweens_.empty()) throw std::logic_error("a callback needs a step before it");
  tweens_.back()->SetCallback({owner_.Get(), [this, action = std::move(action)] {
                                 if (action && !isKilled_) action();
                               }});
  return *this;
}

SequenceAnimation& SequenceAnimation::OnComplete(Action action) {
  onComplete_ = std::move(action);
  return *this;
}

SequenceAnimation& SequenceAnimation::Loop() {
  loop_ = true;
  return *this;
}

void SequenceAnimation::Kill() { isKilled_ = true; }

void SequenceAnimation::Advance(float time) {
  if (!owner_ || index_ >= tweens_.size() || tweens_[index_]->IsOrphaned()) return Kill();
  const Tween current = tweens_[index_];
  if (current->UpDate(time)) return;
  // Moving on first means that a callback that throws is not run again.
  ++index_;
  current->RunCallbacks();
  if (!isKilled_) Next();
}

void SequenceAnimation::Next() {
  if (index_ < tweens_.size()) return tweens_[index_]->MaxDistanceDelta();
  index_ = 0;
  if (!loop_) Kill();
  if (const Action onComplete = onComplete_) onComplete();
}
