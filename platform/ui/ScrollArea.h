#pragma once

#include "platform/ui/Controls.h"

// Moves `content` inside its own node's rectangle by drags and the wheel. Add a `ClipArea` to hide what sticks out,
// and a graphic (a clear `Image` will do) so that the gaps can be dragged too.
class ScrollArea : public Component, public DragHandler {
 public:
  Ref<Node> content;
  bool horizontal = false, vertical = true;
  // Whether it can be pulled past its ends, and whether it glides on when let go.
  bool elastic = true, inertia = true;
  // Hands a drag that starts across its own axis to the drag handlers further up.
  bool passesCrossDrags = false;
  Ref<Slider> scrollbar;
  FIELDS_OF(Component, content, horizontal, vertical, elastic, inertia, passesCrossDrags, scrollbar)

  // Raised with the normalised position in every frame in which the content has moved.
  Event<Vec2> onValueChanged;
  // In its own units per second.
  Vec2 velocity{};

  // 0 shows the content's left or bottom end and 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float position) { SetNormalized(0, position); }
  void SetVerticalPosition(float position) { SetNormalized(1, position); }
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return isDragging_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;
  void SetNormalized(int axis, float position);
  Vec2 Axes() const { return {horizontal, vertical}; }
  Rect ContentBounds() const;
  Vec2 WayBackInside() const;
  void Shift(Vec2 by);
  void Glide();

  bool isDragging_ = false;
  Ref<Node> outerDrag_;
  Vec2 grabPoint_{}, grabbedAt_{}, lastPosition_{};
};
