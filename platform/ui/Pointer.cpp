/*
 * Turns the current touch and pointer position into handler calls on scene nodes, once per call of
 * Dispatch. Four node references carry state from frame to frame: pressed, dragged, hovered and
 * selected. Hover is brought up to date before the touch phase is handled, then a press may grow
 * into a drag, and a release clears the pressed and dragged nodes but keeps the selection. Events
 * go out through Send, which visits nothing when its node is null, so callers needn't check.
 */
#include "platform/ui/Pointer.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

// In canvas units.
constexpr float kDragThreshold = 12;

bool StopsPointer(const DrawList::Item& item, Vec2 screenPoint, Vec2 worldPoint) {
  const auto* graphic = item.canvas && !item.ignoresPointer ? dynamic_cast<const Graphic*>(item.renderer) : nullptr;
  if (!graphic || (item.worldClip && !item.worldClip->Contains(worldPoint))) return false;
  Node* node = graphic->GetNode();
  if (!graphic->hit && !HasHandler<PressHandler>(*node) && !HasHandler<DragHandler>(*node)) return false;
  if (!ContainsScreenPoint(*node, screenPoint)) return false;
  bool stops = true;
  // Filters on the node and on all its ancestors have a say, and a single refusal lets the pointer
  // through to whatever lies beneath.
  for (; node; node = node->Parent()) {
    ForEachHandler<PointerFilter>(node, [&](PointerFilter& filter) { stops &= filter.StopsPointerAt(screenPoint); });
  }
  return stops;
}

template <class Kind>
void Send(Node* node, void (Kind::*operation)(const PointerEvent&), const PointerEvent& event) {
  ForEachHandler<Kind>(node, [&](Kind& handler) { World::Current().Guard([&] { (handler.*operation)(event); }); });
}

void Send(Node* node, void (PressHandler::*operation)()) {
  ForEachHandler<PressHandler>(node, [operation](PressHandler& handler) { (handler.*operation)(); });
}

}  // namespace

Pointer& Pointer::Current() { return PerWorld<Pointer>(); }

Node* Pointer::HitTest(Vec2 screenPoint) {
  DrawList& list = PerWorld<DrawList>();
  list.Rebuild();
  // Both loops run backwards because later entries lie on top. The world point is worked out again
  // for each view, as each maps the screen in its own way.
  for (auto view = list.Views().rbegin(); view != list.Views().rend(); ++view) {
    const Vec2 worldPoint = ViewOf(*view).Inverse()(screenPoint);
    for (auto item = list.Items().rbegin(); item != list.Items().rend(); ++item) {
      if (item->IsSeenBy(*view) && StopsPointer(*item, screenPoint, worldPoint)) return item->renderer->GetNode();
    }
  }
  return nullptr;
}

void Pointer::Dispatch() {
  const Input& input = Input::Current();
  const std::optional<Touch>& touch = input.GetTouch();
  // The exchange stores the new position and returns the old one, so this compares the two calls'
  // positions.
  const bool hasMoved = std::exchange(event_.position, input.PointerPosition()) != input.PointerPosition();
  event_.delta = touch ? touch->delta : Vec2(0);

  // While the pointer rests, the hit test is skipped and the hovered node stays as it was.
  if (hasMoved || (touch && touch->phase != TouchPhase::Stationary)) {
    Node* hit = HitTest(event_.position);
    Hover(hit);
    switch (touch ? touch->phase : TouchPhase::Stationary) {
      case TouchPhase::Began: Press(hit); break;
      case TouchPhase::Moved: Move(); break;
      case TouchPhase::Ended: Release(hit); break;
      // Without a hit node there is no click, but pointer up and the end of a drag are still sent.
      case TouchPhase::Canceled: Release(nullptr); break;
      case TouchPhase::Stationary: break;
    }
  }
  if (input.Wheel() != 0) TurnWheel(input.Wheel());
  Send(selected_, &PressHandler::OnUpdateSelected);
}

void Pointer::Press(Node* hit) {
  isDragging_ = false;
  event_.pressPosition = event_.position;
  // The two searches are separate: a press on a button inside a scroll area can find the button
  // here and the area below.
  pressed_ = NearestHandler<PressHandler>(hit);
  dragged_ = NearestHandler<DragHandler>(hit);
  // A press that finds no press handler passes null, which deselects the present node.
  Select(pressed_);
  Send(pressed_, &PressHandler::OnPointerDown, event_);
}

void Pointer::Move() {
  if (!dragged_) return;
  if (!isDragging_) {
    // Converts canvas units to pixels: on a screen twice as wide as the canvas, 12 units become 24
    // pixels.
    const float threshold = kDragThreshold * World::Current().ScreenSize().x / Canvas::kWidth;
    if (Distance(event_.position, event_.pressPosition) < threshold) return;
    isDragging_ = true;
    // A drag by another node ends the press here, and the cleared reference keeps Release from
    // sending a click. A node that takes both keeps its press.
    if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
    Send(dragged_, &DragHandler::OnBeginDrag, event_);
  }
  Send(dragged_, &DragHandler::OnDrag, event_);
}

void Pointer::Release(Node* hit) {
  // The reference is cleared and the click decided before any handler runs, so handlers can't
  // alter the outcome by changing the scene.
  Node* pressed = std::exchange(pressed_, nullptr);
  const bool isClick = pressed == NearestHandler<PressHandler>(hit);
  Send(pressed, &PressHandler::OnPointerUp, event_);
  if (isClick) Send(pressed, &PressHandler::OnClick, event_);
  if (std::exchange(isDragging_, false)) Send(dragged_, &DragHandler::OnEndDrag, event_);
  dragged_ = nullptr;
}

void Pointer::Hover(Node* hit) {
  Node* node = NearestHandler<PressHandler>(hit);
  // Handler nodes are compared, not hit graphics, so moving between two children of one button
  // sends nothing.
  if (node == hovered_) return;
  Send(std::exchange(hovered_, node), &PressHandler::OnPointerExit, event_);
  Send(node, &PressHandler::OnPointerEnter, event_);
}

void Pointer::Select(Node* node) {
  if (node == selected_) return;
  Send(std::exchange(selected_, node), &PressHandler::OnDeselect);
  Send(node, &PressHandler::OnSelect);
}

void Pointer::TurnWheel(float notches) {
  bool isTaken = false;
  // Climbs until a node takes the wheel. Handlers sharing a node are all asked, even after one of
  // them has taken it.
  for (Node* node = HitTest(event_.position); node && !isTaken; node = node->Parent()) {
    ForEachHandler<DragHandler>(node, [&](DragHandler& handler) { isTaken |= handler.OnWheel(notches); });
  }
}
