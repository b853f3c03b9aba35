#include "shell/ui/WindowSortMgr.h"

#include "platform/render/Renderer.h"

namespace Cradlewood {

REGISTER_COMPONENT(WindowSortMgr);

void WindowSortMgr::Init() {
  selfCanvas_ = GetNode()->Require<Canvas>();
  canvasLayerNum_ = selfCanvas_->sortingOrder;
  canvases_.clear();
  for (Canvas* canvas : GetNode()->GetComponentsInChildren<Canvas>())
    canvases_.push_back({canvas, canvas->sortingOrder});
}

void WindowSortMgr::UpdateSortingLayer(bool isForce) {
  if (selfCanvas_) {
    canvasLayerNum_ = selfCanvas_->sortingOrder;
  } else if (!isForce) {
    Init();
  }
  for (const auto& [canvas, sortingOrder] : canvases_) {
    if (canvas && canvas != selfCanvas_) canvas->sortingOrder = canvasLayerNum_ + sortingOrder;
  }
  for (Renderer* renderer : GetNode()->GetComponentsInChildren<Renderer>()) {
    if (!renderer->inCanvas) renderer->sortingOrder += canvasLayerNum_;
  }
}

}  // namespace Cradlewood
