#pragma once

#include <span>

#include "platform/ui/TextLayout.h"

// Where the lines of a text end. The Unicode line-breaking algorithm says where they may; in Chinese, Japanese and
// Korean a line never begins with a small kana, rather ends after punctuation or between phrases, and does not leave
// a single character to the next line.
namespace LineBreaks {

// Sets `mayEndLine` on every glyph, for the language that the text's script shows.
void Find(std::span<TextLayout::Glyph> glyphs);

// One past the last glyph of the line that begins at `first`. A word longer than `limit` sticks out.
size_t LineEnd(std::span<const TextLayout::Glyph> glyphs, size_t first, float limit);

}  // namespace LineBreaks
