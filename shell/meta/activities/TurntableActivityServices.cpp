/*
 * Keeps the wheel's record for the day and decides what a spin wins. A spin is counted by
 * `AddFreeNum` or `AddADNum`, then by `AddBoxNum`; only then does `GetRandomID` draw, because it
 * reads the box count. `ReceiveGift` grants the prize before the turn, and `ReceiveAnimation`
 * leads afterwards to `StartBox`. Changes to the record are saved at once, and the spin counts and
 * the pause are also announced by message, so that the map button can follow.
 */
#include "shell/meta/activities/TurntableActivityServices.h"

#include "shell/level/AllLevelData.h"
#include "shell/level/EliminateData.h"
#include "shell/meta/GiftConfigureData.h"
#include "shell/meta/WeightedDraw.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "shell/ui/Forms.h"

using namespace ProConst;

namespace {

constexpr int kResetHour = 6;
constexpr int kFirstSpinSlot = 5;
constexpr int kCoinPrices = 10;

// Every time of one calendar day gives the same moment: 03:00 and 23:00 both give 06:00 of that
// day.
DateTime ResetTimeOn(DateTime day) { return day.Date().AddHours(kResetHour); }

// A missing row is logged and reads as zeroes. `name` holds the place of the number as {0}.
Turntable::Sheet1 Row(std::string_view name, int number) {
  const std::string id = fmt::format(fmt::runtime(name), number);
  if (const auto* row = ExcelMgr::GetInstance()->Get<Turntable::Sheet1>(id)) return *row;
  Log::Error("The Turntable sheet has no row {}", id);
  return {};
}

}  // namespace

void TurntableActivityServices::Init() {
  MessageCenter::AddMsgListener(MESSAGE_UPDATE_VICTORY, {this, &TurntableActivityServices::OnVictory});
  _TurntableActivityData = DataMgr::GetObjectData<TurntableActivityData>(TURNTABLE_ACTIVITY);
  UpdateDateTime();
}

void TurntableActivityServices::UpdateDateTime() {
  // With a stamp of Monday 06:00, a start on Monday at 20:00 leaves ten hours, so the timer gets
  // 36000 seconds.
  if (const float left = GetNextFreeSpin(); left > 0) {
    // Stamped with the day on which it fires: the day before would let the next run of that day reset it again.
    const auto reset = [this] {
      ResetActivity(ResetTimeOn(TimeMgr::Now()));
      MessageCenter::SendMessage(TURNTABLE_ACTIVITY_UPDATE);
    };
    TimeMgr::GetInstance()->SetTimeout(left, {this, reset});
  } else {
    ResetActivity(ResetTimeOn(TimeMgr::Now()));
  }
  // Timers end with the run, so a pause saved by an earlier run needs a new one. This comes after
  // the reset, which clears the pause.
  if (GetPauseLeft() > 0) AnnounceEndOfPause();
}

float TurntableActivityServices::GetNextFreeSpin() const {
  return float(TimeMgr::GetSubSeconds(ResetTimeOn(_TurntableActivityData.updateDateTime).AddDays(1), TimeMgr::Now())
                   .TotalSeconds());
}

void TurntableActivityServices::ResetActivity(DateTime stamp) {
  // Fields that are not named here fall back to their defaults, which also lifts the advert pause.
  _TurntableActivityData = {.updateDateTime = stamp, .popUp = _TurntableActivityData.popUp};
  Save();
}

bool TurntableActivityServices::IsOpen() { return PlayerLevel() >= Common::Row("TurntableActivityStart").Consume; }

int TurntableActivityServices::GetCoinPrice() const {
  // The price rises with the spins counted in `FreeNum` up to the tenth row: a count of 12 still
  // reads TurntableCoin10.
  return _TurntableActivityData.FreeNum == 0
             ? 0
             : Row("TurntableCoin{0}", std::min(_TurntableActivityData.FreeNum, kCoinPrices)).Consume;
}

