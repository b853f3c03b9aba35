/*
 * Gives each form its one-time guide. Init loads the sheet into an ordered table, and FirstDue
 * searches it against the saved list of started ids and the player's level. IsStartGuide records
 * the find in the save, and StartGuide then grants the gift and hands the form's registered
 * continuation to the window.
 */
#include "shell/meta/guides/GuideMrg.h"

#include <algorithm>

#include "shell/level/AllLevelData.h"
#include "shell/meta/GiftConfigureData.h"
#include "shell/meta/guides/GuideWindow.h"
#include "shell/ui/Forms.h"

namespace {

std::vector<int> StartedGuides() { return DataMgr::GetObjectData<std::vector<int>>(ProConst::GUIDE_STEP); }

}  // namespace

void GuideMrg::Init() {
  // The continuations stay across a soft restart; those of destroyed screens are skipped.
  _GuideDic.clear();
  for (const Guide::Sheet1& row :
       ExcelMgr::GetInstance()->GetList<Guide::Sheet1>().value_or(std::vector<Guide::Sheet1>{}))
    _GuideDic[row.id] = row;
}

const Guide::Sheet1* GuideMrg::FirstDue(std::string_view windowName) const {
  const std::vector<int> started = StartedGuides();
  const int level = PlayerLevel();
  // The table's order decides between several due guides: the earlier row wins, and the next one
  // waits for a later call.
  for (const auto& [id, guide] : _GuideDic) {
    if (guide.WindowName == windowName && guide.level <= level && std::ranges::count(started, id) == 0) return &guide;
  }
  return nullptr;
}

void GuideMrg::IsStartGuide(std::string_view WndName) {
  const Guide::Sheet1* guide = FirstDue(WndName);
  if (!guide) return;
  std::vector<int> started = StartedGuides();
  // Saved before the gift is granted, so a guide that is cut short is not due again and cannot
  // grant its gift twice.
  started.push_back(guide->id);
  DataMgr::SaveObjectData(ProConst::GUIDE_STEP, started);
  if (!guide->Unlock.empty()) DataMgr::SaveObjectData(guide->Unlock, true);
  StartGuide(guide->id, *guide);
}

void GuideMrg::StartGuide(int key, const Guide::Sheet1& sheet) {
  ServiceMgr::Get<GiftConfigureData>()->ReceiveGift(sheet.Gift, true);
  const Ref<GuideWindow> window = UIMgr::GetInstance()->ShowUIForms<GuideWindow>("Guide" + std::to_string(key));
  // A copy, so the registered continuation stays in place for the form's next guide.
  const Handler<> action = _ActionDic[sheet.WindowName];
  // Without a window nobody would end the guide, so the continuation runs at once.
  window ? window->Init(sheet, action) : action();
}
