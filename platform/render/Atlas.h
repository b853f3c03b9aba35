#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "platform/assets/Font.h"
#include "platform/render/Gpu.h"

// A part of a texture. `uv.min` is what shows at the bottom left.
struct Region {
  const GpuTexture* texture = nullptr;
  Rect uv;

  Vec2 At(Vec2 share) const { return uv.min + (uv.max - uv.min) * share; }
};

// The pictures and glyphs of one world, rasterised when first shown and packed into shared textures.
class Atlas {
 public:
  struct Glyph {
    Region region;
    // Around the pen, as shares of the font size.
    Rect bounds;
  };

  // `zoom` is how much larger than its normal size it is shown; each doubling has a raster of its own.
  Region Picture(const Sprite& sprite, float zoom);
  const Glyph& Letter(const Font& font, char32_t code, float fontSize, float thickening, float zoom);
  Region White();

  // Between frames: frees large pictures that have not been shown lately, and starts over when it has grown too big.
  void Tidy();

 private:
  struct Shelf {
    GpuTexture* page;
    int y, height, used;
  };
  struct LargePicture {
    std::unique_ptr<GpuTexture> texture;
    int64_t lastShown = 0;
  };
  static constexpr int kMinDetail = -2, kMaxDetail = 2;

  static int DetailFor(float zoom);
  static float LargeScale(float zoom, int detail);
  Region Large(const Sprite& sprite, glm::ivec2 size);
  Region Pack(const Bitmap& bitmap);
  Shelf& ShelfFor(glm::ivec2 size);

  std::vector<std::unique_ptr<GpuTexture>> pages_;
  std::vector<Shelf> shelves_;
  std::unordered_map<const Sprite*, std::array<Region, kMaxDetail - kMinDetail + 1>> pictures_;
  std::map<std::pair<const Sprite*, int>, LargePicture> largePictures_;
  std::map<std::tuple<const Font*, char32_t, int, int>, Glyph> glyphs_;
  Region white_;
  int64_t frame_ = 0;
};
