#include "shell/ui/BaseUIForm.h"

#include "shell/ui/UIMaskMgr.h"
#include "shell/ui/UIMgr.h"

namespace ShellKit {
namespace {

void PutMaskUnder(BaseUIForm& popUp, UIFormLucenyType kind, BaseUIForm& closedByTap) {
  UIMaskMgr::GetInstance()->SetMaskWindow(popUp, kind);
  UIMaskMgr::GetInstance()->SetClick({&closedByTap, &BaseUIForm::OnClose});
}

}  // namespace

REGISTER_COMPONENT(UIType);
REGISTER_COMPONENT(BaseUIForm);

void BaseUIForm::Display() { Appear(false); }

void BaseUIForm::Redisplay() { Appear(true); }

void BaseUIForm::Appear(bool takesMaskTap) {
  GetNode()->SetActive(true);
  UpdateSortingLayer();
  if (!CurrentUIType().IsPopUp()) return;
  if (BaseUIForm* top = UIMgr::GetInstance()->CurrentShowUIFormsTopPopUp()) {
    PutMaskUnder(*top, CurrentUIType().UIForm_LucencyType, takesMaskTap ? *this : *top);
  }
}

void BaseUIForm::Hiding() {
  GetNode()->SetActive(false);
  if (!CurrentUIType().IsPopUp()) return;
  UIMaskMgr::GetInstance()->CancelMaskWindow();
  if (BaseUIForm* top = UIMgr::GetInstance()->CurrentShowUIFormsTopPopUp()) {
    PutMaskUnder(*top, top->CurrentUIType().UIForm_LucencyType, *top);
  }
}

void BaseUIForm::CloseALLUIForms() { UIMgr::GetInstance()->CloseALLUIForms(); }

void BaseUIForm::UpdateSortingLayer() {
  const Canvas& own = GetCanvas();
  const auto align = [base = own.sortingOrder](int& order) { order = base + order % kOrderStep; };
  for (Canvas* canvas : GetNode()->GetComponentsInChildren<Canvas>()) {
    if (canvas != &own) align(canvas->sortingOrder);
  }
  for (Renderer* renderer : GetNode()->GetComponentsInChildren<Renderer>()) {
    if (!renderer->inCanvas) align(renderer->sortingOrder);
  }
}

}  // namespace ShellKit