double TurntableActivityServices::GetPauseLeft() const {
  return TimeMgr::GetSubSeconds(_TurntableActivityData.ADTime, TimeMgr::Now()).TotalSeconds();
}

int TurntableActivityServices::SlotGift(int slot) { return Row("TurntableReward{0}", slot).Reward; }

int TurntableActivityServices::BoxGift(int box) { return Row("BoxReward{0}", box).Reward; }

void TurntableActivityServices::AddFreeNum() {
  ++_TurntableActivityData.FreeNum;
  Save();
  AnnounceSpins();
}

void TurntableActivityServices::AddADNum() {
  ++_TurntableActivityData.ADNum;
  Save();
  AnnounceSpins();
}

void TurntableActivityServices::SetADTime(DateTime time) {
  _TurntableActivityData.ADTime = time;
  Save();
  AnnounceSpins();
  AnnounceEndOfPause();
}

void TurntableActivityServices::AddBoxNum() {
  ++_TurntableActivityData.BoxNum;
  Save();
}

int TurntableActivityServices::GetRandomID() const {
  // A count of 1 is the first spin towards a box. Since `StartBox` returns the count to 0, the
  // spin after a box lands on slot 5 again.
  if (_TurntableActivityData.BoxNum < 2) return kFirstSpinSlot;
  std::vector<int> weights;
  for (int slot = 1; slot <= kSlots; ++slot) weights.push_back(Row("TurntableReward{0}", slot).Consume);
  return WeightedDraw(weights);
}

void TurntableActivityServices::ReceiveGift(int slot) const {
  ServiceMgr::Get<GiftConfigureData>()->ReceiveGift(SlotGift(slot), false);
}

void TurntableActivityServices::ReceiveAnimation(int slot, Handler<> action) {
  ShowForm<RewardUIForm>()->Init(SlotGift(slot), {this, [this, action = std::move(action)] { StartBox(action); }},
                                 AD_PAGE_SPINDOUBLE);
}

void TurntableActivityServices::StartBox(const Handler<>& action) {
  // Runs while the count is still full, so that the form can draw all five marks before the count
  // is cleared.
  if (action) action();
  // The count can pass five when a turn was cut short before this ran; the box is then paid after
  // the next spin.
  if (_TurntableActivityData.BoxNum < kSpinsForBox) return;
  // Raised before the lookup because boxes count from 1, and saved before the grant so that the
  // same box is not paid twice.
  ++_TurntableActivityData.BoxReward;
  _TurntableActivityData.BoxNum = 0;
  Save();
  const int giftId = BoxGift(_TurntableActivityData.BoxReward);
  ServiceMgr::Get<GiftConfigureData>()->ReceiveGift(giftId, false);
  ShowForm<RewardUIForm>()->Lihe(giftId, "violet");
}

void TurntableActivityServices::PopUp() {
  _TurntableActivityData.popUp = 1;
  Log::Info("PopUp    =   {}", _TurntableActivityData.popUp);
  Save();
}

bool TurntableActivityServices::IsVictoryNum() const {
  // Strictly more: with 3 in the sheet, the fourth new level is the first to count. The tally is
  // not saved and starts from 0 in each run.
  return _VictoryNum > Common::Row("TurntableVictoryPopup").Consume && _TurntableActivityData.FreeNum == 0;
}

void TurntableActivityServices::OnVictory(const Payload& payload) {
  const EliminateData* win = payload.As<EliminateData>();
  if (win && win->ClearanceNewLevel && IsOpen()) AddVictoryNum();
}

void TurntableActivityServices::AnnounceSpins() {
  MessageCenter::SendMessage(TURNTABLE_ACTIVITY_FREENUM, _TurntableActivityData.FreeNum);
}

void TurntableActivityServices::AnnounceEndOfPause() {
  TimeMgr::GetInstance()->SetTimeout(GetPauseLeft(), {this, &TurntableActivityServices::AnnounceSpins});
}

void TurntableActivityServices::Save() const { DataMgr::SaveObjectData(TURNTABLE_ACTIVITY, _TurntableActivityData); }
