// Where a node is: its transform and its rectangle.
#include <utility>

#include "platform/scene/Node.h"

// A node that is already stale ends the descent, since all below it is stale too. That holds
// because Refresh() brings the ancestors up to date before it clears a node's own flag.
void Node::Invalidate() {
  if (std::exchange(isStale_, true)) return;
  for (const auto& child : children_) child->Invalidate();
}

// LocalPosition() asks the parent for its size and thereby refreshes it, so the parent's size_ and
// worldZ_ can be read directly further down.
void Node::Refresh() const {
  if (!isStale_) return;
  const Vec2 right = shape_.rotation == 0 ? Vec2(1, 0) : Rotated({1, 0}, shape_.rotation);
  const Vec3 position = LocalPosition();
  toWorld_ = {right * shape_.scale.x, Vec2(-right.y, right.x) * shape_.scale.y, position};
  size_ = shape_.sizeDelta;
  worldZ_ = position.z;
  if (parent_) {
    toWorld_ = parent_->ToWorld() * toWorld_;
    // With a parent 200 wide, anchors at .25 and .75 and a size delta of 10, the width is 10 + 200
    // * .5 = 110.
    size_ += parent_->size_ * (shape_.anchorMax - shape_.anchorMin);
    worldZ_ += parent_->worldZ_;
  }
  isStale_ = false;
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  // The pivot picks a point between the anchors, and the parent's own pivot is subtracted because
  // its local origin lies there. Both anchors at 1 in a parent 200 wide with pivot .5 give (1 -
  // .5) * 200 = 100, its right edge.
  const Vec2 share = shape_.anchorMin + (shape_.anchorMax - shape_.anchorMin) * shape_.pivot;
  return (share - parent_->shape_.pivot) * parent_->Size();
}

const Affine& Node::ToWorld() const {
  Refresh();
  return toWorld_;
}

Vec3 Node::Position() const {
  Refresh();
  return {toWorld_.origin, worldZ_};
}

void Node::SetPosition(Vec3 position) {
  // Depth is only added up along the ancestors, never rotated or scaled, so a plain difference
  // undoes it.
  SetLocalPosition(parent_ ? Vec3(parent_->ToLocal(position), position.z - parent_->Position().z) : position);
}

Vec3 Node::LocalPosition() const { return shape_.position + Vec3(AnchorPoint(), 0); }

// What is stored is the offset from the anchor point, so a later change of the parent's size can
// move the node without touching shape_.
void Node::SetLocalPosition(Vec3 position) {
  shape_.position = position - Vec3(AnchorPoint(), 0);
  Invalidate();
}

float Node::Rotation() const { return shape_.rotation + (parent_ ? parent_->Rotation() : 0); }

void Node::SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0)); }

void Node::SetLocalRotation(float degrees) {
  shape_.rotation = degrees;
  Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(shape_.scale, scale) != scale) Invalidate();
}

Vec2 Node::WorldScale() const { return Vec2(shape_.scale) * (parent_ ? parent_->WorldScale() : Vec2(1)); }

void Node::SetAnchoredPosition(Vec2 position) {
  if (position == AnchoredPosition()) return;
  shape_.position = Vec3(position, shape_.position.z);
  Invalidate();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(shape_.sizeDelta, sizeDelta) != sizeDelta) Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  shape_.anchorMin = min;
  shape_.anchorMax = max;
  Invalidate();
}

// The anchored position stays and the rectangle shifts around it: with equal anchors and width
// 100, going from pivot .5 to 0 changes its span from -50..50 to 0..100.
void Node::SetPivot(Vec2 pivot) {
  shape_.pivot = pivot;
  Invalidate();
}

Vec2 Node::Size() const {
  Refresh();
  return size_;
}

Rect Node::LocalRect() const { return {-shape_.pivot * Size(), (1.f - shape_.pivot) * Size()}; }
