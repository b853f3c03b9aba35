/*
 * Lays out marked-up text in three stages: reads tags and code points into glyphs, breaks the
 * glyphs into lines, and scales and moves the lines into the box. Build reads the glyphs once and
 * repeats only the line breaking, at ever smaller scales, until the block fits or may shrink no
 * more. All measures stay at full scale until Place multiplies them in place, so Place must run
 * once, after the scale is settled.
 */
#include "platform/ui/TextLayout.h"

#include <charconv>

#include "platform/assets/Font.h"
#include "platform/base/Strings.h"
#include "platform/ui/LineBreaks.h"

namespace {

using Glyph = TextLayout::Glyph;

// Follows the markup through a text.
class Markup {
 public:
  explicit Markup(float fontSize) : sizes_{fontSize} {}

  float Size() const { return sizes_.back(); }
  std::optional<Color> Tint() const { return colors_.empty() ? std::nullopt : colors_.back(); }

  // Removes a tag from the start of `text`, if one stands there.
  bool TakeTag(std::string_view& text, float unit) {
    const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos) return false;
    std::string_view value = text.substr(1, end - 1);
    const std::string_view name = TakeUntil(value, '=');
    if (name == "color") {
      colors_.push_back(Color::Parse(value));
    } else if (name == "size") {
      // A value that is no number leaves the size in force untouched, and it is pushed all the
      // same so that the closing tag has an entry to pop.
      float size = Size() / unit;
      std::from_chars(value.data(), value.data() + value.size(), size);
      sizes_.push_back(size * unit);
    } else if (name == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (name == "/size") {
      // The base size is never popped, as Size needs an entry to read; a surplus closing tag is
      // dropped without effect.
      if (sizes_.size() > 1) sizes_.pop_back();
    } else {
      // An unknown tag is left in the text and shows up as plain characters.
      return false;
    }
    text.remove_prefix(end + 1);
    return true;
  }

 private:
  std::vector<float> sizes_;
  std::vector<std::optional<Color>> colors_;
};

void ReadGlyphs(std::string_view text, const TextStyle& style, std::vector<Glyph>& glyphs) {
  glyphs.clear();
  for (Markup markup(style.fontSize * style.unit); !text.empty();) {
    if (markup.TakeTag(text, style.unit)) continue;
    const char32_t code = TakeCodePoint(text);
    // Control characters such as a line feed stay in the list but don't move the pen.
    const float advance = code < ' ' ? 0 : (style.font->Advance(code) + style.tracking) * markup.Size();
    glyphs.push_back({code, {}, advance, markup.Size(), markup.Tint()});
  }
  LineBreaks::Find(glyphs);
}

// Fills the lines and the size, at full scale, with the block's top left corner at the origin.
void BreakLines(TextLayout& layout, float limit, float lineSpacing) {
  layout.lines.clear();
  layout.size = {};
  float top = 0;
  for (size_t first = 0, end = 0; first < layout.glyphs.size(); first = end) {
    // The end must lie past `first`, or this loop would never finish.
    end = LineBreaks::LineEnd(layout.glyphs, first, limit);
    TextLayout::Line line{first, end - first};
    float pen = 0, largest = 0;
    for (const Glyph& glyph : std::span(layout.glyphs).subspan(first, end - first)) {
      pen += glyph.advance;
      // Spaces at the end of a line move the pen but don't count as width, so they don't shift
      // centred or right-aligned text.
      if (glyph.code > ' ') line.width = pen;
      largest = std::max(largest, glyph.size);
    }
    line.height = largest * Font::kLineHeight;
    line.baseline = -top - largest * Font::kBaselineFromTop;
    layout.size = {std::max(layout.size.x, line.width), top + line.height};
    top += line.height * lineSpacing;
    layout.lines.push_back(line);
  }
}

void Place(TextLayout& layout, const TextStyle& style) {
  const Vec2 pivot = PivotOf(style.align), anchor = style.box.min + style.box.Size() * pivot;
  layout.size *= layout.scale;
  for (TextLayout::Line& line : layout.lines) {
    line.width *= layout.scale;
    line.height *= layout.scale;
    line.left = anchor.x - line.width * pivot.x;
    // Here y grows upwards, and the block size must already be scaled. Centred on 0, a block 100
    // high has its top at 50, so a baseline of -30 at full scale lands on 20.
    line.baseline = anchor.y + layout.size.y * (1 - pivot.y) + line.baseline * layout.scale;
    float pen = line.left;
    for (Glyph& glyph : std::span(layout.glyphs).subspan(line.firstGlyph, line.glyphCount)) {
      glyph.pen = {pen, line.baseline};
      glyph.size *= layout.scale;
      pen += glyph.advance *= layout.scale;
    }
  }
}

}  // namespace

void TextLayout::Build(std::string_view text, const TextStyle& style) {
  constexpr float kNoLimit = 1e9f, kShrinkStep = .95f, kSlack = 1.001f;
  const Vec2 room = Vec2(style.box.Width() > 0 ? style.box.Width() : kNoLimit,
                         style.box.Height() > 0 ? style.box.Height() : kNoLimit) *
                    kSlack;
  ReadGlyphs(text, style, glyphs);
  for (scale = 1;; scale = std::max(scale * kShrinkStep, style.minScale)) {
    // Widens the limit instead of shrinking the glyphs: room for 200 at scale 0.5 admits 400 at
    // full size.
    BreakLines(*this, style.wrap ? room.x / scale : kNoLimit, style.lineSpacing);
    // A single line may lose the air above and below it.
    const float height = lines.size() == 1 ? size.y / Font::kLineHeight : size.y;
    overflows = size.x * scale > room.x || height * scale > room.y;
    // The last step is clamped to `minScale` exactly. The floor of 0.1 ends the loop even when
    // `minScale` is 0, which the scale would never reach by multiplying.
    if (!overflows || scale <= std::max(style.minScale, .1f)) break;
  }
  Place(*this, style);
}
