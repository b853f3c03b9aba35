/*
 * Shows parts of a GLX back buffer by calling GLX functions looked up at run time.
 * OfCurrentContext checks the context, the functions and the extension in turn, and answers
 * nothing at the first that is lacking. The object is bound to the drawable that was current when
 * it was made, and owns neither that nor the display.
 */
#include "platform/desktop/GlxPartialShow.h"

#include <EGL/egl.h>
#include <GL/glx.h>
#include <SDL.h>

#include <iterator>
#include <sstream>
#include <string>

namespace {

// Through SDL, which loaded the library.
template <class Call>
Call Find(const char* name) {
  // Null when there is no such function, so callers test the result before the call.
  return reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
}

}  // namespace

std::unique_ptr<GlxPartialShow> GlxPartialShow::OfCurrentContext() {
  // A context on X11 that is not EGL's is GLX's.
  if (eglGetCurrentContext() != EGL_NO_CONTEXT || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return {};
  const auto currentContext = Find<GLXContext (*)()>("glXGetCurrentContext");
  const auto currentDisplay = Find<Display* (*)()>("glXGetCurrentDisplay");
  const auto currentDrawable = Find<GLXDrawable (*)()>("glXGetCurrentDrawable");
  const auto queryContext = Find<int (*)(Display*, GLXContext, int, int*)>("glXQueryContext");
  const auto extensionsOf = Find<const char* (*)(Display*, int)>("glXQueryExtensionsString");
  if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensionsOf) return {};
  const GLXContext context = currentContext();
  Display* const display = currentDisplay();
  if (!context || !display) return {};
  int screen = 0;
  // Extensions are listed per screen, so the context is asked which screen it belongs to.
  queryContext(display, context, GLX_SCREEN, &screen);
  // A name that the library does not know may still get an address, so the extension must be offered.
  const char* const extensions = extensionsOf(display, screen);
  std::istringstream names(extensions ? extensions : "");
  const std::istream_iterator<std::string> end;
  // Compares whole words, so a longer name that merely contains this one does not count.
  if (std::find(std::istream_iterator<std::string>(names), end, "GLX_MESA_copy_sub_buffer") == end) return {};
  const auto copy = Find<CopySubBuffer>("glXCopySubBufferMESA");
  if (!copy) return {};
  return std::unique_ptr<GlxPartialShow>(new GlxPartialShow(display, currentDrawable(), copy));
}

// Asks the X server itself and waits for its answer, where SDL's size follows the events it has
// handled.
glm::ivec2 GlxPartialShow::WindowSize() const {
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  // Zero means that the query failed. The empty size then differs from that of a visible window,
  // which makes Window::Present swap instead.
  if (!XGetGeometry(static_cast<Display*>(display_), drawable_, &root, &x, &y, &width, &height, &border, &depth)) {
    return {};
  }
  return {int(width), int(height)};
}

void GlxPartialShow::Show(const Rect& pixels) const {
  // The casts drop fractions, so the edges are expected on whole pixels: x from 10 to 14 copies 4
  // columns.
  copy_(display_, drawable_, int(pixels.min.x), int(pixels.min.y), int(pixels.Width()), int(pixels.Height()));
}
