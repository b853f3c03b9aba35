/*
 * Runs the treasure by periods within the week: it fills the chains when a period opens, saves
 * them after each change and clears them when the period is over. Init does this work and sets a
 * timer for the end, which brings it back through EndPeriod. The first entry of a chain is the one
 * to claim, and ReceiveRaward removes it. While the form is open, an ending waits in _Action until
 * HideUIFrom runs it, so the timer does not replace the chains under the cells being shown.
 */
#include "shell/meta/activities/EndlessTreasureServices.h"

#include "shell/level/AllLevelData.h"
#include "shell/meta/GiftConfigureData.h"
#include "shell/meta/activities/EndlessTreasureForms.h"
#include "shell/ui/Forms.h"

using namespace ProConst;

namespace {

constexpr int kWindows = 2;

// `edge` is "Start" or "End".
DateTime WindowEdge(std::string_view edge, int window) {
  // The start of window 1 is read from the row "EndlessTreasureAStart1", as seconds into the week.
  const int seconds = Common::Row(fmt::format("EndlessTreasureA{}{}", edge, window)).Consume;
  return EndlessTreasureServices::MondayBeforeDawn(TimeMgr::Now()).AddSeconds(seconds);
}

bool HasType(const EndlessTreasure::Sheet1* row, EndlessTreasureType type) { return row && row->Type == int(type); }

}  // namespace

void EndlessTreasureServices::Init() {
  _OpenUIForm = false;
  _Action = {};
  _Line = DataMgr::GetObjectData(MYSTERY_ENDLESS_TREASURE_SERVICES_LINE, 0);
  _EndlessTreasureItemData = DataMgr::GetObjectData<EndlessTreasureItemData>(MYSTERY_ENDLESS_TREASURE_SERVICES_DATA);

  // Has to come before the tests below, which depend on whether a period is still running.
  // popUpTime is kept, so a new period does not by itself bring a second pop-up on the same day.
  if (IsRunning() && RemainingTime() == TimeSpan{}) {
    _EndlessTreasureItemData.endlessTreasureItemDataEnum = EndlessTreasureItemDataEnum::None;
    _EndlessTreasureItemData.dic.clear();
    _EndlessTreasureItemData.ADNum = 0;
    Save();
  }
  if (_Line == 0 || (_Line != 1 && !IsRunning())) {
    _Line = 1;
    DataMgr::SaveObjectData(MYSTERY_ENDLESS_TREASURE_SERVICES_LINE, _Line);
  }
  if (IsOpenActivity()) Filling(_Line, *CurrentWindow());

  TimeMgr& time = *TimeMgr::GetInstance();
  // Init runs again after a period ends, so the earlier timer is dropped before another is set.
  time.ClearTimer(endTimer_);
  if (IsRunning())
    endTimer_ = time.SetTimeout(RemainingTime().TotalSeconds(), {this, &EndlessTreasureServices::EndPeriod});
}

DateTime EndlessTreasureServices::MondayBeforeDawn(DateTime time) {
  // With Monday as day 1, a Wednesday goes back two days to Monday 00:00 and then one second, to
  // Sunday 23:59:59.
  return time.Date().AddDays(1 - TimeMgr::DayOfWeek(time)).AddSeconds(-1);
}

std::optional<int> EndlessTreasureServices::CurrentWindow() {
  for (int window = 1; window <= kWindows; ++window) {
    // Both edges belong to the window: a period opened at its last second closes at the next tick.
    if (WindowEdge("Start", window) <= TimeMgr::Now() && TimeMgr::Now() <= WindowEdge("End", window)) return window;
  }
  return std::nullopt;
}

const EndlessTreasure::Sheet1* EndlessTreasureServices::Row(int id) {
  const auto* row = ExcelMgr::GetInstance()->Get<EndlessTreasure::Sheet1>(id);
  if (!row) Log::Error("The EndlessTreasure sheet has no row {}", id);
  return row;
}

void EndlessTreasureServices::Filling(int line, int window) {
  _EndlessTreasureItemData.dic.clear();
  for (const EndlessTreasure::Sheet1& row :
       ExcelMgr::GetInstance()->GetList<EndlessTreasure::Sheet1>().value_or(std::vector<EndlessTreasure::Sheet1>{})) {
    if (line == 1 && row.Line == "A" && row.List == window) _EndlessTreasureItemData.dic[1].push_back({row.id});
    if (line == 2 && row.Line == "B") _EndlessTreasureItemData.dic[row.List].push_back({row.id});
  }
  _EndlessTreasureItemData.startDataTime = TimeMgr::Now();
  _EndlessTreasureItemData.endDataTime = WindowEdge("End", window);
  _EndlessTreasureItemData.endlessTreasureItemDataEnum = EndlessTreasureItemDataEnum::Open;
  Save();
}

