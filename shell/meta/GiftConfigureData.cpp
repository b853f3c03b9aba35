/*
 * Turns the JSON contents of gift rows, item ids with counts, into typed lines, keeps the gifts in
 * a table by id and hands rewards to GameData. Init and ParseContent look up pictures too, so a
 * missing icon rejects a gift there. ReceiveGift by id goes back to the sheet and reads without
 * pictures, so it can also grant a gift that Init left out. Either way, each line ends in one call
 * of AddData.
 */
#include "shell/meta/GiftConfigureData.h"

#include "platform/base/Log.h"
#include "shell/foundation/ExcelMgr.h"

namespace {

// Sold gifts from this id on belong to another store.
constexpr int kOtherStoreFrom = 10000;

enum class Pictures { Looked, Ignored };

std::optional<GiftItemType> LineOf(int itemId, int count, Pictures pictures) {
  const auto* item = ExcelMgr::GetInstance()->Get<ItemType::Sheet1>(itemId);
  if (!item) return std::nullopt;
  GiftItemType line{.typeID = GameDataEnum(item->typeID), .num = count};
  if (item->IconID == 0 || pictures == Pictures::Ignored) return line;
  const auto* icon = ExcelMgr::GetInstance()->Get<SpriteData::Sheet1>(item->IconID);
  if (!icon) return std::nullopt;
  line.Path = icon->Path;
  line.Reward = icon->Reward.empty() ? icon->Path : icon->Reward;
  return line;
}

std::optional<GiftData::Lines> ReadContent(const std::string& content, Pictures pictures) {
  const auto counts = FromJson<OrderedMap<int, int>>(content);
  GiftData::Lines lines;
  for (const auto& [itemId, count] : counts.value_or(OrderedMap<int, int>())) {
    if (const auto line = LineOf(itemId, count, pictures)) lines[itemId] = *line;
  }
  // A line that could not be made leaves `lines` shorter than `counts`, so one bad item rejects
  // the whole gift: three items with one unknown give 2 against 3. An empty list passes, 0 against
  // 0, as a gift without lines.
  if (counts && lines.size() == counts->size()) return lines;
  Log::Error("The gift content {} is broken", content);
  return std::nullopt;
}

}  // namespace

std::vector<GiftItemType> GiftData::LineList() const {
  std::vector<GiftItemType> lines;
  for (const auto& [itemId, line] : Content) lines.push_back(line);
  return lines;
}

void GiftConfigureData::Init() {
  for (const GiftConfigure::Sheet1& row :
       ExcelMgr::GetInstance()->GetList<GiftConfigure::Sheet1>().value_or(std::vector<GiftConfigure::Sheet1>{})) {
    // Both conditions must hold: a row from 10000 on that has no product is kept.
    if (row.ID >= kOtherStoreFrom && !row.CommodityID.empty()) continue;
    // A broken row has been logged by ReadContent and is left out, while the rows after it still
    // load.
    if (auto content = ParseContent(row.content))
      _ShopExcelDataDic[row.ID] = {row.ID, *content, row.Price, row.CommodityID};
  }
}

const GiftData* GiftConfigureData::GetShopExcelData(int id) const {
  const auto found = _ShopExcelDataDic.find(id);
  if (found != _ShopExcelDataDic.end()) return &found->second;
  Log::Error("There is no gift {}", id);
  return nullptr;
}

std::vector<GiftItemType> GiftConfigureData::LinesOf(int id) const {
  const GiftData* gift = GetShopExcelData(id);
  return gift ? gift->LineList() : std::vector<GiftItemType>();
}

std::optional<GiftData::Lines> GiftConfigureData::ParseContent(const std::string& content) {
  return ReadContent(content, Pictures::Looked);
}

void GiftConfigureData::ReceiveGift(int id, bool sendMessage) const {
  const auto* row = ExcelMgr::GetInstance()->Get<GiftConfigure::Sheet1>(id);
  if (!row) return Log::Error("There is no gift {}", id);
  // Read afresh from its own row, whatever the table holds under that number. Only the kinds matter here, so a missing
  // picture keeps nobody from a reward.
  if (const auto content = ReadContent(row->content, Pictures::Ignored)) ReceiveGift({id, *content}, sendMessage);
}

void GiftConfigureData::ReceiveGift(const GiftData& giftData, bool sendMessage) const {
  // Nothing but the lines is used, so the overload above may leave price and product unset.
  for (const auto& [itemId, line] : giftData.Content)
    GameData::GetInstance()->AddData(line.typeID, line.num, sendMessage);
}
