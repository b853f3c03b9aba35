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
  Ref<Node> _Language, _FacebookRoot, _FBLogin, _FBLogout;
  Ref<Language> _LanguageText;
  // These click and lead nowhere.
  std::vector<Ref<Node>> idleButtons;
  FIELDS_OF(BaseItem, sound, music, _Language, _FacebookRoot, _FBLogin, _FBLogout, _LanguageText, idleButtons)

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
