#include "shell/meta/shop/ShopUIForm.h"

#include "shell/meta/offers/RemoveAds.h"
#include "shell/meta/shop/ShopItems.h"

using namespace ProConst;

namespace {

constexpr int kBigType = 1, kSmallType = 2;
// Of each type.
constexpr size_t kShortListLength = 2;

const char* BigCellPool(const Shop::Sheet1& row) {
  const GiftData* gift = Offers::FindGift(row.Propid);
  return gift && gift->Content.contains(int(GameDataEnum::UNLIMITEDLIFE)) ? SHOP_BIG_ITEM1 : SHOP_BIG_ITEM2;
}

}  // namespace

REGISTER_COMPONENT(ShopUIForm);

void ShopUIForm::OnCreate() {
  ReceiveMessage(MESSAGE_REMOVE_ADS, &ShopUIForm::ShowOrHideRemove);
  ReceiveMessage(MESSAGE_UPDATE_SHOW, &ShopUIForm::BeginnerPack);
  ReceiveMessage(MESSAGE_MAIN_END_DRAG_ITEM, &ShopUIForm::ReductionUpdata);
  OnTap(_MoreOffers, &ShopUIForm::InitMoreOffersShop);
  RigisterButtonObjectEvent(_Close, &ShopUIForm::OnClose);
  InitShop();
  UpdateSortingLayer();
}

void ShopUIForm::InitShop() {
  ScrollToTop();
  BuildList(false);
}

void ShopUIForm::InitMoreOffersShop() {
  BuildList(true);
  UpdateSortingLayer();
}

bool ShopUIForm::Disposable(const Shop::Sheet1& sheet) const {
  return !sheet.Disposable || (!ShopItem::IsBought(sheet) && !listedGroups_.contains(sheet.ReplaceID));
}

void ShopUIForm::InLevelShop() {
  _Close->SetActive(true);
  _BG->SetSizeDelta({});
  _BG->SetAnchoredPosition({});
}

void ShopUIForm::Display() {
  BaseUIForm::Display();
  stayShopCommand_.Start();
}

void ShopUIForm::Hiding() {
  BaseUIForm::Hiding();
  stayShopCommand_.Stop();
}

void ShopUIForm::OnClose() {
  PlayButtonSound();
  CloseUIForm();
}

void ShopUIForm::ShowOrHideRemove() { _RemoveAdsItem->SetActive(ServiceMgr::Get<RemoveAdsServices>()->IsBuyNum()); }

void ShopUIForm::ReductionUpdata(const Payload& page) {
  if (page.Get<int>() == _NavigationID) return;
  moreOffersOpen_ ? InitShop() : ScrollToTop();
}

void ShopUIForm::BuildList(bool isLong) {
  ShowOrHideRemove();
  for (const Cell& cell : std::exchange(cells_, {})) ObjectPoolMgr::GetInstance()->SavePrefab(cell.pool, cell.node);
  listedGroups_.clear();

  std::vector<Shop::Sheet1> big, small;
  for (const Shop::Sheet1& row : ExcelMgr::GetInstance()->GetList<Shop::Sheet1>()) {
    if ((row.Type != kBigType && row.Type != kSmallType) || !(isLong || row.Front) || !Disposable(row)) continue;
    if (row.ReplaceID != 0) listedGroups_.insert(row.ReplaceID);
    std::vector<Shop::Sheet1>& chosen = row.Type == kBigType ? big : small;
    if (isLong || chosen.size() < kShortListLength) chosen.push_back(row);
  }
  for (const Shop::Sheet1& row : big) AddCell(BigCellPool(row), row.id);
  for (const Shop::Sheet1& row : small) AddCell(SHOP_SMALL_ITEM, row.id);

  moreOffersOpen_ = isLong;
  _MoreOffers->SetActive(!isLong);
  _MoreOffers->SetAsLastSibling();
  SendMessage(MESSAGE_REVISE_SORT_ORDER);
}

void ShopUIForm::AddCell(const char* pool, int row) {
  Node* cell = ObjectPoolMgr::GetInstance()->TakePrefab(pool, _Content);
  if (!cell) return;
  cell->SetActive(true);
  cell->Require<ShopItem>()->Init(row);
  cells_.push_back({pool, cell});
}

void ShopUIForm::ScrollToTop() { _Content->SetAnchoredPosition({}); }
