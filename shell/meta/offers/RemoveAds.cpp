/*
 * Moves the offer through its states and keeps them saved. PopUp enters Show, the update message
 * enters ToBuy, and each entry zeroes the advert count, saves, and sends the message on which the
 * widgets show or hide themselves. Both the banner and the form buy through BuyOffer, which grants
 * the gift once it is paid for and then shows the reward. Purchases in the shop are counted apart,
 * in `buyNum`.
 */
#include "shell/meta/offers/RemoveAds.h"

#include "shell/meta/rewards/RewardUIForm.h"

using namespace ProConst;

namespace {

constexpr int kAdvertsBetweenOffers = 5, kPurchasesToRemoveAds = 2;

RemoveAdsServices& Offer() { return *ServiceMgr::Get<RemoveAdsServices>(); }
int OfferedGift() { return Common::Row("RemoveAdsReward").Reward; }

void ShowTerms(Text& coins, Text& price) {
  const GiftData* gift = Offers::FindGift(OfferedGift());
  if (!gift) return;
  coins.text = std::to_string(Offers::LastCoinLineOf(gift->ID));
  price.text = fmt::format("${}", gift->Price);
}

void BuyOffer(const Handler<>& onRewardShown) {
  const auto onPaid = [onRewardShown] {
    // With messages, since that is how the service learns that the adverts are off.
    Offers::Grant(OfferedGift(), true);
    ShowForm<RewardUIForm>()->Init(OfferedGift(), onRewardShown);
  };
  Offers::Buy(OfferedGift(), {&Offer(), onPaid});
}

}  // namespace

REGISTER_COMPONENT(RemoveAdsEntrance);
REGISTER_COMPONENT(RemoveAdsWinUIForm);
REGISTER_COMPONENT(RemoveAdsUIForm);

void RemoveAdsServices::Init() {
  _RemoveAdsData = DataMgr::GetObjectData<RemoveAdsData>(MYSTERY_BOX_REMOVEADS_DATA);
  MessageCenter::AddMsgListener(MESSAGE_UPDATE_REMOVE_ADS, {this, &RemoveAdsServices::OnPurchaseCompleted});
}

bool RemoveAdsServices::IsTurnOn() const {
  return _RemoveAdsData.removeAdsEnum == RemoveAdsEnum::NotStart && Offers::HasReached("RemoveAdsStart");
}

// Adverts are counted only while the offer is open: the fifth makes it due again, and PopUp sets
// the count back to 0.
bool RemoveAdsServices::IsPop() const { return IsOpen() && _RemoveAdsData.num >= kAdvertsBetweenOffers; }

void RemoveAdsServices::PopUp() {
  Enter(RemoveAdsEnum::Show);
  ShowForm<RemoveAdsUIForm>();
}

void RemoveAdsServices::AddNum() {
  if (!IsOpen()) return;
  ++_RemoveAdsData.num;
  Save();
}

void RemoveAdsServices::AddBuyNum() {
  // From 0, the first purchase only counts, the second also adds REMOVEADS, and later ones stop
  // here, so that it is added once.
  if (_RemoveAdsData.buyNum >= kPurchasesToRemoveAds) return;
  if (++_RemoveAdsData.buyNum == kPurchasesToRemoveAds) GameData::GetInstance()->AddData(GameDataEnum::REMOVEADS, 1);
  Save();
  MessageCenter::SendMessage(MESSAGE_REMOVE_ADS);
}

bool RemoveAdsServices::IsBuyNum() const {
  return _RemoveAdsData.buyNum == kPurchasesToRemoveAds - 1 && _RemoveAdsData.removeAdsEnum != RemoveAdsEnum::ToBuy;
}

void RemoveAdsServices::Enter(RemoveAdsEnum state) {
  _RemoveAdsData.removeAdsEnum = state;
  _RemoveAdsData.num = 0;
  Save();
  MessageCenter::SendMessage(MESSAGE_REMOVE_ADS);
}

void RemoveAdsServices::Save() const { DataMgr::SaveObjectData(MYSTERY_BOX_REMOVEADS_DATA, _RemoveAdsData); }

void RemoveAdsWidget::OnCreate() {
  // The message tells only of later changes, so the present state is applied by the direct call
  // below.
  ReceiveMessage(MESSAGE_REMOVE_ADS, &RemoveAdsWidget::OnOpen);
  OnOpen();
}

void RemoveAdsWidget::OnOpen() { GetNode()->SetActive(Offer().IsOpen()); }

void RemoveAdsEntrance::OnCreate() {
  RemoveAdsWidget::OnCreate();
  RigisterButtonObjectEvent(_Entrance, [] { ShowForm<RemoveAdsUIForm>(); });
}

void RemoveAdsWinUIForm::OnCreate() {
  RemoveAdsWidget::OnCreate();
  ShowTerms(*_CoinNum, *_BuyPrice);
  // The banner sits inside another form and so only lets the queue go on; RemoveAdsUIForm passes
  // its OnClose, which closes the form too.
  OnTap(_Buy, [this] { BuyOffer({this, [] { Offers::ContinuePopUps(); }}); });
}

void RemoveAdsUIForm::OnCreate() {
  ShowTerms(*_CoinNum, *_BuyPrice);
  OnTap(_Close, &RemoveAdsUIForm::OnClose);
  OnTap(_Buy, [this] { BuyOffer({this, &RemoveAdsUIForm::OnClose}); });
}
