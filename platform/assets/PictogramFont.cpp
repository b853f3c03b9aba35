#include "platform/assets/PictogramFont.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kFontSize = 109;  // The font holds bitmaps of this one size.

Bitmap Cropped(const Bitmap& source) {
  int left = source.width, top = source.height, right = 0, bottom = 0;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      if (source.At(x, y)[3] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right <= left) return {};
  Bitmap cropped(right - left, bottom - top);
  cropped.Draw(source, -left, -top);
  return cropped;
}

}  // namespace

struct PictogramFont::Face {
  TTF_Font* font = nullptr;
};

PictogramFont::PictogramFont() : face_(std::make_unique<Face>()) {
  TTF_Init();
  face_->font = TTF_OpenFont(kFontFile, kFontSize);
}

PictogramFont::~PictogramFont() {
  TTF_CloseFont(face_->font);
  TTF_Quit();
}

std::shared_ptr<const Bitmap> PictogramFont::Get(const std::string& text) {
  // Pictograms are drawn into the atlas once and then seldom asked for again.
  constexpr size_t kMostKept = 8;
  const std::scoped_lock lock(mutex_);
  const auto found =
      std::find_if(drawn_.begin(), drawn_.end(), [&text](const auto& kept) { return kept.first == text; });
  if (found != drawn_.end()) {
    std::rotate(drawn_.begin(), found, found + 1);
    return drawn_.front().second;
  }
  if (!face_->font) throw std::runtime_error(fmt::format("cannot open {}", kFontFile));
  auto bitmap = std::make_shared<const Bitmap>(
      Cropped(Bitmap::Adopt(TTF_RenderUTF8_Blended(face_->font, text.c_str(), {255, 255, 255, 255}))));
  // Setting the size empties the font's own cache of glyphs, which would otherwise keep every pictogram once more.
  TTF_SetFontSize(face_->font, kFontSize);
  if (bitmap->width == 0) throw std::runtime_error(fmt::format("there is no pictogram \"{}\"", text));
  if (drawn_.size() == kMostKept) drawn_.pop_back();
  drawn_.emplace(drawn_.begin(), text, bitmap);
  return bitmap;
}
