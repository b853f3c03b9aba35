#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/foundation/Sheets.h"
#include "shell/meta/rewards/ItemData.h"

// A cell of the shop, which sells the gift of one row of the Shop sheet.
class ShopItem : public BaseItem {
 public:
  Ref<Node> _Btn;
  Ref<Text> _Price;
  Ref<Image> _BG;
  FIELDS_OF(BaseItem, _Btn, _Price, _BG)

  using BaseItem::Init;
  // A row without a gift hides the cell.
  void Init(int id);
  int RowId() const { return rowId_; }

  // Whether this one-time row has been bought.
  static bool IsBought(const Shop::Sheet1& row);

 private:
  virtual void Fill(const Shop::Sheet1& row, const GiftData& gift) = 0;
  static void OnPurchaseCompleted(const Shop::Sheet1& row);

  int rowId_ = 0;
};

// A bundle.
class ShopBigItem : public ShopItem {
 public:
  using Slots = std::vector<Ref<ItemData>>;

  // For coins and lives, for props, and for unlimited boosters.
  Slots _shopItemData1, _shopItemData2, _shopItemData3;
  Ref<Image> _Icon;
  Ref<Language> _Title, _BadgeText;
  Ref<Node> _Badge, _Discount;
  Ref<Text> _DiscountText;
  // They take the skin's frame.
  std::vector<Ref<Image>> _Common;
  FIELDS_OF(ShopItem, _shopItemData1, _shopItemData2, _shopItemData3, _Icon, _Title, _Badge, _BadgeText, _Discount,
            _DiscountText, _Common)

 private:
  void Fill(const Shop::Sheet1& row, const GiftData& gift) override;
  void ShowSkin(const std::string& skin);
  static void FillSlots(const Slots& slots, const GiftData& gift, bool (*belongs)(GameDataEnum));
};

// A heap of coins.
class ShopSmallItem : public ShopItem {
 public:
  Ref<Text> _Text;
  FIELDS_OF(ShopItem, _Text)

 private:
  void Fill(const Shop::Sheet1& row, const GiftData& gift) override;
};
