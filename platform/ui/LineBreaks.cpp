#include "platform/ui/LineBreaks.h"

#include <linebreak.h>

#include <mutex>
#include <optional>
#include <string>

namespace {

using Glyph = TextLayout::Glyph;

struct CodeRange {
  char32_t first, last;
  bool Holds(char32_t code) const { return code >= first && code <= last; }
};

bool InAny(std::span<const CodeRange> ranges, char32_t code) {
  return std::any_of(ranges.begin(), ranges.end(), [code](const CodeRange& range) { return range.Holds(code); });
}

constexpr CodeRange kHiragana[] = {{0x3041, 0x309F}};
constexpr CodeRange kKatakana[] = {{0x30A0, 0x30FF}, {0x31F0, 0x31FF}, {0xFF66, 0xFF9F}};
constexpr CodeRange kHangul[] = {{0x1100, 0x11FF}, {0x3130, 0x318F}, {0xAC00, 0xD7AF}};
// The full-width forms and the punctuation of these scripts.
constexpr CodeRange kEastAsianSigns[] = {{0x3000, 0x303F}, {0xFF00, 0xFFEF}};
constexpr CodeRange kHan[] = {{0x2E80, 0x2FDF}, {0x3005, 0x3007}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}};
// Punctuation, the full-width forms included, and the space.
constexpr CodeRange kPunctuation[] = {{' ', '/'},       {':', '@'},       {'[', '`'},       {'{', '~'},
                                      {0x2010, 0x205E}, {0x3000, 0x3004}, {0x3008, 0x303F}, {0xFF01, 0xFF0F},
                                      {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}};
// The small kana and the prolonged sound mark, which the algorithm lets begin a line unless it is tailored.
constexpr char32_t kSmallKana[] = {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087,
                                   0x308E, 0x3095, 0x3096, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3,
                                   0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FC};
constexpr CodeRange kSmallKanaBlocks[] = {{0x31F0, 0x31FF}, {0xFF67, 0xFF70}};

bool IsSmallKana(char32_t code) {
  return std::find(std::begin(kSmallKana), std::end(kSmallKana), code) != std::end(kSmallKana) ||
         InAny(kSmallKanaBlocks, code);
}
bool IsKana(char32_t code) { return InAny(kHiragana, code) || InAny(kKatakana, code); }
bool IsEastAsian(char32_t code) {
  return IsKana(code) || InAny(kHan, code) || InAny(kHangul, code) || InAny(kEastAsianSigns, code);
}
bool IsPunctuation(char32_t code) { return InAny(kPunctuation, code); }

// A text is in one language, and its script tells which where that changes the breaks.
const char* LanguageOf(std::span<const Glyph> glyphs) {
  const auto has = [&](auto&& is) {
    return std::any_of(glyphs.begin(), glyphs.end(), [&](const Glyph& glyph) { return is(glyph.code); });
  };
  if (has(IsKana)) return "ja";
  if (has([](char32_t code) { return InAny(kHangul, code); })) return "ko";
  if (has([](char32_t code) { return InAny(kHan, code); })) return "zh";
  return nullptr;
}

// The polite prefixes お and ご belong to the word in kanji after them.
bool IsPrefixOfWordAt(std::span<const Glyph> glyphs, size_t at) {
  return (glyphs[at].code == U'お' || glyphs[at].code == U'ご') && at + 1 < glyphs.size() &&
         InAny(kHan, glyphs[at + 1].code);
}

// How much a break is worth in East Asian text: after punctuation most, then where a phrase likely begins: at a word
// in kanji, katakana or digits after the hiragana that end the phrase before it.
enum BreakWorth { kPlain, kPhraseStart, kAfterPunctuation };

BreakWorth WorthOfBreakBefore(std::span<const Glyph> glyphs, size_t at) {
  const char32_t before = glyphs[at - 1].code, after = glyphs[at].code;
  if (!IsEastAsian(before) && !IsEastAsian(after)) return kPlain;
  if (IsPunctuation(before)) return kAfterPunctuation;
  const bool wordStarts = IsPrefixOfWordAt(glyphs, at) || (!InAny(kHiragana, after) && !IsPunctuation(after));
  return InAny(kHiragana, before) && !IsPrefixOfWordAt(glyphs, at - 1) && wordStarts ? kPhraseStart : kPlain;
}

// Whether the text from `at` to the end of its paragraph is one East Asian character, with its punctuation.
bool LeavesOneCharacter(std::span<const Glyph> glyphs, size_t at) {
  size_t characters = 0, last = at;
  for (size_t i = at; i < glyphs.size() && glyphs[i].code != '\n' && characters < 2; ++i) {
    if (glyphs[i].code > ' ' && !IsPunctuation(glyphs[i].code)) ++characters, last = i;
  }
  return characters == 1 && IsEastAsian(glyphs[last].code);
}

}  // namespace

void LineBreaks::Find(std::span<Glyph> glyphs) {
  static std::once_flag tablesReady;
  std::call_once(tablesReady, init_linebreak);
  std::u32string codes(glyphs.size(), 0);
  std::transform(glyphs.begin(), glyphs.end(), codes.begin(), [](const Glyph& glyph) { return glyph.code; });
  std::string breaks(glyphs.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codes.data()), codes.size(), LanguageOf(glyphs), breaks.data());
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const bool beforeSmallKana = i + 1 < glyphs.size() && IsSmallKana(glyphs[i + 1].code);
    glyphs[i].mayEndLine = breaks[i] == LINEBREAK_ALLOWBREAK && !beforeSmallKana;
  }
}

size_t LineBreaks::LineEnd(std::span<const Glyph> glyphs, size_t first, float limit) {
  // A better break is taken in place of a later one when its line is at least this full.
  constexpr float kLeastFill = .4f;
  size_t last = first;
  std::optional<std::pair<BreakWorth, size_t>> best;
  float width = 0;
  for (size_t i = first; i < glyphs.size(); ++i) {
    if (glyphs[i].code == '\n') return i + 1;
    if (i > first && glyphs[i - 1].mayEndLine) {
      last = i;
      const BreakWorth worth = width >= limit * kLeastFill ? WorthOfBreakBefore(glyphs, i) : kPlain;
      if (!LeavesOneCharacter(glyphs, i) && (!best || worth >= best->first)) best.emplace(worth, i);
    }
    width += glyphs[i].advance;
    if (width > limit && glyphs[i].code != ' ' && last > first) return best ? best->second : last;
  }
  return glyphs.size();
}
