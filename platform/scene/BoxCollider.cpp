/*
 * Finds the box under a world point by testing the live boxes in turn; boxes enter the list in
 * OnEnable and leave it in OnDisable.
 */
#include "platform/scene/BoxCollider.h"

#include "platform/scene/LiveList.h"

REGISTER_COMPONENT(BoxCollider);

bool BoxCollider::Contains(Vec2 worldPoint) const {
  return Rect{offset - size * .5f, offset + size * .5f}.Contains(GetNode()->ToLocal(worldPoint));
}

BoxCollider* BoxCollider::OverlapPoint(Vec2 worldPoint, LayerMask layers) {
  for (BoxCollider* collider : LiveList<BoxCollider>()) {
    // A box that is marked for destruction can still be in the list, so it is ruled out here.
    const bool isEligible = collider->GetNode()->layer.Overlaps(layers) && !collider->IsDestroyed();
    if (isEligible && collider->Contains(worldPoint)) return collider;
  }
  return nullptr;
}

void BoxCollider::OnEnable() { LiveList<BoxCollider>().push_back(this); }
void BoxCollider::OnDisable() { std::erase(LiveList<BoxCollider>(), this); }
