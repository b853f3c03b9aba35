/*
 * Fills an image and a label from one gift line, in cells that come from a pool and may still hold
 * what an earlier use left.
 */
#include "shell/meta/rewards/ItemData.h"

#include "shell/ui/Forms.h"

REGISTER_COMPONENT(ItemData);

ItemData* ItemData::Take(std::string_view pool, Node* parent, Vec2 position) {
  const Ref<Node> cell = ObjectPoolMgr::GetInstance()->TakePrefab(pool, parent, Vec3(position, 0));
  cell->SetActive(true);
  return cell->Require<ItemData>();
}

void ShowGiftLine(Image& image, Text& text, const GiftItemType& line, int times) {
  // A kind without a format would otherwise keep the amount of the cell's last use.
  text.text.clear();
  Unit::ShopItemUnit(&text, line.typeID, line.num * times);

  const std::string& picture = line.Reward.empty() ? line.Path : line.Reward;
  // Set both ways, since a reused cell may have been hidden by a line without a picture.
  image.GetNode()->SetActive(!picture.empty());
  if (picture.empty()) return;
  BaseItem::SetSprite(&image, picture);
  image.SetNativeSize();
}

void ItemData::ShowLine(const GiftItemType& line, int times) { ShowGiftLine(*image, *text, line, times); }
