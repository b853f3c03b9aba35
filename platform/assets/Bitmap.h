#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/base/Math.h"

struct SDL_Surface;

// Pixels in main memory: RGBA with premultiplied alpha, top row first.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * size_t(height) * 4) {}
  // Converts and frees a surface with straight alpha. A null surface gives an empty bitmap.
  static Bitmap Adopt(SDL_Surface* surface);

  uint8_t* At(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
  const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }

  // Blends `source` over this bitmap with its top left corner at (x, y).
  void Draw(const Bitmap& source, int x, int y);
  // Blends `source` over this bitmap, smoothly resampled; `placement` maps its pixels to ours.
  void Draw(const Bitmap& source, const Affine& placement, float opacity);
  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};
