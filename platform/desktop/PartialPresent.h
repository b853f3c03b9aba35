#pragma once

#include <optional>
#include <span>

#include "platform/base/Math.h"

struct SDL_Window;

// Shows parts of a window's buffer on the screen without a swap, so that the buffer keeps the picture and a frame
// that changed a little sends only that little to the display. Mesa's GLX contexts can, on X11.
class PartialPresent {
 public:
  // None when the window's current context cannot.
  static std::optional<PartialPresent> For(SDL_Window* window);

  // The areas are in the window's pixels, from the bottom left.
  void Show(std::span<const Rect> areas) const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopySubBuffer copy_ = nullptr;
};
