#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/base/Math.h"
#include "platform/desktop/GlxPartialShow.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;

// A window with a current OpenGL ES 3 context. The screen keeps the size it had at first, whatever is done to the
// window. Making one throws when there is no display or no such context.
class Window {
 public:
  // Without a size, the largest 9:16 that sits well on the desktop.
  Window(const std::string& title, std::optional<glm::ivec2> screenSize);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Gives this process a context that needs no display, and keeps it until the process ends. Its window is 16 pixels
  // square.
  static Window& UseOffscreenContext();

  glm::ivec2 ScreenSize() const { return screenSize_; }
  // Where the screen lies in the window's pixels.
  Rect Viewport() const;
  // Where a point of the screen lies in the window's points, top left first.
  Vec2 FromScreen(Vec2 screenPoint) const;
  glm::ivec2 DrawableSize() const;
  // Whether the window was shown, exposed, resized or restored since the last call: its picture must be drawn whole.
  bool TakeExposure() { return std::exchange(isExposed_, false); }
  // Whether what was drawn stays in the window's buffer after `Present`, so that the next frame can draw over it.
  bool KeepsPicture() const { return keepsPicture_; }
  // Hands what has happened to the current world. With `wait`, sleeps until something does.
  void PumpEvents(bool wait);
  bool IsMinimised() const { return isMinimised_; }
  // Shows what was drawn. A window that can show a part of its picture shows only `changed` (its pixels, from the
  // bottom left), and else all of it.
  void Present(std::span<const Rect> changed);

 private:
  // From the window's points, top left first.
  Vec2 ToScreen(float x, float y) const;
  void QueueFinger(const SDL_TouchFingerEvent& finger);
  void SetMinimised(bool minimised);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  glm::ivec2 screenSize_{};
  bool isMinimised_ = false, isExposed_ = true, keepsPicture_ = false;
  // Where a part of the picture can be shown.
  std::unique_ptr<GlxPartialShow> partialShow_;
  glm::ivec2 presentedSize_{};
  // The fingers that are down, by device and finger, with the ids that they were given.
  std::map<std::pair<int64_t, int64_t>, int> fingers_;
};
