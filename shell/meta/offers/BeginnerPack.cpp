#include "shell/meta/offers/BeginnerPack.h"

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
  hasPoppedUp_ = false;
  data_ = DataMgr::GetObjectData<BeginnerPackDate>(BEGINNER_PACK_SERVICES_DATE);
  const int row = Common::Row(kStartRow).Reward;
  shop_ = ExcelMgr::GetInstance()->Get<Shop::Sheet1>(row);
  if (!shop_) Log::Error("The beginner pack is row {} of the shop, which is missing", row);
  OpenStage();
  CoolingStage();
}

bool BeginnerPackServices::IsOpen() const {
  return shop_ && IsShop() && data_.beginnerPackEnum != Cooling && !hasPoppedUp_;
}

void BeginnerPackServices::OpenActivity() {
  hasPoppedUp_ = true;
  if (data_.beginnerPackEnum != None) return;
  Enter(Open, TimeMgr::Now());
  MessageCenter::SendMessage(BEGINNER_PACK_ENTRANCE);
  OpenStage();
}

void BeginnerPackServices::OpenStage() {
  if (data_.beginnerPackEnum != Open) return;
  if (SaleEnd() > TimeMgr::Now()) return stageEnd_.RunAt(SaleEnd(), {this, &BeginnerPackServices::OpenStage});
  Enter(Cooling, SaleEnd());
  CoolingStage();
  MessageCenter::SendMessage(BEGINNER_PACK_ENTRANCE);
}

void BeginnerPackServices::CoolingStage() {
  if (data_.beginnerPackEnum != Cooling) return;
  const DateTime end = data_.dateTime.AddSeconds(Common::Row("BeginnerPackCoolingTime").Consume);
  if (end > TimeMgr::Now()) return stageEnd_.RunAt(end, {this, &BeginnerPackServices::CoolingStage});
  Enter(None, end);
}

void BeginnerPackServices::OnPurchaseCompleted() {
  Enter(Bought, data_.dateTime);
  MessageCenter::SendMessage(BEGINNER_PACK_ENTRANCE);
}

TimeSpan BeginnerPackServices::GetSurplusTime() const {
  return data_.beginnerPackEnum == Open ? TimeMgr::GetSubSeconds(SaleEnd(), TimeMgr::Now()) : TimeSpan{};
}

bool BeginnerPackServices::IsShop() const { return data_.beginnerPackEnum != Bought && Offers::HasReached(kStartRow); }

DateTime BeginnerPackServices::SaleEnd() const {
  return data_.dateTime.AddSeconds(Common::Row("BeginnerPackContinuedTime").Consume);
}

void BeginnerPackServices::Enter(BeginnerPackEnum stage, DateTime since) {
  data_ = {stage, since};
  DataMgr::SaveObjectData(BEGINNER_PACK_SERVICES_DATE, data_);
}

void BeginnerPackEntrance::OnCreate() { SetUp(BEGINNER_PACK_ENTRANCE); }

std::optional<TimeSpan> BeginnerPackEntrance::TimeLeft() const {
  if (Pack().GetBeginnerPackEnum() != Open) return std::nullopt;
  return Pack().GetSurplusTime();
}

void BeginnerPackEntrance::OpenForm() const { ShowForm<BeginnerPackUIForm>()->Init(); }

void BeginnerPackUIForm::Init() {
  const Shop::Sheet1* row = Pack().GetBeginnerPackShop();
  const GiftData* gift = row ? Offers::FindGift(row->Propid) : nullptr;
  if (!gift) return OnClose();

  countdown_.CountDown(Pack().GetSurplusTime(), _ClockTime, CountdownEnum::UpperLimitMinute);
  _BuyPrice->text = fmt::format("${}", gift->Price);
  Offers::ShowDiscount(_DiscountText, row->Discount);
  ShowLines(*gift);
  OnTap(_Close, &BeginnerPackUIForm::OnClose);
  OnTap(_Buy, [this, id = gift->ID] { Offers::Buy(id, {this, [this, id] { OnPurchaseCompleted(id); }}); });
}

void BeginnerPackUIForm::OnClose() {
  ReturnCells();
  Offers::CloseAndContinue(*this);
}

void BeginnerPackUIForm::ShowLines(const GiftData& gift) {
  ReturnCells();
  for (const GiftItemType& line : gift.LineList()) {
    if (line.typeID == GameDataEnum::CION) {
      _CoinBg->text = std::to_string(line.num);
      continue;
    }
    ItemData* cell = ItemData::Take(BeginnerPackItem, _Layout);
    SetSprite(cell->image, line.Path);
    Unit::ShopItemUnit(cell->text, line.typeID, line.num);
    allItem_.emplace_back(cell->GetNode());
  }
}

void BeginnerPackUIForm::ReturnCells() {
  for (Node* cell : std::exchange(allItem_, {})) ObjectPoolMgr::GetInstance()->SavePrefab(BeginnerPackItem, cell);
}

// The pop-up queue goes on twice: now, and after the reward.
void BeginnerPackUIForm::OnPurchaseCompleted(int gift) {
  Offers::Grant(gift);
  ShowForm<RewardUIForm>()->Init(gift, {this, [] { Offers::ContinuePopUps(); }});
  Pack().OnPurchaseCompleted();
  OnClose();
}
