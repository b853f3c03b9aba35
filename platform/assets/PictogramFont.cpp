#include "platform/assets/PictogramFont.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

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

const Bitmap& PictogramFont::Get(const std::string& text) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = drawn_.find(text); found != drawn_.end()) return found->second;
  if (!face_->font) throw std::runtime_error(fmt::format("cannot open {}", kFontFile));
  Bitmap bitmap = Cropped(Bitmap::Adopt(TTF_RenderUTF8_Blended(face_->font, text.c_str(), {255, 255, 255, 255})));
  if (bitmap.width == 0) throw std::runtime_error(fmt::format("there is no pictogram \"{}\"", text));
  return drawn_[text] = std::move(bitmap);
}
