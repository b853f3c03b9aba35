/*
 * Runs a timed sale as a saved stage machine and shows it through a map entrance and a form.
 * OpenActivity leads from None to Open, OpenStage from Open to Cooling, and CoolingStage back to
 * None, while a purchase leads to Bought, which no stage method leaves. Stage changes go through
 * Enter, which saves the stage with its starting time, so Init can resume or catch up after a
 * restart. Both waiting stages share one timer, and the form reports a purchase back to the
 * service.
 */
#include "shell/meta/offers/BeginnerPack.h"

#include "shell/level/AllLevelData.h"
#include "shell/meta/rewards/ItemData.h"
#include "shell/meta/rewards/RewardUIForm.h"

using namespace ProConst;
using enum BeginnerPackEnum;

namespace {

constexpr char kStartRow[] = "BeginnerPackStart";

BeginnerPackServices& Pack() { return *ServiceMgr::Get<BeginnerPackServices>(); }

}  // namespace

REGISTER_COMPONENT(BeginnerPackEntrance);
REGISTER_COMPONENT(BeginnerPackUIForm);

void BeginnerPackServices::Init() {
  // Not part of the saved record, so the pack may pop up again after the next Init.
  _PopUp = 0;
  _BeginnerPackStart = Common::Row(kStartRow);
  _BeginnerPackContinuedTime = Common::Row("BeginnerPackContinuedTime").Consume;
  _BeginnerPackCoolingTime = Common::Row("BeginnerPackCoolingTime").Consume;
  _BeginnerPackDate = DataMgr::GetObjectData<BeginnerPackDate>(BEGINNER_PACK_SERVICES_DATE);
  // The start row serves twice: Reward is the id of the shop row, and Consume is the player level
  // from which the pack is offered.
  _BeginnerPackShop = ExcelMgr::GetInstance()->Get<Shop::Sheet1>(_BeginnerPackStart.Reward);
  if (!_BeginnerPackShop)
    Log::Error("The beginner pack is row {} of the shop, which is missing", _BeginnerPackStart.Reward);
  // Each call returns unless its stage is current. A sale that ran out in the meantime passes into
  // Cooling, and perhaps on to None, within the first call; a record that was already Cooling is
  // picked up by the second.
  OpenStage();
  CoolingStage();
}

bool BeginnerPackServices::IsOpen() const {
  // IsShop rules out Bought, which leaves None and Open: a sale still running from an earlier run
  // pops up too.
  return _BeginnerPackShop && IsShop() && _BeginnerPackDate.beginnerPackEnum != Cooling && _PopUp == 0;
}

void BeginnerPackServices::OpenActivity() {
  ++_PopUp;
  // A sale that is already running keeps its starting time; only the pop-up is counted.
  if (_BeginnerPackDate.beginnerPackEnum != None) return;
  Enter(Open, TimeMgr::Now());
  MessageCenter::SendMessage(BEGINNER_PACK_ENTRANCE);
  OpenStage();
}

void BeginnerPackServices::OpenStage() {
  if (_BeginnerPackDate.beginnerPackEnum != Open) return;
  if (SaleEnd() > TimeMgr::Now()) return _tagCount.RunAt(SaleEnd(), {this, &BeginnerPackServices::OpenStage});
  // Cooling counts from the planned end, not from now. A sale begun at 12:00 for 3600 seconds and
  // found overdue at 15:00 began cooling at 13:00; with another 3600 seconds to cool, it is back
  // at None at once.
  Enter(Cooling, SaleEnd());
  CoolingStage();
  MessageCenter::SendMessage(BEGINNER_PACK_ENTRANCE);
}

void BeginnerPackServices::CoolingStage() {
  if (_BeginnerPackDate.beginnerPackEnum != Cooling) return;
  const DateTime end = _BeginnerPackDate.dateTime.AddSeconds(_BeginnerPackCoolingTime);
  if (end > TimeMgr::Now()) return _tagCount.RunAt(end, {this, &BeginnerPackServices::CoolingStage});
  // No message is needed, since the entrance's TimeLeft is empty in Cooling and None alike.
  Enter(None, end);
}

