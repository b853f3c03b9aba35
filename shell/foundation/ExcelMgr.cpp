/*
 * Loads the configuration tables from CSV files into typed rows and finds them by row type and
 * key. Tables pairs each table name with a row type and a loader; LoadData runs the loaders, which
 * have Parse fill a fresh sheet through ReadRow and Sheet::Add. A fault found in a row travels as
 * a DataError up to Parse, which logs it and answers how far it got. Only whole sheets enter the
 * two dictionaries, one for int keys and one for text keys. Language tables skip this path:
 * LoadLanguage parses one on request and stores nothing.
 */
#include "shell/foundation/ExcelMgr.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>

#include "shell/foundation/Csv.h"
#include "shell/foundation/ResourcesMgr.h"
#include "shell/level/update/LevelUpdater.h"

namespace ShellKit {
namespace {

// Matches in any letter case. The letters go to tolower as unsigned char because a negative value
// would be undefined there.
bool IsLanguage(std::string_view tableName) {
  std::string name(tableName);
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
  return name.find("language") != name.npos;
}

// Columns that may stand in a sheet without a field for them. ReadRow asks the fields first, so a
// row type that does have such a field still gets it filled.
constexpr std::string_view kNoteColumns[] = {"Describe", "Desc", "nickName", "note"};

// Fills a row's fields from its cells, and answers its key.
std::variant<int, std::string> ReadRow(const FieldList& fields, std::span<const std::string> columns,
                                       std::span<const std::string> cells, std::string_view sheetName) {
  const std::string source = fmt::format("{}, row {}", sheetName, cells[0]);
  // Keeps columns[i] in range below. Fewer cells are allowed, and the fields they do not reach
  // keep their defaults.
  if (cells.size() > columns.size()) throw DataError(source + ": more cells than columns");
  if (cells[0].empty()) throw DataError(fmt::format("{}: a row has no key", sheetName));
  for (size_t i = 0; i < cells.size(); ++i) {
    if (const Field* field = fields.Find(columns[i])) {
      field->ReadCell(cells[i], source);
    } else if (std::ranges::count(kNoteColumns, columns[i]) == 0) {
      throw DataError(fmt::format("{}: unknown column \"{}\"", sheetName, columns[i]));
    }
  }
  // The first field is the key. It is read after the loop has filled it, and Parse has already
  // checked that it is an int or a text, so the second As is not null.
  const Field& key = fields.All().front();
  if (const int* number = key.As<int>()) return *number;
  return *key.As<std::string>();
}

}  // namespace

void ExcelMgr::Sheet::Add(Row row) {
  // The index is tried first, so a duplicate throws before rows changes. It points at the record
  // on the heap, which stays put when rows grows or the sheet is moved.
  if (!byKey.emplace(row.key, row.record.get()).second) {
    throw DataError(std::visit([](const auto& key) { return fmt::format("two rows have the key {}", key); }, row.key));
  }
  rows.push_back(std::move(row));
}

void* ExcelMgr::Sheet::Find(const Key& key) const {
  const auto found = byKey.find(key);
  return found == byKey.end() ? nullptr : found->second;
}

// Fills the sheet row by row, so on Broken it still holds the rows before the fault.
// ParseOneDataCollection drops them, while LoadLanguage answers them.
template <class T>
ExcelMgr::Parsed ExcelMgr::Parse(std::string_view name, Sheet& sheet) {
  const std::string file = fmt::format("Excel/{}.csv", name);
  const auto text = ResourcesMgr::GetInstance()->LoadText(file);
  if (!text) {
    Log::Error("[Excel] Load asset error, sheet name {}", name);
    return Parsed::Missing;
  }
  if (!text->empty() && !text->ends_with('\n')) {
    // Without any line break find_last_of gives npos, and npos + 1 wraps to 0, so the whole text
    // is the last line. This is only logged, and parsing goes on.
    const std::string_view lastLine = std::string_view(*text).substr(text->find_last_of('\n') + 1);
    Log::Error("[Excel] {} ends in the middle of the line \"{}\": it may have been cut short", file, lastLine);
  }
  try {
    const auto lines = ParseCsv(*text);
    const T blank{};
    const FieldList blankFields = FieldList::Of(blank);
    const Field& key = blankFields.All().front();
    // Only the key column has a fixed place; ReadRow finds the fields of the others by name.
    if (lines.empty() || lines[0][0] != key.Name()) {
      Log::Error("[Excel] Cannot find Key field in sheet {}", name);
      return Parsed::Missing;
    }
    if (!key.As<int>() && !key.As<std::string>()) {
      Log::Error("[Excel] {}", fmt::format("Load {0} failed. There is no valid Key field in ", name));
      return Parsed::Broken;
    }
    for (const auto& cells : std::span(lines).subspan(1)) {
      const auto record = std::make_shared<T>();
      sheet.Add({ReadRow(FieldList::Of(*record), lines[0], cells, name), record});
      if (cells.size() < lines[0].size()) {
        Log::Error("[Excel] {}: the row \"{}\" has {} of its {} cells, and the others are left empty", file,
                   fmt::join(cells, ","), cells.size(), lines[0].size());
      }
    }
  } catch (const DataError& error) {
    Log::Error("[Excel] {}: {}", name, error.what());
    return Parsed::Broken;
  }
  Log::Info("[Excel] load sheet successful {}", name);
  return Parsed::Whole;
}

template <class T>
void ExcelMgr::ParseOneDataCollection(std::string_view name) {
  const T blank{};
  Sheets& sheets =
      FieldList::Of(blank).All().front().template As<int>() ? _dataCollectionDictInt : _dataCollectionDictStr;
  // Parsing into a local sheet keeps a partly read one out of the dictionaries.
  if (Sheet sheet; Parse<T>(name, sheet) == Parsed::Whole) sheets[typeid(T)] = std::move(sheet);
}

// A name here is also the file's name: "Shop_Sheet1" is read from Excel/Shop_Sheet1.csv.
std::span<const ExcelMgr::Table> ExcelMgr::Tables() {
#define TABLE(Row, name) \
  Table { name, typeid(Row), &ExcelMgr::ParseOneDataCollection<Row> }
  static const Table kTables[] = {
      TABLE(UIFormsConfigInfo::Sheet1, "UIFormsConfigInfo_Sheet1"),
      TABLE(Level::Sheet1, "Level_Sheet1"),
      TABLE(LevelUpdate::Sheet1, "LevelUpdate_Sheet1"),
      TABLE(Shop::Sheet1, "Shop_Sheet1"),
      TABLE(GiftConfigure::Sheet1, "GiftConfigure_Sheet1"),
      TABLE(Guide::Sheet1, "Guide_Sheet1"),
      TABLE(Common::Sheet1, "Common_Sheet1"),
      TABLE(Turntable::Sheet1, "Turntable_Sheet1"),
      TABLE(EndlessTreasure::Sheet1, "EndlessTreasure_Sheet1"),
      TABLE(ItemType::Sheet1, "ItemType_Sheet1"),
      TABLE(SpriteData::Sheet1, "SpriteData_Sheet1"),
      TABLE(RateUs::Sheet1, "RateUs_Sheet1"),
      TABLE(AdStartegy::Local, "AdStartegy_Local"),
      TABLE(AdStartegy::Cloud, "AdStartegy_Cloud"),
      TABLE(TrackEventData::Adjust, "TrackEventData_Adjust"),
      TABLE(TrackerAdjust::Events, "TrackerAdjust_Events"),
      TABLE(LanguageCN::Sheet1, "LanguageCN_Sheet1"),
      TABLE(LanguageEN::Sheet1, "LanguageEN_Sheet1"),
      TABLE(LanguageTC::Sheet1, "LanguageTC_Sheet1"),
      TABLE(LanguageJP::Sheet1, "LanguageJP_Sheet1"),
      TABLE(LanguageKR::Sheet1, "LanguageKR_Sheet1"),
      TABLE(LanguageFR::Sheet1, "LanguageFR_Sheet1"),
      TABLE(LanguageDE::Sheet1, "LanguageDE_Sheet1"),
      TABLE(LanguageIT::Sheet1, "LanguageIT_Sheet1"),
      TABLE(LanguageES::Sheet1, "LanguageES_Sheet1"),
      TABLE(LanguagePT::Sheet1, "LanguagePT_Sheet1"),
      TABLE(LanguageRU::Sheet1, "LanguageRU_Sheet1"),
  };
#undef TABLE
  return kTables;
}

std::string_view ExcelMgr::GetSheetName(std::string_view tableName) {
  // Without an underscore find gives npos, so substr starts at 0 and a bare "Local" comes back
  // whole.
  return tableName.substr(tableName.find('_') + 1);
}

std::optional<std::type_index> ExcelMgr::GetRowDataClassType(std::string_view excelFileName,
                                                             std::string_view tableName) {
  const std::string name = fmt::format("{}_{}", excelFileName, GetSheetName(tableName));
  for (const Table& table : Tables()) {
    if (table.name == name) return table.row;
  }
  return std::nullopt;
}

// The languages are loaded when they are asked for.
void ExcelMgr::LoadData() {
  // This frees the records, so pointers that Get handed out before no longer hold.
  _dataCollectionDictInt.clear();
  _dataCollectionDictStr.clear();
  for (const Table& table : Tables()) {
    if (!IsLanguage(table.name)) (this->*table.load)(table.name);
  }
}

std::optional<std::unordered_map<int, LanguageRow>> ExcelMgr::LoadLanguage(std::string_view name) const {
  const auto isNamed = [name](const Table& table) { return table.name == name && IsLanguage(table.name); };
  if (std::ranges::none_of(Tables(), isNamed)) return std::nullopt;
  Sheet sheet;
  // Every language is read as the same row type, whatever type Tables gives it. A Broken sheet
  // goes on with the rows it has.
  if (Parse<LanguageRow>(name, sheet) == Parsed::Missing) return std::nullopt;
  std::unordered_map<int, LanguageRow> texts;
  // The sheet is local, so its rows can be moved out instead of copied.
  for (const Row& row : sheet.rows)
    texts[std::get<int>(row.key)] = std::move(*static_cast<LanguageRow*>(row.record.get()));
  return texts;
}

void ExcelMgr::PreloadResources() {
  for (const auto& info : MatchGame::LevelUpdater::This()->GetLevelInfos()) MergeLevel(info.level, info.type);
}

void ExcelMgr::MergeLevel(int level, int type) {
  const auto sheet = _dataCollectionDictInt.find(typeid(Level::Sheet1));
  if (sheet == _dataCollectionDictInt.end()) return;
  if (auto* row = static_cast<Level::Sheet1*>(sheet->second.Find(level))) {
    // Changed in place, so pointers already given out by Get see the new type, and the level's
    // other fields stay.
    row->Type = type;
  } else {
    sheet->second.Add({level, std::make_shared<Level::Sheet1>(Level::Sheet1{level, type})});
  }
}

const ExcelMgr::Sheet* ExcelMgr::FindSheet(std::type_index type) const {
  for (const Sheets* sheets : {&_dataCollectionDictInt, &_dataCollectionDictStr}) {
    if (const auto found = sheets->find(type); found != sheets->end()) return &found->second;
  }
  return nullptr;
}

void* ExcelMgr::FindRow(const Sheets& sheets, std::type_index type, const Key& key) {
  const auto sheet = sheets.find(type);
  return sheet == sheets.end() ? nullptr : sheet->second.Find(key);
}

}  // namespace ShellKit

const Common::Sheet1& Common::Row(std::string_view id) {
  if (const auto* row = ExcelMgr::GetInstance()->Get<Sheet1>(id)) return *row;
  Log::Error("The Common sheet has no row \"{}\"", id);
  // Static, because the caller gets a reference that has to outlive this call.
  static const Sheet1 kZeroes;
  return kZeroes;
}
