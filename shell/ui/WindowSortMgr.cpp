/*
 * Stores each canvas's order as a distance and later adds the window's own order to it. With the
 * window at 300, a canvas recorded at 5 goes to 305. Recording must precede the first update:
 * afterwards 305 would be taken for the distance.
 */
#include "shell/ui/WindowSortMgr.h"

#include "platform/render/Renderer.h"

namespace Cradlewood {

REGISTER_COMPONENT(WindowSortMgr);

void WindowSortMgr::Init() {
  _SelfCanvas = GetNode()->Require<Canvas>();
  RecordCanvases();
  m_CanvasLayerNum = _SelfCanvas->sortingOrder;
}

void WindowSortMgr::RecordCanvases() {
  _CanvasList.clear();
  _SortingOrderList.clear();
  for (Canvas* canvas : GetNode()->GetComponentsInChildren<Canvas>()) {
    _CanvasList.push_back(canvas);
    _SortingOrderList.push_back(canvas->sortingOrder);
  }
  isRecorded_ = true;
}

void WindowSortMgr::UpdateSortingLayer(bool isForce) {
  if (isRecorded_ && _SelfCanvas) {
    m_CanvasLayerNum = _SelfCanvas->sortingOrder;
  } else if (!isForce) {
    Init();
  }
  for (size_t i = 0; i < _CanvasList.size(); ++i) {
    // Skipped but not removed, since both lists share one index.
    if (!_CanvasList[i]) continue;
    // The window's own canvas is the base, so its recorded order must not be added to itself.
    _CanvasList[i]->sortingOrder = m_CanvasLayerNum + (_CanvasList[i] == _SelfCanvas ? 0 : _SortingOrderList[i]);
  }
  for (Renderer* renderer : GetNode()->GetComponentsInChildren<Renderer>()) {
    if (!renderer->inCanvas) renderer->sortingOrder += m_CanvasLayerNum;
  }
}

void WindowSortMgr::ForceUpdateSortingOrder() {
  if (!_SelfCanvas) _SelfCanvas = GetNode()->Require<Canvas>();
  m_CanvasLayerNum = _SelfCanvas->sortingOrder;
  if (!isRecorded_) RecordCanvases();
  UpdateSortingLayer(true);
}

}  // namespace Cradlewood
