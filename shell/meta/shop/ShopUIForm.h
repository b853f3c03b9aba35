#pragma once

#include "shell/foundation/Sheets.h"
#include "shell/online/StayShopCommand.h"
#include "shell/ui/BaseUIForm.h"

// The list of offers: a page of the main screen, and a form of its own over a level. It opens as a short list of the
// front offers, with a button to the long one.
class ShopUIForm : public BaseUIForm {
 public:
  // `_RemoveAdsItem` says that one more purchase removes the adverts.
  Ref<Node> _Close, _BG, _MoreOffers, _RemoveAdsItem, _Content;
  // What the main screen announces when it has turned to this page.
  int _NavigationID = 0;
  FIELDS_OF(BaseUIForm, _Close, _BG, _MoreOffers, _RemoveAdsItem, _Content, _NavigationID)

  // Every row of the sheet, in sheet order.
  std::vector<Shop::Sheet1> _ShopExcelDataList;

  void InitShop();
  void InitMoreOffersShop();
  // Whether the row may be listed after those that already are.
  bool Disposable(const Shop::Sheet1& sheet) const;
  // Shows the close button, and takes the room of the navigation bar.
  void InLevelShop();

  void Display() override;
  void Hiding() override;
  void OnClose() override;

 private:
  void OnCreate() override;
  void ShowOrHideRemove();
  // After a one-time offer was bought.
  void BeginnerPack() { _MoreOffersOpen ? InitMoreOffersShop() : InitShop(); }
  void ReductionUpdata(const Payload& page);
  void BuildList(bool isLong);
  void AddCell(const char* pool, int row, std::vector<Ref<Node>>& cells);
  void ScrollToTop();

  bool _MoreOffersOpen = false;
  // The cells taken from each pool.
  std::vector<Ref<Node>> _BigItem1, _BigItem2, _SamllItem;
  // The offer groups listed so far.
  std::set<int> _ReplaceID;
  StayShopCommand _stayShopCommand;
};
