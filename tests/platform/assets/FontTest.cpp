#include "platform/assets/Font.h"

#include <gtest/gtest.h>

namespace {

// The width of the ink across the middle row of a glyph that is one upright stem.
int StemWidth(const Font& font, char32_t stem, float thickening) {
  constexpr int kPixels = 256;
  const Font::Picture picture = font.Draw(stem, kPixels, thickening);
  int ink = 0;
  for (int x = 0; x < picture.bitmap.width; ++x) ink += picture.bitmap.At(x, picture.bitmap.height / 2)[0] > 127;
  return ink;
}

TEST(Font, EastAsianGlyphsHaveTheWeightOfTheFaceTheyStandIn) {
  for (const char* name : {"bold", "regular", "light"}) {
    const Font& font = Font::Named(name);
    for (const float thickening : {0.f, .03f, .12f}) {
      EXPECT_NEAR(StemWidth(font, U'丨', thickening), StemWidth(font, U'I', thickening), 1.5)
          << name << " " << thickening;
    }
  }
}

}  // namespace