void EndlessTreasureServices::EndPeriod() {
  if (_OpenUIForm) {
    _Action = {this, &EndlessTreasureServices::EndPeriod};
    return;
  }
  // The state is renewed before the message, so that the entrance reads the new one when it
  // redraws.
  Init();
  MessageCenter::SendMessage(MESSAGE_ENDLESS_TREASURE_CHANGE_STATE);
}

bool EndlessTreasureServices::OpenActivity() const {
  MessageCenter::SendMessage(MESSAGE_ENDLESS_TREASURE_CHANGE_STATE);
  return true;
}

bool EndlessTreasureServices::IsOpen() const { return PlayerLevel() >= Common::Row("EndlessTreasureStart").Consume; }

bool EndlessTreasureServices::IsRemainingRewards() const {
  // True when nothing is left to claim. That includes having no chains at all, since all_of holds
  // for an empty map.
  return std::ranges::all_of(_EndlessTreasureItemData.dic, [](const auto& chain) { return chain.second.empty(); });
}

bool EndlessTreasureServices::RedDotg() const {
  // Only the first item of each chain counts; a free one further down does not light the dot.
  return std::ranges::any_of(_EndlessTreasureItemData.dic, [this](const auto& chain) {
    return HasType(FirstRow(chain.first), EndlessTreasureType::Free);
  });
}

TimeSpan EndlessTreasureServices::RemainingTime() const {
  return TimeMgr::GetSubSeconds(_EndlessTreasureItemData.endDataTime, TimeMgr::Now());
}

const std::vector<EndlessTreasureData>& EndlessTreasureServices::GetEndlessTreasureDataList(int chain) const {
  // An unknown chain gets this shared empty list, so callers need no check. A reference to a real
  // chain lasts only until the chains are cleared, and its contents change with each claim.
  static const std::vector<EndlessTreasureData> kNoItems;
  const auto found = _EndlessTreasureItemData.dic.find(chain);
  return found == _EndlessTreasureItemData.dic.end() ? kNoItems : found->second;
}

const EndlessTreasure::Sheet1* EndlessTreasureServices::FirstRow(int chain) const {
  const std::vector<EndlessTreasureData>& items = GetEndlessTreasureDataList(chain);
  return items.empty() ? nullptr : Row(items.front().id);
}

int EndlessTreasureServices::GetRewardID(int chain) const {
  const EndlessTreasure::Sheet1* row = FirstRow(chain);
  return row ? row->Reward : 0;
}

void EndlessTreasureServices::AddAD() {
  ++_EndlessTreasureItemData.ADNum;
  Save();
}

int EndlessTreasureServices::ReceiveRaward(int chain, DateTime periodEnd, int giftId) {
  // What was paid for is granted even if its period has ended meanwhile, as when an advert runs
  // past the end. The chain is shortened only if the period is still the same one.
  ServiceMgr::Get<GiftConfigureData>()->ReceiveGift(giftId, true);
  if (periodEnd == _EndlessTreasureItemData.endDataTime && !GetEndlessTreasureDataList(chain).empty()) {
    // Has to be read before the erase, while the claimed item is still first. The next advert item
    // then counts from 0.
    if (HasType(FirstRow(chain), EndlessTreasureType::Advert)) _EndlessTreasureItemData.ADNum = 0;
    std::vector<EndlessTreasureData>& items = _EndlessTreasureItemData.dic.at(chain);
    items.erase(items.begin());
    Save();
  }
  // The last claim of all leaves nothing to offer, and on this message the entrance hides its
  // button.
  if (IsRemainingRewards()) MessageCenter::SendMessage(MESSAGE_ENDLESS_TREASURE_CHANGE_STATE);
  MessageCenter::SendMessage(MESSAGE_ENDLESS_TREASURE_CHANGE_REDDOTG);
  return giftId;
}

bool EndlessTreasureServices::IsPopUp() const {
  return TimeMgr::IsNextDay(TimeMgr::Now(), _EndlessTreasureItemData.popUpTime);
}

void EndlessTreasureServices::SetPopUpTime(DateTime time) {
  _EndlessTreasureItemData.popUpTime = time;
  Save();
}

void EndlessTreasureServices::ShowUIFrom() {
  // Set before the form is shown, so that a period ending from now on waits for HideUIFrom.
  _OpenUIForm = true;
  _Action = {};
  if (_Line == 1) {
    ShowForm<EndlessTreasureA>()->Init();
  } else {
    ShowForm<EndlessTreasureB>()->Init();
  }
}

void EndlessTreasureServices::HideUIFrom() {
  // Lowered before the waiting action runs, because EndPeriod looks at this flag and would
  // otherwise put itself off again.
  _OpenUIForm = false;
  std::exchange(_Action, {})();
}

void EndlessTreasureServices::Save() const {
  DataMgr::SaveObjectData(MYSTERY_ENDLESS_TREASURE_SERVICES_DATA, _EndlessTreasureItemData);
}
