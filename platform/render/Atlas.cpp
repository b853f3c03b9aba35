#include "platform/render/Atlas.h"

#include "platform/assets/AssetStore.h"
#include "platform/scene/World.h"

namespace {

constexpr int kPageSide = 2048;
constexpr size_t kMaxPages = 3;
// A picture beyond either limit gets a texture of its own.
constexpr int kMaxPackedSide = 1000, kMaxPackedArea = 420 * 420;
constexpr int64_t kLargeKeptFrames = 1800;
constexpr size_t kLargeAlwaysKept = 6;
// Small things are rasterised a little finer than the screen, so that they stay crisp between pixels.
constexpr float kOversampling = 1.25f;

float PixelsPerArtUnit() { return World::Current().ScreenSize().x / kArtUnitsAcrossScreen; }

glm::ivec2 RasterSize(const Sprite& sprite, float scale) {
  return glm::clamp(glm::round(sprite.size * PixelsPerArtUnit() * scale), 1.f, 2.f * kPageSide);
}

bool IsPackable(glm::ivec2 size) {
  return std::max(size.x, size.y) <= kMaxPackedSide && size.x * size.y <= kMaxPackedArea;
}

Bitmap Rasterise(const Sprite& sprite, glm::ivec2 size) {
  return AssetStore::Current().FolderOfSprite(sprite.name)->art.Render(sprite.name, size.x, size.y);
}

// Repeats the outermost pixels, so that filtering at the edge does not pick up a neighbour.
Bitmap WithMargin(const Bitmap& bitmap) {
  Bitmap padded(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    const int from = std::clamp(y - 1, 0, bitmap.height - 1);
    std::copy_n(bitmap.At(0, from), 4, padded.At(0, y));
    std::copy_n(bitmap.At(0, from), bitmap.width * 4, padded.At(1, y));
    std::copy_n(bitmap.At(bitmap.width - 1, from), 4, padded.At(padded.width - 1, y));
  }
  return padded;
}

}  // namespace

int Atlas::DetailFor(float zoom) {
  int detail = kMinDetail;
  for (float limit = .36f; zoom > limit && detail < kMaxDetail; limit *= 2) ++detail;
  return detail;
}

// A large picture takes long to rasterise, so it is not drawn much finer than it is shown: below its detail's scale, it
// follows the zoom in quarter octaves.
float Atlas::LargeScale(float zoom, int detail) {
  constexpr float kStepsPerOctave = 4;
  const float stepped = std::exp2(std::ceil(std::log2(zoom) * kStepsPerOctave) / kStepsPerOctave);
  return std::min(std::ldexp(1.f, detail), std::max(stepped, std::ldexp(1.f, kMinDetail)));
}

Region Atlas::Picture(const Sprite& sprite, float zoom) {
  int detail = DetailFor(zoom);
  const auto packedSize = [&] { return RasterSize(sprite, std::ldexp(kOversampling, detail)); };
  while (detail > 0 && !IsPackable(packedSize())) --detail;
  if (!IsPackable(packedSize())) return Large(sprite, RasterSize(sprite, LargeScale(zoom, detail)));
  Region& region = pictures_[&sprite][size_t(detail - kMinDetail)];
  if (!region.texture) region = Pack(Rasterise(sprite, packedSize()));
  return region;
}

Region Atlas::Large(const Sprite& sprite, glm::ivec2 size) {
  LargePicture& large = largePictures_[{&sprite, size.x}];
  if (!large.texture) {
    const Bitmap bitmap = Rasterise(sprite, size);
    large.texture = std::make_unique<GpuTexture>(size);
    large.texture->Upload(bitmap);
  }
  large.lastShown = frame_;
  return {large.texture.get(), {{0, 1}, {1, 0}}};
}

const Atlas::Glyph& Atlas::Letter(const Font& font, char32_t code, float fontSize, float thickening, float zoom) {
  constexpr float kThickeningSteps = 200;
  const float wanted = fontSize * PixelsPerArtUnit() * std::ldexp(kOversampling, DetailFor(zoom));
  const int pixels = std::clamp(2 * RoundToInt(wanted / 2), 6, 256), steps = RoundToInt(thickening * kThickeningSteps);
  Glyph& glyph = glyphs_[{&font, code, pixels, steps}];
  if (!glyph.region.texture) {
    const Font::Picture picture = font.Draw(code, pixels, float(steps) / kThickeningSteps);
    glyph = {Pack(picture.bitmap), picture.bounds};
  }
  return glyph;
}

Region Atlas::White() {
  if (!white_.texture) {
    Bitmap bitmap(1, 1);
    bitmap.pixels.assign(4, 255);
    white_ = Pack(bitmap);
  }
  return white_;
}

Region Atlas::Pack(const Bitmap& bitmap) {
  const Bitmap padded = WithMargin(bitmap);
  Shelf& shelf = ShelfFor({padded.width, padded.height});
  const Vec2 corner(shelf.used + 1, shelf.y + 1);
  shelf.page->Upload(padded, {shelf.used, shelf.y});
  shelf.used += padded.width;
  return {shelf.page,
          {(corner + Vec2(0, bitmap.height)) / float(kPageSide), (corner + Vec2(bitmap.width, 0)) / float(kPageSide)}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  for (Shelf& shelf : shelves_) {
    const bool suitsHeight = size.y <= shelf.height && size.y * 3 / 2 + 8 >= shelf.height;
    if (suitsHeight && shelf.used + size.x <= kPageSide) return shelf;
  }
  const int height = (size.y + 7) / 8 * 8;
  int y = shelves_.empty() ? kPageSide : shelves_.back().y + shelves_.back().height;
  if (y + height > kPageSide) {
    pages_.push_back(std::make_unique<GpuTexture>(glm::ivec2(kPageSide)));
    y = 0;
  }
  return shelves_.emplace_back(Shelf{pages_.back().get(), y, height, 0});
}

void Atlas::Tidy() {
  ++frame_;
  if (pages_.size() > kMaxPages) *this = {};
  std::erase_if(largePictures_, [this](const auto& entry) {
    return largePictures_.size() > kLargeAlwaysKept && frame_ - entry.second.lastShown > kLargeKeptFrames;
  });
}
