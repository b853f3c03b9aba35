#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/ui/BaseUIForm.h"

// The general dialog. Show it, call `SetInfo`, then set the buttons wanted; all numbers are text ids. A tap runs the
// button's callback and the close callbacks, closes the dialog and opens the next pop-up, in that order.
class ConfirmUIForm : public BaseUIForm {
 public:
  Ref<Node> _GreenButton, _RedButton;
  Ref<Language> _GreenButtonText, _RedButtonText;
  Ref<Node> _BlueButton;
  Ref<Language> _BlueButtonText, _Title, _Info;
  FIELDS_OF(BaseUIForm, _GreenButton, _RedButton, _GreenButtonText, _RedButtonText, _BlueButton, _BlueButtonText,
            _Title, _Info)

  // `onClose` runs however the dialog closes.
  void SetInfo(int titleId, int infoId, Handler<> onClose = {});
  void SetGreenButton(int languageID, Handler<> callBack = {}) {
    SetButton(languageID, std::move(callBack), _GreenButton, _GreenButtonText);
  }
  void SetRedButton(int languageID, Handler<> callBack = {}) {
    SetButton(languageID, std::move(callBack), _RedButton, _RedButtonText);
  }
  void SetBlueButton(int languageID, Handler<> callBack = {}) {
    SetButton(languageID, std::move(callBack), _BlueButton, _BlueButtonText);
  }

  void Display() override;
  void OnClose() override;

 private:
  void SetButton(int languageID, Handler<> callBack, Node* button, Language* caption);

  Event<> onCloseCallback;
};
