/*
 * Lays pictures out on a page in memory and saves it when it is full or when Finish is called. The
 * count of tiles drives it all: at zero Add starts a new page, otherwise it gives the next tile's
 * place, and Finish sets it back to zero. The owner has to call Finish after the last picture, as
 * nothing else saves a page that is partly filled.
 */
#include "tools/gallery/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/assets/Font.h"

namespace Gallery {
namespace {

constexpr int kGap = 6, kCaptionSize = 12, kCaptionHeight = 18;
constexpr uint8_t kPaper[] = {0x4a, 0x3a, 0x78, 0xff};

}  // namespace

ContactSheet::ContactSheet(std::filesystem::path stem, glm::ivec2 tileSize, glm::ivec2 tilesPerPage)
    : stem_(std::move(stem)), tileSize_(tileSize), tilesPerPage_(tilesPerPage) {}

void ContactSheet::Add(const Bitmap& picture, std::string_view caption) {
  const glm::ivec2 pitch = tileSize_ + glm::ivec2(kGap, kCaptionHeight + kGap);
  if (tileCount_ == 0) {
    // Each tile brings the gap after it, and the one added here is for the left and top edges.
    page_ = Bitmap(pitch.x * tilesPerPage_.x + kGap, pitch.y * tilesPerPage_.y + kGap);
    for (size_t i = 0; i < page_.pixels.size(); ++i) page_.pixels[i] = kPaper[i % 4];
  }
  // Fills row by row: with six columns, tile 7 goes to column 1 of row 1, counted from 0.
  const glm::ivec2 corner = pitch * glm::ivec2(tileCount_ % tilesPerPage_.x, tileCount_ / tilesPerPage_.x) + kGap;
  const Vec2 size(picture.width, picture.height), room = Vec2(tileSize_) / size;
  // The 1 keeps small pictures from being enlarged. One of 1000 by 2000 in a tile of 500 by 500 is
  // scaled by .25.
  const float scale = std::min({1.f, room.x, room.y});
  page_.Draw(picture, {{scale, 0}, {0, scale}, Vec2(corner) + glm::floor((Vec2(tileSize_) - size * scale) / 2.f)}, 1);
  Write(caption, corner + glm::ivec2(0, tileSize_.y + kCaptionSize + 1));
  if (++tileCount_ == tilesPerPage_.x * tilesPerPage_.y) Finish();
}

void ContactSheet::Write(std::string_view caption, glm::ivec2 pen) {
  const Font& font = Font::Named("regular");
  float x = float(pen.x);
  // Takes each byte for a letter, so captions have to be ASCII.
  for (const char letter : caption) {
    const Font::Picture glyph = font.Draw(char32_t(letter), kCaptionSize, 0);
    // The pen is on the baseline and y grows downwards, so the glyph's top is subtracted.
    page_.Draw(glyph.bitmap, RoundToInt(x + glyph.bounds.min.x * kCaptionSize),
               pen.y - RoundToInt(glyph.bounds.max.y * kCaptionSize));
    x += font.Advance(char32_t(letter)) * kCaptionSize;
  }
}

void ContactSheet::Finish() {
  if (tileCount_ == 0) return;
  // Rounds up to whole rows: 7 tiles in six columns make (7 - 1) / 6 + 1 = 2. The page is cut
  // after them.
  const int rows = (std::exchange(tileCount_, 0) - 1) / tilesPerPage_.x + 1;
  const glm::ivec2 used(page_.width, rows * (tileSize_.y + kCaptionHeight + kGap) + kGap);
  Crop(page_, used / 2, used).SavePng(fmt::format("{}-{}.png", stem_.string(), ++pageCount_));
}

Bitmap Crop(const Bitmap& picture, glm::ivec2 center, glm::ivec2 size) {
  Bitmap part(size.x, size.y);
  // Shifts the picture so that the center lands in the middle. For x = 500 and a width of 480 the
  // shift is -260, so column 260 comes first.
  part.Draw(picture, size.x / 2 - center.x, size.y / 2 - center.y);
  return part;
}

}  // namespace Gallery
