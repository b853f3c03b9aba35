#include "platform/assets/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <memory>
#include <unordered_map>

#include "platform/base/Json.h"

namespace {

// Glyphs are rendered once at this size and kept as distances to their edge, from which any size, weight and outline
// can be drawn with round corners.
constexpr int kMasterSize = 96;
constexpr int kReach = 24;
constexpr float kDistanceSteps = 5;  // Per master pixel, in a byte.
constexpr float kFar = 1e9f;

// Replaces each squared distance of one row or column by the least that any neighbour offers.
void SpreadLine(float* line, int count, int stride, std::vector<float>& scratch) {
  scratch.resize(size_t(count));
  for (int i = 0; i < count; ++i) scratch[size_t(i)] = line[i * stride];
  for (int i = 0; i < count; ++i) {
    float best = scratch[size_t(i)];
    for (int step = 1; step <= kReach && float(step * step) < best; ++step) {
      const float before = i >= step ? scratch[size_t(i - step)] : kFar;
      const float after = i + step < count ? scratch[size_t(i + step)] : kFar;
      best = std::min(best, std::min(before, after) + float(step * step));
    }
    line[i * stride] = best;
  }
}

// The distance from each pixel to the nearest one that is at least half covered.
std::vector<float> DistancesToInk(const std::vector<float>& coverage, int width, int height) {
  std::vector<float> field(coverage.size()), scratch;
  std::transform(coverage.begin(), coverage.end(), field.begin(), [](float ink) {
    const float gap = std::max(.5f - ink, 0.f);
    return ink == 0 ? kFar : gap * gap;
  });
  for (int x = 0; x < width; ++x) SpreadLine(&field[size_t(x)], height, width, scratch);
  for (int y = 0; y < height; ++y) SpreadLine(&field[size_t(y * width)], width, 1, scratch);
  for (float& distance : field) distance = std::sqrt(distance);
  return field;
}

// Signed distances to a glyph's edge, negative inside, top row first.
struct DistanceField {
  float At(int x, int y) const {
    const bool isInside = x >= 0 && y >= 0 && x < width && y < height;
    return isInside ? float(steps[size_t(y * width + x)]) / kDistanceSteps : kReach;
  }
  // `point` is in master pixels from the pen, y up.
  float Sample(Vec2 point) const {
    const Vec2 place(point.x - topLeft.x - .5f, topLeft.y - point.y - .5f), share = glm::fract(place);
    const glm::ivec2 cell = glm::floor(place);
    const auto row = [&](int y) { return Lerp(At(cell.x, y), At(cell.x + 1, y), share.x); };
    return Lerp(row(cell.y), row(cell.y + 1), share.y);
  }

  int width = 0, height = 0;
  Vec2 topLeft{};
  Rect ink;
  std::vector<int8_t> steps;
};

}  // namespace

class Font::Face {
 public:
  explicit Face(const char* file) : file_(file) {}

  // Nothing for a glyph that the face lacks.
  std::optional<float> Advance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code);
    int advance = 0;
    if (isNew && TTF_GlyphIsProvided32(Open(), code)) {
      TTF_GlyphMetrics32(Open(), code, nullptr, nullptr, nullptr, nullptr, &advance);
      entry->second = float(advance) / kMasterSize;
    }
    return entry->second;
  }

  const DistanceField& Field(char32_t code) {
    const auto [entry, isNew] = fields_.try_emplace(code);
    if (isNew) entry->second = Measure(code);
    return entry->second;
  }

 private:
  TTF_Font* Open() {
    if (font_) return font_;
    if (TTF_Init() == 0) font_ = TTF_OpenFont(file_, kMasterSize);
    if (!font_) throw DataError(fmt::format("{}: {}", file_, TTF_GetError()));
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    return font_;
  }

  DistanceField Measure(char32_t code) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    TTF_GlyphMetrics32(Open(), code, &minX, &maxX, &minY, &maxY, nullptr);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(Open(), code, {255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface) return {};

    DistanceField field{surface->w + 2 * kReach, surface->h + 2 * kReach};
    field.topLeft = Vec2(std::min(minX, 0) - kReach, std::max(TTF_FontAscent(Open()), maxY) + kReach);
    field.ink = {Vec2(minX, minY), Vec2(maxX, maxY)};
    std::vector<float> coverage(size_t(field.width * field.height));
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
      for (int x = 0; x < surface->w; ++x) {
        coverage[size_t((y + kReach) * field.width + x + kReach)] = float(row[x] >> 24) / 255;
      }
    }
    const std::vector<float> outside = DistancesToInk(coverage, field.width, field.height);
    for (float& ink : coverage) ink = 1 - ink;
    const std::vector<float> inside = DistancesToInk(coverage, field.width, field.height);
    for (size_t i = 0; i < coverage.size(); ++i) {
      field.steps.push_back(
          int8_t(std::round(std::clamp<float>(outside[i] - inside[i], -kReach, kReach) * kDistanceSteps)));
    }
    return field;
  }

  const char* file_;
  TTF_Font* font_ = nullptr;
  std::unordered_map<char32_t, std::optional<float>> advances_;
  std::unordered_map<char32_t, DistanceField> fields_;
};

const Font& Font::Named(std::string_view name) {
  // Never closed: text may be measured until the process ends. The East Asian face has one weight, with stems of
  // about .077 of the font size against .104, .080 and .061 in these faces, so its glyphs are grown or thinned by as
  // much as makes their stems as wide as those of the face they stand in.
  static const Font bold(*new Face("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"), .015f);
  static const Font regular(*new Face("/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"), .0045f);
  static const Font light(*new Face("/usr/share/fonts/truetype/comfortaa/Comfortaa-Light.ttf"), -.005f);
  return name == "regular" ? regular : name == "light" ? light : bold;
}

Font::Face& Font::FaceFor(char32_t code) const {
  static Face& eastAsian = *new Face("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  return face_.Advance(code) ? face_ : eastAsian;
}

bool Font::HasGlyph(char32_t code) const { return FaceFor(code).Advance(code).has_value(); }

float Font::ThickeningShare(char32_t code) const {
  // The East Asian face packs four or five strokes where a Latin letter has two or three.
  constexpr float kEastAsian = .4f;
  return &FaceFor(code) == &face_ ? 1 : kEastAsian;
}

float Font::Advance(char32_t code) const { return FaceFor(code).Advance(code).value_or(.6f); }

Font::Picture Font::Draw(char32_t code, int pixels, float thickening) const {
  Face& face = FaceFor(code);
  const DistanceField& field = face.Field(code);
  const float scale = float(pixels) / kMasterSize;
  const float weight = &face == &face_ ? 0 : fallbackWeight_;
  const float grown = std::min((thickening + weight) * kMasterSize, kReach - 2.f);
  const Vec2 low = glm::floor((field.ink.min - grown) * scale) - 1.f,
             high = glm::ceil((field.ink.max + grown) * scale) + 1.f;

  Picture picture{Bitmap(int(high.x - low.x), int(high.y - low.y)), {low / float(pixels), high / float(pixels)}};
  for (int y = 0; y < picture.bitmap.height; ++y) {
    for (int x = 0; x < picture.bitmap.width; ++x) {
      const float distance = field.Sample(Vec2(low.x + float(x) + .5f, high.y - float(y) - .5f) / scale);
      std::fill_n(picture.bitmap.At(x, y), 4, uint8_t(255 * Clamp01(.5f + (grown - distance) * scale)));
    }
  }
  return picture;
}
