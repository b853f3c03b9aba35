/*
 * Finds pictures in a folder of SVG files and draws them at any size in pixels. A name is either a
 * file's path without its extension, or such a path followed by the id of a symbol in it. Drawing
 * maps the view box to pixels, flattens the picture into layers, rasterises them in bands of rows
 * and then adds outline and shadow to the whole. Parsed documents stay in a map behind a mutex,
 * because the threads of the bands open files too.
 */
#include "platform/assets/ArtLibrary.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/assets/PictogramFont.h"
#include "platform/assets/Silhouette.h"
#include "platform/assets/SvgFlattener.h"

namespace {

// Both pointers borrow from a document that the library keeps until it is destroyed. The element
// is the document's root or one of its symbols.
struct Picture {
  const SvgDocument* document;
  const SvgElement* element;

  Rect ViewBox() const {
    const std::vector<float> box = Svg::Numbers(element->Get("viewBox"));
    // Without four numbers, the box starts at the origin and takes its size from width and height.
    // A box of "10 10 50 20" reaches from (10, 10) to (60, 30).
    if (box.size() != 4) return {{0, 0}, {element->Number("width"), element->Number("height")}};
    return {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
  }
};

// The value of data-outline or data-shadow: some lengths, then a colour.
struct Decoration {
  std::vector<float> lengths;
  Color color;

  // Empty text means no decoration, while text with another count of lengths or without a readable
  // colour throws. The colour is what follows the last space.
  static std::optional<Decoration> Parse(std::string_view text, size_t lengthCount) {
    if (text.empty()) return std::nullopt;
    const std::optional<Color> color = Color::Parse(text.substr(text.rfind(' ') + 1));
    std::vector<float> lengths = Svg::Numbers(text);
    if (!color || lengths.size() != lengthCount) throw std::runtime_error(fmt::format("cannot read \"{}\"", text));
    return Decoration{std::move(lengths), *color};
  }
};

// The result keeps the picture's size, so whatever of the backing reaches past the edges is cut
// off.
void PutBehind(Bitmap& picture, const Bitmap& backing, Vec2 offset) {
  Bitmap result(picture.width, picture.height);
  result.Draw(backing, RoundToInt(offset.x), RoundToInt(offset.y));
  result.Draw(picture, 0, 0);
  picture = std::move(result);
}

// Lengths are in view box units. At a scale of 3 by 5, an outline of 2 grows by 2 * 4 = 8 pixels,
// while a shadow's offset is scaled on each axis by itself. The outline comes first so that the
// shadow is cast by the outlined shape.
void Decorate(Bitmap& bitmap, const SvgElement& element, Vec2 scale) {
  const float meanScale = (scale.x + scale.y) / 2;
  if (const auto outline = Decoration::Parse(element.Get("data-outline"), 1)) {
    Silhouette silhouette(bitmap);
    silhouette.Grow(outline->lengths[0] * meanScale);
    PutBehind(bitmap, silhouette.Painted(outline->color), {0, 0});
  }
  if (const auto shadow = Decoration::Parse(element.Get("data-shadow"), 3)) {
    Silhouette silhouette(bitmap);
    silhouette.Blur(shadow->lengths[2] * meanScale);
    PutBehind(bitmap, silhouette.Painted(shadow->color), Vec2(shadow->lengths[0], shadow->lengths[1]) * scale);
  }
}

// The rasteriser walks every row of the picture for every shape, so a large picture is drawn faster as bands of rows,
// each on a thread of its own. Small ones are not worth a thread.
constexpr int kLeastRowsPerBand = 192, kMostBands = 4, kLeastBandedPixels = 256 * 1024;

// With four cores or more, 1024 by 1024 pixels give 1024 / 192 = 5, held to 4 bands, and 1024 by
// 400 give 2.
int BandCount(int width, int height) {
  if (width * height < kLeastBandedPixels) return 1;
  // The library may report 0 cores when it cannot tell, and `clamp` needs an upper bound of at
  // least 1.
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(height / kLeastRowsPerBand, 1, std::min(kMostBands, cores));
}

Bitmap Rasterise(const std::string& markup, int width, int height) {
  // The stream reads the markup in place, so the string has to live until the stream is closed.
  // The loader leaves that closing to its caller.
  SDL_RWops* stream = SDL_RWFromConstMem(markup.data(), int(markup.size()));
  Bitmap bitmap = Bitmap::Adopt(IMG_LoadSizedSVG_RW(stream, width, height));
  SDL_RWclose(stream);
  if (bitmap.width == 0) throw std::runtime_error(SDL_GetError());
  return bitmap;
}

}  // namespace

struct ArtLibrary::Files {
  std::filesystem::path root;
  PictogramFont pictograms;
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<const SvgDocument>, std::less<>> documents;  // Null where there is no file.

