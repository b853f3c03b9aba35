/*
 * Keeps one shared mask panel directly under the form on display. OnCreate finds the nodes and
 * records the camera's depth, SetMaskWindow colours and orders the panel and lifts the camera, and
 * CancelMaskWindow hides the panel and puts the recorded depth back. The tap callback is set apart
 * from both, through SetClick.
 */
#include "shell/ui/UIMaskMgr.h"

#include "shell/ui/UIMgr.h"

namespace ShellKit {
namespace {

constexpr float kCameraLift = 100;

Color MaskColor(float grey, float opacity) { return {grey, grey, grey, opacity}; }

}  // namespace

void UIMaskMgr::OnCreate() {
  // UIMgr's OnCreate loads the canvas that the tag lookup on the next line has to find.
  UIMgr::GetInstance();
  _GoCanvasRoot = Node::FindByTag(SysDefine::SYS_TAG_CANVAS);
  _TraUIScriptsNode = _GoCanvasRoot->Require(SysDefine::SYS_SCRIPTMANAGER_NODE);
  SceneTreeHelper::AddChildNodeToParentNode(_TraUIScriptsNode, this);
  _GoTopPanel = _GoCanvasRoot;
  _GoMaskPanel = _GoCanvasRoot->Require("_UIMaskPanel");
  if (const Node* cameraNode = Node::FindByTag("_TagUICamera")) _UICamera = cameraNode->GetComponent<Camera>();
  if (!_UICamera) return Log::Error("UIMaskMgr/Start()/UI_Camera is Null!,Please Check! ");
  _OriginalUICameralDepth = _UICamera->depth;
}

void UIMaskMgr::SetMaskWindow(BaseUIForm& goDisplayUIForms, UIFormLucenyType lucenyType) {
  using namespace SysDefine;
  _GoTopPanel->SetAsLastSibling();
  // Pentrate switches the panel off and matches none of the colours below. Lucency has opacity 0,
  // but its panel stays active.
  _GoMaskPanel->SetActive(lucenyType != UIFormLucenyType::Pentrate);
  Image& mask = *_GoMaskPanel->Require<Image>();
  if (lucenyType == UIFormLucenyType::Lucency) {
    mask.color = MaskColor(SYS_UIMASK_LUCENCY_COLOR_RGB, SYS_UIMASK_LUCENCY_COLOR_RGB_A);
  } else if (lucenyType == UIFormLucenyType::Translucence) {
    mask.color = MaskColor(SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB, SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB_A);
  } else if (lucenyType == UIFormLucenyType::ImPenetrable) {
    mask.color = MaskColor(SYS_UIMASK_IMPENETRABLE_COLOR_RGB, SYS_UIMASK_IMPENETRABLE_COLOR_RGB_A);
  }
  _GoMaskPanel->SetAsLastSibling();
  goDisplayUIForms.GetNode()->SetAsLastSibling();
  // One below the form's own canvas: a form at 300 puts the mask at 299.
  _GoMaskPanel->Require<Canvas>()->sortingOrder = goDisplayUIForms.GetCanvas().sortingOrder - 1;
  if (_UICamera) _UICamera->depth += kCameraLift;
}

void UIMaskMgr::CancelMaskWindow() {
  _GoTopPanel->SetAsFirstSibling();
  _GoMaskPanel->SetActive(false);
  if (_UICamera) _UICamera->depth = _OriginalUICameralDepth;
}

void UIMaskMgr::SetClick(EventTriggerListener::VoidDelegate onClick) {
  // Earlier callbacks go first, so a tap runs just the latest one.
  UIBehaviour::RemoveButtonObjectEvent(_GoMaskPanel);
  EventTriggerListener::Get(_GoMaskPanel)->onClick.Add(std::move(onClick));
}

}  // namespace ShellKit
