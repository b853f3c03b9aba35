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
  // Records the canvases, unless they are already, and brings them to its own order.
  void ForceUpdateSortingOrder();

 private:
  void RecordCanvases();

  Ref<Canvas> _SelfCanvas;
  // Its own among them; each with its order when it was recorded.
  std::vector<Ref<Canvas>> _CanvasList;
  std::vector<int> _SortingOrderList;
  bool isRecorded_ = false;
  int m_CanvasLayerNum = -1;
};

}  // namespace Cradlewood