  const SvgDocument* Open(std::string_view name) {
    // The lock is held while reading, so two bands that want the same file parse it once. A file
    // that fails to parse throws before anything is stored, and the next call reads it again.
    const std::scoped_lock lock(mutex);
    auto found = documents.find(name);
    if (found == documents.end()) found = documents.emplace(name, Read(root / fmt::format("{}.svg", name))).first;
    return found->second.get();
  }

  static std::unique_ptr<const SvgDocument> Read(const std::filesystem::path& path) {
    const std::ifstream file(path);
    if (!file) return nullptr;
    std::ostringstream text;
    text << file.rdbuf();
    try {
      return std::make_unique<const SvgDocument>(text.view());
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
  }

  // A symbol goes before a file of the same name: "icons/star" is first sought as "star" in
  // icons.svg, then as icons/star.svg. An element with that id that is not a symbol is passed
  // over.
  std::optional<Picture> FindPicture(std::string_view name) {
    if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) {
      const SvgDocument* document = Open(name.substr(0, slash));
      const SvgElement* symbol = document ? document->Find(name.substr(slash + 1)) : nullptr;
      if (symbol && symbol->tag == "symbol") return Picture{document, symbol};
    }
    const SvgDocument* document = Open(name);
    if (!document) return std::nullopt;
    const Picture whole{document, &document->Root()};
    // A file without a size of its own, such as a mere collection of symbols, is no picture.
    return whole.ViewBox().IsEmpty() ? std::nullopt : std::optional(whole);
  }

  Bitmap Draw(const Picture& picture, int width, int height) {
    const Rect box = picture.ViewBox();
    // A symbol can get this far without a size, which would make the scale below divide by zero.
    if (box.IsEmpty()) throw std::runtime_error("it has no viewBox");
    const Vec2 scale = Vec2(width, height) / box.Size();
    // For a box of "10 10 50 20" drawn at 100 by 40, the scale is 2 and the origin (-20, -20),
    // which takes the corner (10, 10) to pixel (0, 0).
    const Affine toPixels{{scale.x, 0}, {0, scale.y}, -box.min * scale};
    Bitmap bitmap = DrawBands(picture, toPixels, width, height);
    // Decorating waits for the whole picture because an outline or a blur reaches across the edges
    // of bands.
    Decorate(bitmap, *picture.element, scale);
    return bitmap;
  }

  // The bands follow one another in memory, as rows do.
  Bitmap DrawBands(const Picture& picture, const Affine& toPixels, int width, int height) {
    const int bands = BandCount(width, height);
    // Each band ends where the next begins, so rounding neither loses nor repeats a row: 1000 rows
    // in 3 bands split at 333 and 666.
    const auto top = [&](int band) { return height * band / bands; };
    std::vector<std::future<Bitmap>> later;
    for (int band = 1; band < bands; ++band) {
      later.push_back(
          std::async(std::launch::async, [this, picture, toPixels, width, from = top(band), to = top(band + 1)] {
            // Moving the picture up by `from` rows makes the band's first row the bitmap's row 0.
            return DrawRows(picture, Affine{.origin = {0, float(-from)}} * toPixels, width, to - from);
          }));
    }
    // The calling thread draws the first band itself. Should it throw, the futures wait for their
    // threads as they are destroyed, so none outlives this call.
    Bitmap bitmap = DrawRows(picture, toPixels, width, top(1));
    // The height is already that of the whole picture, and the pixels catch up as the bands are
    // appended from top to bottom.
    bitmap.height = height;
    bitmap.pixels.reserve(size_t(width) * size_t(height) * 4);
    for (std::future<Bitmap>& band : later) {
      // An exception thrown in a band's thread comes out here.
      const Bitmap rows = band.get();
      bitmap.pixels.insert(bitmap.pixels.end(), rows.pixels.begin(), rows.pixels.end());
    }
    return bitmap;
  }

