#pragma once

#include <filesystem>

#include "tools/stage/Stage.h"

namespace Gallery {

struct Visit {
  std::filesystem::path out;
  Stage::Setup setup;
  // Only the levels, forms, effects, pictures and sounds whose names hold this.
  std::string match;
  // The level that the forms stand for; the save has reached it. Zero leaves it to the forms' room.
  int level = 0;

  bool Wants(std::string_view name) const { return name.find(match) != std::string_view::npos; }
};

// Each writes its pictures and answers how many faults it met on the way.

int ShowLevels(const Visit& visit);
int ShowPieces(const Visit& visit);
int ShowEffects(const Visit& visit);
int ShowPairs(const Visit& visit);
// A label that does not fit counts as a fault.
int ShowForms(const Visit& visit);
// Not pictures: every sound and tune, as sounds/<name>.wav.
int ShowSounds(const Visit& visit);

}  // namespace Gallery
