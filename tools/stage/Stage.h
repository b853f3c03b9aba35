#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Bitmap.h"

class Painter;
class World;

// The whole game, drawn without a display.
class Stage {
 public:
  struct Setup {
    std::filesystem::path saveFolder;
    glm::ivec2 screenSize{540, 960};
    std::string locale = "en_US";
  };
  // Two props by their letters in a map.
  struct Pair {
    const char* name;
    char left, right;
  };
  static constexpr std::array<Pair, 10> kPairs{{{"missile + missile", 'M', 'M'},
                                                {"missile + line", 'M', 'H'},
                                                {"missile + bomb", 'M', 'B'},
                                                {"line + line", 'H', 'V'},
                                                {"line + bomb", 'H', 'B'},
                                                {"bomb + bomb", 'B', 'B'},
                                                {"ball + missile", 'E', 'M'},
                                                {"ball + line", 'E', 'V'},
                                                {"ball + bomb", 'E', 'B'},
                                                {"ball + ball", 'E', 'E'}}};

  explicit Stage(const Setup& setup);
  ~Stage();

  // Starts the game as the app does.
  void Boot();
  // Starts the shell and the engine with nothing on the screen, ready for the levels below.
  void BootBare();
  // Leaves the save of a player who has won every level before this one and seen their guides.
  static void WriteSave(const Setup& setup, int level);
  static bool IsMapUsable();

  static int BuiltInLevelCount();
  // These end the level before, and throw when the new one cannot be shown.
  void ShowLevel(int level);
  void ShowMap(std::string_view map);
  // A full board of 12 rows of 9, at rest, with the pair in its middle.
  void ShowPair(const Pair& pair);
  // Queues the touches that swap them.
  void SwapPair();
  static bool IsSettled();

  void Run(float seconds);
  // False when `done` still does not hold after that much game time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30);
  Bitmap Picture();

  World& GetWorld() { return *world_; }
  Painter& GetPainter() { return *painter_; }

 private:
  void Show(int level, std::string text);

  std::unique_ptr<Painter> painter_;
  std::unique_ptr<World> world_;
};
