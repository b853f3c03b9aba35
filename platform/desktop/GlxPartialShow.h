#pragma once

#include <memory>

#include "platform/base/Math.h"

// Copies a part of a GLX window's back buffer to the window, which leaves the back buffer as it was: it then keeps
// the picture between frames, and a frame shows only what it changed.
class GlxPartialShow {
 public:
  // For the current context: none when it is not GLX's, or when its library cannot copy a part.
  static std::unique_ptr<GlxPartialShow> OfCurrentContext();

  // As the display has it now, which may be ahead of what SDL has heard.
  glm::ivec2 WindowSize() const;
  // `pixels` of the window, from the bottom left. It flushes what was drawn first.
  void Show(const Rect& pixels) const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  GlxPartialShow(void* display, unsigned long drawable, CopySubBuffer copy)
      : display_(display), drawable_(drawable), copy_(copy) {}

  void* display_;
  unsigned long drawable_;
  CopySubBuffer copy_;
};
