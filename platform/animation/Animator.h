#pragma once

#include "platform/animation/ClipPlayer.h"
#include "platform/base/OrderedMap.h"

struct AnimatorController {
  struct State : AnimationClip {
    // The clip's name, when it is not the state's.
    std::string clip;
    // The state that follows when this one ends; without one, it holds its last pose.
    std::string next;
    FIELDS_OF(AnimationClip, clip, next)
  };
  // Taken when the current state is one of `from` (or there are none), the trigger (if any) is set, and the
  // parameters have the values of `when` (a bool is 0 or 1). The first that fits wins.
  struct Transition {
    std::vector<std::string> from;
    std::string to, trigger;
    OrderedMap<std::string, int> when;
    FIELDS(from, to, trigger, when)
  };

  // The first state is the one it starts in. A trigger that no transition names leads to the state of its own name.
  OrderedMap<std::string, State> states;
  std::vector<Transition> transitions;
  FIELDS(states, transitions)
};

// A state machine over clips. Switched off (`SetEnabled`) it freezes; when its node is deactivated it goes back to
// its first state and forgets its parameters.
class Animator : public Component {
 public:
  Shared<AnimatorController> controller;
  float speed = 1;
  FIELDS_OF(Component, controller, speed)

  // A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetInteger(name, 1); }
  void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Jumps to a state at a share of its length. A state it does not have is ignored.
  void Play(std::string_view state, float normalizedTime = 0);
  bool HasState(std::string_view state) const;
  // Empty when nothing plays.
  std::string_view CurrentStateName() const;
  std::string_view CurrentClipName() const;
  // 1 or more once the current state has run its length.
  float NormalizedTime() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Animate() override;
  bool EnsureState();
  void TakeTransition();
  const AnimatorController::State& CurrentState() const;

  Shared<AnimatorController> playing_;
  ClipPlayer player_;
  ClipPlayer::Cursor cursor_;
  std::string_view stateName_;
  OrderedMap<std::string, int> parameters_;
};
