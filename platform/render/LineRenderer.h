#pragma once

#include "platform/base/Curve.h"
#include "platform/render/Renderer.h"

// A ribbon through some points. The picture is stretched along it, from its left edge at the first point.
class Ribbon : public Renderer {
 public:
  // Null: a plain band.
  const Sprite* sprite = nullptr;
  // In world units, times the curve along the ribbon's length.
  float width = .1f;
  Curve widthCurve{{0, 1}};
  Gradient gradient;
  FIELDS_OF(Renderer, sprite, width, widthCurve, gradient)

  const Sprite** SpriteSlot() override { return &sprite; }

 protected:
  void DrawThrough(Brush& brush, std::span<const Vec2> points, const Affine& toWorld) const;
};

class LineRenderer : public Ribbon {
 public:
  std::vector<Vec2> points;
  bool useWorldSpace = true;
  FIELDS_OF(Ribbon, points, useWorldSpace)

  void Draw(Brush& brush) override;
};

// The way its node has come; the curve and the gradient start at the node.
class TrailRenderer : public Ribbon {
 public:
  float seconds = .3f;
  FIELDS_OF(Ribbon, seconds)

  void Clear();
  void Draw(Brush& brush) override;

 protected:
  void OnEnable() override { Clear(); }

 private:
  void LateUpdate() override;

  std::vector<Vec2> points_;
  std::vector<float> times_;
};
