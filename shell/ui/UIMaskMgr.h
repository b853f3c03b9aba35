#pragma once

#include "shell/foundation/Manager.h"
#include "shell/ui/BaseUIForm.h"

namespace ShellKit {

// The one full-screen panel that lies under the topmost pop-up and keeps taps from what is below.
class UIMaskMgr : public Manager<UIMaskMgr> {
 public:
  static constexpr char kNodeName[] = "_UIMaskMgr";

  void SetMaskWindow(BaseUIForm& goDisplayUIForms, UIFormLucenyType lucenyType);
  void CancelMaskWindow();
  void SetClick(EventTriggerListener::VoidDelegate onClick);
  Node* Panel() const { return _GoMaskPanel; }

 protected:
  void OnCreate() override;

 private:
  // The canvas is also the panel that comes to the front under a mask.
  Ref<Node> _GoCanvasRoot, _TraUIScriptsNode, _GoTopPanel, _GoMaskPanel;
  Ref<Camera> _UICamera;
  float _OriginalUICameralDepth = 0;
};

}  // namespace ShellKit

using ShellKit::UIMaskMgr;
