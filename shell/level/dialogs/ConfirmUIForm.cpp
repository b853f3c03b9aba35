#include "shell/level/dialogs/ConfirmUIForm.h"

#include "shell/foundation/ServiceMgr.h"
#include "shell/meta/PopUpServices.h"

REGISTER_COMPONENT(ConfirmUIForm);

void ConfirmUIForm::Display() {
  BaseUIForm::Display();
  for (const Ref<Node>& button : {_GreenButton, _RedButton, _BlueButton}) {
    button->SetActive(false);
    RemoveButtonObjectEvent(button);
  }
}

void ConfirmUIForm::SetInfo(int titleId, int infoId, Handler<> onClose) {
  onCloseCallback.Add(std::move(onClose));
  _Title->SetLauguageID(titleId);
  _Info->SetLauguageID(infoId);
}

void ConfirmUIForm::SetButton(int languageID, Handler<> callBack, Node* button, Language* caption) {
  button->SetActive(true);
  caption->SetLauguageID(languageID);
  RigisterButtonObjectEvent(button, [this, callBack = std::move(callBack)] {
    callBack();
    OnClose();
  });
}

void ConfirmUIForm::OnClose() {
  // Taken out before they run, so that one that closes the dialog again is not run twice, and cleared again after,
  // since what they set up belongs to the showing that is closing.
  std::exchange(onCloseCallback, {})();
  onCloseCallback.Clear();
  CloseUIForm();
  ServiceMgr::Get<PopUpServices>()->NextPopUp();
}
