#pragma once

#include <map>

#include "platform/base/OrderedMap.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/ServiceMgr.h"

// One line of a gift.
struct GiftItemType {
  GameDataEnum typeID = GameDataEnum::NORMAL;
  // Its icon, and its larger picture for reward displays. Both are empty for an item without an icon.
  std::string Path, Reward;
  int num = 0;
};

struct GiftData {
  using Lines = OrderedMap<int, GiftItemType>;

  // The lines alone, in their order.
  std::vector<GiftItemType> LineList() const;

  int ID = 0;
  Lines Content;  // By item id.
  float Price = 0;
  std::string CommodityID;
};

// The gifts of the GiftConfigure sheet, and the one road by which rewards reach the inventory.
class GiftConfigureData : public Service {
 public:
  void Init() override;

  // Null, and logged, for an unknown gift.
  const GiftData* GetShopExcelData(int id) const;
  // Its lines in their order; none, and logged, for an unknown gift.
  std::vector<GiftItemType> LinesOf(int id) const;
  // Nothing, and logged, when the text is broken or names an unknown item or icon.
  static std::optional<GiftData::Lines> ParseContent(const std::string& content);

  // Without `sendMessage` the counters catch up later, when the reward flies to them. A gift that is unknown or broken
  // grants nothing at all.
  void ReceiveGift(int id, bool sendMessage) const;
  void ReceiveGift(const GiftData& giftData, bool sendMessage) const;

 private:
  std::map<int, GiftData> _ShopExcelDataDic;
};
