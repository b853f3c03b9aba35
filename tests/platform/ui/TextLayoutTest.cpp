#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/assets/Font.h"
#include "platform/base/Strings.h"

namespace {

// The lines of `text` in a box `width` font sizes wide, joined by "/", without the spaces at their ends.
std::string LinesOf(std::string_view text, float width) {
  TextLayout layout;
  layout.Build(text, {.font = &Font::Named("bold"), .fontSize = 1, .box = {{0, 0}, {width, 0}}});
  std::u32string joined;
  for (const TextLayout::Line& line : layout.lines) {
    if (!joined.empty()) joined += U'/';
    std::u32string codes;
    for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) codes += layout.glyphs[i].code;
    while (!codes.empty() && codes.back() <= ' ') codes.pop_back();
    joined += codes;
  }
  std::string utf8;
  for (const char32_t code : joined) AppendCodePoint(utf8, code);
  return utf8;
}

TEST(TextLayout, LinesEndWhereTheUnicodeRulesAllowAndEastAsianTextEndsThemWhereAReaderWould) {
  // The East Asian glyphs are one font size wide.
  const std::tuple<const char*, float, const char*> cases[] = {
      // In a narrow box every line ends where it may.
      {"Sweet dreams, (sugar-plum) 1,000!", .1f, "Sweet/dreams,/(sugar-/plum)/1,000!"},
      // Neither a small kana nor closing punctuation begins a line.
      {"ちょっと「はい」。ブースター", .1f, "ちょっ/と/「は/い」。/ブー/ス/ター"},
      // One character and its punctuation are not left alone on a line.
      {"好きなマスをタップしてこわそう！", 14, "好きなマスを/タップしてこわそう！"},
      {"手数を使わずに1マスをこわせるよ。", 15, "手数を使わずに/1マスをこわせるよ。"},
      // A line rather ends after punctuation, or where a phrase begins.
      {"ボム同士を入れかえると、超大爆発！", 14, "ボム同士を入れかえると、/超大爆発！"},
      {"手数を使わずにお菓子をまぜられるよ。", 15, "手数を使わずに/お菓子をまぜられるよ。"},
      {"恭喜你！通过了关卡", 7, "恭喜你！/通过了关卡"},
      {"레벨을 통과했습니다", 7, "레벨을/통과했습니다"},
      // But not when its line would be much shorter than the box.
      {"あい、うえおかきくけこさしすせそ", 10, "あい、うえおかきくけ/こさしすせそ"},
      {"あいう\nえ", 10, "あいう/え"},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(LinesOf(text, width), lines) << text << " in " << width;
}

}  // namespace
