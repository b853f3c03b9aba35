/*
 * Turns what a renderer asks for in its node's units into tinted quads in screen pixels. Picture
 * cuts an area into slices for Rectangle, Rectangle finds their texture coordinates, and both end
 * in Quad, which transforms, tints and drops what is out of view before Gpu sees it.
 */
#include "platform/render/Brush.h"

Brush::Brush(Gpu& gpu, Atlas& atlas, const Renderer& renderer, const Setup& setup)
    : gpu_(gpu),
      atlas_(atlas),
      view_(setup.view),
      toScreen_(setup.view * renderer.GetNode()->ToWorld()),
      visible_{{}, gpu.ScreenSize()},
      state_{nullptr, renderer.material.get()},
      tint_(renderer.color.WithAlpha(renderer.color.a * setup.opacity)),
      additive_(renderer.additive) {
  const Rect screen = visible_;
  if (setup.screenClip) visible_ = setup.screenClip->Intersection(screen);
  // Set only when it cuts something off: Gpu starts a new batch when the state changes, so a clip
  // of the whole screen would split batches for nothing.
  if (visible_ != screen) state_.clip = visible_;
}

float Brush::Zoom(float unitLength) const {
  // The longer axis counts, so that a picture stretched one way has enough detail along it. Zoom
  // is 1 when kArtUnitsAcrossScreen units just span the screen's width.
  const float pixels = std::max(Length(toScreen_.x), Length(toScreen_.y)) * std::abs(unitLength);
  return pixels * kArtUnitsAcrossScreen / float(gpu_.ScreenSize().x);
}

Region Brush::RegionOf(const Sprite* sprite, float unitLength) {
  const Material* material = state_.material;
  // An entry that holds null still wins over the sprite.
  if (const TexturePtr* main = material ? material->textures.Find("_MainTex") : nullptr) {
    const Vec2 offset = material->mainTextureOffset;
    return {*main ? &gpu_.StorageOf(**main) : nullptr, {offset, offset + material->mainTextureScale}};
  }
  return sprite ? atlas_.Picture(*sprite, Zoom(unitLength)) : atlas_.White();
}

const Atlas::Glyph& Brush::GlyphOf(const Font& font, char32_t code, float fontSize, float thickening,
                                   float unitLength) {
  return atlas_.Letter(font, code, fontSize, thickening, Zoom(unitLength));
}

void Brush::Quad(const GpuTexture* texture, std::span<const Vertex, 4> corners) {
  std::array<Vertex, 4> placed;
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (size_t i = 0; i < 4; ++i) {
    placed[i] = corners[i];
    placed[i].position = toScreen_(corners[i].position);
    placed[i].color = corners[i].color * tint_;
    bounds = {glm::min(bounds.min, placed[i].position), glm::max(bounds.max, placed[i].position)};
  }
  state_.texture = texture;
  if (bounds.Overlaps(visible_)) gpu_.Add(state_, placed, additive_);
}

void Brush::Rectangle(const Rect& area, const Region& region, const Rect& part) {
  Quad(region.texture, QuadOf(area, {region.At(part.min), region.At(part.max)}));
}

void Brush::Picture(const Sprite* sprite, const Rect& area, float borderUnitLength, const std::optional<Rect>& window) {
  if (area.IsEmpty() || !IsVisible(area)) return;
  const Vec2 artSize = sprite ? sprite->size : Vec2(1), stretch = area.Size() / artSize;
  const Vec4 border = sprite ? sprite->border : Vec4(0);
  const Vec2 low(border.x, border.y), high(border.z, border.w);
  // The borders shrink together when the area is too small for them.
  const Vec2 room = area.Size() / glm::max(low + high, 1e-6f);
  // With borders of 10 and 10 units in an area 10 wide, room is .5: each border gets 5 and the
  // middle is empty. Without borders room is huge and the unit stays as given.
  const Vec2 unit = glm::min(Vec2(borderUnitLength), room);
  // Without borders the whole picture stretches, so its detail follows the mean: 4 by 1 counts as
  // 2.
  const Region region = RegionOf(sprite, border == Vec4(0) ? std::sqrt(stretch.x * stretch.y) : borderUnitLength);

  const Vec2 cuts[] = {area.min, area.min + low * unit, area.max - high * unit, area.max};
  const Vec2 shares[] = {{0, 0}, low / artSize, 1.f - high / artSize, {1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      const Rect shown = slice.Intersection(window.value_or(slice));
      // Also keeps shareAt from dividing by the size of an empty slice.
      if (shown.IsEmpty()) continue;
      const Vec2 from(shares[column].x, shares[row].y), to(shares[column + 1].x, shares[row + 1].y);
      const auto shareAt = [&](Vec2 point) { return from + (to - from) * (point - slice.min) / slice.Size(); };
      Rectangle(shown, region, {shareAt(shown.min), shareAt(shown.max)});
    }
  }
}
