#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Fields.h"

class Font;

NAMED_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)
// The point of a rectangle, as shares from its bottom left, that an alignment leans on.
inline Vec2 PivotOf(TextAlign align) { return {float(int(align) % 3) / 2, 1 - float(int(align) / 3) / 2}; }

struct TextStyle {
  const Font* font = nullptr;
  float fontSize = 0, minScale = 1, lineSpacing = 1;
  // The length of one unit of font size, in the units of the box.
  float unit = 1;
  // Extra room after each glyph, as a share of its size.
  float tracking = 0;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  Rect box;

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  struct Glyph {
    char32_t code = 0;
    // Where the pen stands on the baseline, and how far it then moves.
    Vec2 pen{};
    float advance = 0, size = 0;
    std::optional<Color> color;
    // Whether a line may end after it.
    bool mayEndLine = false;
  };
  struct Line {
    size_t firstGlyph = 0, glyphCount = 0;
    float left = 0, width = 0, baseline = 0, height = 0;
  };

  void Build(std::string_view text, const TextStyle& style);

  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  Vec2 size{};
  // The share of the font size that was used.
  float scale = 1;
  // True when even the smallest size does not fit the box.
  bool overflows = false;
};
