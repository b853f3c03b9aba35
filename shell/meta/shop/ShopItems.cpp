/*
 * Fills shop cells from sheet rows and carries a purchase through to its reward. `Init` looks up
 * the row and its gift, sets the price and the tap, and leaves the rest of the drawing to the
 * subclass's `Fill`. The purchase goes by row, not by cell: its completion grants the gift,
 * presents it and, for a one-time row, stores the fact and announces it. A bundle spreads the
 * gift's lines over rows of slots by kind.
 */
#include "shell/meta/shop/ShopItems.h"

#include "shell/meta/offers/RemoveAds.h"
#include "shell/meta/rewards/RewardUIForm.h"

using enum GameDataEnum;

namespace {

constexpr char kAlternateSkin[] = "UI_cgitem";
constexpr Color kAlternateInk{95 / 255.f, 2 / 255.f, 158 / 255.f, 225 / 255.f},
    kUsualInk{162 / 255.f, 45 / 255.f, 4 / 255.f, 225 / 255.f};

bool IsCoinsOrLives(GameDataEnum kind) { return kind == CION || kind == LIFE || kind == UNLIMITEDLIFE; }
// This test and the next lean on the order of the enum: a kind inserted between the two ends joins
// the group without a change here.
bool IsProp(GameDataEnum kind) { return kind >= HAMMER && kind <= DICE; }
bool IsUnlimitedBooster(GameDataEnum kind) { return kind >= UNLIMITEDBOMB && kind <= UNLIMITEDPLANES; }

// One stored flag per row: for row 12, the prefix followed by 12. If the prefix or a row's id
// changes, offers already bought count as unbought.
std::string BoughtKey(const Shop::Sheet1& row) { return fmt::format("{}{}", ProConst::SHOP_DISPOSABLE_GIFT, row.id); }

void ShowIcon(Image* image, const Shop::Sheet1& row) {
  const auto* icon = ExcelMgr::GetInstance()->Get<SpriteData::Sheet1>(row.icon);
  if (!icon) return Log::Error("Row {} of the shop has no icon {}", row.id, row.icon);
  BaseItem::SetSprite(image, icon->Path);
  image->SetNativeSize();
}

}  // namespace

REGISTER_COMPONENT(ShopBigItem);
REGISTER_COMPONENT(ShopSmallItem);

void ShopItem::Init(int id) {
  const auto* row = ExcelMgr::GetInstance()->Get<Shop::Sheet1>(id);
  _Sheet = row ? *row : Shop::Sheet1{};
  // Set even when the row is missing, so that `RowId` still answers with the id asked for.
  _Sheet.id = id;
  const GiftData* gift = row ? Offers::FindGift(row->Propid) : nullptr;
  GetNode()->SetActive(gift != nullptr);
  if (!gift) return Log::Error("无法找到Prop->{0}", row ? row->Propid : 0);

  _Price->text = fmt::format("{} $", gift->Price);
  Fill(*row, *gift);
  // By the time the store answers, this cell may show another row or be gone, so the purchase does not depend on it.
  OnTap(_Btn, [row] {
    Offers::Buy(row->Propid, {ServiceMgr::Get<GiftConfigureData>().Get(), [row] { OnPurchaseCompleted(*row); }});
  });
}

bool ShopItem::IsBought(const Shop::Sheet1& row) { return DataMgr::GetObjectData(BoughtKey(row), false); }

void ShopItem::OnPurchaseCompleted(const Shop::Sheet1& row) {
  ServiceMgr::Get<RemoveAdsServices>()->AddBuyNum();
  Offers::Grant(row.Propid);
  ShowForm<RewardUIForm>()->Init(row.Propid);
  if (!row.Disposable) return;
  // The flag is saved before the message goes out, because `ShopUIForm` rebuilds its list on that
  // message and reads the flag through `IsBought`.
  DataMgr::SaveObjectData(BoughtKey(row), true);
  SendMessage(ProConst::MESSAGE_UPDATE_SHOW);
}

void ShopBigItem::Fill(const Shop::Sheet1& row, const GiftData& gift) {
  ShowSkin(row.Skin);
  ShowIcon(_Icon, row);
  _Title->SetLauguageID(row.Title);
  _Badge->SetActive(row.Mark != 0);
  if (row.Mark != 0) _BadgeText->SetLauguageID(row.Mark);
  _Discount->SetActive(row.Discount != 0);
  if (row.Discount != 0) Offers::ShowDiscount(_DiscountText, row.Discount);

  // Coins and lives show their icons at half size.
  _bg1 = FillSlots(_shopItemData1, gift, IsCoinsOrLives, .5f);
  _bg2 = FillSlots(_shopItemData2, gift, IsProp, 0);
  _bg3 = FillSlots(_shopItemData3, gift, IsUnlimitedBooster, 0);
}

void ShopBigItem::ShowSkin(const std::string& skin) {
  const bool isAlternate = skin == kAlternateSkin;
  SetSprite(_BG, "Texture/Shop/" + skin);
  for (Image* frame : _Common) SetSprite(frame, isAlternate ? "Texture/Shop/CSS_sc_ui3" : "Texture/Shop/UI_cgbg");
  _Title->GetText()->outlineColor = isAlternate ? kAlternateInk : kUsualInk;
}

int ShopBigItem::FillSlots(const Slots& slots, const GiftData& gift, bool (*belongs)(GameDataEnum), float iconScale) {
  // The cell comes from a pool and may still show the slots of an earlier gift.
  for (const auto& slot : slots) slot->GetNode()->SetActive(false);
  int used = 0;
  for (const auto& [item, line] : gift.Content) {
    const auto kind = GameDataEnum(item);
    if (!belongs(kind)) continue;
    // With two slots and three matching lines, the third is logged and left out, and the answer is
    // 2.
    if (size_t(used) == slots.size()) {
      Log::Error("A shop cell has no room for item {} of gift {}", item, gift.ID);
      return used;
    }
    ItemData& slot = *slots[size_t(used++)];
    slot.GetNode()->SetActive(true);
    // A scale of 0 means that the icon keeps the scale it has.
    if (iconScale > 0) slot.image->GetNode()->SetLocalScale(Vec3(iconScale, iconScale, 1));
    SetSprite(slot.image, line.Path);
    slot.image->SetNativeSize();
    Unit::ShopItemUnit2(slot.text, kind, line.num);
  }
  return used;
}

void ShopSmallItem::Fill(const Shop::Sheet1& row, const GiftData& gift) {
  if (row.icon != 0) ShowIcon(_BG, row);
  for (const auto& [item, line] : gift.Content) {
    // Each matching line overwrites the text, so the last one in the gift's order is what shows.
    if (IsCoinsOrLives(GameDataEnum(item))) _Text->text = std::to_string(line.num);
  }
}
