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
  int RowId() const { return _Sheet.id; }

  // Whether this one-time row has been bought.
  static bool IsBought(const Shop::Sheet1& row);

 private:
  virtual void Fill(const Shop::Sheet1& row, const GiftData& gift) = 0;
  static void OnPurchaseCompleted(const Shop::Sheet1& row);

 protected:
  // The row shown.
  Shop::Sheet1 _Sheet;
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
  // Answers how many slots the row used.
  static int FillSlots(const Slots& slots, const GiftData& gift, bool (*belongs)(GameDataEnum), float iconScale);

  // The slots used in each row.
  int _bg1 = 0, _bg2 = 0, _bg3 = 0;
};

// A heap of coins.
class ShopSmallItem : public ShopItem {
 public:
  Ref<Text> _Text;
  FIELDS_OF(ShopItem, _Text)

 private:
  void Fill(const Shop::Sheet1& row, const GiftData& gift) override;
};
