#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/Window.h"
#include "platform/scene/Input.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr glm::ivec2 kSize{90, 160};

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y, .pressure = 1};
  SDL_PushEvent(&event);
}

void PushMouseButton(Uint32 type, Uint32 which, int x, int y) {
  SDL_Event event{};
  event.button = {.type = type,
                  .which = which,
                  .button = SDL_BUTTON_LEFT,
                  .state = Uint8(type == SDL_MOUSEBUTTONDOWN),
                  .clicks = 1,
                  .x = x,
                  .y = y};
  SDL_PushEvent(&event);
}

struct Seen {
  int fingerId;
  TouchPhase phase;
  Vec2 position;
  bool operator==(const Seen&) const = default;
};
void PrintTo(const Seen& seen, std::ostream* out) {
  *out << seen.fingerId << ":" << int(seen.phase) << "@" << seen.position.x << "," << seen.position.y;
}

std::vector<Seen> NextFrame(TestWorld& world, Window& window) {
  window.PumpEvents(false);
  world.Step();
  std::vector<Seen> touches;
  for (const Touch& touch : Input::Current().Touches())
    touches.push_back({touch.fingerId, touch.phase, touch.position});
  return touches;
}

// Fingers arrive as touches of their own beside the mouse, and what the system makes of a finger as a mouse is not a
// second touch.
TEST(Window, FingersAreTouchesBesideTheMouse) {
  using enum TouchPhase;
  Window::UseOffscreenContext();
  TestWorld world;
  Window window("", kSize);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  PushFinger(SDL_FINGERDOWN, 40, .5f, .25f);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 45, 40);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 9, 16);
  PushFinger(SDL_FINGERDOWN, 41, .1f, .5f);
  EXPECT_THAT(NextFrame(world, window),
              testing::ElementsAre(Seen{1, Began, {45, 120}}, Seen{0, Began, {9, 144}}, Seen{2, Began, {9, 80}}));
  PushFinger(SDL_FINGERMOTION, 40, .5f, .5f);
  PushFinger(SDL_FINGERUP, 40, .5f, .5f);
  PushMouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 45, 80);
  EXPECT_THAT(NextFrame(world, window), testing::ElementsAre(Seen{1, Moved, {45, 80}}, Seen{0, Stationary, {9, 144}},
                                                             Seen{2, Stationary, {9, 80}}));
  EXPECT_THAT(NextFrame(world, window), testing::ElementsAre(Seen{1, Ended, {45, 80}}, Seen{0, Stationary, {9, 144}},
                                                             Seen{2, Stationary, {9, 80}}));
  // A new finger takes the lowest id that is free.
  PushFinger(SDL_FINGERDOWN, 42, 1, 1);
  PushMouseButton(SDL_MOUSEBUTTONUP, 0, 9, 16);
  EXPECT_THAT(NextFrame(world, window),
              testing::ElementsAre(Seen{0, Ended, {9, 144}}, Seen{2, Stationary, {9, 80}}, Seen{1, Began, {90, 0}}));
}

}  // namespace
