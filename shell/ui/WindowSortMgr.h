#pragma once

#include "platform/ui/Canvas.h"

namespace Cradlewood {

// Keeps the canvases below its own at the distances in sorting order that they were authored with.
class WindowSortMgr : public Component {
 public:
  // Records the canvases and their orders.
  void Init();
  // Renderers are raised again by every call. Before `Init`, it runs that first, unless it is forced.
  void UpdateSortingLayer(bool isForce = false);
  void ForceUpdateSortingOrder() { UpdateSortingLayer(); }

 private:
  struct Recorded {
    Ref<Canvas> canvas;
    int sortingOrder = 0;
  };

  Ref<Canvas> selfCanvas_;
  std::vector<Recorded> canvases_;
  int canvasLayerNum_ = -1;
};

}  // namespace Cradlewood
