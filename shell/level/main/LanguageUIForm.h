#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/ui/BaseUIForm.h"

// What the player last chose, which need not be the language in use.
LanguageType SavedLanguage();

// Switches to its language, and is blue while that is the saved one.
class LanguageBtn : public BaseItem {
 public:
  LanguageType lauguageType = LanguageType::EN;
  Ref<Text> label;
  const Sprite* red = nullptr;
  const Sprite* blue = nullptr;
  FIELDS_OF(BaseItem, lauguageType, label, red, blue)

  void ShowBtn(LanguageType chosen);

 private:
  void OnCreate() override;
};

// The chooser. It stays open after a choice.
class LanguageUIForm : public BaseUIForm {
 public:
  Ref<Node> close;
  FIELDS_OF(BaseUIForm, close)

  void Display() override;
  void OnClose() override;

 private:
  void OnCreate() override { RigisterButtonObjectEvent(close, &LanguageUIForm::OnClose); }
};
