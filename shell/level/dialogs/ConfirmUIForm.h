#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/ui/BaseUIForm.h"

// The general dialog. Show it, call `SetInfo`, then set the buttons wanted; all numbers are text ids. A tap runs the
// button's callback and the close callbacks, closes the dialog and opens the next pop-up, in that order.
class ConfirmUIForm : public BaseUIForm {
 public:
  Ref<Node> greenButton, redButton, blueButton;
  Ref<Language> greenButtonText, redButtonText, blueButtonText, title, info;
  FIELDS_OF(BaseUIForm, greenButton, redButton, blueButton, greenButtonText, redButtonText, blueButtonText, title, info)

  // `onClose` runs however the dialog closes.
  void SetInfo(int titleId, int infoId, Handler<> onClose = {});
  void SetGreenButton(int id, Handler<> callBack = {}) {
    SetButton(id, std::move(callBack), greenButton, greenButtonText);
  }
  void SetRedButton(int id, Handler<> callBack = {}) { SetButton(id, std::move(callBack), redButton, redButtonText); }
  void SetBlueButton(int id, Handler<> callBack = {}) {
    SetButton(id, std::move(callBack), blueButton, blueButtonText);
  }

  void Display() override;
  void OnClose() override;

 private:
  void SetButton(int id, Handler<> callBack, Node* button, Language* caption);

  Event<> onCloseCallback_;
};
