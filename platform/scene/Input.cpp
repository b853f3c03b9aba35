#include "platform/scene/Input.h"

#include "platform/scene/World.h"

Input& Input::Current() { return PerWorld<Input>(); }

bool Input::WasKeyPressed(int key) const { return std::count(now_.keys.begin(), now_.keys.end(), key) > 0; }

void Input::QueueMove(Vec2 position) {
  if (!pointerQueue_.empty() && pointerQueue_.back().phase == TouchPhase::Moved) pointerQueue_.pop_back();
  pointerQueue_.push_back({TouchPhase::Moved, position});
}

void Input::BeginFrame() {
  now_ = std::exchange(next_, {});

  const bool isDown = touch_ && touch_->phase != TouchPhase::Ended && touch_->phase != TouchPhase::Canceled;
  touch_.reset();
  while (!touch_ && !pointerQueue_.empty()) {
    Touch next = pointerQueue_.front();
    pointerQueue_.pop_front();
    const Vec2 before = std::exchange(position_, next.position);
    if (isDown) next.delta = next.position - before;
    // With the button up only a press makes a touch; with it down, anything but a second press.
    if (isDown != (next.phase == TouchPhase::Began)) touch_ = next;
  }
  if (!touch_ && isDown) touch_ = Touch{TouchPhase::Stationary, position_};
}
