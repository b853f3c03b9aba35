#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/ui/UIBehaviour.h"

// The settings page of the main screen. Each switch is a track that takes the tap, a knob, and an "on" and an "off"
// face.
class SettingsUIForm : public BaseItem {
 public:
  Ref<Node> _Sound, _SoundON, _SoundOFF, _SoundAn;
  Ref<Image> _SoundBG;
  Ref<Node> _Music, _MusicON, _MusicOFF, _MusicAn;
  Ref<Image> _MusicBG;
  Ref<Node> _FBLogin, _FBLogout;
  // Like `_Message`, `_Like` and `_Follow`, it clicks and leads nowhere.
  Ref<Node> _Support;
  Ref<Node> _Language;
  Ref<Language> _LanguageText;
  Ref<Node> _Message, _Like, _Follow, _FacebookRoot;
  FIELDS_OF(BaseItem, _Sound, _SoundON, _SoundOFF, _SoundAn, _SoundBG, _Music, _MusicON, _MusicOFF, _MusicAn, _MusicBG,
            _FBLogin, _FBLogout, _Support, _Language, _LanguageText, _Message, _Like, _Follow, _FacebookRoot)

  // The label names the language in its own words.
  void SetLauguageType(LanguageType type);
  void UpdateFBLoginButtons();
  // For `Account::OnServerAccountChanged`, once.
  void OnServerAccountChanged();

 private:
  void OnCreate() override;
  void Sound() const;
  void Music() const;
  void ConfirmLogout();
  void Logout();
  void OnLoginCompleted(const std::string& error);

  // The page's copies of the two switches.
  bool _SettingMusic = false, _SettingSound = false;
};
