/*
 * Turns a string and its lettering into textured quads: lays the text out, adds the shadow,
 * outline and fill in that order, lets effects on the node reshape the result and passes it to the
 * brush. BuildMesh and PreferredSize call Layout first, which rebuilds only when the text or style
 * has changed. The mesh and the list of textures grow in step, one texture to four vertices.
 */
#include "platform/ui/Text.h"

#include "platform/render/Brush.h"

REGISTER_COMPONENT(Text);
REGISTER_COMPONENT(WorldText);

TextStyle Text::Style() const {
  return {font ? font : Assets::LoadFont(),
          fontSize,
          minScale,
          lineSpacing,
          unit_,
          weight,
          align,
          wrap,
          GetNode()->LocalRect()};
}

const TextLayout& Text::Layout() {
  // Compares by value, rectangle included, so fields can be set freely without announcing the
  // change.
  if (const TextStyle style = Style(); style != laidOutStyle_ || text != laidOutText_) {
    layout_.Build(text, style);
    laidOutStyle_ = style;
    laidOutText_ = text;
    preferredSize_.reset();
  }
  return layout_;
}

Vec2 Text::PreferredSize() {
  Layout();
  if (preferredSize_) return *preferredSize_;
  TextStyle style = laidOutStyle_;
  // A smallest scale of 1 ends the shrinking after its first pass, so both sizes are measured at
  // full size.
  style.minScale = 1;
  TextLayout wrapped, unwrapped;
  wrapped.Build(text, style);
  style.wrap = false;
  unwrapped.Build(text, style);
  return preferredSize_.emplace(unwrapped.size.x, wrapped.size.y);
}

const std::vector<Vertex>& Text::BuildMesh(Brush* brush) {
  Layout();
  mesh_.clear();
  pages_.clear();
  // The outline becomes a share of the font size: 2 at size 32 gives 0.0625.
  const float outlined = fontSize > 0 ? outline / fontSize : 0;
  // The offset includes the layout's scale, so the shadow shrinks along with the text.
  if (shadow != Vec2(0)) AddGlyphs(brush, outlined, shadow * unit_ * layout_.scale, shadowColor.value_or(outlineColor));
  if (outline > 0) AddGlyphs(brush, outlined, {}, outlineColor);
  AddGlyphs(brush, 0, {}, std::nullopt);
  for (const auto& component : GetNode()->Components()) {
    auto* effect = component->IsLive() ? dynamic_cast<TextEffect*>(component.get()) : nullptr;
    if (effect) effect->ModifyMesh(mesh_);
  }
  return mesh_;
}

void Text::AddGlyphs(Brush* brush, float outlined, Vec2 offset, const std::optional<Color>& flatColor) {
  constexpr float kCapitalHeight = .78f;
  const Font& font = *laidOutStyle_.font;
  for (const TextLayout::Glyph& glyph : layout_.glyphs) {
    if (glyph.code <= ' ' || glyph.size <= 0) continue;
    Atlas::Glyph art{{nullptr, {{0, 0}, {1, 1}}}, {{}, {glyph.advance / glyph.size, kCapitalHeight}}};
    const float thickening = (weight + outlined) * font.ThickeningShare(glyph.code);
    if (brush) art = brush->GlyphOf(font, glyph.code, glyph.size / unit_, thickening, unit_);
    const Vec2 pen = glyph.pen + offset;
    Color top = flatColor.value_or(glyph.color.value_or(color.WithAlpha(1)));
    for (Vertex vertex :
         QuadOf({pen + art.bounds.min * glyph.size, pen + art.bounds.max * glyph.size}, art.region.uv)) {
      // Runs from 0 at capital height to 1 on the baseline: at size 100, a vertex 39 above the
      // baseline gets 0.5.
      const float depth = InverseLerp(kCapitalHeight, 0, (vertex.position.y - pen.y) / glyph.size);
      vertex.color = flatColor ? top : top * Lerp(Color::White(), bottomTint, depth);
      mesh_.push_back(vertex);
    }
    pages_.push_back(art.region.texture);
  }
}

void Text::Draw(Brush& brush) {
  if (text.empty()) return;
  // The text's colour is in the vertices, where it spares the outline; only its alpha is for all.
  brush.DropTint();
  const std::span<const Vertex> mesh = BuildMesh(&brush);
  // An effect that adds quads adds whole copies of the text.
  for (size_t quad = 0; quad < mesh.size() / 4 && !pages_.empty(); ++quad) {
    // If an effect doubles 10 quads to 20, quad 13 takes the texture of quad 3.
    brush.Quad(pages_[quad % pages_.size()], mesh.subspan(quad * 4).first<4>());
  }
}
