#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/ui/BaseUIForm.h"

// What the player last chose, which need not be the language in use.
LanguageType SavedLanguage();

// Switches to its language, and is blue while that is the saved one.
class LanguageBtn : public BaseItem {
 public:
  LanguageType _lauguageType = LanguageType::EN;
  Ref<Text> _Outline;  // The label, whose outline shows the choice.
  const Sprite* _red = nullptr;
  const Sprite* _blue = nullptr;
  FIELDS_OF(BaseItem, _lauguageType, _Outline, _red, _blue)

  void ShowBtn(LanguageType chosen);

 private:
  void OnCreate() override;
};

// The chooser. It stays open after a choice.
class LanguageUIForm : public BaseUIForm {
 public:
  Ref<Node> _close;
  FIELDS_OF(BaseUIForm, _close)
  // The buttons of the list, found when the form is first shown.
  std::vector<Ref<LanguageBtn>> _BtnList;

  void Display() override;
  void OnClose() override;

 private:
  void OnCreate() override { RigisterButtonObjectEvent(_close, &LanguageUIForm::OnClose); }
};
