#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateManager.h"
#include "tests/support/TestWorld.h"

namespace EliminateModule {

// A level in play, drawn in the language of docs/levels.md, one line to a string and the top row first:
//
//   Board board{"2 3 1 4",
//               "1 1 2 1"};
//   board.Drag({1, 2}, {0, 2});
//   board.Settle();
//
// Places are {row, column}, with row 0 at the bottom. Unless the lines say otherwise, nothing spawns, there are 20
// moves, and the target is more `Match6` than any test will clear. The board is ready for a move once it is made.
class Board {
 public:
  using Lines = std::vector<std::string>;
  struct Options {
    bool refills = false;   // Leaves the map its spawners, as any `spawn` or `spawner` line does.
    bool shuffles = false;  // Otherwise a board without a move is left as it is, and no hint is shown.
    bool waits = true;      // Otherwise the constructor returns straight after `Show`.
    bool draw = false;      // For `SavePng`.
    glm::ivec2 screenSize{540, 960};
    uint64_t seed = 1;
    int level = 10, times = 1;
    LevelDifficulty difficulty = LevelDifficulty::Normal;
    // Runs before the engine is made, to add content, and before the level is shown.
    std::function<void(TestWorld&)> prepareWorld;
    std::function<void(Eliminate&)> prepareEngine;
  };

  Board(std::initializer_list<std::string> lines) : Board(Options{}, Lines(lines)) {}
  Board(const Options& options, const Lines& lines);

  // Real touches. Each returns as soon as the finger is up.

  void Drag(GridPosition from, GridPosition to);
  void Tap(GridPosition place);
  Vec2 ScreenPoint(GridPosition place) const;

  // Time.

  void Step(int frames = 1);
  void Run(float seconds) { Step(RoundToInt(seconds / Time::kStep)); }
  bool RunUntil(const std::function<bool()>& done, float seconds = 60);
  // Runs until nothing moves any more, or the end of the level has been announced. Fails the test on a stall.
  void Settle();

  // What is there.

  EliminateGrid* Grid(GridPosition place) const { return &Manager().GetCurrentGrids()->Require(place); }
  EliminateItem* Item(GridPosition place, EliminateLayer layer = EliminateLayer::Middle) const;
  // `None` for an empty slot.
  EliminateItemType At(int h, int w, EliminateLayer layer = EliminateLayer::Middle) const;
  // The pieces of a kind in all slots.
  int Count(EliminateItemType type) const;
  // The middle layer, top row first: a colour's digit, a prop's letter, `_` for none, `-` for a hole and otherwise `x`.
  Lines Rows() const;
  int Moves() const { return Manager().GetInteractionCountDown(); }
  int Score() const { return Eliminate::Instance().Score().score; }
  int TargetLeft(EliminateItemType type) const { return Manager().TargetCount(type); }

  EliminateManager& Manager() const { return *Eliminate::Instance().GetManager(); }
  EliminateReact& Reactions() const;
  void SavePng(const std::filesystem::path& file) { world.SavePng(file); }

  TestWorld world;
  // What the engine has announced.
  std::optional<int> wonValue;
  bool isLost = false, wasShuffledTooOften = false;

 private:
  void StartEngine(std::string levelText);
  bool IsAtRest() const;

  bool shuffles_;
};

void PrintTo(EliminateItemType type, std::ostream* out);

// For `Options::prepareWorld`: the engine's preload list without the template of that name.
std::function<void(TestWorld&)> WithoutTemplate(std::string name);

}  // namespace EliminateModule
