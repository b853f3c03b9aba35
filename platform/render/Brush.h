#pragma once

#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"

// What a renderer draws with. Positions are in its node's own units, and its colour and opacity are applied to all.
class Brush {
 public:
  struct Setup {
    Affine view;
    float opacity = 1;
    std::optional<Rect> screenClip;
  };

  Brush(Gpu& gpu, Atlas& atlas, const Renderer& renderer, const Setup& setup);

  // From now on, positions are in the world's units.
  void UseWorldSpace() { toScreen_ = view_; }
  void Scale(Vec2 by) { toScreen_ = toScreen_ * Affine{{by.x, 0}, {0, by.y}}; }
  // From now on, only the alpha of the colour is applied.
  void DropTint() { tint_ = Color::White().WithAlpha(tint_.a); }
  bool IsVisible(const Rect& area) const { return toScreen_.Bounds(area).Overlaps(visible_); }

  // Where a picture (without one, plain white) lies when one of its art units is `unitLength` long. The material's
  // "_MainTex" takes its place if there is one.
  Region RegionOf(const Sprite* sprite, float unitLength);
  const Atlas::Glyph& GlyphOf(const Font& font, char32_t code, float fontSize, float thickening, float unitLength);

  void Quad(const GpuTexture* texture, std::span<const Vertex, 4> corners);
  // Shows the share `part` of the region.
  void Rectangle(const Rect& area, const Region& region, const Rect& part = {{0, 0}, {1, 1}});
  // Fills `area`, by nine slices when the picture has a border, and shows only what lies inside `window`.
  void Picture(const Sprite* sprite, const Rect& area, float borderUnitLength, const std::optional<Rect>& window = {});

 private:
  float Zoom(float unitLength) const;

  Gpu& gpu_;
  Atlas& atlas_;
  Affine view_, toScreen_;
  Rect visible_;
  Gpu::State state_;
  Color tint_;
  bool additive_;
};

inline std::array<Vertex, 4> QuadOf(const Rect& area, const Rect& uv, Color color = {}) {
  return {{{area.min, uv.min, color},
           {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
           {area.max, uv.max, color},
           {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color}}};
}
