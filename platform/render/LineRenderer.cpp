/*
 * Lays a strip of quads along a run of points, with one picture stretched over the whole length. A
 * line hands over its points as they are; a trail first records where its node has been, newest
 * first, and drops what has grown too old. Width and tint follow the share of the length covered,
 * not the point's index.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/Brush.h"

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

void Ribbon::DrawThrough(Brush& brush, std::span<const Vec2> points, const Affine& toWorld) const {
  const auto at = [&](size_t i) { return toWorld(points[std::min(i, points.size() - 1)]); };
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(at(i - 1), at(i));
  // Fewer than two points, or points all in one place; the shares below divide by this.
  if (length <= 0) return;

  brush.UseWorldSpace();
  const Region region = brush.RegionOf(sprite, sprite ? width / sprite->size.y : 1);
  std::array<Vertex, 4> quad;
  // Adds the edge across the ribbon at `share` and joins it to the edge before. The edge at share
  // 0 is only stored.
  const auto reach = [&](Vec2 point, Vec2 along, float share) {
    const Vec2 side = Vec2(-along.y, along.x) * (width * widthCurve.Evaluate(share) / 2);
    const Color tint = gradient.Evaluate(share);
    quad = {quad[3], quad[2], Vertex{point + side, region.At({share, 1}), tint},
            Vertex{point - side, region.At({share, 0}), tint}};
    if (share > 0) brush.Quad(region.texture, quad);
  };
  float share = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 before = at(i == 0 ? 0 : i - 1), point = at(i);
    const float from = std::exchange(share, share + Distance(before, point) / length);
    // Colours are blended between vertices, so an alpha key between two points needs vertices of its own.
    for (const Curve::Key& key : gradient.alpha.keys) {
      if (key.time <= from || key.time >= share) continue;
      reach(Lerp(before, point, InverseLerp(from, share, key.time)), Normalized(point - before), key.time);
    }
    // An inner point's edge stands across the line between its neighbours.
    reach(point, Normalized(at(i + 1) - before), share);
  }
}

void LineRenderer::Draw(Brush& brush) { DrawThrough(brush, points, useWorldSpace ? Affine{} : GetNode()->ToWorld()); }

void TrailRenderer::Clear() {
  points_.clear();
  times_.clear();
}

void TrailRenderer::LateUpdate() {
  const Vec2 here = GetNode()->Position();
  if (points_.empty() || points_.front() != here) {
    points_.insert(points_.begin(), here);
    times_.insert(times_.begin(), Time::Elapsed());
  }
  while (!times_.empty() && Time::Elapsed() - times_.back() > seconds) {
    points_.pop_back();
    times_.pop_back();
  }
}

void TrailRenderer::Draw(Brush& brush) { DrawThrough(brush, points_, {}); }
