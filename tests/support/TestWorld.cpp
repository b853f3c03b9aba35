/*
 * Runs a game world for a test one fixed step at a time, and turns touches, keys and text into
 * queued input followed by a step. Begin and End bracket the life of one world, while the folders,
 * clock and painter belong to the TestWorld and carry over a Restart. The waiting helpers come
 * down to Step with a condition checked between frames. Faults are counted against those already
 * taken, and End fails the test over the rest.
 */
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/desktop/Window.h"
#include "platform/io/Files.h"
#include "platform/render/Painter.h"
#include "platform/scene/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointer.h"

TestWorld::TestWorld() : TestWorld(Options()) {}

TestWorld::TestWorld(Options options) : options_(std::move(options)) {
  // The variable counts as soon as it is set, even to 0. Without drawing, the painter stays null.
  if (options_.draw || std::getenv("TUMBLESWEET_DRAW")) {
    Window::UseOffscreenContext();
    painter_ = std::make_unique<Painter>(options_.screenSize);
  }
  Begin();
}

TestWorld::~TestWorld() { End(); }

void TestWorld::Begin() {
  world_ = std::make_unique<World>(WorldSettings{.screenSize = options_.screenSize,
                                                 .seed = options_.seed,
                                                 .clock = clock_,
                                                 .extraContent = {content_.Path()},
                                                 .dataFolder = saves_.Path(),
                                                 .cacheFolder = saves_ / "cache",
                                                 .locale = options_.locale,
                                                 .isTestMode = options_.isTestMode,
                                                 .painter = painter_.get()});
  takenFaults_ = 0;
}

void TestWorld::End() {
  // Comes before the count below, so that faults raised while quitting are included.
  world_->Guard(world_->onQuit);
  EXPECT_EQ(TakeFaults(), 0) << "the log above says what went wrong";
  world_.reset();
}

void TestWorld::Restart() {
  End();
  Begin();
}

void TestWorld::AddContent(const std::filesystem::path& file, std::string_view text) {
  ASSERT_TRUE(ReplaceFile(content_ / file, text));
}

Node* TestWorld::Build(std::string_view json, Node* parent) {
  // A new name for each call, built1 and then built2, keeps a template from being mistaken for one
  // loaded earlier.
  const std::string name = "built" + std::to_string(++builtCount_);
  AddContent(name + ".json", json);
  return Assets::Instantiate(name, parent);
}

// The exchange stores the present total and hands back the earlier one: with 3 faults of which 1
// was taken, this returns 2, and a second call returns 0.
int TestWorld::TakeFaults() { return world_->FaultCount() - std::exchange(takenFaults_, world_->FaultCount()); }

void TestWorld::Step(int frames) {
  while (frames-- > 0) world_->Step();
}

void TestWorld::Run(float seconds) { Step(RoundToInt(seconds / Time::kStep)); }

bool TestWorld::RunUntil(const std::function<bool()>& done, float seconds) {
  // The condition is checked before each step and once more after the last, so one that already
  // holds costs no step.
  for (int frames = RoundToInt(seconds / Time::kStep); frames > 0; --frames, Step()) {
    if (done()) return true;
  }
  return done();
}

bool TestWorld::WaitUntil(const std::function<bool()>& done, float realSeconds) {
  return RunUntil(
      [&done] {
        if (done()) return true;
        // Sleeping a step's length before each step gives other threads at least as much real time
        // as the game advances.
        std::this_thread::sleep_for(std::chrono::duration<float>(Time::kStep));
        return false;
      },
      realSeconds);
}

void TestWorld::Press(Vec2 point) {
  Input::Current().QueuePress(point);
  Step();
}

void TestWorld::MoveTo(Vec2 point) {
  Input::Current().QueueMove(point);
  Step();
}

void TestWorld::Release() {
  Input::Current().QueueRelease(Input::Current().PointerPosition());
  Step();
}

void TestWorld::Tap(Vec2 point) {
  Press(point);
  Release();
}

void TestWorld::Tap(const Node* node) {
  // Fails the test and returns before CenterOf would dereference a null node.
  ASSERT_TRUE(node) << "there is no such node to tap";
  Tap(CenterOf(node));
}

void TestWorld::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Counts from 1 because Press has already touched the start. With 6 frames the moves go to 1/6,
  // 2/6 and so on to the exact end, and the whole drag takes 8 steps.
  for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, float(frame) / float(frames)));
  Release();
}

void TestWorld::PressKey(int key) {
  Input::Current().QueueKey(key);
  Step();
}

void TestWorld::Type(std::string_view text) {
  Input::Current().QueueText(text);
  Step();
}

bool TestWorld::IsReachable(const Node* node) {
  // A middle that is off the screen is out of reach, whatever a hit test there would find.
  if (!node || !Rect{{}, World::Current().ScreenSize()}.Contains(CenterOf(node))) return false;
  const Node* hit = Pointer::HitTest(CenterOf(node));
  return hit && hit->IsUnder(node);
}

Vec2 TestWorld::CenterOf(const Node* node) { return WorldToScreenAt(*node)(node->WorldRect().Center()); }

Bitmap TestWorld::Picture() {
  if (!painter_) throw std::logic_error("this world was made without drawing");
  return painter_->Screenshot();
}

void TestWorld::SavePng(const std::filesystem::path& file) { Picture().SavePng(file); }
