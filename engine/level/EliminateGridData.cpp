/*
 * Turns a board cell, with its spawners, exits, portal and fences, into record text and back.
 * Fields are known by position alone, so a writer and its reader must change together, and a new
 * field belongs at the end. The cell's writer and reader call those of the attachments and pass
 * the symbol index down for nested records. Attachments are held in arrays by side, but in the
 * text their own direction tells where they go. Portals and fences use fixed character positions
 * instead of separators.
 */
#include "engine/level/EliminateGridData.h"

#include "engine/level/RecordText.h"

namespace EliminateModule {
namespace {

// Pairs with a -1 are left out, so the next cells of a direction move to the front when they are read back.
void WriteNextCells(const EliminateGridData& cell, RecordWriter& record) {
  std::vector<std::string> rows(kSideCount), columns(kSideCount);
  for (int side = 0; side < kSideCount; ++side) {
    const auto &nextRows = cell.nextGridsH[side].nexts, &nextColumns = cell.nextGridsW[side].nexts;
    for (size_t k = 0; k < nextRows.size(); ++k) {
      // A half-set pair is dropped as a whole, which keeps the row and column letters in step.
      // Rows -1, 4, 5 with columns -1, 2, 3 are written as two pairs and read back as 4, 5, -1 and
      // 2, 3, -1.
      if (nextRows[k] == -1 || nextColumns[k] == -1) continue;
      rows[side] += NumberToWord(nextRows[k]);
      columns[side] += NumberToWord(nextColumns[k]);
    }
  }
  record.Entries(rows).Entries(columns);
}

// Pairs the row letters of field 1 with the column letters of field 2. When there are no rows, the
// cell keeps its -1 entries, which stand for no next cell.
void ReadNextCells(const RecordReader& record, EliminateGridData& cell) {
  const auto rows = record.Entries(1, 2), columns = record.Entries(2, 0);
  if (rows.empty()) return;
  // The row list must have exactly four entries, while extra column entries are tolerated and
  // ignored. The check comes before the loop because both lists are indexed by side there.
  if (rows.size() != kSideCount || columns.size() < kSideCount) {
    throw LevelFormatError("a cell must list its next cells for four directions");
  }
  for (int side = 0; side < kSideCount; ++side) {
    auto &nextRows = cell.nextGridsH[side].nexts, &nextColumns = cell.nextGridsW[side].nexts;
    // The arrays hold three cells for each direction, so a fourth letter would be written past the
    // end.
    if (rows[side].size() > nextRows.size()) throw LevelFormatError("too many next cells for one direction");
    CharacterReader columnLetters(columns[side]);
    // The row letters set the count; slots after them keep -1.
    for (size_t k = 0; k < rows[side].size(); ++k) {
      nextRows[k] = ReadLetter(rows[side][k]);
      nextColumns[k] = columnLetters.Letter();
    }
  }
}

// Writes an empty text for a side without an attachment. The position in the list carries no
// meaning, because `BySide` goes by the stored direction.
template <class Attachment, class Write>
void WriteSides(const std::array<Attachment, kSideCount>& sides, Write write, RecordWriter& record) {
  record.Records(sides, [&](const Attachment& attachment, int symbolIndex) {
    return attachment.direction == EliminateDirection::None ? "" : write(attachment, symbolIndex);
  });
}

// Puts attachments back into their slots, whatever their order in the text. Sides that are not
// named stay absent, and when two attachments name the same side the later one wins.
template <class Attachment>
std::array<Attachment, kSideCount> BySide(const std::vector<Attachment>& attachments) {
  std::array<Attachment, kSideCount> sides;
  for (const Attachment& attachment : attachments) {
    const int side = int(attachment.direction);
    // The direction is a number taken from the text, so it must be checked before it is used as an
    // index.
    if (side < 0 || side >= kSideCount) throw LevelFormatError("a spawner, exit or fence names no side");
    sides[side] = attachment;
  }
  return sides;
}

// Fences use no separators; these give them the shape of the other attachments' writers and readers.
std::string WriteFence(const EliminateClapBoardData& fence, int) {
  return EliminateClapBoardData::ToClapboardString(fence);
}
EliminateClapBoardData ReadFence(std::string_view text, int) { return EliminateClapBoardData::ToClapboardData(text); }

}  // namespace

// Writes nine fields, 0 to 8, which `ToSpawnData` reads by number. The target flags share field 7,
// one character for each kind without separators.
std::string EliminateSpwanData::ToSpawnString(const EliminateSpwanData& spawner, int symbolIndex) {
  std::string flags;
  for (bool flag : spawner.lessThanTargetCounts) flags += WriteFlag(flag);
  RecordWriter record(symbolIndex);
  record.Numbers(spawner.centernTypes).Number(spawner.direction).Numbers(spawner.itemTypes).Numbers(spawner.rates);
  record.Flag(spawner.breakTripple).Numbers(spawner.mustExistThresholds).Numbers(spawner.sameTimeThresholds);
  return record.Field(flags).Numbers(spawner.showSpawnTypes).Text();
}

EliminateSpwanData EliminateSpwanData::ToSpawnData(std::string_view text, int symbolIndex) {
  const RecordReader record(text, symbolIndex);
  EliminateSpwanData spawner{.centernTypes = record.Numbers<EliminateItemType>(0),
                             .direction = record.Number<EliminateDirection>(1),
                             .itemTypes = record.Numbers<EliminateItemType>(2),
                             .breakTripple = record[4] == "1"};
  // The lists that follow run parallel to `itemTypes`, so without kinds they are left empty.
  // `showSpawnTypes` is then not read either.
  if (spawner.itemTypes.empty()) return spawner;
  spawner.rates = record.Numbers(3, 0);
  spawner.mustExistThresholds = record.Numbers(5, 0);
  spawner.sameTimeThresholds = record.Numbers(6, 0);
  // The flags are matched to the kinds by position: "10" means that the first kind is limited by
  // the target and the second is not.
  for (char flag : record[7]) spawner.lessThanTargetCounts.push_back(flag == '1');
  if (record.Has(8)) spawner.showSpawnTypes = record.Numbers<EliminateItemType>(8);
  return spawner;
}

std::string EliminateExitData::ToExitString(const EliminateExitData& exit, int symbolIndex) {
  // `WriteSides` already leaves out absent exits; this covers direct callers.
  if (exit.direction == EliminateDirection::None) return "";
  return RecordWriter(symbolIndex).Number(exit.direction).Numbers(exit.outTypes).Text();
}

EliminateExitData EliminateExitData::ToExitData(std::string_view text, int symbolIndex) {
  // An empty text gives an exit whose direction is `None`, which is how an absent one is stored.
  if (text.empty()) return {};
  const RecordReader record(text, symbolIndex);
  return {record.Number<EliminateDirection>(0), record.Numbers<EliminateItemType>(1, 2)};
}

// Writes five characters: two direction digits, the row letter, the column letter and the flag.
// Each direction must be a single digit, or the characters after it would be read from the wrong
// place.
std::string EliminatePortalData::ToPortalString(const EliminatePortalData& portal) {
  return std::to_string(int(portal.direction)) + std::to_string(int(portal.outDirection)) +
         WriteLetters({portal.outterGridH, portal.outterGridW}) + WriteFlag(portal.visible);
}

EliminatePortalData EliminatePortalData::ToPortalData(std::string_view text) {
  CharacterReader next(text);
  // Members of a braced list are evaluated from left to right, so these calls take the characters
  // in the order in which they were written. As ordinary function arguments they would have no
  // fixed order.
  return {EliminateDirection(next.Digit()), EliminateDirection(next.Digit()), next.Letter(), next.Letter(),
          next.Flag()};
}

// One direction digit, then the row and column of the cell and the row and column of its
// neighbour.
std::string EliminateClapBoardData::ToClapboardString(const EliminateClapBoardData& board) {
  return std::to_string(int(board.direction)) +
         WriteLetters({board.gridH, board.gridW, board.nextGridH, board.nextGridW});
}

EliminateClapBoardData EliminateClapBoardData::ToClapboardData(std::string_view text) {
  CharacterReader next(text);
  return {EliminateDirection(next.Digit()), next.Letter(), next.Letter(), next.Letter(), next.Letter()};
}

std::string EliminateGridData::ToGridString(const EliminateGridData& cell, int symbolIndex) {
  RecordWriter record(symbolIndex);
  // The column comes first here, while items, portals and fences put the row first.
  record.Letters({cell.wIndex, cell.hIndex});
  WriteNextCells(cell, record);
  record.Number(cell.direction).Records(cell.items, EliminateItemData::ToItemString);
  WriteSides(cell.spawners, EliminateSpwanData::ToSpawnString, record);
  WriteSides(cell.exits, EliminateExitData::ToExitString, record);
  // An absent portal still takes up its field, so the fences stay in field 8.
  record.Field(cell.portal.direction == EliminateDirection::None ? ""
                                                                 : EliminatePortalData::ToPortalString(cell.portal));
  WriteSides(cell.clapBoards, WriteFence, record);
  return record.Number(cell.varyType).Number(cell.weight).Text();
}

// Rebuilds a cell from fields 0 to 10 in the order of `ToGridString`. A `LevelFormatError` from an
// attachment is not caught here, so one bad attachment refuses the whole cell.
EliminateGridData EliminateGridData::ToGridData(std::string_view text, int symbolIndex) {
  const RecordReader record(text, symbolIndex);
  CharacterReader place(record[0]);
  EliminateGridData cell{.wIndex = place.Letter(), .hIndex = place.Letter()};
  ReadNextCells(record, cell);
  cell.direction = record.Number<EliminateDirection>(3);
  cell.items = record.Records(4, EliminateItemData::ToItemData, 2);
  cell.spawners = BySide(record.Records(5, EliminateSpwanData::ToSpawnData, 2));
  cell.exits = BySide(record.Records(6, EliminateExitData::ToExitData, 2));
  // A shorter text counts as no portal, and the default direction `None` stays.
  if (record[7].size() >= 2) cell.portal = EliminatePortalData::ToPortalData(record[7]);
  cell.clapBoards = BySide(record.Records(8, ReadFence, 2));
  cell.varyType = record.Number<EliminateItemType>(9);
  // A text without this last field keeps the weight 0.
  if (record.Has(10)) cell.weight = record.Number(10);
  return cell;
}

}  // namespace EliminateModule
