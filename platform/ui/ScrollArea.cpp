/*
 * Scrolls by shifting the content's anchored position and then measuring how far it must go back
 * to cover the view. A drag places the content straight from the grab point while LateUpdate
 * tracks its speed; without a drag, LateUpdate lets it glide, slow down and return to its bounds.
 * The wheel only adds speed and so uses the same glide. LateUpdate ends by comparing the position
 * with the last frame's, and tells the scrollbar and listeners only on a change.
 */
#include "platform/ui/ScrollArea.h"

#include "platform/ui/Canvas.h"

REGISTER_COMPONENT(ScrollArea);

namespace {

constexpr float kSpeedKeptPerSecond = .1f, kRestingSpeed = 4;
constexpr float kSpringPerStep = .2f, kOverpullShare = .35f;
constexpr float kUnitsPerNotch = 110;

}  // namespace

Rect ScrollArea::ContentBounds() const {
  const Rect view = GetNode()->LocalRect();
  Rect bounds = (GetNode()->ToWorld().Inverse() * content->ToWorld()).Bounds(content->LocalRect());
  // Content smaller than the view is as large as the view, around its pivot.
  const Vec2 spare = glm::max(view.Size() - bounds.Size(), 0.f);
  // With a view 100 wide, content 60 wide and a pivot of 0.5, the spare 40 adds 20 on each side.
  return {bounds.min - spare * content->Pivot(), bounds.max + spare * (1.f - content->Pivot())};
}

Vec2 ScrollArea::WayBackInside() const {
  constexpr float kRoundingError = .02f;
  const Rect view = GetNode()->LocalRect(), bounds = ContentBounds();
  // The bounds are at least as large as the view, so at most one of the two terms counts per axis.
  // For a view from 0 to 100 and bounds from 10 to 250 the way is -10.
  const Vec2 way = (glm::min(view.min - bounds.min, 0.f) + glm::max(view.max - bounds.max, 0.f)) * Axes();
  return Length(way) < kRoundingError ? Vec2(0) : way;
}

Vec2 ScrollArea::NormalizedPosition() const {
  if (!content) return {};
  const Rect view = GetNode()->LocalRect(), bounds = ContentBounds();
  const Vec2 travel = bounds.Size() - view.Size(), passed = view.min - bounds.min;
  // An axis with hardly any travel reads as 0, which also avoids a division by zero.
  return {travel.x > 1 ? passed.x / travel.x : 0, travel.y > 1 ? passed.y / travel.y : 0};
}

void ScrollArea::SetNormalized(int axis, float position) {
  const Rect view = GetNode()->LocalRect(), bounds = ContentBounds();
  // Solves for the content's lower end: with a view from 0 to 100 and content 300 long, position
  // 0.5 puts it at -100.
  Vec2 by{};
  by[axis] = (view.min - (bounds.Size() - view.Size()) * position - bounds.min)[axis];
  velocity[axis] = 0;
  Shift(by);
}

void ScrollArea::Shift(Vec2 by) { content->SetAnchoredPosition(content->AnchoredPosition() + by); }

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
  const Vec2 pull = glm::abs(event.position - event.pressPosition);
  // A pull of 15 sideways and 4 upwards is across for an area that scrolls only vertically.
  const bool isAcross = pull.x > pull.y ? !horizontal : !vertical;
  outerDrag_ = passesCrossDrags && isAcross ? NearestHandler<DragHandler>(GetNode()->Parent()) : nullptr;
  if (outerDrag_) return ForEachHandler<DragHandler>(outerDrag_, [&](DragHandler& outer) { outer.OnBeginDrag(event); });
  if (!content) return;
  isDragging_ = true;
  velocity = {};
  // Uses the pointer's place before this frame's movement, so the content doesn't jump by the drag
  // threshold.
  grabPoint_ = ScreenToLocal(*GetNode(), event.position - event.delta);
  grabbedAt_ = content->AnchoredPosition();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
  ForEachHandler<DragHandler>(outerDrag_, [&](DragHandler& outer) { outer.OnDrag(event); });
  if (!isDragging_) return;
  const Vec2 wanted = grabbedAt_ + ScreenToLocal(*GetNode(), event.position) - grabPoint_;
  Shift((wanted - content->AnchoredPosition()) * Axes());
  // An elastic area takes back 65% of the overshoot, so pulling 100 past the end shows 35.
  Shift(WayBackInside() * (elastic ? 1 - kOverpullShare : 1));
}

void ScrollArea::OnEndDrag(const PointerEvent& event) {
  ForEachHandler<DragHandler>(std::exchange(outerDrag_, nullptr), [&](DragHandler& outer) { outer.OnEndDrag(event); });
  isDragging_ = false;
  if (!inertia) velocity = {};
}

// A speed v glides about v / 2.3 units in all, so one notch adds about -253 per second to travel
// 110.
bool ScrollArea::OnWheel(float notches) {
  if (!vertical || !content) return false;
  // The speed whose glide covers the notches.
  velocity.y += notches * kUnitsPerNotch * std::log(kSpeedKeptPerSecond);
  return true;
}

void ScrollArea::OnEnable() {
  if (content) lastPosition_ = content->AnchoredPosition();
  if (!scrollbar) return;
  scrollbar->onValueChanged.Add(this, [this](float value) { SetNormalized(scrollbar->vertical, value); });
}

void ScrollArea::OnDisable() {
  isDragging_ = false;
  velocity = {};
  if (scrollbar) scrollbar->onValueChanged.RemoveAll(this);
}

void ScrollArea::Glide() {
  if (Length(velocity) < kRestingSpeed) velocity = {};
  Shift(velocity * Axes() * Time::kStep);
  velocity *= std::pow(kSpeedKeptPerSecond, Time::kStep);
  const Vec2 way = WayBackInside();
  if (way == Vec2(0)) return;
  // Springs back a fifth of the way per step, then snaps over the last half unit.
  const bool springs = elastic && Length(way) > .5f;
  Shift(springs ? way * kSpringPerStep : way);
  velocity *= springs ? .6f : 0;
}

void ScrollArea::LateUpdate() {
  // A collapsed node has no inside to measure.
  if (!content || GetNode()->WorldRect().IsEmpty()) return;
  if (isDragging_) {
    // Blends in 40% of the newest speed, so the glide after a release doesn't hang on one frame.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / Time::kStep, .4f);
  } else {
    Glide();
  }
  if (std::exchange(lastPosition_, content->AnchoredPosition()) == content->AnchoredPosition()) return;
  if (scrollbar) scrollbar->SetValue(NormalizedPosition()[scrollbar->vertical], false);
  onValueChanged(NormalizedPosition());
}
