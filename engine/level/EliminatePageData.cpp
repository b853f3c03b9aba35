/*
 * Turns one page of a level, with the records nested in it, into separated text and back.
 * ToPageString and ToPageData are the outer pair: they handle nine fields in a fixed order and
 * leave the nested records to matching pairs of functions. Fields carry no names, so a writer and
 * its reader agree only through field order, and a change to one must be made in the other.
 * Missing wind and random pieces are stored as empty fields, which the readers turn back into
 * defaults.
 */
#include "engine/level/EliminatePageData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/level/RecordText.h"
#include "platform/base/Parsing.h"

namespace EliminateModule {
namespace {

using TutoralWave = EliminateTutoralData::TutoralWave;

// Drops characters instead of escaping them, so the text does not come back as it was: "tap
// [here]" is stored as "tap here". A separator left in would split the step into extra fields.
std::string WithoutSeparators(std::string text) {
  std::erase_if(text, [](char c) { return std::count(kSplitSymbol.begin(), kSplitSymbol.end(), c) > 0; });
  return text;
}

std::string WriteStep(const TutoralWave& step, int symbolIndex) {
  RecordWriter record(symbolIndex);
  record.Letters(step.interactGridsH).Letters(step.interactGridsW).Letters(step.showGridsH).Letters(step.showGridsW);
  record.Field(WithoutSeparators(step.info));
  // One field packs five values without separators, the row before the column. With infoH 3, infoW
  // 4 and PropType::None it ends in "de4".
  record.Field(fmt::format("{}{}{}{}", WriteFlag(step.isInOrder), WriteFlag(step.enableTap),
                           WriteLetters({step.infoH, step.infoW}), int(step.uiProp)));
  // Any negative target becomes an empty field, which reads back as -1.
  record.Field(step.target >= 0 ? std::to_string(step.target) : "");
  return record.Letters(step.missleGridH).Letters(step.missleGridW).Text();
}

TutoralWave ReadStep(std::string_view text, int symbolIndex) {
  const RecordReader record(text, symbolIndex);
  TutoralWave step{.interactGridsH = ReadLetters(record[0]),
                   .interactGridsW = ReadLetters(record[1]),
                   .showGridsH = ReadLetters(record[2]),
                   .showGridsW = ReadLetters(record[3]),
                   .info = std::string(record[4])};
  // The reader moves on with each call, so these five statements must keep the order in which
  // WriteStep packs the values.
  CharacterReader next(record[5]);
  step.isInOrder = next.Flag();
  step.enableTap = next.Flag();
  step.infoH = next.Letter();
  step.infoW = next.Letter();
  step.uiProp = PropType(next.Digit());
  step.target = record.NumberOr(6, -1);
  // The missile cells may be absent from the end of the text; columns are asked for only once rows
  // have been found.
  step.missleGridH = ReadLetters(record.Optional(7));
  if (!step.missleGridH.empty()) step.missleGridW = ReadLetters(record[8]);
  return step;
}

}  // namespace

std::string EliminateTargetData::ToTargetString(const EliminateTargetData& target, int symbolIndex) {
  return RecordWriter(symbolIndex).Number(target.targetType).Number(target.Count).Text();
}

EliminateTargetData EliminateTargetData::ToTargetData(std::string_view text, int symbolIndex) {
  const RecordReader record(text, symbolIndex);
  return {record.Number<EliminateItemType>(0), record.Number(1)};
}

std::string EliminateRandomItemData::ToRandomItemString(const EliminateRandomItemData& rule, int symbolIndex) {
  return RecordWriter(symbolIndex).Numbers(rule.randomTypes).Numbers(rule.randomRates).Text();
}

EliminateRandomItemData EliminateRandomItemData::ToRandomItemData(std::string_view text, int symbolIndex) {
  // A rule with both lists empty is written as a lone separator, so anything under two characters
  // holds no kinds.
  if (text.size() < 2) return {};
  const RecordReader record(text, symbolIndex);
  return {record.Numbers<EliminateItemType>(0, 0), record.Numbers(1, 0)};
}

// Gives each column one digit, the value of its direction, with nothing between them: Up, Up, Left
// becomes "002". The reader therefore takes the number of characters as the row's length.
std::string EliminateWaveWidth::ToWaveWidthString(const EliminateWaveWidth& row) {
  std::string text;
  for (EliminateDirection direction : row.W) text += std::to_string(int(direction));
  return text;
}

EliminateWaveWidth EliminateWaveWidth::ToWaveWidthData(std::string_view text) {
  EliminateWaveWidth row;
  CharacterReader next(text);
  while (row.W.size() < text.size()) row.W.push_back(EliminateDirection(next.Digit()));
  return row;
}

std::string EliminateWindData::ToWindString(const EliminateWindData& wind, int symbolIndex) {
  // There is no field for existWind: empty text means no wind, and ToWindData sets the flag for
  // any other text.
  if (!wind.existWind) return "";
  std::vector<std::string> rows;
  for (const EliminateWaveWidth& row : wind.H0) rows.push_back(EliminateWaveWidth::ToWaveWidthString(row));
  return RecordWriter(symbolIndex).Flag(wind.isJustShow).Field(fmt::to_string(wind.timeInterval)).Entries(rows).Text();
}

EliminateWindData EliminateWindData::ToWindData(std::string_view text, int symbolIndex) {
  if (text.empty()) return {};
  const RecordReader record(text, symbolIndex);
  EliminateWindData wind{.existWind = true, .isJustShow = record[0] == "1", .timeInterval = ReadReal(record[1])};
  for (std::string_view row : record.Entries(2, 0)) wind.H0.push_back(EliminateWaveWidth::ToWaveWidthData(row));
  return wind;
}

// A tutorial swaps the roles of its two separators: the first joins the steps, the second the fields of a step.
std::string EliminateTutoralData::ToTutoralString(const EliminateTutoralData& tutorial, int symbolIndex) {
  RecordWriter steps(symbolIndex);
  // Called for a page at index 0, whose nested records start at 2, this joins steps with '_'
  // (entry 2) and the fields of a step with '+' (entry 3).
  for (const TutoralWave& step : tutorial.waves) steps.Field(WriteStep(step, symbolIndex + 1));
  return steps.Text();
}

EliminateTutoralData EliminateTutoralData::ToTutoralData(std::string_view text, int symbolIndex) {
  EliminateTutoralData tutorial;
  for (std::string_view step : Split(text, SeparatorAt(symbolIndex))) {
    tutorial.waves.push_back(ReadStep(step, symbolIndex + 1));
  }
  return tutorial;
}

std::string EliminatePageData::ToPageString(const EliminatePageData& page, int symbolIndex) {
  RecordWriter record(symbolIndex);
  const int child = record.ChildIndex();
  const bool hasRandomRule = !page.randomItem.randomTypes.empty();
  record.Letters({page.width, page.height});
  record.Records(page.grids, EliminateGridData::ToGridString);
  record.Records(page.itemControllers, EliminateItemData::ToItemString);
  record.Field(EliminateWindData::ToWindString(page.wind, child));
  record.Field(hasRandomRule ? EliminateRandomItemData::ToRandomItemString(page.randomItem, child) : "");
  record.Field(EliminateTutoralData::ToTutoralString(page.tutoralData, child));
  record.Records(page.targets, EliminateTargetData::ToTargetString);
  return record.Number(page.connectToPrePage).Number(page.moveDirection).Text();
}

EliminatePageData EliminatePageData::ToPageData(std::string_view text, int symbolIndex) {
  const RecordReader record(text, symbolIndex);
  const int child = record.ChildIndex();
  CharacterReader size(record[0]);
  // Braced initialisers run from left to right, so width takes the first letter and height the
  // second.
  EliminatePageData page{.width = size.Letter(), .height = size.Letter()};
  page.grids = record.Records(1, EliminateGridData::ToGridData);
  page.itemControllers = record.Records(2, EliminateItemData::ToItemData);
  page.wind = EliminateWindData::ToWindData(record[3], child);
  page.randomItem = EliminateRandomItemData::ToRandomItemData(record[4], child);
  // A written step has eight separators, so a field under two characters cannot hold one and
  // leaves the tutorial without steps.
  if (record[5].size() >= 2) page.tutoralData = EliminateTutoralData::ToTutoralData(record[5], child);
  page.targets = record.Records(6, EliminateTargetData::ToTargetData);
  page.connectToPrePage = record.NumberOr(7, 0);
  if (!record[8].empty()) page.moveDirection = record.Number<EliminateDirection>(8);
  return page;
}

}  // namespace EliminateModule
