#include "platform/render/Atlas.h"

#include "platform/assets/AssetStore.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace {

constexpr int kPageSide = 2048;
constexpr size_t kMaxPages = 3;
// A picture beyond either limit gets a texture of its own.
constexpr int kMaxPackedSide = 1000, kMaxPackedArea = 420 * 420;
// What has not been shown for this many steps (30 s) is let go; large pictures only beyond the few always kept.
constexpr int64_t kKeptFrames = 1800, kFramesPerSweep = 60;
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
  auto found = pictures_.find({&sprite, detail});
  if (found == pictures_.end())
    found = pictures_.emplace(std::pair(&sprite, detail), Pack(Rasterise(sprite, packedSize()))).first;
  found->second.slot.lastShown = Time::Frame();
  return found->second.item;
}

Region Atlas::Large(const Sprite& sprite, glm::ivec2 size) {
  LargePicture& large = largePictures_[{&sprite, size.x}];
  if (!large.texture) {
    const Bitmap bitmap = Rasterise(sprite, size);
    large.texture = std::make_unique<GpuTexture>(size);
    large.texture->Upload(bitmap);
  }
  large.lastShown = Time::Frame();
  return {large.texture.get(), {{0, 1}, {1, 0}}};
}

const Atlas::Glyph& Atlas::Letter(const Font& font, char32_t code, float fontSize, float thickening, float zoom) {
  constexpr float kThickeningSteps = 200;
  const float wanted = fontSize * PixelsPerArtUnit() * std::ldexp(kOversampling, DetailFor(zoom));
  const int pixels = std::clamp(2 * RoundToInt(wanted / 2), 6, 256), steps = RoundToInt(thickening * kThickeningSteps);
  const std::tuple key{&font, code, pixels, steps};
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) {
    const Font::Picture picture = font.Draw(code, pixels, float(steps) / kThickeningSteps);
    const Packed<Region> packed = Pack(picture.bitmap);
    found = glyphs_.emplace(key, Packed<Glyph>{{packed.item, picture.bounds}, packed.slot}).first;
  }
  found->second.slot.lastShown = Time::Frame();
  return found->second.item;
}

Region Atlas::White() {
  if (!white_.texture) {
    Bitmap bitmap(1, 1);
    bitmap.pixels.assign(4, 255);
    white_ = Pack(bitmap).item;
  }
  return white_;
}

Atlas::Packed<Region> Atlas::Pack(const Bitmap& bitmap) {
  const Bitmap padded = WithMargin(bitmap);
  const Slot slot = PlaceFor({padded.width, padded.height});
  const Shelf& shelf = shelves_[slot.shelf];
  const Vec2 corner(slot.place.x + 1, shelf.y + 1);
  shelf.page->Upload(padded, {slot.place.x, shelf.y});
  const Rect uv{(corner + Vec2(0, bitmap.height)) / float(kPageSide),
                (corner + Vec2(bitmap.width, 0)) / float(kPageSide)};
  return {{shelf.page, uv}, slot};
}

// The first gap that is wide enough on a shelf of a fitting height, else the end of such a shelf, else a new shelf.
Atlas::Slot Atlas::PlaceFor(glm::ivec2 size) {
  for (size_t index = 0; index < shelves_.size(); ++index) {
    Shelf& shelf = shelves_[index];
    if (size.y > shelf.height || size.y * 3 / 2 + 8 < shelf.height) continue;
    const auto gap =
        std::find_if(shelf.gaps.begin(), shelf.gaps.end(), [&](const Gap& g) { return g.width >= size.x; });
    if (gap != shelf.gaps.end()) {
      const Slot slot{index, {gap->x, size.x}};
      gap->x += size.x;
      gap->width -= size.x;
      if (gap->width == 0) shelf.gaps.erase(gap);
      return slot;
    }
    if (shelf.used + size.x <= kPageSide) return {index, {std::exchange(shelf.used, shelf.used + size.x), size.x}};
  }
  const int height = (size.y + 7) / 8 * 8;
  int y = shelves_.empty() ? kPageSide : shelves_.back().y + shelves_.back().height;
  if (y + height > kPageSide) {
    pages_.push_back(std::make_unique<GpuTexture>(glm::ivec2(kPageSide)));
    y = 0;
  }
  shelves_.push_back(Shelf{pages_.back().get(), y, height, size.x, {}});
  return {shelves_.size() - 1, {0, size.x}};
}

// Gives the place back to its shelf, joined to the gaps beside it; a gap at the end shortens the shelf.
void Atlas::Unpack(const Slot& slot) {
  Shelf& shelf = shelves_[slot.shelf];
  auto after = std::lower_bound(shelf.gaps.begin(), shelf.gaps.end(), slot.place.x,
                                [](const Gap& gap, int x) { return gap.x < x; });
  Gap freed = slot.place;
  if (after != shelf.gaps.end() && after->x == freed.x + freed.width) {
    freed.width += after->width;
    after = shelf.gaps.erase(after);
  }
  if (after != shelf.gaps.begin() && std::prev(after)->x + std::prev(after)->width == freed.x) {
    after = std::prev(after);
    freed = {after->x, after->width + freed.width};
    after = shelf.gaps.erase(after);
  }
  if (freed.x + freed.width == shelf.used) {
    shelf.used = freed.x;
  } else {
    shelf.gaps.insert(after, freed);
  }
}

template <class Map>
void Atlas::UnpackUnshown(Map& map) {
  std::erase_if(map, [this](const auto& entry) {
    const Slot& slot = entry.second.slot;
    if (Time::Frame() - slot.lastShown <= kKeptFrames) return false;
    Unpack(slot);
    return true;
  });
}

void Atlas::Tidy() {
  if (pages_.size() > kMaxPages) *this = {};
  if (Time::Frame() - lastSwept_ < kFramesPerSweep) return;
  lastSwept_ = Time::Frame();
  UnpackUnshown(pictures_);
  UnpackUnshown(glyphs_);
  std::erase_if(largePictures_, [this](const auto& entry) {
    return largePictures_.size() > kLargeAlwaysKept && Time::Frame() - entry.second.lastShown > kKeptFrames;
  });
}
