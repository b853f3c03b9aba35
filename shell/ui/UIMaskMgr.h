#pragma once

#include "shell/foundation/Manager.h"
#include "shell/ui/BaseUIForm.h"

namespace ShellKit {

// The one full-screen panel that lies under the topmost pop-up and keeps taps from what is below.
class UIMaskMgr : public Manager<UIMaskMgr> {
 public:
  static constexpr char kNodeName[] = "_UIMaskMgr";

  void SetMaskWindow(BaseUIForm& form, UIFormLucenyType lucenyType);
  void CancelMaskWindow();
  void SetClick(EventTriggerListener::VoidDelegate onClick);
  Node* Panel() const { return maskPanel_; }

 protected:
  void OnCreate() override;

 private:
  Ref<Node> canvasRoot_, maskPanel_;
  Ref<Camera> uiCamera_;
  float originalCameraDepth_ = 0;
};

}  // namespace ShellKit

using ShellKit::UIMaskMgr;
