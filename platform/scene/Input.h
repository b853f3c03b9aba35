#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom left.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{}, delta{};
};

// Keys without a letter; any other key is its lower-case character.
namespace Key {
inline constexpr int kBackspace = '\b', kEnter = '\r', kEscape = 27;
// The key, pressed while either Ctrl is held.
constexpr int WithControl(int key) { return key | 1 << 29; }
}  // namespace Key

// What the player does, handed out frame by frame. A press and its release never share a frame.
class Input {
 public:
  static Input& Current();

  // Touch 0, which is also the mouse while its button is down.
  const std::optional<Touch>& GetTouch() const { return touch_; }
  Vec2 PointerPosition() const { return position_; }
  // Notches turned in this frame; positive is away from the player.
  float Wheel() const { return now_.wheel; }
  bool WasKeyPressed(int key) const;
  const std::string& TypedText() const { return now_.text; }

  // From the window or a test.
  void QueuePress(Vec2 position) { pointerQueue_.push_back({TouchPhase::Began, position}); }
  void QueueMove(Vec2 position);
  void QueueRelease(Vec2 position) { pointerQueue_.push_back({TouchPhase::Ended, position}); }
  void QueueCancel() { pointerQueue_.push_back({TouchPhase::Canceled, position_}); }
  void QueueWheel(float notches) { next_.wheel += notches; }
  void QueueKey(int key) { next_.keys.push_back(key); }
  void QueueText(std::string_view text) { next_.text += text; }

  void BeginFrame();

 private:
  struct Strokes {
    float wheel = 0;
    std::vector<int> keys;
    std::string text;
  };

  std::deque<Touch> pointerQueue_;
  std::optional<Touch> touch_;
  Vec2 position_{};
  Strokes now_, next_;
};
