#include "shell/level/dialogs/FailUIForm.h"

REGISTER_COMPONENT(FailUIForm);

namespace {

constexpr int kTitleText = 1811, kBodyText = 1812, kButtonText = 18113;

}  // namespace

void FailUIForm::OnCreate() {
  RigisterButtonObjectEvent(_Close, &FailUIForm::OnClose);
  RigisterButtonObjectEvent(_TryAgain, &FailUIForm::OnClose);
}

void FailUIForm::ADFail(Handler<> action) {
  _Action = std::move(action);
  _TileText->SetLauguageID(kTitleText);
  _Text->SetLauguageID(kBodyText);
  _BtnText->SetLauguageID(kButtonText);
  SetSprite(_Image, "Texture/FreeAdvertising/UI_ad");
}

void FailUIForm::OnClose() {
  // A copy, since the action may ask for another advert and so replace itself.
  const Handler<> action = _Action;
  action();
  CloseUIForm();
}
