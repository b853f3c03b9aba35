/*
 * Collects input as it arrives and hands it out a frame at a time. BeginFrame takes over the
 * queued keys, wheel and text, drops the touches that ended in the frame before, and passes the
 * pointer queue through Take, which updates the list of touches. Events that have to wait stay
 * queued in their order.
 */
#include "platform/scene/Input.h"

#include "platform/scene/World.h"

namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

}  // namespace

Input& Input::Current() { return PerWorld<Input>(); }

bool Input::WasKeyPressed(int key) const { return std::count(now_.keys.begin(), now_.keys.end(), key) > 0; }

void Input::QueueMove(Vec2 position, int fingerId) {
  const auto isSameMove = [fingerId](const Touch& event) {
    return event.fingerId == fingerId && event.phase == TouchPhase::Moved;
  };
  // Only the newest event is replaced, so a move never jumps over a press or release. No distance
  // is lost, since Take reckons the delta from the touch's last position.
  if (!pointerQueue_.empty() && isSameMove(pointerQueue_.back())) pointerQueue_.pop_back();
  pointerQueue_.push_back({TouchPhase::Moved, position, {}, fingerId});
}

void Input::QueueCancel() {
  std::vector<int> fingers;
  for (const Touch& touch : touches_) fingers.push_back(touch.fingerId);
  // A finger whose press is still queued needs its cancel too. If it turns out not to be down,
  // Take drops the cancel.
  for (const Touch& event : pointerQueue_) fingers.push_back(event.fingerId);
  std::sort(fingers.begin(), fingers.end());
  fingers.erase(std::unique(fingers.begin(), fingers.end()), fingers.end());
  for (const int finger : fingers) pointerQueue_.push_back({TouchPhase::Canceled, position_, {}, finger});
}

Touch* Input::Find(int fingerId) {
  const auto found = std::find_if(touches_.begin(), touches_.end(),
                                  [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
  return found == touches_.end() ? nullptr : &*found;
}

// Each touch takes at most one event a frame; the rest of its events wait, while those of other touches go on.
void Input::BeginFrame() {
  now_ = std::exchange(next_, {});
  // Done before the queue is read, so that a new press with the same id does not run into the
  // ended touch.
  std::erase_if(touches_, IsOver);
  if (primaryId_ && !Find(*primaryId_)) primaryId_.reset();
  for (Touch& touch : touches_) touch = {TouchPhase::Stationary, touch.position, {}, touch.fingerId};

  served_.clear();
  for (; !pointerQueue_.empty(); pointerQueue_.pop_front()) {
    const Touch& next = pointerQueue_.front();
    if (std::count(served_.begin(), served_.end(), next.fingerId) > 0) {
      waiting_.push_back(next);
    } else if (Take(next)) {
      // An event that Take refuses does not use up the touch's turn, so the next one can still be
      // served in this frame.
      served_.push_back(next.fingerId);
    }
  }
  // The loop has emptied `pointerQueue_`, so the swap also leaves `waiting_` empty for the next
  // frame.
  std::swap(pointerQueue_, waiting_);

  const Touch* primary = primaryId_ ? Find(*primaryId_) : nullptr;
  primary_ = primary ? std::optional(*primary) : std::nullopt;
  if (primary) position_ = primary->position;
}

bool Input::Take(const Touch& next) {
  // The mouse points when its button is up too.
  if (next.fingerId == kMouse || next.fingerId == primaryId_) position_ = next.position;
  Touch* down = Find(next.fingerId);
  // With it up only a press makes a touch; with it down, anything but a second press.
  if (!down) {
    if (next.phase != TouchPhase::Began) return false;
    // A touch that ended in this same frame is still listed, so a press right after it does not
    // become the primary one.
    if (touches_.empty()) primaryId_ = next.fingerId;
    touches_.push_back(next);
    return true;
  }
  if (next.phase == TouchPhase::Began) return false;
  *down = {next.phase, next.position, next.position - down->position, next.fingerId};
  return true;
}
