/*
 * Records which kinds of piece may leave by a cell's exit, hangs a marker on that side of the
 * cell, and then answers for single pieces.
 */
#include "engine/rules/EliminateExit.h"

#include <algorithm>

#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/rules/RuleHelpers.h"

namespace EliminateModule {
namespace {

constexpr float kMarkerOffset = .494f;

}  // namespace

void EliminateExit::InitialExit(EliminateManager* manager, EliminateGrid* belongedGrid,
                                const EliminateExitData& exitData) {
  // Exit asks whether the key is present and does not read the value, so storing false would not
  // bar a kind.
  for (EliminateItemType type : exitData.outTypes) outTypesMap[type] = true;
  exitGO = manager->GetInstance(EliminateConstant::GRID_EXIT, false);
  exitGO->SetParent(belongedGrid->GetNode());
  exitGO->SetLocalPosition(Toward(exitData.direction, kMarkerOffset));
  exitGO->SetRotation(MarkerAngle(exitData.direction));
}

bool EliminateExit::Exit(const EliminateItem* exitItem) const { return outTypesMap.contains(exitItem->GetItemType()); }

}  // namespace EliminateModule
