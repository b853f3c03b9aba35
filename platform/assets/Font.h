#pragma once

#include <string_view>

#include "platform/assets/Bitmap.h"
#include "platform/base/Math.h"

// An installed typeface with the others as its fallback. Lengths are shares of the font size.
class Font {
 public:
  // The capitals stand in the middle of a line.
  static constexpr float kLineHeight = 1.2f, kBaselineFromTop = .98f;

  struct Picture {
    // White, with the coverage in every channel.
    Bitmap bitmap;
    // Where it lies around the pen.
    Rect bounds;
  };

  // "light" or "regular"; any other name is the standard, bold one.
  static const Font& Named(std::string_view name);

  bool HasGlyph(char32_t code) const;
  float Advance(char32_t code) const;
  // The share of a text's weight and outline that suits the glyph: less for one whose strokes lie close together, so
  // that growing it leaves the gaps between them open.
  float ThickeningShare(char32_t code) const;
  // The glyph at a font size of `pixels`, grown all round by `thickening`.
  Picture Draw(char32_t code, int pixels, float thickening) const;

  class Face;

 private:
  Font(Face& face, float fallbackWeight) : face_(face), fallbackWeight_(fallbackWeight) {}
  Face& FaceFor(char32_t code) const;

  Face& face_;
  // How much the glyphs of the fallback face are grown all round, as a share of the font size, to match this one's.
  float fallbackWeight_;
};
