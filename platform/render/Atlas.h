#pragma once

#include <map>
#include <memory>
#include <tuple>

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

  // Between frames: frees what has not been shown lately, and starts over when it has grown too big.
  void Tidy();

 private:
  // A stretch of a shelf that a picture has left.
  struct Gap {
    int x, width;
  };
  struct Shelf {
    GpuTexture* page;
    int y, height, used;
    std::vector<Gap> gaps;  // By x, none touching another or the used end.
  };
  // Where a picture or glyph was packed, and when it was last asked for.
  struct Slot {
    size_t shelf = 0;
    Gap place{};
    int64_t lastShown = 0;
  };
  // What was packed, and where.
  template <class T>
  struct Packed {
    T item;
    Slot slot;
  };
  struct LargePicture {
    std::unique_ptr<GpuTexture> texture;
    int64_t lastShown = 0;
  };
  static constexpr int kMinDetail = -2, kMaxDetail = 2;

  static int DetailFor(float zoom);
  static float LargeScale(float zoom, int detail);
  Region Large(const Sprite& sprite, glm::ivec2 size);
  Packed<Region> Pack(const Bitmap& bitmap);
  Slot PlaceFor(glm::ivec2 size);
  void Unpack(const Slot& slot);
  template <class Map>
  void UnpackUnshown(Map& map);

  std::vector<std::unique_ptr<GpuTexture>> pages_;
  std::vector<Shelf> shelves_;
  std::map<std::pair<const Sprite*, int>, Packed<Region>> pictures_;
  std::map<std::pair<const Sprite*, int>, LargePicture> largePictures_;
  std::map<std::tuple<const Font*, char32_t, int, int>, Packed<Glyph>> glyphs_;
  Region white_;
  int64_t lastSwept_ = 0;
};
