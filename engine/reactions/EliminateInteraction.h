#pragma once

#include "platform/scene/Component.h"

namespace EliminateModule {

class EliminateGrid;
class EliminateManager;

// Turns touches on the board into swaps and taps. The manager polls it on the frames in which the player may move.
class EliminateInteraction : public Component {
 public:
  enum class InteractType { none, begin, move, end };
  struct InteractInfo {
    InteractType type = InteractType::none;
    Vec2 position{};  // On the screen.
  };

  EliminateInteraction* InitialInteraction(EliminateManager* manager);
  void Interaction();
  // Whether a touch was released in this frame, which skips the rest of bonus time.
  bool WinInteraction() const;
  void ClearInteractInfo() { currentSelectedGrid = nullptr; }

  InteractInfo GetInteractInfo() const;
  // The cell under a world point, or null.
  EliminateGrid* GetRaycastGrid(Vec2 position) const;
  // The neighbour that the vector mostly points at, or null. A diagonal counts as vertical.
  EliminateGrid* SwitchDirectionGrid(const EliminateGrid* startGrid, Vec2 startTOendVector) const;
  static bool IsSwitch(EliminateGrid* gridA, EliminateGrid* gridB);

 private:
  void Press(EliminateGrid* grid, Vec2 screenPosition);
  void Tap(EliminateGrid* grid);
  void DragOff(EliminateGrid* grid, Vec2 screenPosition);

  Ref<EliminateGrid> currentSelectedGrid;
  Ref<EliminateManager> manager_;
  Vec2 startPosition{};
};

}  // namespace EliminateModule
