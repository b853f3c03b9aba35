/*
 * Builds the list of offers from the shop sheet, out of pooled cells, and rebuilds it when a
 * message tells of a purchase or a page turn. Both lists go through `BuildList`, which returns the
 * old cells, picks rows in sheet order and records in `_MoreOffersOpen` which list is up. That
 * flag decides which list comes back after a purchase, and whether a page turn folds the long one.
 */
#include "shell/meta/shop/ShopUIForm.h"

#include "shell/meta/offers/RemoveAds.h"
#include "shell/meta/shop/ShopItems.h"

using namespace ProConst;

namespace {

constexpr int kBigType = 1, kSmallType = 2;
// Of each type.
constexpr size_t kShortListLength = 2;

bool HasUnlimitedLives(const Shop::Sheet1& row) {
  const GiftData* gift = Offers::FindGift(row.Propid);
  return gift && gift->Content.contains(int(GameDataEnum::UNLIMITEDLIFE));
}

}  // namespace

REGISTER_COMPONENT(ShopUIForm);

void ShopUIForm::OnCreate() {
  ReceiveMessage(MESSAGE_REMOVE_ADS, &ShopUIForm::ShowOrHideRemove);
  ReceiveMessage(MESSAGE_UPDATE_SHOW, &ShopUIForm::BeginnerPack);
  ReceiveMessage(MESSAGE_MAIN_END_DRAG_ITEM, &ShopUIForm::ReductionUpdata);
  _ShopExcelDataList = ExcelMgr::GetInstance()->GetList<Shop::Sheet1>().value_or(std::vector<Shop::Sheet1>{});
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
  // Repeatable rows always pass. A one-time row must be unbought and its group not yet listed: of
  // two such rows in group 7 the first in sheet order appears, and once it is bought the second
  // takes its place. Group 0 never enters the set, so rows without a group don't shut each other
  // out.
  return !sheet.Disposable || (!ShopItem::IsBought(sheet) && !_ReplaceID.contains(sheet.ReplaceID));
}

void ShopUIForm::InLevelShop() {
  _Close->SetActive(true);
  _BG->SetSizeDelta({});
  _BG->SetAnchoredPosition({});
}

void ShopUIForm::Display() {
  BaseUIForm::Display();
  _stayShopCommand.Start();
}

void ShopUIForm::Hiding() {
  BaseUIForm::Hiding();
  _stayShopCommand.Stop();
}

void ShopUIForm::OnClose() {
  PlayButtonSound();
  CloseUIForm();
}

void ShopUIForm::ShowOrHideRemove() { _RemoveAdsItem->SetActive(ServiceMgr::Get<RemoveAdsServices>()->IsBuyNum()); }

void ShopUIForm::ReductionUpdata(const Payload& page) {
  // Turning to this page changes nothing. Turning to another resets the shop: the long list folds
  // into the short one, and the short one scrolls up.
  if (page.Get<int>() == _NavigationID) return;
  _MoreOffersOpen ? InitShop() : ScrollToTop();
}

void ShopUIForm::BuildList(bool isLong) {
  ShowOrHideRemove();
  ObjectPoolMgr* pools = ObjectPoolMgr::GetInstance();
  for (const Ref<Node>& cell : std::exchange(_BigItem1, {})) pools->SavePrefab(SHOP_BIG_ITEM1, cell);
  for (const Ref<Node>& cell : std::exchange(_BigItem2, {})) pools->SavePrefab(SHOP_BIG_ITEM2, cell);
  for (const Ref<Node>& cell : std::exchange(_SamllItem, {})) pools->SavePrefab(SHOP_SMALL_ITEM, cell);
  // Left in place, the groups of the last list would keep their own offers out of this one.
  _ReplaceID.clear();

  std::vector<Shop::Sheet1> big, small;
  for (const Shop::Sheet1& row : _ShopExcelDataList) {
    if ((row.Type != kBigType && row.Type != kSmallType) || !(isLong || row.Front) || !Disposable(row)) continue;
    // A row claims its group as soon as it passes the tests, even when the short list already has
    // two of its type and leaves it out.
    if (row.ReplaceID != 0) _ReplaceID.insert(row.ReplaceID);
    std::vector<Shop::Sheet1>& chosen = row.Type == kBigType ? big : small;
    if (isLong || chosen.size() < kShortListLength) chosen.push_back(row);
  }
  for (const Shop::Sheet1& row : big) {
    if (HasUnlimitedLives(row)) {
      AddCell(SHOP_BIG_ITEM1, row.id, _BigItem1);
    } else {
      AddCell(SHOP_BIG_ITEM2, row.id, _BigItem2);
    }
  }
  for (const Shop::Sheet1& row : small) AddCell(SHOP_SMALL_ITEM, row.id, _SamllItem);

  _MoreOffersOpen = isLong;
  _MoreOffers->SetActive(!isLong);
  _MoreOffers->SetAsLastSibling();
  SendMessage(MESSAGE_REVISE_SORT_ORDER);
}

void ShopUIForm::AddCell(const char* pool, int row, std::vector<Ref<Node>>& cells) {
  Node* cell = ObjectPoolMgr::GetInstance()->TakePrefab(pool, _Content);
  if (!cell) return;
  cell->SetActive(true);
  cell->Require<ShopItem>()->Init(row);
  // Kept even if `Init` has hidden the cell, so that the next rebuild returns it to its pool.
  cells.push_back(cell);
}

void ShopUIForm::ScrollToTop() { _Content->SetAnchoredPosition({}); }
