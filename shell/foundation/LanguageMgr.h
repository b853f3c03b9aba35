#pragma once

#include <unordered_map>

#include "platform/ui/Text.h"
#include "shell/foundation/Manager.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/Sheets.h"

namespace ShellKit {

NAMED_ENUM(LanguageType, CN, EN, TC, JP, KR, FR, DE, IT, ES, PT, RU)
inline constexpr int kLanguageCount = int(LanguageType::RU) + 1;

// The language in use, with its texts and its font. The device's language wins at start and at every return to the
// foreground, so a choice made in the settings lasts only until then.
class LanguageMgr : public Manager<LanguageMgr> {
 public:
  static constexpr char kNodeName[] = "_LanguageMgr";

  // Takes the device's language, silently, whatever `type` holds: start-up hands in the saved choice, which the
  // device's language overrides.
  void InitDicLauguageCache(LanguageType type = LanguageType::EN);
  // Switches and sends "Update_Lauguage". The caller saves the choice.
  void UpdateLauguageCache(LanguageType type);
  // Loads the text sheet of the language; a value outside the eleven changes nothing.
  void SetLaunguageCache(LanguageType type);
  // The texts in use become those of this sheet table.
  void GetDicLauguageCache(std::string_view clase);
  // "Font/font_ui" for Chinese, "Font/MikadoBold" for every other value.
  void SetFont(LanguageType type);
  // Adds texts to those in use. An id that is already there throws.
  void SetLauguageCacheDic(const std::unordered_map<int, LanguageRow>& rows);

  LanguageType GetCrrLanguage() const { return _Language; }
  const Font* GetFont() const { return _Font; }
  // As it stands in the sheet; empty for an unknown id.
  std::string GetLanguageStr(int lauguageID) const;
  // Sets the label's text, with \n as a line break, its font and any size of the row. An unknown id changes nothing.
  void ShowText(int lauguageID, Text* label) const;
  // The text and size of a row, or "" and 0 when no language of the eleven is in use.
  void GetValue(const LanguageRow& row, std::string& text, int& size) const;

  static LanguageType GetSystemLanguage();
  // The two halves of the device's locale: "pt" and "BR".
  static std::string GetLanguage();
  static std::string GetCountry();
  // A desktop program is not launched again, so this quits.
  static void RestartOrKillApp();

 protected:
  void OnCreate() override;

 private:
  void SetLanguage(LanguageType type);
  void OnPause(bool isPaused);
  void ReloadShell();
  const LanguageRow* FindRow(int lauguageID) const;

  std::unordered_map<int, LanguageRow> _DicLangnage;
  const Font* _Font = nullptr;
  LanguageType _Language = LanguageType::CN;
};

// Keeps the `Text` on its node showing one text id in the language in use. Id 0 leaves the text to other code.
class Language : public Component {
 public:
  FIELDS_OF(Component, _lauguageID)

  int LauguageID() const { return _lauguageID; }
  void SetLauguageID(int id);
  // Shows the id with `argument` in place of "{0}", also after a change of language.
  void SetFormat(int id, std::string argument);
  void SetText();
  // "Update_Lauguage": the payload is ignored.
  void UpdateLauguage(const Payload&) { SetText(); }
  // The label itself.
  Text* GetText() const { return GetNode()->Require<Text>(); }

 protected:
  void OnCreate() override;

 private:
  int _lauguageID = 0;
  std::optional<std::string> argument_;
};

}  // namespace ShellKit

using ShellKit::Language;
using ShellKit::LanguageMgr;
using ShellKit::LanguageType;
