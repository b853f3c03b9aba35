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
  // A window that can show a part of its back buffer, or that keeps it through a swap, lets a frame redraw only what
  // changed.
  partialShow_ = GlxPartialShow::OfCurrentContext();
  const EGLDisplay display = eglGetCurrentDisplay();
  keepsPicture_ = partialShow_ ||
                  (display != EGL_NO_DISPLAY && eglSurfaceAttrib(display, eglGetCurrentSurface(EGL_DRAW),
                                                                 EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window& Window::UseOffscreenContext() {
  // `used` keeps the pointer in memory, so that the window does not count as leaked.
  [[gnu::used]] static const Window* const window = [] {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return new Window("", glm::ivec2(16));
  }();
  return *const_cast<Window*>(window);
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

Vec2 Window::ToScreen(float x, float y) const {
  int height = 0;
  SDL_GetWindowSize(window_, nullptr, &height);
  const Rect viewport = Viewport();
  return (Vec2(x, float(height) - y) - viewport.min) / glm::max(viewport.Size(), 1.f) * Vec2(screenSize_);
}

Vec2 Window::FromScreen(Vec2 screenPoint) const {
  int height = 0;
  SDL_GetWindowSize(window_, nullptr, &height);
  const Rect viewport = Viewport();
  const Vec2 at = viewport.min + screenPoint / Vec2(screenSize_) * viewport.Size();
  return {at.x, float(height) - at.y};
}

// A finger keeps the lowest id that was free when it went down; the mouse is 0.
void Window::QueueFinger(const SDL_TouchFingerEvent& finger) {
  const std::pair key(int64_t(finger.touchId), int64_t(finger.fingerId));
  auto known = fingers_.find(key);
  if (known == fingers_.end()) {
    if (finger.type != SDL_FINGERDOWN) return;
    int id = Input::kMouse + 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    known = fingers_.emplace(key, id).first;
  }
  glm::ivec2 size{};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  const Vec2 at = ToScreen(finger.x * float(size.x), finger.y * float(size.y));
  Input& input = Input::Current();
  const int id = known->second;
  switch (finger.type) {
    case SDL_FINGERDOWN: input.QueuePress(at, id); break;
    case SDL_FINGERMOTION: input.QueueMove(at, id); break;
    default: input.QueueRelease(at, id); fingers_.erase(known);
  }
}

void Window::SetMinimised(bool minimised) {
  isMinimised_ = minimised;
  if (minimised) {
    Input::Current().QueueCancel();
    fingers_.clear();
  }
  World::Current().SetPaused(minimised);
}

void Window::PumpEvents(bool wait) {
  Input& input = Input::Current();
  if (wait) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: World::Current().RequestQuit(); break;
      case SDL_APP_LOWMEMORY: World::Current().Guard(World::Current().onLowMemory); break;
      // A finger also moves the mouse, which would make one touch two.
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) input.QueueMove(ToScreen(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& button = event.button;
        if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) break;
        const Vec2 at = ToScreen(button.x, button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? input.QueuePress(at) : input.QueueRelease(at);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: QueueFinger(event.tfinger); break;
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

void Window::Present(std::span<const Rect> changed) {
  // The driver learns a new size at a swap. Until then, and until SDL has heard of a size that the display already
  // has, the boxes would not match its buffer: a swap shows what there is, and the next frame is drawn whole.
  const glm::ivec2 size = DrawableSize();
  if (partialShow_ && size == presentedSize_ && partialShow_->WindowSize() == size) {
    for (const Rect& pixels : changed) partialShow_->Show(pixels);
    return;
  }
  isExposed_ |= partialShow_ != nullptr;
  presentedSize_ = size;
  SDL_GL_SwapWindow(window_);
}
