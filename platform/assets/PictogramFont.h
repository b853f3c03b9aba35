#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/assets/Bitmap.h"

// The colour pictograms of the installed emoji font. Make and destroy it on the main thread, where the other fonts are
// opened; `Get` may be called from any.
class PictogramFont {
 public:
  PictogramFont();
  ~PictogramFont();

  // Cropped to what it covers. Throws when the font or the pictogram is missing. Only the last few asked for are kept,
  // and the others are drawn again, so the bitmap is shared with whoever still holds it.
  std::shared_ptr<const Bitmap> Get(const std::string& text);

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  std::mutex mutex_;
  // The most recently asked for first.
  std::vector<std::pair<std::string, std::shared_ptr<const Bitmap>>> drawn_;
};
