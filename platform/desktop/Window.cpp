#include "platform/desktop/Window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "platform/scene/Input.h"
#include "platform/scene/World.h"

namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

glm::ivec2 SizeForDesktop() {
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int unit = std::clamp(std::min(usable.h * 9 / 10 / 16, usable.w / 9), 30, 80);
  return {9 * unit, 16 * unit};
}

// The C library raises its threshold for mapping a large block each time one is freed, after which textures, captures
// and pictures of a few megabytes come from the heap, which keeps the space once they are gone. With the threshold
// fixed, each such block goes back to the system with its last use.
void KeepLargeBlocksMapped() {
  constexpr int kLeastMappedBytes = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
}

// What leaves the window's pixels undefined.
bool IsRedrawnOn(Uint8 windowEvent) {
  constexpr std::array kEvents{SDL_WINDOWEVENT_SHOWN,        SDL_WINDOWEVENT_EXPOSED,   SDL_WINDOWEVENT_RESIZED,
                               SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED};
  return std::find(kEvents.begin(), kEvents.end(), windowEvent) != kEvents.end();
}

void StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
  // With no display SDL falls back on a driver that shows nothing, which is only of use to those who ask for it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("there is no display");
  }
}

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> screenSize) {
  KeepLargeBlocksMapped();
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // EGL can be asked to keep the picture through a swap, which lets a frame redraw only what changed.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  StartVideo();
  screenSize_ = screenSize ? *screenSize : SizeForDesktop();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenSize_.x,
                             screenSize_.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(1);
  const EGLDisplay display = eglGetCurrentDisplay();
  keepsPicture_ = display != EGL_NO_DISPLAY && eglSurfaceAttrib(display, eglGetCurrentSurface(EGL_DRAW),
                                                                EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UseOffscreenContext() {
  // `used` keeps the pointer in memory, so that the window does not count as leaked.
  [[gnu::used]] static const Window* const window = [] {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return new Window("", glm::ivec2(16));
  }();
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

Rect Window::Viewport() const {
  const glm::ivec2 size = DrawableSize();
  const Vec2 ratio = Vec2(size) / Vec2(screenSize_), shown = glm::round(Vec2(screenSize_) * std::min(ratio.x, ratio.y));
  const Vec2 corner = glm::floor((Vec2(size) - shown) * .5f);
  return {corner, corner + shown};
}

Vec2 Window::ToScreen(int x, int y) const {
  int height = 0;
  SDL_GetWindowSize(window_, nullptr, &height);
  const Rect viewport = Viewport();
  return (Vec2(x, height - y) - viewport.min) / glm::max(viewport.Size(), 1.f) * Vec2(screenSize_);
}

void Window::SetMinimised(bool minimised) {
  isMinimised_ = minimised;
  if (minimised) Input::Current().QueueCancel();
  World::Current().SetPaused(minimised);
}

void Window::PumpEvents(bool wait) {
  Input& input = Input::Current();
  if (wait) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: World::Current().RequestQuit(); break;
      case SDL_APP_LOWMEMORY: World::Current().Guard(World::Current().onLowMemory); break;
      case SDL_MOUSEMOTION: input.QueueMove(ToScreen(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.QueuePress(ToScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.QueueRelease(ToScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEWHEEL: input.QueueWheel(event.wheel.preciseY); break;
      case SDL_KEYDOWN: {
        const SDL_Keysym& key = event.key.keysym;
        if (event.key.repeat && key.sym != SDLK_BACKSPACE) break;
        input.QueueKey(key.mod & KMOD_CTRL ? Key::WithControl(key.sym) : key.sym);
        break;
      }
      case SDL_TEXTINPUT: input.QueueText(event.text.text); break;
      case SDL_WINDOWEVENT: {
        isExposed_ |= IsRedrawnOn(event.window.event);
        const bool minimised = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
        if (minimised != isMinimised_) SetMinimised(minimised);
      }
    }
  }
}

void Window::Present() { SDL_GL_SwapWindow(window_); }
