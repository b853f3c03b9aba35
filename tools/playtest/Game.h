#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Painter;
class World;

namespace Playtest {

struct GameSetup {
  int level = 1;
  uint64_t seed = 1;
  // In place of the built-in text and of the level's own number of moves.
  std::optional<std::string> levelText;
  std::optional<int> moves;
  // Where pictures go, on a table that draws.
  std::filesystem::path shotsFolder;
};

enum class Outcome { Won, Lost, Stalled, NotLoaded, Crashed };

// Plain data, since it is passed between processes.
struct GameResult {
  Outcome outcome = Outcome::Crashed;
  int faults = 0, frames = 0, score = 0;
  // When the level was decided, which is before bonus time spends the rest.
  int movesMade = 0, movesLeft = 0;
  float unmetShare = 0;  // Of the targets.
  uint64_t digest = 0;
};

// A running hash of numbers (FNV-1a).
struct Digest {
  void Add(uint64_t number) { value = (value ^ number) * 0x100000001b3; }
  uint64_t value = 0xcbf29ce484222325;
};

// A world with the engine loaded, ready for a game.
class Table {
 public:
  explicit Table(bool draws);
  ~Table();

  // The first game of a table depends on its setup alone.
  GameResult Play(const GameSetup& setup);

 private:
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<World> world_;
};

}  // namespace Playtest
