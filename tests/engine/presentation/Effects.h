#pragma once

#include <string_view>

#include "engine/presentation/EliminateParticle.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {

// An effect built from its template text, working for the board's manager as a pooled one does.
inline EliminateParticle* BuildEffect(Board& board, std::string_view json) {
  auto* effect = board.world.Build(json)->Require<EliminateParticle>();
  effect->SetManager(&board.Manager());
  return effect;
}

}  // namespace EliminateModule
