#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/ui/UIBehaviour.h"

// The parts of an on/off switch. The track takes the tap.
struct SettingSwitch {
  Ref<Image> track;
  Ref<Node> knob, on, off;
  FIELDS(track, knob, on, off)

  void Draw(bool isOn) const;
};

// The settings page of the main screen.
class SettingsUIForm : public BaseItem {
 public:
  SettingSwitch sound, music;
  Ref<Node> language, facebookRoot, fbLogin, fbLogout;
  Ref<Language> languageText;
  // These click and lead nowhere.
  std::vector<Ref<Node>> idleButtons;
  FIELDS_OF(BaseItem, sound, music, language, facebookRoot, fbLogin, fbLogout, languageText, idleButtons)

  // The label names the language in its own words.
  void SetLauguageType(LanguageType type);
  void UpdateFBLoginButtons();
  // For `Account::OnServerAccountChanged`, once.
  void OnServerAccountChanged();

 private:
  void OnCreate() override;
  void DrawSwitches();
  void ConfirmLogout();
  void Logout();
  void OnLoginCompleted(const std::string& error);
};
