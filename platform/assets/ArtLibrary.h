#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Bitmap.h"
#include "platform/base/Math.h"

// What is known of a picture without drawing it. Lengths are art units: one unit is one canvas unit in the UI and a
// hundredth of a world unit on the board, so a cell is 76 across.
struct ArtInfo {
  Vec2 size{};
  Vec2 pivot{.5f, .5f};  // From the bottom left, as a share of the size.
  Vec4 border{};         // The nine-slice margins: left, bottom, right, top.
};

// The vector art under one folder. "ui/kit/panel" is the <symbol id="panel"> of ui/kit.svg, or else the whole of
// ui/kit/panel.svg. A broken file throws an error that names it. Safe to call from several threads.
class ArtLibrary {
 public:
  explicit ArtLibrary(std::filesystem::path root);
  ~ArtLibrary();

  std::optional<ArtInfo> Find(std::string_view name);
  // Draws the picture stretched to exactly this many pixels.
  Bitmap Render(std::string_view name, int width, int height);
  // The names of all pictures that begin with `prefix`.
  std::vector<std::string> List(std::string_view prefix);

 private:
  struct Files;
  std::unique_ptr<Files> files_;
};
