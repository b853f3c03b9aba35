#include "shell/foundation/ExcelMgr.h"

#include "shell/foundation/Csv.h"
#include "shell/foundation/ResourcesMgr.h"
#include "shell/level/update/LevelUpdater.h"

namespace ShellKit {
namespace {

constexpr std::string_view kNoteColumns[] = {"Describe", "Desc", "nickName", "note"};

// Fills a row's fields from its cells, and answers its key.
std::variant<int, std::string> ReadRow(const FieldList& fields, std::span<const std::string> columns,
                                       std::span<const std::string> cells, std::string_view sheetName) {
  const std::string source = fmt::format("{}, row {}", sheetName, cells[0]);
  if (cells.size() > columns.size()) throw DataError(source + ": more cells than columns");
  if (cells[0].empty()) throw DataError(fmt::format("{}: a row has no key", sheetName));
  for (size_t i = 0; i < cells.size(); ++i) {
    if (const Field* field = fields.Find(columns[i])) {
      field->ReadCell(cells[i], source);
    } else if (std::ranges::count(kNoteColumns, columns[i]) == 0) {
      throw DataError(fmt::format("{}: unknown column \"{}\"", sheetName, columns[i]));
    }
  }
  const Field& key = fields.All().front();
  if (const int* number = key.As<int>()) return *number;
  return *key.As<std::string>();
}

}  // namespace

void ExcelMgr::Sheet::Add(Row row) {
  if (!byKey.emplace(row.key, row.record.get()).second) {
    throw DataError(std::visit([](const auto& key) { return fmt::format("two rows have the key {}", key); }, row.key));
  }
  rows.push_back(std::move(row));
}

template <class T>
bool ExcelMgr::Parse(std::string_view name, Sheet& sheet) {
  const auto text = ResourcesMgr::GetInstance()->LoadText(fmt::format("Excel/{}.csv", name));
  if (!text) {
    Log::Error("[Excel] Load asset error, sheet name {}", name);
    return false;
  }
  try {
    const auto lines = ParseCsv(*text);
    if (const T blank{}; lines.empty() || lines[0][0] != FieldList::Of(blank).All().front().Name()) {
      Log::Error("[Excel] Cannot find Key field in sheet {}", name);
      return false;
    }
    for (const auto& cells : std::span(lines).subspan(1)) {
      const auto record = std::make_shared<T>();
      sheet.Add({ReadRow(FieldList::Of(*record), lines[0], cells, name), record});
    }
  } catch (const DataError& error) {
    Log::Error("[Excel] {}: {}", name, error.what());
    return false;
  }
  Log::Info("[Excel] load sheet successful {}", name);
  return true;
}

template <class T>
void ExcelMgr::Load(std::string_view name) {
  if (Sheet sheet; Parse<T>(name, sheet)) sheets_[typeid(T)] = std::move(sheet);
}

void ExcelMgr::LoadData() {
  Load<UIFormsConfigInfo::Sheet1>("UIFormsConfigInfo_Sheet1");
  Load<Level::Sheet1>("Level_Sheet1");
  Load<LevelUpdate::Sheet1>("LevelUpdate_Sheet1");
  Load<Shop::Sheet1>("Shop_Sheet1");
  Load<GiftConfigure::Sheet1>("GiftConfigure_Sheet1");
  Load<Guide::Sheet1>("Guide_Sheet1");
  Load<Common::Sheet1>("Common_Sheet1");
  Load<Turntable::Sheet1>("Turntable_Sheet1");
  Load<EndlessTreasure::Sheet1>("EndlessTreasure_Sheet1");
  Load<ItemType::Sheet1>("ItemType_Sheet1");
  Load<SpriteData::Sheet1>("SpriteData_Sheet1");
  Load<RateUs::Sheet1>("RateUs_Sheet1");
  Load<AdStartegy::Local>("AdStartegy_Local");
  Load<AdStartegy::Cloud>("AdStartegy_Cloud");
  Load<TrackEventData::Adjust>("TrackEventData_Adjust");
  Load<TrackerAdjustEvents>("TrackerAdjust_Events");
}

std::unordered_map<int, LanguageRow> ExcelMgr::LoadLanguage(std::string_view name) const {
  Sheet sheet;
  Parse<LanguageRow>(name, sheet);
  std::unordered_map<int, LanguageRow> texts;
  for (const Row& row : sheet.rows)
    texts[std::get<int>(row.key)] = std::move(*static_cast<LanguageRow*>(row.record.get()));
  return texts;
}

void ExcelMgr::PreloadResources() {
  for (const auto& info : MatchGame::LevelUpdater::This()->GetLevelInfos()) MergeLevel(info.level, info.type);
}

void ExcelMgr::MergeLevel(int level, int type) {
  const auto sheet = sheets_.find(typeid(Level::Sheet1));
  if (sheet == sheets_.end()) return;
  if (auto* row = static_cast<Level::Sheet1*>(FindRow(typeid(Level::Sheet1), level))) {
    row->Type = type;
  } else {
    sheet->second.Add({level, std::make_shared<Level::Sheet1>(Level::Sheet1{level, type})});
  }
}

const ExcelMgr::Sheet* ExcelMgr::FindSheet(std::type_index type) const {
  const auto found = sheets_.find(type);
  return found == sheets_.end() ? nullptr : &found->second;
}

std::span<const ExcelMgr::Row> ExcelMgr::RowsOf(std::type_index type) const {
  const Sheet* sheet = FindSheet(type);
  return sheet ? sheet->rows : std::span<const Row>();
}

void* ExcelMgr::FindRow(std::type_index type, const Key& key) const {
  const Sheet* sheet = FindSheet(type);
  if (!sheet) return nullptr;
  const auto found = sheet->byKey.find(key);
  return found == sheet->byKey.end() ? nullptr : found->second;
}

}  // namespace ShellKit

const Common::Sheet1& Common::Row(std::string_view id) {
  if (const auto* row = ExcelMgr::GetInstance()->Get<Sheet1>(id)) return *row;
  Log::Error("The Common sheet has no row \"{}\"", id);
  static const Sheet1 kZeroes;
  return kZeroes;
}
