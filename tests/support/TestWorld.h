#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/assets/Bitmap.h"
#include "platform/base/Clock.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "tests/support/TemporaryFolder.h"

// A world without a window, for tests. A fault that is not taken with `TakeFaults` fails the test.
class TestWorld {
 public:
  struct Options {
    // Needed for `Picture` and `SavePng`. Setting the environment variable TUMBLESWEET_DRAW turns it on everywhere.
    bool draw = false;
    glm::ivec2 screenSize{540, 960};
    uint64_t seed = 1;
    std::string locale = "en_US";
    bool isTestMode = false;
  };

  TestWorld();
  explicit TestWorld(Options options);
  ~TestWorld();

  World& Get() { return *world_; }
  // Ends the world and starts a new one on the same save folder, content and clock.
  void Restart();
  ManualClock& GetClock() { return *clock_; }
  const std::filesystem::path& DataFolder() const { return saves_.Path(); }
  // Adds a file that is found before the shipped content. Do so before it is first loaded.
  void AddContent(const std::filesystem::path& file, std::string_view text);
  // Instantiates a template written in the test.
  Node* Build(std::string_view json, Node* parent = nullptr);
  int TakeFaults();

  void Step(int frames = 1);
  void Run(float seconds);
  // Steps until `done` holds; false when it still does not after that much game time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30);
  // The same against real time, for what other threads or a server do. Game time runs no faster than real time.
  bool WaitUntil(const std::function<bool()>& done, float realSeconds = 20);

  // Touches, in screen pixels. Each goes through the real input and hit test, and steps the frames it takes.
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();
  void Tap(Vec2 point);
  // Taps the middle of the node, whatever lies on top there.
  void Tap(const Node* node);
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  void PressKey(int key);
  void Type(std::string_view text);
  // Whether a tap on the node's middle would land on it or below it.
  static bool IsReachable(const Node* node);
  static Vec2 CenterOf(const Node* node);

  Bitmap Picture();
  void SavePng(const std::filesystem::path& file);

 private:
  void Begin();
  void End();

  Options options_;
  TemporaryFolder saves_, content_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<World> world_;
  int takenFaults_ = 0, builtCount_ = 0;
};