  // The top `height` rows of the picture placed by `toPixels`.
  Bitmap DrawRows(const Picture& picture, const Affine& toPixels, int width, int height) {
    SvgFlattener flattener([this](std::string_view name) { return Open(name); }, width, height);
    Bitmap bitmap(width, height);
    // Layers are drawn in the order given, so a pictogram covers the markup before it and lies
    // under the markup after it.
    for (const SvgFlattener::Layer& layer : flattener.Flatten(*picture.document, *picture.element, toPixels)) {
      if (const auto* markup = std::get_if<std::string>(&layer)) {
        bitmap.Draw(Rasterise(*markup, width, height), 0, 0);
      } else {
        DrawPictogram(bitmap, std::get<SvgFlattener::Pictogram>(layer));
      }
    }
    return bitmap;
  }

  void DrawPictogram(Bitmap& bitmap, const SvgFlattener::Pictogram& pictogram) {
    const std::shared_ptr<const Bitmap> drawn = pictograms.Get(pictogram.text);
    const Bitmap& glyph = *drawn;
    const float unit = 1.f / float(std::max(glyph.width, glyph.height));
    // Fits the glyph into a unit square centred on the origin, where the placement expects it: 100
    // by 50 pixels get a unit of 0.01 and start at (-0.5, -0.25).
    const Affine toSquare{{unit, 0}, {0, unit}, Vec2(glyph.width, glyph.height) * (-unit / 2)};
    bitmap.Draw(glyph, pictogram.placement * toSquare, pictogram.opacity);
  }
};

ArtLibrary::ArtLibrary(std::filesystem::path root) : files_(std::make_unique<Files>()) {
  files_->root = std::move(root);
}

// The destructor is defined here because deleting `Files` needs its full definition.
ArtLibrary::~ArtLibrary() = default;

std::optional<ArtInfo> ArtLibrary::Find(std::string_view name) {
  const std::optional<Picture> picture = files_->FindPicture(name);
  if (!picture) return std::nullopt;
  ArtInfo info{.size = picture->ViewBox().Size()};
  // A pivot or border with the wrong count of numbers is ignored, and the default stays.
  if (const auto v = Svg::Numbers(picture->element->Get("data-pivot")); v.size() == 2) info.pivot = {v[0], v[1]};
  if (const auto v = Svg::Numbers(picture->element->Get("data-border")); v.size() == 4)
    info.border = {v[0], v[1], v[2], v[3]};
  return info;
}

Bitmap ArtLibrary::Render(std::string_view name, int width, int height) {
  try {
    const std::optional<Picture> picture = files_->FindPicture(name);
    if (!picture) throw std::runtime_error("there is no such picture");
    // An unknown name throws even at a size of zero, for which a known one gives an empty bitmap.
    return width > 0 && height > 0 ? files_->Draw(*picture, width, height) : Bitmap();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Art \"{}\": {}", name, error.what()));
  }
}

std::vector<std::string> ArtLibrary::List(std::string_view prefix) {
  // Iterating over a folder that does not exist would throw.
  if (!std::filesystem::is_directory(files_->root)) return {};
  std::vector<std::string> fileNames;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(files_->root)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string name = entry.path().lexically_relative(files_->root).replace_extension().generic_string();
    // The second test keeps a file whose symbols may fit: the prefix "ui/icons/st" needs the file
    // "ui/icons" opened. Names that do not fit after all are dropped at the end.
    if (name.starts_with(prefix) || prefix.starts_with(name + '/')) fileNames.push_back(name);
  }
  // Directories are walked in no set order, so sorting makes the list the same each time.
  std::sort(fileNames.begin(), fileNames.end());

  std::vector<std::string> names;
  for (const std::string& fileName : fileNames) {
    const SvgDocument* document = files_->Open(fileName);
    if (!document) continue;
    // A file with symbols is listed by those alone, even if it could be drawn whole.
    if (document->Symbols().empty() && Find(fileName)) names.push_back(fileName);
    for (const std::string& id : document->Symbols()) names.push_back(fileName + '/' + id);
  }
  std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
  return names;
}
