/*
 * Turns a picture's alpha into a mask that can be grown, softened and filled with one colour. The
 * mask keeps the picture's size, so whatever grows or blurs past the border is cut off unless the
 * picture has a margin. Growing and blurring change the mask in place and painting only reads it,
 * so the order of the calls shapes the result.
 */
#include "platform/assets/Silhouette.h"

namespace {

constexpr int kBlurPasses = 3;  // Three boxes are close to a bell curve.
constexpr uint8_t kHalfCovered = 128;

// Averages along the rows and writes them out as columns, so that two calls blur both ways.
void BoxBlurAndTranspose(const uint8_t* from, uint8_t* to, int width, int height, int reach) {
  const int window = 2 * reach + 1;
  for (int y = 0; y < height; ++y, from += width) {
    int sum = 0;
    // `sum` covers the pixels from x - reach to x + reach. Those outside the row add 0 but still
    // count in the divisor, so coverage fades towards the border.
    for (int x = 0; x < std::min(reach, width); ++x) sum += from[x];
    for (int x = 0; x < width; ++x) {
      if (x + reach < width) sum += from[x + reach];
      to[x * height + y] = uint8_t(sum / window);
      if (x >= reach) sum -= from[x - reach];
    }
  }
}

}  // namespace

Silhouette::Silhouette(const Bitmap& picture)
    : width_(picture.width), height_(picture.height), alpha_(picture.pixels.size() / 4) {
  for (size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = picture.pixels[i * 4 + 3];
}

// Stamps a soft-edged disc on every pixel of the rim.
void Silhouette::Grow(float distance) {
  const std::vector<uint8_t> original = alpha_;
  const auto covered = [&](int x, int y) {
    // The outside counts as covered, so a shape that the border cuts off has no rim there.
    return x < 0 || y < 0 || x >= width_ || y >= height_ || original[y * width_ + x] >= kHalfCovered;
  };
  const int reach = int(distance) + 1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!covered(x, y)) continue;
      alpha_[y * width_ + x] = 255;
      if (covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1)) continue;
      // With distance 2 a fully covered rim pixel gets radius 3: a pixel 2 away becomes 255, one
      // 2.24 away 194, and one 3 away gains nothing. A fainter rim pixel reaches less far.
      const float radius = distance + original[y * width_ + x] / 255.f;
      for (int v = std::max(y - reach, 0); v <= std::min(y + reach, height_ - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, width_ - 1); ++u) {
          uint8_t& alpha = alpha_[v * width_ + u];
          if (alpha == 255) continue;
          const float away = std::sqrt(float((u - x) * (u - x) + (v - y) * (v - y)));
          alpha = std::max(alpha, uint8_t(255 * Clamp01(radius - away)));
        }
      }
    }
  }
}

void Silhouette::Blur(float radius) {
  std::vector<uint8_t> transposed(alpha_.size());
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    // The reaches of the passes add up to the rounded radius: 4 is split into 1, 1 and 2.
    const int reach = (RoundToInt(radius) + pass) / kBlurPasses;
    if (reach <= 0) continue;
    BoxBlurAndTranspose(alpha_.data(), transposed.data(), width_, height_, reach);
    BoxBlurAndTranspose(transposed.data(), alpha_.data(), height_, width_, reach);
  }
}

Bitmap Silhouette::Painted(const Color& color) const {
  Bitmap bitmap(width_, height_);
  // The colour is premultiplied by its alpha, and the coverage then scales all four channels
  // alike.
  const float channels[] = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
  uint8_t* pixel = bitmap.pixels.data();
  for (const uint8_t alpha : alpha_) {
    for (const float channel : channels) *pixel++ = uint8_t(channel * alpha + .5f);
  }
  return bitmap;
}
