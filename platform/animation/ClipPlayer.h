#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

// Poses the nodes below a root by clips, and sends the clips' events as signals from the root.
class ClipPlayer {
 public:
  // How far one clip has come. `time` keeps growing through the laps of a loop.
  struct Cursor {
    const AnimationClip* clip = nullptr;
    float time = 0;
    bool loop = false, hasBegun = false;

    bool IsFinished() const { return !loop && hasBegun && time >= clip->Duration(); }
  };

  void Pose(Node& root, const Cursor& cursor);
  // Puts what the clip moves back where it was before any clip moved it.
  void Rest(Node& root, const AnimationClip& clip);
  // Moves the cursor on and poses. Then sends the events passed, whose handlers may reuse the cursor.
  void Advance(Node& root, Cursor& cursor, float seconds);
  // Sends no more of the events of the running `Advance`.
  void Interrupt() { ++interruptions_; }

 private:
  struct Binding {
    const AnimationClip::Track* track;
    Ref<Node> node;
    Ref<Component> component;
    std::span<float> field;
    AnimationClip::Key rest;

    AnimationClip::Key Get() const;
    void Set(const AnimationClip::Key& key) const;
  };
  struct BoundClip {
    const AnimationClip* clip;
    std::vector<Binding> bindings;
  };

  std::span<const Binding> Bind(Node& root, const AnimationClip& clip);
  static Binding Bind(Node& root, const AnimationClip::Track& track);

  std::vector<BoundClip> bound_;
  int interruptions_ = 0;
};
