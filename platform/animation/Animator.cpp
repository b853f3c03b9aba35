/*
 * Runs one clip at a time on the nodes below it. Each frame makes sure that there is a state,
 * takes at most one transition, advances the clip and goes on to the next state when it ends.
 * Changes of state go through `Play`, which undoes the old clip before the new one poses. The
 * cursor and the state's name point into the controller that `playing_` keeps alive, even after
 * `controller` has been replaced.
 */
#include "platform/animation/Animator.h"

REGISTER_COMPONENT(Animator);

void Animator::SetInteger(std::string_view name, int value) {
  // A parameter that is missing reads as 0, so a 0 is stored only over an existing value.
  if (value != 0 || parameters_.contains(name)) parameters_[name] = value;
}

int Animator::GetInteger(std::string_view name) const {
  const int* value = parameters_.Find(name);
  return value ? *value : 0;
}

bool Animator::HasState(std::string_view state) const { return controller && controller->states.contains(state); }

void Animator::Play(std::string_view name, float normalizedTime) {
  if (!HasState(name)) return;
  player_.Interrupt();
  // This has to come before the player is replaced below, because the player holds the rest
  // values.
  if (const AnimationClip* before = std::exchange(cursor_.clip, nullptr)) player_.Rest(*GetNode(), *before);
  if (playing_ != controller) {
    player_ = {};
    playing_ = controller;
  }
  for (const auto& [key, state] : playing_->states) {
    if (key != name) continue;
    // The name is taken from the controller's own key, as the view must outlive the caller's
    // string.
    stateName_ = key;
    // A share of 0.5 in a state of 2 seconds starts at 1 second.
    cursor_ = {&state, normalizedTime * state.Duration(), state.loop};
  }
  player_.Pose(*GetNode(), cursor_);
}

const AnimatorController::State& Animator::CurrentState() const {
  // The cast holds because the cursor is only ever pointed at a state of `playing_`. There must be
  // a current clip.
  return static_cast<const AnimatorController::State&>(*cursor_.clip);
}

std::string_view Animator::CurrentStateName() const { return cursor_.clip && controller ? stateName_ : ""; }

std::string_view Animator::CurrentClipName() const {
  return CurrentStateName().empty() || CurrentState().clip.empty() ? CurrentStateName() : CurrentState().clip;
}

float Animator::NormalizedTime() const {
  // Without a clip, or with one of no length, the answer is 1, as for a state that has ended.
  return cursor_.clip && cursor_.clip->Duration() > 0 ? cursor_.time / cursor_.clip->Duration() : 1;
}

bool Animator::EnsureState() {
  if (!controller || controller->states.empty()) return false;
  if (!cursor_.clip || playing_ != controller) Play(controller->states.EntryAt(0).first);
  return cursor_.clip != nullptr;
}

void Animator::OnEnable() { EnsureState(); }

void Animator::OnDisable() {
  // When only the component is switched off, its node is still active and the pose, state and
  // parameters stay.
  if (GetNode()->IsActiveInScene()) return;
  player_.Interrupt();
  parameters_.clear();
  if (const AnimationClip* before = std::exchange(cursor_.clip, nullptr)) player_.Rest(*GetNode(), *before);
}

void Animator::TakeTransition() {
  const auto& transitions = playing_->transitions;
  for (const auto& [from, to, trigger, when] : transitions) {
    const bool leavesHere = from.empty() || std::count(from.begin(), from.end(), stateName_) > 0;
    // Without a trigger, a transition to the current state is never due, or it would restart that
    // state every frame.
    const bool isDue = trigger.empty() ? to != stateName_ : GetBool(trigger);
    const auto holds = [this](const auto& condition) { return GetInteger(condition.first) == condition.second; };
    if (!leavesHere || !isDue || !std::all_of(when.begin(), when.end(), holds)) continue;
    ResetTrigger(trigger);
    return Play(to);
  }
  for (auto& [name, value] : parameters_) {
    const auto namesIt = [&name = name](const auto& transition) {
      return transition.trigger == name || transition.when.contains(name);
    };
    // Only a parameter that no transition uses, as trigger or condition, may lead to the state of
    // its own name.
    if (value == 0 || !HasState(name) || std::any_of(transitions.begin(), transitions.end(), namesIt)) continue;
    value = 0;
    return Play(std::string(name));
  }
}

void Animator::Animate() {
  if (!EnsureState()) return;
  TakeTransition();
  if (!cursor_.clip || cursor_.IsFinished()) return;
  // An event's handler may drop the controller.
  const Shared<AnimatorController> keepAlive = playing_;
  player_.Advance(*GetNode(), cursor_, Time::Delta() * speed);
  // If a handler has started another state, its cursor has not begun and so is not finished. An
  // empty `next` is ignored like any state that does not exist.
  if (cursor_.clip && cursor_.IsFinished()) Play(CurrentState().next);
}
