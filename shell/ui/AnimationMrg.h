#pragma once

#include "shell/foundation/Manager.h"
#include "shell/ui/AnimationBase.h"

// Steps the tweens and then the sequences, each from the newest to the oldest, from the frame after they were added.
class AnimationMrg : public Manager<AnimationMrg> {
 public:
  static constexpr char kNodeName[] = "_AnimationMrg";

  void AddAnimation(Tween tween);
  // Stops it where it is, without its callbacks. One that is not running is ignored.
  void RemoveAnimation(const Tween& tween);
  void AddSequenceAnimation(Sequence sequence);
  void SequenceKill(const Sequence& sequence);
  void RemoveAll();

 private:
  template <class T>
  struct Running {
    T animation;
    int64_t addedInFrame = 0;
  };

  void Update() override;
  void Advance(const Tween& tween);

  // Entries are only emptied or marked while a frame walks them, and erased after it.
  std::vector<Running<Tween>> _AnimationBasesList;
  std::vector<Running<Sequence>> _Sequence;
};
