/*
 * Converts between SDL surfaces, PNG files and premultiplied bitmaps, and blends one bitmap over
 * another. `Adopt` multiplies colour by alpha on the way in and `SavePng` divides it out again. In
 * between, one formula serves all four channels.
 */
#include "platform/assets/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace {

void BlendOver(uint8_t* target, const uint8_t* source) {
  const int remaining = 255 - source[3];
  // Adding 127 rounds to the nearest value. A source alpha of 128 over 255 gives 128 + 127 = 255,
  // so an opaque target stays opaque.
  for (int c = 0; c < 4; ++c) target[c] = uint8_t(std::min(255, source[c] + (target[c] * remaining + 127) / 255));
}

// Adds the bilinear sample at `point` to `sum`. Outside the bitmap everything is clear.
void AddSample(const Bitmap& bitmap, Vec2 point, float (&sum)[4]) {
  // Pixel centres lie at halves: x = 2.5 takes all of pixel 2, and x = 3 takes half each of pixels
  // 2 and 3.
  const int left = int(std::floor(point.x - .5f)), top = int(std::floor(point.y - .5f));
  const float right = point.x - .5f - float(left), below = point.y - .5f - float(top);
  for (int y = std::max(top, 0); y <= std::min(top + 1, bitmap.height - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(left + 1, bitmap.width - 1); ++x) {
      const float weight = (x == left ? 1 - right : right) * (y == top ? 1 - below : below);
      const uint8_t* pixel = bitmap.At(x, y);
      for (int c = 0; c < 4; ++c) sum[c] += weight * pixel[c];
    }
  }
}

}  // namespace

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
  SDL_FreeSurface(surface);
  for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    // A colour of 200 at alpha 128 becomes 100.
    for (int c = 0; c < 3; ++c) pixel[c] = uint8_t((pixel[c] * pixel[3] + 127) / 255);
  }
  return bitmap;
}

void Bitmap::Draw(const Bitmap& source, int x, int y) {
  const int left = std::max(x, 0), right = std::min(x + source.width, width);
  // Without this, `At` below could be asked for a column outside the row.
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
    const uint8_t* from = source.At(left - x, row - y);
    uint8_t* to = At(left, row);
    for (int column = left; column < right; ++column, from += 4, to += 4) {
      if (from[3] != 0) BlendOver(to, from);
    }
  }
}

void Bitmap::Draw(const Bitmap& source, const Affine& placement, float opacity) {
  const Rect area =
      placement.Bounds({{0, 0}, Vec2(source.width, source.height)}).Intersection({{0, 0}, Vec2(width, height)});
  const Affine toSource = placement.Inverse();
  // A pixel that covers many source pixels averages a grid of samples.
  const int grid = std::clamp(int(std::ceil(std::max(Length(toSource.x), Length(toSource.y)))), 1, 8);
  const Vec2 across = toSource.x / float(grid), down = toSource.y / float(grid);
  // Averaging and opacity share one factor, which may scale alpha and colour alike because the
  // colour is premultiplied.
  const float share = Clamp01(opacity) / float(grid * grid);
  for (int y = int(area.min.y); float(y) < area.max.y; ++y) {
    for (int x = int(area.min.x); float(x) < area.max.x; ++x) {
      // Half a grid step in, so that the samples are centred in the target pixel: a grid of 2
      // samples at a quarter and three quarters.
      const Vec2 first = toSource(Vec2(x, y)) + (across + down) * .5f;
      float sum[4] = {};
      for (int i = 0; i < grid * grid; ++i)
        AddSample(source, first + across * float(i % grid) + down * float(i / grid), sum);
      uint8_t pixel[4];
      for (int c = 0; c < 4; ++c) pixel[c] = uint8_t(sum[c] * share + .49f);
      BlendOver(At(x, y), pixel);
    }
  }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::vector<uint8_t> straight = pixels;
  for (uint8_t *pixel = straight.data(), *end = pixel + straight.size(); pixel != end; pixel += 4) {
    // Alpha 0 would divide by zero, and alpha 255 changes nothing.
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    for (int c = 0; c < 3; ++c) pixel[c] = uint8_t(std::min(255, pixel[c] * 255 / pixel[3]));
  }
  // The surface borrows the memory of `straight`, which must outlive it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}
