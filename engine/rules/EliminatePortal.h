#pragma once

#include "engine/level/EliminateTypes.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

class EliminateGrid;

// Sends the pieces that fall out of one cell into another. Its node stands where they disappear.
class EliminatePortal : public Component {
 public:
  // Follows the gravity that the two cells have now, whatever the wind does later.
  void InitialPortal(EliminateGrid* innerGrid, EliminateGrid* outterGrid, bool visible);
  // Where pieces come out, and the cell they fall into from there.
  void GetPortalInfo(Vec3& freightPosition, EliminateGrid*& outterGrid) const;

 private:
  Ref<EliminateGrid> outterGrid;
  // From the outer cell, so that it stays right when the page slides.
  Vec3 freightOffset_{};
  Ref<Node> inGO, outGO;  // The markers, when the portal shows.
};

}  // namespace EliminateModule
