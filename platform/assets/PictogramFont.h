#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/assets/Bitmap.h"

// The colour pictograms of the installed emoji font. Make and destroy it on the main thread, where the other fonts are
// opened; `Get` may be called from any.
class PictogramFont {
 public:
  PictogramFont();
  ~PictogramFont();

  // Cropped to what it covers. Throws when the font or the pictogram is missing.
  const Bitmap& Get(const std::string& text);

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  std::mutex mutex_;
  std::map<std::string, Bitmap> drawn_;
};
