/*
 * Draws a sprite or a plain rectangle into its node's area, whole or in part. `Draw` settles the
 * area first, then either cuts it from one side or fans it out clockwise from the centre.
 */
#include "platform/ui/Image.h"

#include "platform/render/Brush.h"

REGISTER_COMPONENT(Image);

namespace {

// At .3 from the left, a rectangle 100 wide loses 70 from its right edge. `None` matches no side
// and keeps the whole.
Rect FilledPart(Rect area, FillFrom from, float amount) {
  const Vec2 missing = area.Size() * (1 - amount);
  if (from == FillFrom::Left) area.max.x -= missing.x;
  if (from == FillFrom::Right) area.min.x += missing.x;
  if (from == FillFrom::Bottom) area.max.y -= missing.y;
  if (from == FillFrom::Top) area.min.y += missing.y;
  return area;
}

// A fan of eighths from twelve o'clock, so that no triangle turns a corner of the rectangle.
void DrawSector(Brush& brush, const Region& region, const Rect& area, float amount) {
  const auto vertexAt = [&](Vec2 share) { return Vertex{area.min + area.Size() * share, region.At(share)}; };
  // Dividing by the larger component pushes the direction out to the edge of a square: an eighth
  // of a turn gives (.71, .71), which lands on the corner (1, 1).
  const auto rimAt = [&](float turn) {
    const Vec2 direction = Rotated({0, 1}, -360 * turn);
    return vertexAt(.5f + .5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (float turn = 0; turn < amount; turn += .125f) {
    const Vertex centre = vertexAt({.5f, .5f});
    brush.Quad(region.texture, std::array{centre, rimAt(turn), rimAt(std::min(turn + .125f, amount)), centre});
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetNode()->SetSize(sprite->size);
}

void Image::OnTemplateRead() {
  const Node& node = *GetNode();
  // Anchors that are apart size the node from its parent, so a zero delta there is no missing
  // size.
  if (node.SizeDelta() == Vec2(0) && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

void Image::Draw(Brush& brush) {
  Rect area = GetNode()->LocalRect();
  if (preserveAspect && sprite) {
    // A 50 by 50 sprite in 200 by 100 can stretch by 4 and 2. The smaller wins, giving 100 by 100,
    // placed about the pivot.
    const Vec2 stretch = area.Size() / sprite->size, size = sprite->size * std::min(stretch.x, stretch.y);
    area = {-GetNode()->Pivot() * size, (1.f - GetNode()->Pivot()) * size};
  }
  if (fill == FillFrom::Clockwise) {
    DrawSector(brush, brush.RegionOf(sprite, sprite ? area.Width() / sprite->size.x : 1), area, Clamp01(fillAmount));
  } else {
    brush.Picture(sprite, area, borderScale, FilledPart(area, fill, Clamp01(fillAmount)));
  }
}
