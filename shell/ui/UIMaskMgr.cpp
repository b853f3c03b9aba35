#include "shell/ui/UIMaskMgr.h"

#include "shell/ui/UIMgr.h"

namespace ShellKit {
namespace {

constexpr Color kDark = Color::Black().WithAlpha(208.f / 255);
constexpr float kCameraLift = 100;

}  // namespace

void UIMaskMgr::OnCreate() {
  canvasRoot_ = UIMgr::GetInstance()->CanvasRoot();
  SceneTreeHelper::AddChildNodeToParentNode(canvasRoot_->Require(SysDefine::SYS_SCRIPTMANAGER_NODE), this);
  maskPanel_ = canvasRoot_->Require("_UIMaskPanel");
  if (const Node* cameraNode = Node::FindByTag("_TagUICamera")) uiCamera_ = cameraNode->GetComponent<Camera>();
  if (!uiCamera_) return Log::Error("UIMaskMgr/Start()/UI_Camera is Null!,Please Check! ");
  originalCameraDepth_ = uiCamera_->depth;
}

void UIMaskMgr::SetMaskWindow(BaseUIForm& form, UIFormLucenyType lucenyType) {
  canvasRoot_->SetAsLastSibling();
  maskPanel_->SetActive(lucenyType != UIFormLucenyType::Pentrate);
  maskPanel_->Require<Image>()->color = lucenyType == UIFormLucenyType::Lucency ? Color::Clear() : kDark;
  maskPanel_->SetAsLastSibling();
  form.GetNode()->SetAsLastSibling();
  maskPanel_->Require<Canvas>()->sortingOrder = form.GetCanvas().sortingOrder - 1;
  if (uiCamera_) uiCamera_->depth += kCameraLift;
}

void UIMaskMgr::CancelMaskWindow() {
  canvasRoot_->SetAsFirstSibling();
  maskPanel_->SetActive(false);
  if (uiCamera_) uiCamera_->depth = originalCameraDepth_;
}

void UIMaskMgr::SetClick(EventTriggerListener::VoidDelegate onClick) {
  UIBehaviour::RemoveButtonObjectEvent(maskPanel_);
  EventTriggerListener::Get(maskPanel_)->onClick.Add(std::move(onClick));
}

}  // namespace ShellKit
