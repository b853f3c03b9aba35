#include "shell/level/dialogs/FailUIForm.h"

REGISTER_COMPONENT(FailUIForm);

namespace {

constexpr int kTitleText = 1811, kBodyText = 1812, kButtonText = 18113;

}  // namespace

void FailUIForm::OnCreate() {
  RigisterButtonObjectEvent(close, &FailUIForm::OnClose);
  RigisterButtonObjectEvent(tryAgain, &FailUIForm::OnClose);
}

void FailUIForm::ADFail(Handler<> action) {
  action_ = std::move(action);
  tileText->SetLauguageID(kTitleText);
  text->SetLauguageID(kBodyText);
  btnText->SetLauguageID(kButtonText);
  SetSprite(image, "Texture/FreeAdvertising/UI_ad");
}

void FailUIForm::OnClose() {
  // A copy, since the action may ask for another advert and so replace itself.
  const Handler<> action = action_;
  action();
  CloseUIForm();
}
