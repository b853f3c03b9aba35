#pragma once

#include "platform/scene/Component.h"

// A rectangle around its node that overlap queries find.
class BoxCollider : public Component {
 public:
  Vec2 size{1, 1}, offset{};
  FIELDS_OF(Component, size, offset)

  bool Contains(Vec2 worldPoint) const;
  // The first live collider on one of `layers` that holds the point, or null.
  static BoxCollider* OverlapPoint(Vec2 worldPoint, LayerMask layers);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
