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
  outTypes_ = exitData.outTypes;
  Node* marker = manager->GetInstance(EliminateConstant::GRID_EXIT, false);
  marker->SetParent(belongedGrid->GetNode());
  marker->SetLocalPosition(Toward(exitData.direction, kMarkerOffset));
  marker->SetRotation(MarkerAngle(exitData.direction));
}

bool EliminateExit::Exit(const EliminateItem* exitItem) const {
  return std::find(outTypes_.begin(), outTypes_.end(), exitItem->GetItemType()) != outTypes_.end();
}

}  // namespace EliminateModule
