/*
 * Keeps one table of texts and one font for the language in use, and fills labels from them. A
 * switch goes through `SetLanguage`, which changes the language, the font and the table together;
 * `UpdateLauguageCache` then sends the message on which subscribed `Language` components ask for
 * their text again. The device's locale is read anew at each query. A return to the foreground in
 * another language than the device's closes the forms, clears resources, level and pools, loads
 * the texts again and then shows the loading form.
 */
#include "shell/foundation/LanguageMgr.h"

#include "platform/scene/World.h"
#include "shell/foundation/ExcelMgr.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ObjectPoolMgr.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/ResourcesMgr.h"
#include "shell/foundation/ServiceMgr.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/EliminateServices.h"
#include "shell/ui/AnimationMrg.h"
#include "shell/ui/UIMgr.h"

namespace ShellKit {
namespace {

using enum LanguageType;

// The values run without a gap from CN to RU, so a type that passes is also a valid index into
// `kTextSheets`.
bool IsKnown(LanguageType type) { return type >= CN && type <= RU; }

// The text sheet table of each language, by its value.
constexpr std::string_view kTextSheets[kLanguageCount] = {"LanguageCN_Sheet1", "LanguageEN_Sheet1", "LanguageTC_Sheet1",
                                                          "LanguageJP_Sheet1", "LanguageKR_Sheet1", "LanguageFR_Sheet1",
                                                          "LanguageDE_Sheet1", "LanguageIT_Sheet1", "LanguageES_Sheet1",
                                                          "LanguagePT_Sheet1", "LanguageRU_Sheet1"};

// English has no entry because `GetSystemLanguage` falls back to it. "zh" stands for TC here,
// since CN is decided before this table is searched.
constexpr std::pair<std::string_view, LanguageType> kLanguageOfCode[] = {
    {"zh", TC}, {"ja", JP}, {"ko", KR}, {"fr", FR}, {"ru", RU}, {"de", DE}, {"it", IT}, {"es", ES}, {"pt", PT}};

// A locale reads "pt_BR", possibly followed by ".UTF-8" or "@euro".
std::string_view Locale() {
  // "pt_BR.UTF-8" is cut at 5 and gives "pt_BR". Without either mark the search gives npos, and
  // the whole locale is kept.
  const std::string_view locale = World::Current().Settings().locale;
  return locale.substr(0, locale.find_first_of(".@"));
}

// The search goes on behind the inserted text, so a `with` that contains `what` is not replaced
// again. `what` must not be empty: it would match at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != text.npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

void LanguageMgr::OnCreate() { World::Current().onPause.Add(this, &LanguageMgr::OnPause); }

void LanguageMgr::UpdateLauguageCache(LanguageType type) {
  SetLanguage(type);
  // The handlers run before this returns and read the table through `ShowText`, so the new texts
  // have to be loaded first.
  MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_LAUGUAGE);
}

void LanguageMgr::InitDicLauguageCache(LanguageType) { SetLanguage(GetSystemLanguage()); }

void LanguageMgr::SetLanguage(LanguageType type) {
  _Language = type;
  SetFont(type);
  // Cleared here because `SetLaunguageCache` leaves the table alone for an unknown value, which
  // would then keep the texts of the previous language.
  _DicLangnage.clear();
  SetLaunguageCache(type);
}

void LanguageMgr::SetFont(LanguageType type) {
  _Font = ResourcesMgr::GetInstance()->LoadResource<Font>(type == CN ? ProConst::FONT_FONT_UI_PATH
                                                                     : ProConst::FONT_AGU_BLACK_PATH);
}

void LanguageMgr::SetLaunguageCache(LanguageType type) {
  if (IsKnown(type)) GetDicLauguageCache(kTextSheets[int(type)]);
}

void LanguageMgr::GetDicLauguageCache(std::string_view clase) {
  // A sheet that does not load leaves the table empty: `FindRow` then answers null, and labels
  // keep what they show.
  _DicLangnage = ExcelMgr::GetInstance()->LoadLanguage(clase).value_or(std::unordered_map<int, LanguageRow>{});
}

void LanguageMgr::GetValue(const LanguageRow& row, std::string& text, int& size) const {
  text = IsKnown(_Language) ? row.language : "";
  size = IsKnown(_Language) ? row.size : 0;
}

void LanguageMgr::SetLauguageCacheDic(const std::unordered_map<int, LanguageRow>& rows) {
  for (const auto& row : rows) {
    // `insert` does not overwrite, so the text already there stays. Rows added before the throw
    // stay too.
    if (!_DicLangnage.insert(row).second)
      throw std::invalid_argument(fmt::format("there is a text {} already", row.first));
  }
}

const LanguageRow* LanguageMgr::FindRow(int lauguageID) const {
  const auto found = _DicLangnage.find(lauguageID);
  // Id 0 means "no text", even if the sheet has such a row. The pointer stays valid while texts
  // are added, but not after the table is cleared or replaced.
  return lauguageID == 0 || found == _DicLangnage.end() ? nullptr : &found->second;
}

std::string LanguageMgr::GetLanguageStr(int lauguageID) const {
  const LanguageRow* row = FindRow(lauguageID);
  return row ? row->language : "";
}

void LanguageMgr::ShowText(int lauguageID, Text* label) const {
  const LanguageRow* row = FindRow(lauguageID);
  if (!row || !label) return;
  label->text = row->language;
  // The sheet spells a line break as two characters, a backslash and an n.
  ReplaceAll(label->text, "\\n", "\n");
  // A size of 0 in the sheet leaves the label the size it has.
  if (row->size != 0) label->fontSize = float(row->size);
  label->font = _Font;
}

std::string LanguageMgr::GetLanguage() { return std::string(Locale().substr(0, Locale().find_first_of("_-"))); }

std::string LanguageMgr::GetCountry() {
  // The last separator counts, so "zh-Hans-CN" gives "CN", while `GetLanguage` cuts at the first
  // one and gives "zh".
  const size_t separator = Locale().find_last_of("_-");
  return separator == std::string_view::npos ? "" : std::string(Locale().substr(separator + 1));
}

LanguageType LanguageMgr::GetSystemLanguage() {
  const std::string code = GetLanguage();
  // Has to come before the table: "zh_CN" gives CN here, while "zh_TW" or a bare "zh" goes on to
  // the entry for TC.
  if (code == "zh" && GetCountry() == "CN") return CN;
  for (const auto& [known, language] : kLanguageOfCode) {
    if (code == known) return language;
  }
  return EN;
}

void LanguageMgr::RestartOrKillApp() { World::Current().RequestQuit(); }

void LanguageMgr::OnPause(bool isPaused) {
  if (isPaused) return Log::Info("进入后台");
  Log::Info("进入前台 : {}   {}", GetLanguage(), GetCountry());
  Log::Info("进入前台 : {}     {}", EnumName(_Language), EnumName(GetSystemLanguage()));
  // With the device on "de_DE" and FR in use, this reloads and ends with DE in use, so the next
  // return finds both equal.
  if (_Language != GetSystemLanguage()) ReloadShell();
}

// The services are not initialised again, so their subscriptions must stay; those of the forms go with the forms.
void LanguageMgr::ReloadShell() {
  Log::Info("重新加载");
  UIMgr::GetInstance()->CloseALLUIForms();
  ResourcesMgr::GetInstance()->ClearAll();
  AnimationMrg::GetInstance()->RemoveAll();
  UIMgr::GetInstance()->DestroyALLUIForms();
  ServiceMgr::Get<AllLevelData>()->ClearAll();
  EliminateServices::AbandonLevel();
  ObjectPoolMgr::GetInstance()->ClearPool();
  // Follows `ClearAll` because it loads the font through `ResourcesMgr` again, and precedes the
  // form so that labels created with it find the new texts. It sends no message.
  InitDicLauguageCache();
  UIMgr::GetInstance()->ShowUIForms(ProConst::LEVEL_LOAGING_UI_FROMS);
}

REGISTER_COMPONENT(Language);

void Language::OnCreate() {
  // Without a `Text` the component does not subscribe, so a change of language does not reach it.
  if (!GetComponent<Text>()) return Log::Error("{}       多语言id：{}", GetNode()->name, _lauguageID);
  SetText();
  // A label that is parked in a pool outlives a soft restart.
  MessageCenter::AddLastingListener(ProConst::MESSAGE_UPDATE_LAUGUAGE, {this, &Language::UpdateLauguage});
}

void Language::SetLauguageID(int id) {
  _lauguageID = id;
  // Otherwise the argument of an earlier `SetFormat` would be put into the new text.
  argument_.reset();
  SetText();
}

void Language::SetFormat(int id, std::string argument) {
  _lauguageID = id;
  // Kept because a change of language brings in a fresh row, whose "{0}" has to be filled again.
  argument_ = std::move(argument);
  SetText();
}

void Language::SetText() {
  LanguageMgr::GetInstance()->ShowText(_lauguageID, GetText());
  // `ShowText` has just written the row's text anew, placeholder included: "Level {0}" with the
  // argument "5" becomes "Level 5" however often this runs.
  if (argument_) ReplaceAll(GetText()->text, "{0}", *argument_);
}

}  // namespace ShellKit
