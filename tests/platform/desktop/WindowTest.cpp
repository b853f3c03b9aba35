/*
 * Pushes made-up SDL events and checks what the platform makes of them: which touches Input
 * reports, and which window events force a full redraw. Events wait in SDL's queue until the
 * window pumps them or a frame runs, and the results are read after that. Both tests use the
 * offscreen window and flush the queue first, so that events left from earlier do not count.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/Desktop.h"
#include "platform/desktop/Window.h"
#include "platform/render/Painter.h"
#include "platform/scene/Input.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;

// SDL gives a finger's place as shares of the window with y counted from the top, while touches
// are in pixels with y from the bottom. In the window of 16 pixels, (0.5, 0.25) becomes (8, 12).
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y, .pressure = 1};
  SDL_PushEvent(&event);
}

// Takes pixels counted from the top, so y = 2 is reported as 14. A device of SDL_TOUCH_MOUSEID
// marks a click that SDL made from a finger.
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
// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Seen.
// Without it a failure would not show readable values.
void PrintTo(const Seen& seen, std::ostream* out) {
  *out << seen.fingerId << ":" << int(seen.phase) << "@" << seen.position.x << "," << seen.position.y;
}

// The events have to be pumped before the step, and the touches are read after it, as a game would
// see them in that frame.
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
  // 16 pixels square.
  Window& window = Window::UseOffscreenContext();
  TestWorld world;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  PushFinger(SDL_FINGERDOWN, 40, .5f, .25f);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 8, 4);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 4, 2);
  PushFinger(SDL_FINGERDOWN, 41, .25f, .5f);
  // Touches are listed in order of arrival. The mouse has id 0 and fingers count from 1, whatever
  // ids SDL gave them: 40 becomes 1 and 41 becomes 2. The click that came from the finger is
  // missing.
  EXPECT_THAT(NextFrame(world, window),
              ElementsAre(Seen{1, Began, {8, 12}}, Seen{0, Began, {4, 14}}, Seen{2, Began, {4, 8}}));
  // The finger moves and lifts within one frame. Only the move is reported now, and the end waits
  // for the next frame, so neither phase is lost.
  PushFinger(SDL_FINGERMOTION, 40, .5f, .5f);
  PushFinger(SDL_FINGERUP, 40, .5f, .5f);
  PushMouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 8, 8);
  EXPECT_THAT(NextFrame(world, window),
              ElementsAre(Seen{1, Moved, {8, 8}}, Seen{0, Stationary, {4, 14}}, Seen{2, Stationary, {4, 8}}));
  // Nothing was pushed since, so the end seen here is the one held back.
  EXPECT_THAT(NextFrame(world, window),
              ElementsAre(Seen{1, Ended, {8, 8}}, Seen{0, Stationary, {4, 14}}, Seen{2, Stationary, {4, 8}}));
  // A new finger takes the lowest id that is free.
  PushFinger(SDL_FINGERDOWN, 42, 1, 1);
  PushMouseButton(SDL_MOUSEBUTTONUP, 0, 4, 2);
  // Finger 40 has ended, so its id 1 is free for finger 42, which still comes last because it
  // arrived last. Its place (1, 1) is the bottom right corner, (16, 0).
  EXPECT_THAT(NextFrame(world, window),
              ElementsAre(Seen{0, Ended, {4, 14}}, Seen{2, Stationary, {4, 8}}, Seen{1, Began, {16, 0}}));
}

// A window that was shown, exposed, resized or restored has lost its picture, and the frame after draws all of it
// again; other news of the window leave a picture that has not changed undrawn.
TEST(Window, AFrameAfterTheWindowLostItsPictureDrawsItWhole) {
  Window& window = Window::UseOffscreenContext();
  TestWorld world({.draw = true, .screenSize = {16, 16}});
  world.Build(R"({"Canvas": {}, "children": {"panel": {"size": [8, 8], "Image": {"color": "#f80"}}}})");
  Painter& painter = *world.Get().Settings().painter;
  // The last argument of RunFrames answers false once and true on its second call, because the
  // count is compared before it is lowered. A whole redraw shows as a single damaged area that
  // covers the screen.
  const auto isDrawnWhole = [&] {
    int frames = 1;
    RunFrames(world.Get(), window, painter, nullptr, [&] { return frames-- == 0; });
    return painter.Damage().size() == 1 && painter.Damage()[0] == Rect{{}, {16, 16}};
  };
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // Uses up the first drawing, which is needed in any case, so its answer is ignored.
  isDrawnWhole();
  const struct {
    SDL_WindowEventID event;
    bool isDrawnWhole;
  } kCases[] = {{SDL_WINDOWEVENT_SHOWN, true},       {SDL_WINDOWEVENT_EXPOSED, true},
                {SDL_WINDOWEVENT_RESIZED, true},     {SDL_WINDOWEVENT_SIZE_CHANGED, true},
                {SDL_WINDOWEVENT_MAXIMIZED, true},   {SDL_WINDOWEVENT_RESTORED, true},
                {SDL_WINDOWEVENT_MOVED, false},      {SDL_WINDOWEVENT_FOCUS_GAINED, false},
                {SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_ENTER, false}};
  for (const auto& [event, isWhole] : kCases) {
    SCOPED_TRACE(int(event));
    // Each case starts from a picture that is up to date, so a full redraw afterwards can only
    // come from the pushed event.
    EXPECT_FALSE(isDrawnWhole());
    EXPECT_TRUE(painter.Damage().empty());
    SDL_Event news{};
    news.window = {.type = SDL_WINDOWEVENT, .windowID = 0, .event = Uint8(event)};
    SDL_PushEvent(&news);
    EXPECT_EQ(isDrawnWhole(), isWhole);
  }
}

}  // namespace
