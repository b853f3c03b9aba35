#pragma once

#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "tools/playtest/MoveFinder.h"

namespace Playtest {

// Plays whatever level the engine shows, by touches alone. Call `Step` before each frame:
//
//   Playtest::Player player;
//   world.RunUntil([&] { player.Step(); return isOver; }, 600);
class Player {
 public:
  explicit Player(uint64_t seed = 1) : random_(seed) {}

  void Step();
  // Nothing moves, no move is waiting to end, and the level is neither won nor lost.
  static bool IsSettled(const EliminateModule::EliminateManager& manager);

  // How often it moves again without waiting for the board to settle.
  float hasteRate = 0.08f;

 private:
  void WatchBonusTime();
  void FollowTutorial(const EliminateModule::EliminateManager& manager);
  std::optional<Move> ChooseMove(const EliminateModule::EliminateManager& manager);
  void Make(const EliminateModule::EliminateManager& manager, Move move);
  static void TapBesideTheBoard();
  static void Touch(Vec2 from, Vec2 to);

  RandomStream random_;
  int pauseFrames_ = 0, settledFrames_ = 0, bonusFrames_ = 0, lastScore_ = 0;
  bool isHasty_ = false;
  // What it has tried since the number of moves made was last different.
  std::vector<Move> tried_;
  int movesMade_ = 0;
};

}  // namespace Playtest
