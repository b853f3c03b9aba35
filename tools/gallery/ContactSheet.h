#pragma once

#include <filesystem>
#include <string_view>

#include "platform/assets/Bitmap.h"

namespace Gallery {

// Captioned pictures in a grid, over as many pages as they need: `stem`-1.png, `stem`-2.png and so on.
class ContactSheet {
 public:
  ContactSheet(std::filesystem::path stem, glm::ivec2 tileSize, glm::ivec2 tilesPerPage);

  // A picture that is larger than a tile is shrunk to fit.
  void Add(const Bitmap& picture, std::string_view caption);
  // Writes the page that is not yet full.
  void Finish();

 private:
  void Write(std::string_view caption, glm::ivec2 pen);

  std::filesystem::path stem_;
  glm::ivec2 tileSize_, tilesPerPage_;
  Bitmap page_;
  int tileCount_ = 0, pageCount_ = 0;
};

// The part of that size around a point, which counts from the top left.
Bitmap Crop(const Bitmap& picture, glm::ivec2 center, glm::ivec2 size);

}  // namespace Gallery
