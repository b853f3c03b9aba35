#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Node.h"

// One tween: a value that moves to its end at a constant speed. `ToolsAnimation` makes them.
class AnimationBase {
 public:
  using Reader = std::function<Vec3()>;
  // Is given how far the value may move in this frame, which share of the start distance that is, and whether this is
  // the tween's last frame. A step moves its value towards the end by that much and never past it.
  using Step = std::function<void(float maxMove, float share, bool last)>;

  // A pause.
  explicit AnimationBase(float duration) { SetDo(duration, {}); }
  AnimationBase(Node* target, Reader read, Vec3 endValue, float duration, Step step);

  // Measures the start distance from what `read` gives now.
  void SetDo(Reader read, Vec3 endValue, float duration, Step step);
  void SetDo(float duration, Step step) {
    _duration = duration;
    _action = std::move(step);
  }
  // Adds to what runs when it finishes.
  void SetCallback(Handler<> callback) { _Callback.Add(std::move(callback)); }
  const Event<>& GetCallback() const { return _Callback; }
  Vec3 GetEndValue() const { return _endValue; }
  // Measures the way to the end, and so the speed, from the value as it is now.
  void MaxDistanceDelta();
  void Reset() { _useDuration = 0; }
  // Whether its target is gone, in which case it must not be stepped.
  bool IsOrphaned() const { return target_ && (!*target_ || (*target_)->IsDestroyed()); }

  // One frame. True while it goes on; when it has finished, whoever steps it calls `RunCallbacks`.
  bool UpDate(float time);
  void RunCallbacks() const { _Callback(); }

 private:
  std::optional<Ref<Node>> target_;
  Reader _starFunc;
  Step _action;
  Event<> _Callback;
  Vec3 _endValue{};
  float _duration = 0, _useDuration = 0, _maxDistanceDelta = 0;
};

using Tween = std::shared_ptr<AnimationBase>;

class SequenceAnimation;
using Sequence = std::shared_ptr<SequenceAnimation>;

// Tweens and pauses that run one after another, from the next frame on. It ends silently when its owner or the target
// of its current tween is gone. The handle need only be kept to `Kill` it, which is harmless after its end.
class SequenceAnimation {
 public:
  static Sequence Create(Object* owner);
  explicit SequenceAnimation(Object* owner) : owner_(owner) {}

  SequenceAnimation& Append(Tween tween);
  SequenceAnimation& AppendInterval(float duration);
  // Runs when the step appended last finishes. Throws when there is none.
  SequenceAnimation& AppendCallback(Action action);
  // Runs after the last step, at every pass.
  SequenceAnimation& OnComplete(Action action);
  SequenceAnimation& Loop();
  void Kill();
  // The tween that runs now. One with nothing in it kills itself and answers null.
  Tween GetAnimationBase();

 private:
  friend class AnimationMrg;

  void Advance(float time);
  void Next();

  Ref<Object> owner_;
  std::vector<Tween> _AnimationBases;
  Action _OnComplete;
  size_t index = 0;
  bool _Loop = false, isKilled_ = false;
};
