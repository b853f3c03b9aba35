#pragma once

#include <map>

#include "engine/level/EliminateGridData.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

class EliminateGrid;
class EliminateItem;
class EliminateManager;

// Lets some kinds of piece leave the board through one side of a cell.
class EliminateExit : public Component {
 public:
  void InitialExit(EliminateManager* manager, EliminateGrid* belongedGrid, const EliminateExitData& exitData);
  bool Exit(const EliminateItem* exitItem) const;

 private:
  std::map<EliminateItemType, bool> outTypesMap;  // The kinds that may leave.
  Ref<Node> exitGO;
};

}  // namespace EliminateModule
