#pragma once

#include "platform/scene/Component.h"

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position{}, delta{}, pressPosition{};
};

// Components take pointer events by deriving from these. An event goes to the nearest node, at or above the graphic
// that was hit, with a live handler of that kind, and there to each of them.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the node that was pressed, unless an ancestor has taken the press for a drag.
  virtual void OnClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  // The node pressed last is selected, and is told so every frame.
  virtual void OnSelect() {}
  virtual void OnUpdateSelected() {}
  virtual void OnDeselect() {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // False passes the wheel on to the handlers further up.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

// Decides, point by point, whether the graphics at and below its node stop the pointer.
class PointerFilter {
 public:
  virtual bool StopsPointerAt(Vec2 screenPoint) = 0;

 protected:
  ~PointerFilter() = default;
};

// Visits the handlers of one kind that are live on a node, which may be null, when the call begins.
template <class Kind, class Visit>
void ForEachHandler(const Node* node, const Visit& visit) {
  if (!node || !node->IsActiveInScene() || node->IsDestroyed()) return;
  for (size_t i = 0, count = node->Components().size(); i < count; ++i) {
    Component* component = node->Components()[i].get();
    if (auto* handler = component->IsEnabled() ? dynamic_cast<Kind*>(component) : nullptr) visit(*handler);
  }
}

template <class Kind>
bool HasHandler(const Node& node) {
  bool found = false;
  ForEachHandler<Kind>(&node, [&found](Kind&) { found = true; });
  return found;
}

// The nearest node at or above `node` with such a handler, or null.
template <class Kind>
Node* NearestHandler(Node* node) {
  while (node && !HasHandler<Kind>(*node)) node = node->Parent();
  return node;
}

// Turns the touch into pointer events. A graphic stops the pointer when it is marked `hit` or shares its node with a
// handler.
class Pointer {
 public:
  static Pointer& Current();

  // The topmost node that stops the pointer at a screen point, or null.
  static Node* HitTest(Vec2 screenPoint);

  void Dispatch();

 private:
  void Press(Node* hit);
  void Move();
  void Release(Node* hit);
  void Hover(Node* hit);
  void Select(Node* node);
  void TurnWheel(float notches);

  PointerEvent event_;
  Ref<Node> pressed_, dragged_, hovered_, selected_;
  bool isDragging_ = false;
};
