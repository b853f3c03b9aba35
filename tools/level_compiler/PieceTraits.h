#pragma once

#include "tools/level_compiler/Statement.h"

// What the compiler has to know of the pieces without loading their templates.
namespace LevelCompiler {

// A piece that is drawn on every cell it covers.
struct BigPiece {
  EliminateItemType first, last;  // A run of kinds.
  int width, height;              // 0 for a piece that takes all the touching cells drawn like it.
  EliminateItemType listener;     // `None` for a piece that stands in a cell and fills its area itself.
};

// Null for a piece of one cell, and for candy stripes, which run from their head.
const BigPiece* FindBigPiece(EliminateItemType kind);

// A floor or a cover, which shares its cell with an ordinary piece.
bool LeavesMiddleFree(EliminateItemType kind);

// Whether the game can put the kind on a board.
bool IsPlaceable(EliminateItemType kind);
void RequirePlaceable(EliminateItemType kind, const Statement& line);

// The target that a kind counts for: itself, unless only its family has an icon.
EliminateItemType TargetKindOf(EliminateItemType kind);
// Empty for a kind that cannot be a target.
std::string TargetIconOf(EliminateItemType kind);
// How much clearing one piece of `cells` cells takes off its target.
int TargetWorthOf(EliminateItemType kind, int cells);

}  // namespace LevelCompiler
