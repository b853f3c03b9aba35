// Draws every picture whose name begins with a prefix on one labelled sheet.

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/assets/ArtLibrary.h"
#include "platform/base/Color.h"

namespace {

constexpr const char* kLabelFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kLabelSize = 12, kLabelHeight = 16, kGap = 10, kSheetWidth = 1600;

struct Options {
  std::string prefix, output, background = "#4a3a78";
  float scale = 1;
};

// A picture with its label below it. LayOut fills in x and y, the top left corner of the space
// that both share.
struct Entry {
  Bitmap picture, label;
  int x = 0, y = 0;

  // The wider of the two counts, so a long label under a narrow picture does not run into its
  // neighbour.
  int Width() const { return std::max(picture.width, label.width); }
};

// Flows the entries into rows and returns a sheet just large enough.
Bitmap LayOut(std::vector<Entry>& entries) {
  int x = kGap, y = kGap, right = 0, bottom = 0;
  for (Entry& entry : entries) {
    // Two entries 800 wide do not share a row: after the first, x is 820, and 820 + 800 exceeds
    // 1600. An entry wider than the sheet stays where it is if its row is still empty, since
    // wrapping there would put a first entry at y = 0, without its margin.
    if (x > kGap && x + entry.Width() > kSheetWidth) {
      x = kGap;
      y = bottom;
    }
    entry.x = x;
    entry.y = y;
    x += entry.Width() + kGap;
    right = std::max(right, x);
    bottom = std::max(bottom, y + entry.picture.height + kLabelHeight + kGap);
  }
  // Both already include the outer gap: a single picture of 100x50 with a narrower label gives
  // 120x86.
  return {right, bottom};
}

void SaveSheet(std::vector<Entry> entries, const Color& background, const std::string& file) {
  Bitmap sheet = LayOut(entries);
  const float channels[] = {background.r, background.g, background.b, 1};
  // A pixel is four bytes, red, green, blue and alpha, so the remainder picks the channel. The
  // sheet starts out opaque.
  for (size_t i = 0; i < sheet.pixels.size(); ++i) sheet.pixels[i] = uint8_t(channels[i % 4] * 255);
  for (const Entry& entry : entries) {
    sheet.Draw(entry.picture, entry.x + (entry.Width() - entry.picture.width) / 2, entry.y);
    sheet.Draw(entry.label, entry.x + (entry.Width() - entry.label.width) / 2, entry.y + entry.picture.height);
  }
  sheet.SavePng(file);
}

// Returns the number of broken pictures; the others are still drawn.
int Run(const Options& options) {
  // Found from the program's own place, not the working directory: out/bin/artsheet reads
  // out/data/art.
  ArtLibrary library(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "data/art");
  const std::optional<Color> background = Color::Parse(options.background);
  if (!background) throw std::runtime_error(options.background + " is not a colour");
  // Dark labels on a light sheet and white ones on a dark sheet. The default background adds up to
  // about 0.99 of 3, so its labels are white.
  const uint8_t ink = background->r + background->g + background->b > 1.8f ? 0 : 255;
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(kLabelFont, kLabelSize), TTF_CloseFont);

  std::vector<Entry> entries;
  int broken = 0;
  for (const std::string& name : library.List(options.prefix)) {
    // A failure costs only this picture, as the entry is added once both its parts are made.
    try {
      const Vec2 size = library.Find(name).value().size * options.scale;
      // Cuts the folders that the prefix spells out: pieces/sweets/ leaves red of
      // pieces/sweets/red. A prefix without a slash gives npos, which wraps to 0 when 1 is added
      // and keeps the whole name.
      const std::string label = name.substr(options.prefix.rfind('/') + 1);
      entries.push_back({library.Render(name, RoundToInt(size.x), RoundToInt(size.y)),
                         Bitmap::Adopt(TTF_RenderUTF8_Blended(font.get(), label.c_str(), {ink, ink, ink, 255}))});
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      ++broken;
    }
  }
  if (entries.empty()) throw std::runtime_error("No picture begins with " + options.prefix);
  fmt::print("{} pictures\n", entries.size());
  SaveSheet(std::move(entries), *background, options.output);
  return broken;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Draws pictures of data/art on one sheet.");
  app.add_option("prefix", options.prefix, "The start of the pictures' names, such as pieces/sweets/")->required();
  app.add_option("output", options.output, "The PNG file to write")->required();
  app.add_option("--scale", options.scale, "Pixels per art unit")->check(CLI::Range(.05, 16.));
  app.add_option("--background", options.background, "The sheet's colour, as #rrggbb");
  CLI11_PARSE(app, argc, argv);
  try {
    // The count itself would not do as an exit status, which keeps only eight bits: 256 broken
    // pictures would read as success.
    return Run(options) == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