void BeginnerPackServices::OnPurchaseCompleted() {
  // A sale timer that still fires later finds the stage no longer Open and returns.
  Enter(Bought, _BeginnerPackDate.dateTime);
  MessageCenter::SendMessage(BEGINNER_PACK_ENTRANCE);
}

TimeSpan BeginnerPackServices::GetSurplusTime() const {
  return _BeginnerPackDate.beginnerPackEnum == Open ? TimeMgr::GetSubSeconds(SaleEnd(), TimeMgr::Now()) : TimeSpan{};
}

bool BeginnerPackServices::IsShop() const {
  return _BeginnerPackDate.beginnerPackEnum != Bought && PlayerLevel() >= _BeginnerPackStart.Consume;
}

DateTime BeginnerPackServices::SaleEnd() const {
  return _BeginnerPackDate.dateTime.AddSeconds(_BeginnerPackContinuedTime);
}

void BeginnerPackServices::Enter(BeginnerPackEnum stage, DateTime since) {
  _BeginnerPackDate = {stage, since};
  DataMgr::SaveObjectData(BEGINNER_PACK_SERVICES_DATE, _BeginnerPackDate);
}

void BeginnerPackEntrance::OnCreate() { SetUp(BEGINNER_PACK_ENTRANCE); }

std::optional<TimeSpan> BeginnerPackEntrance::TimeLeft() const {
  if (Pack().GetBeginnerPackEnum() != Open) return std::nullopt;
  return Pack().GetSurplusTime();
}

void BeginnerPackEntrance::OpenForm() const { ShowForm<BeginnerPackUIForm>()->Init(); }

void BeginnerPackUIForm::Init() {
  _tagCount.CountDown(Pack().GetSurplusTime(), _ClockTime, CountdownEnum::UpperLimitMinute);
  _BeginnerPackShop = Pack().GetBeginnerPackShop();
  const GiftData* gift = _BeginnerPackShop ? Offers::FindGift(_BeginnerPackShop->Propid) : nullptr;
  // A missing shop row or gift leaves nothing to sell, so the form closes the usual way and the
  // pop-up queue goes on.
  if (!gift) return OnClose();

  _BuyPrice->text = fmt::format("${}", gift->Price);
  Offers::ShowDiscount(_DiscountText, _BeginnerPackShop->Discount);
  ShowLines(*gift);
  RigisterButtonObjectEvent(_Close, &BeginnerPackUIForm::OnClose);
  OnTap(_Buy, [this, id = gift->ID] { Offers::Buy(id, {this, [this, id] { OnPurchaseCompleted(id); }}); });
}

void BeginnerPackUIForm::OnClose() {
  ReturnCells();
  Offers::CloseAndContinue(*this);
}

void BeginnerPackUIForm::ShowLines(const GiftData& gift) {
  // Init may run again on the same form; the cells of the last time would otherwise stay in the
  // layout beside the new ones.
  ReturnCells();
  for (const GiftItemType& line : gift.LineList()) {
    if (line.typeID == GameDataEnum::CION) {
      _CoinBg->text = std::to_string(line.num);
      continue;
    }
    ItemData* cell = ItemData::Take(BeginnerPackItem, _Layout);
    SetSprite(cell->image, line.Path);
    Unit::ShopItemUnit(cell->text, line.typeID, line.num);
    _AllItem.emplace_back(cell->GetNode());
  }
}

void BeginnerPackUIForm::ReturnCells() {
  // The list is emptied before the loop, so a second call finds nothing and no cell goes back to
  // the pool twice.
  for (Node* cell : std::exchange(_AllItem, {})) ObjectPoolMgr::GetInstance()->SavePrefab(BeginnerPackItem, cell);
}

// The pop-up queue goes on twice: now, and after the reward.
void BeginnerPackUIForm::OnPurchaseCompleted(int gift) {
  Offers::Grant(gift);
  ShowForm<RewardUIForm>()->Init(gift, {this, [] { Offers::ContinuePopUps(); }});
  // Marked as bought before OnClose lets the queue go on, so IsOpen is already false by then.
  Pack().OnPurchaseCompleted();
  OnClose();
}
