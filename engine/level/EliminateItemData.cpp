/*
 * Converts pieces, collector requests and the rules for what a dying piece leaves behind to and
 * from record text. A piece can hold further pieces as listeners and tails, so its writer and
 * reader call themselves through the record helpers, with a symbol index for each nested level.
 * Fields are found by number, and the trailing ones may be missing, in which case the defaults of
 * the struct apply. An empty text stands for an absent piece or rule.
 */
#include "engine/level/EliminateItemData.h"

#include <algorithm>

#include "engine/level/RecordText.h"

namespace EliminateModule {

std::string EliminateCollectData::ToCollectString(const EliminateCollectData& collect, int symbolIndex) {
  RecordWriter record(symbolIndex);
  return record.Number(collect.collectType).Number(collect.count).Number(collect.width).Number(collect.height).Text();
}

EliminateCollectData EliminateCollectData::ToCollectData(std::string_view text, int symbolIndex) {
  const RecordReader record(text, symbolIndex);
  return {record.Number<EliminateItemType>(0), record.Number(1), record.Number(2), record.Number(3)};
}

std::string EliminateItemData::ToItemString(const EliminateItemData& item, int symbolIndex) {
  if (item.itemType == EliminateItemType::None) return "";
  const bool collects = item.collectData.collectType != EliminateItemType::None;
  // Works on a copy cut to the shorter of the two lists, so columns without a row are not written:
  // 3 rows and 5 columns give 3 letters in each field.
  std::vector<int> pathColumns = item.pathW;
  pathColumns.resize(std::min(item.pathH.size(), item.pathW.size()));

  RecordWriter record(symbolIndex);
  record.Number(item.itemType);
  // Four characters in one field, without separators; `ToItemData` takes them in this same order.
  record.Field(WriteFlag(item.isRandomItem) + WriteLetters({item.gridH, item.gridW}) + WriteFlag(item.isFilthy));
  record.Number(item.controllerType);
  // An absent listener or tail still takes its place in the list, so the ones after it keep their
  // positions.
  record.Records(item.itemListeners, ToItemString, /*keepAbsent=*/true);
  record.Records(item.tails, ToItemString, /*keepAbsent=*/true);
  record.Letters(item.pathH).Letters(pathColumns);
  // The request is a record inside a field, so it is written with the child index; the reader must
  // use the same one.
  record.Field(collects ? EliminateCollectData::ToCollectString(item.collectData, record.ChildIndex()) : "");
  record.Numbers(item.slotRates);
  // Zero and negative counts are written as nothing and read back as -1, so a 0 does not survive
  // the round trip.
  record.Field(item.lifeCount > 0 ? std::to_string(item.lifeCount) : "");
  return record.Number(item.typeState).Text();
}

EliminateItemData EliminateItemData::ToItemData(std::string_view text, int symbolIndex) {
  // The kind is set explicitly because a default item is a `Match1`, not an absent piece.
  if (text.size() < 2) return {.itemType = EliminateItemType::None};
  const RecordReader record(text, symbolIndex);
  EliminateItemData item;
  item.itemType = record.Number<EliminateItemType>(0);

  CharacterReader place(record[1]);
  item.isRandomItem = place.Flag();
  item.gridH = place.Letter();
  item.gridW = place.Letter();
  item.isFilthy = place.Flag();

  item.controllerType = record.Number<EliminateItemType>(2);
  item.itemListeners = record.Records(3, ToItemData, 2);
  item.tails = record.Records(4, ToItemData, 2);
  // The columns field gives the length of `pathW`, but only the columns of the path's rows are read.
  item.pathH = ReadLetters(record[5]);
  if (!item.pathH.empty()) {
    const std::string_view columns = record[6];
    // Checked first because the loop indexes the columns by row position.
    if (columns.size() < item.pathH.size()) throw LevelFormatError("a path has more rows than columns");
    // With 2 rows and 4 column letters, `pathW` gets 4 entries and the last two stay 0.
    item.pathW.assign(columns.size(), 0);
    for (size_t i = 0; i < item.pathH.size(); ++i) item.pathW[i] = ReadLetter(columns[i]);
  }
  if (record[7].size() >= 2) item.collectData = EliminateCollectData::ToCollectData(record[7], record.ChildIndex());

  if (record.Has(8)) {
    const std::vector<int> rates = record.Numbers(8);
    // The target is a fixed array of six. Fewer rates fill its front and leave the rest 0.
    if (rates.size() > item.slotRates.size()) throw LevelFormatError("too many slot rates");
    std::copy(rates.begin(), rates.end(), item.slotRates.begin());
  }
  item.lifeCount = record.NumberOr(9, -1);
  // Without the field, the state stays `kIcecreamDefaultState`.
  if (record.Has(10)) item.typeState = record.Number(10);
  return item;
}

// A rule without a `destroyType` is written as an empty text. Otherwise the seven fields follow
// the order of the struct's members.
std::string EliminateGenerateData::ToGenerateString(const EliminateGenerateData& rule, int symbolIndex) {
  if (rule.destroyType == EliminateItemType::None) return "";
  RecordWriter record(symbolIndex);
  record.Number(rule.destroyType).Numbers(rule.samePlaceTypes).Numbers(rule.samePlaceRates).Numbers(rule.mustTypes);
  return record.Number(rule.mayCount).Numbers(rule.mayTypes).Numbers(rule.mayRates).Text();
}

EliminateGenerateData EliminateGenerateData::ToGenerateData(std::string_view text, int symbolIndex) {
  const RecordReader record(text, symbolIndex);
  return {.destroyType = record.Number<EliminateItemType>(0),
          .samePlaceTypes = record.Numbers<EliminateItemType>(1),
          .samePlaceRates = record.Numbers(2),
          .mustTypes = record.Numbers<EliminateItemType>(3),
          .mayCount = record.Number(4),
          .mayTypes = record.Numbers<EliminateItemType>(5),
          .mayRates = record.Numbers(6)};
}

}  // namespace EliminateModule
