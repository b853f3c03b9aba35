/*
 * Turns rows of the Common sheet into level gates, weighted draws and gift ids, and hands gift ids
 * on to be looked up, granted or bought. A draw takes two calls with the same row pattern:
 * DrawSlot picks the slot by weight, and GiftOfSlot then reads its gift. Timer keeps the tag of
 * one running timer, and CountdownEntrance relies on that to restart its countdown at a refresh
 * message without leaving a second one behind.
 */
#include "shell/meta/offers/Offers.h"

#include "shell/level/AllLevelData.h"
#include "shell/meta/InAppPurchaseServices.h"
#include "shell/meta/PopUpServices.h"
#include "shell/meta/WeightedDraw.h"

namespace Offers {
namespace {

constexpr int kDiscountText = 1602;

const Common::Sheet1& SlotRow(std::string_view rows, int slot) {
  return Common::Row(fmt::format(fmt::runtime(rows), slot));
}

// An unknown gift gives an empty list, so the amounts worked out from it come to 0.
std::vector<GiftItemType> CoinLinesOf(int gift) {
  const GiftData* data = FindGift(gift);
  std::vector<GiftItemType> lines = data ? data->LineList() : std::vector<GiftItemType>();
  std::erase_if(lines, [](const GiftItemType& line) { return line.typeID != GameDataEnum::CION; });
  return lines;
}

}  // namespace

bool HasReached(std::string_view row) { return PlayerLevel() >= Common::Row(row).Consume; }

int DrawSlot(std::string_view rows, int slotCount) {
  std::vector<int> weights;
  for (int slot = 1; slot <= slotCount; ++slot) weights.push_back(SlotRow(rows, slot).Consume);
  return WeightedDraw(weights);
}

int GiftOfSlot(std::string_view rows, int slot) { return SlotRow(rows, slot).Reward; }

const GiftData* FindGift(int id) { return ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(id); }

int CoinsIn(int gift) {
  int coins = 0;
  for (const GiftItemType& line : CoinLinesOf(gift)) coins += line.num;
  return coins;
}

// Coin lines keep the gift's order: with lines of 100 and 250 this gives 250, where CoinsIn gives
// 350.
int LastCoinLineOf(int gift) {
  const std::vector<GiftItemType> lines = CoinLinesOf(gift);
  return lines.empty() ? 0 : lines.back().num;
}

void Grant(int gift, bool sendMessage) { ServiceMgr::Get<GiftConfigureData>()->ReceiveGift(gift, sendMessage); }

void Buy(int gift, Handler<> onPaid) {
  // For an unknown gift no purchase starts, and `onPaid` is dropped without being run.
  if (const GiftData* data = FindGift(gift))
    ServiceMgr::Get<InAppPurchaseServices>()->Purchase(data->CommodityID, std::move(onPaid));
}

void ShowDiscount(Text* label, int percent) {
  label->GetNode()->Require<Language>()->SetFormat(kDiscountText, std::to_string(percent));
}

void CloseAndContinue(BaseUIForm& form) {
  form.CloseUIForm();
  ContinuePopUps();
}

void ContinuePopUps() { ServiceMgr::Get<PopUpServices>()->NextPopUp(); }

void Timer::RunAt(DateTime time, Handler<> action) {
  // Ends the old timer while its tag is still known, since the assignment below overwrites the
  // tag.
  Clear();
  tag_ = TimeMgr::GetInstance()->SetTimeout(TimeMgr::GetSubSeconds(time, TimeMgr::Now()).TotalSeconds(),
                                            std::move(action));
}

void Timer::CountDown(TimeSpan left, Text* label, CountdownEnum format) {
  Clear();
  tag_ = TimeMgr::GetInstance()->SetCountdown(left.TotalSeconds(), label, format);
}

}  // namespace Offers

void CountdownEntrance::SetUp(std::string_view refreshMessage) {
  // Unlike the buttons of the forms it opens, an entrance makes no click.
  RigisterButtonObjectEvent(_Entrance, [this] { OpenForm(); });
  Show();
  ReceiveMessage(refreshMessage, &CountdownEntrance::Show);
}

void CountdownEntrance::Show() {
  const std::optional<TimeSpan> left = TimeLeft();
  _Entrance->SetActive(left.has_value());
  if (left) _tagCount.CountDown(*left, _ClockTime, CountdownEnum::UpperLimitDay);
}
