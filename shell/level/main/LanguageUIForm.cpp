/*
 * Lets the player pick a language. A tapped button saves its language and then updates the
 * language cache; on the language message, each button recolours itself from the saved value. The
 * form does the same for its buttons at each showing.
 */
#include "shell/level/main/LanguageUIForm.h"

#include "shell/foundation/DataMgr.h"
#include "shell/foundation/ProConst.h"

REGISTER_COMPONENT(LanguageBtn);
REGISTER_COMPONENT(LanguageUIForm);

namespace {

constexpr Color kChosenOutline{46 / 255.f, 105 / 255.f, 194 / 255.f, 1};
constexpr Color kOtherOutline{175 / 255.f, 63 / 255.f, 90 / 255.f, 1};

}  // namespace

// English until a choice has been saved.
LanguageType SavedLanguage() { return DataMgr::GetObjectData(ProConst::LANGUAGE_TYPE, LanguageType::EN); }

void LanguageBtn::OnCreate() {
  OnTap(this, [this] {
    // Saved before the switch, because buttons answering the language message read the saved
    // value, not the one in use.
    DataMgr::SaveObjectData(ProConst::LANGUAGE_TYPE, _lauguageType);
    LanguageMgr::GetInstance()->UpdateLauguageCache(_lauguageType);
  });
  ReceiveMessage(ProConst::MESSAGE_UPDATE_LAUGUAGE, [this] { ShowBtn(SavedLanguage()); });
}

void LanguageBtn::ShowBtn(LanguageType chosen) {
  const bool isChosen = chosen == _lauguageType;
  GetNode()->Require<Image>()->sprite = isChosen ? _blue : _red;
  _Outline->outlineColor = isChosen ? kChosenOutline : kOtherOutline;
}

void LanguageUIForm::Display() {
  BaseUIForm::Display();
  // The search runs again only if it found nothing; later showings reuse the list.
  if (_BtnList.empty()) {
    for (LanguageBtn* button : GetNode()->GetComponentsInChildren<LanguageBtn>()) _BtnList.emplace_back(button);
  }
  for (const Ref<LanguageBtn>& button : _BtnList) button->ShowBtn(SavedLanguage());
}

void LanguageUIForm::OnClose() {
  PlayButtonSound();
  CloseUIForm();
}
