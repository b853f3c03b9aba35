/*
 * Asks for nine other pictograms to push the first out of the font's store, then compares its
 * pixels.
 */
#include "platform/assets/PictogramFont.h"

#include <gtest/gtest.h>

namespace {

TEST(Pictograms, OnePushedOutByOthersIsDrawnAgainTheSameWhileItsHolderKeepsItsOwn) {
  PictogramFont font;
  const std::shared_ptr<const Bitmap> doughnut = font.Get("🍩");
  const std::vector<uint8_t> pixels = doughnut->pixels;
  for (const char* other : {"🐻", "🚂", "🐟", "🍿", "🔴", "🍭", "🎈", "🍰", "🧸"}) font.Get(other);
  EXPECT_EQ(doughnut->pixels, pixels);

  const std::shared_ptr<const Bitmap> again = font.Get("🍩");
  // `doughnut` still holds the old bitmap, so a different pointer proves a new drawing.
  EXPECT_NE(again, doughnut);
  EXPECT_EQ(again->width, doughnut->width);
  EXPECT_EQ(again->pixels, pixels);
  EXPECT_EQ(font.Get("🍩"), again);
}

}  // namespace
