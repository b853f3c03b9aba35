#pragma once

#include "platform/render/Vertex.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLayout.h"

class GpuTexture;

// A component that reshapes the glyph quads of the text on its node, in the node's own units.
class TextEffect : public Component {
 public:
  virtual void ModifyMesh(std::vector<Vertex>& quads) = 0;
};

// UTF-8 text in its node's rectangle, with <color=#rrggbb> and <size=n> markup. It wraps at the rectangle's width and
// shrinks until it fits; a rectangle without width or height sets no limit that way.
class Text : public Graphic {
 public:
  std::string text;
  // Null: the standard font.
  const Font* font = nullptr;
  float fontSize = 32;
  // The share of `fontSize` that it may shrink to; 1 never shrinks.
  float minScale = .5f;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  float lineSpacing = 1;

  // Lettering, all in the same draw call as the pictures. `weight` thickens strokes by a share of the font size; the
  // shadow is the outlined shape again; `bottomTint` multiplies the colour towards the foot of each line.
  float weight = .018f, outline = 0;
  Color outlineColor = Color::Black();
  Vec2 shadow{};
  std::optional<Color> shadowColor;  // The outline's when absent.
  Color bottomTint;
  FIELDS_OF(Graphic, text, font, fontSize, minScale, align, wrap, lineSpacing, weight, outline, outlineColor, shadow,
            shadowColor, bottomTint)

  // Lines, glyph places, the size used and whether it overflows, for the fields and the rectangle as they are now.
  const TextLayout& Layout();
  // At full size: the width without wrapping, and the height when wrapped at the present width.
  Vec2 PreferredSize() override;
  // The quads after all effects. Without a brush, each glyph's texture coordinates span 0..1.
  const std::vector<Vertex>& BuildMesh(Brush* brush = nullptr);
  void Draw(Brush& brush) override;

 protected:
  // The length of one unit of `fontSize` in the node's own units.
  float unit_ = 1;

 private:
  TextStyle Style() const;
  void AddGlyphs(Brush* brush, float outlined, Vec2 offset, const std::optional<Color>& flatColor);

  std::string laidOutText_;
  TextStyle laidOutStyle_;
  TextLayout layout_;
  std::optional<Vec2> preferredSize_;
  std::vector<Vertex> mesh_;
  // The texture of each quad.
  std::vector<const GpuTexture*> pages_;
};

// Text on the board: sorted like a sprite, with its sizes in art units and its rectangle in world units.
class WorldText : public Text {
 public:
  WorldText() {
    inCanvas = false;
    unit_ = 1 / kArtUnitsPerWorldUnit;
  }
};
