/*
 * Copies changed areas of a window's back buffer to the screen through a Mesa extension of GLX.
 * For looks everything up once and answers a value only when each part was found, so Show can call
 * the function without testing it. The display and the drawable still belong to SDL's window,
 * which must outlive the value.
 */
#include "platform/desktop/PartialPresent.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

std::optional<PartialPresent> PartialPresent::For(SDL_Window* window) {
  using QueryExtensions = const char* (*)(Display*, int);
  // A window drawn through EGL has no GLX drawable.
  if (eglGetCurrentContext() != EGL_NO_CONTEXT) return std::nullopt;
  const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  SDL_SysWMinfo info;
  // SDL reads this version to know the layout of the struct, so it must be set before the query.
  SDL_VERSION(&info.version);
  if (!query || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  Display* const display = info.info.x11.display;
  const char* const extensions = query(display, DefaultScreen(display));
  if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) {
    return std::nullopt;
  }
  PartialPresent present;
  present.display_ = display;
  present.drawable_ = info.info.x11.window;
  present.copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!present.copy_) return std::nullopt;
  return present;
}

void PartialPresent::Show(std::span<const Rect> areas) const {
  // Each copy flushes what was drawn before it.
  for (const Rect& area : areas) {
    // Rounds outwards, so that pixels covered in part are shown too: 10.2 to 14.5 becomes 10 to
    // 15, a width of 5.
    const glm::ivec2 low = glm::floor(area.min), high = glm::ceil(area.max);
    // An empty or inverted area is skipped.
    if (high.x > low.x && high.y > low.y) copy_(display_, drawable_, low.x, low.y, high.x - low.x, high.y - low.y);
  }
}
