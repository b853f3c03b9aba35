#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom left.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{}, delta{};
  int fingerId = 0;  // 0 is the mouse; fingers count from 1.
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
  static constexpr int kMouse = 0;

  static Input& Current();

  // The touches of this frame, in the order in which they went down. The mouse is one of them while its button is
  // down, with the id 0. A touch that has ended or been cancelled is listed for that one frame.
  std::span<const Touch> Touches() const { return touches_; }
  // The touch that the pointer follows: the one that went down while no other was down, for as long as it lasts.
  const std::optional<Touch>& GetTouch() const { return primary_; }
  Vec2 PointerPosition() const { return position_; }
  // Notches turned in this frame; positive is away from the player.
  float Wheel() const { return now_.wheel; }
  bool WasKeyPressed(int key) const;
  const std::string& TypedText() const { return now_.text; }

  // From the window or a test.
  void QueuePress(Vec2 position, int fingerId = kMouse) {
    pointerQueue_.push_back({TouchPhase::Began, position, {}, fingerId});
  }
  void QueueMove(Vec2 position, int fingerId = kMouse);
  void QueueRelease(Vec2 position, int fingerId = kMouse) {
    pointerQueue_.push_back({TouchPhase::Ended, position, {}, fingerId});
  }
  // Every touch that is down.
  void QueueCancel();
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

  // Takes the next event of its touch, when it still makes sense.
  bool Take(const Touch& next);
  Touch* Find(int fingerId);

  std::deque<Touch> pointerQueue_, waiting_;
  std::vector<int> served_;  // The touches that have had their event in this frame.
  std::vector<Touch> touches_;
  std::optional<int> primaryId_;
  std::optional<Touch> primary_;
  Vec2 position_{};
  Strokes now_, next_;
};
