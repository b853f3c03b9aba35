#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "shell/foundation/Manager.h"
#include "shell/foundation/Sheets.h"

namespace ShellKit {

// The configuration sheets, by the row types of Sheets.h. All but the languages are loaded when it is created. A sheet
// that is missing or faulty is logged and stays absent as a whole. Rows stay where they are for the life of the world.
class ExcelMgr : public Manager<ExcelMgr> {
 public:
  static constexpr char kNodeName[] = "_ExcelManager";

  // Null when the key or the sheet is absent. A text-keyed sheet has no row for a number, nor an int-keyed one for a
  // text.
  template <class T>
  const T* Get(int key) const {
    return static_cast<const T*>(FindRow(_dataCollectionDictInt, typeid(T), key));
  }
  template <class T>
  const T* Get(std::string_view key) const {
    return static_cast<const T*>(FindRow(_dataCollectionDictStr, typeid(T), std::string(key)));
  }
  // -1 for an absent sheet.
  template <class T>
  int GetCount() const {
    const Sheet* sheet = FindSheet(typeid(T));
    return sheet ? int(sheet->rows.size()) : -1;
  }

  // Copies, in sheet order; nothing for an absent sheet, which is not the same as an empty one.
  template <class T>
  std::optional<std::vector<T>> GetList() const {
    const Sheet* sheet = FindSheet(typeid(T));
    if (!sheet) return std::nullopt;
    std::vector<T> list;
    for (const Row& row : sheet->rows) list.push_back(*static_cast<const T*>(row.record.get()));
    return list;
  }
  template <class T>
  std::optional<OrderedMap<int, T>> GetIntDic() const {
    return GetDic<int, T>(_dataCollectionDictInt);
  }
  template <class T>
  std::optional<OrderedMap<std::string, T>> GetStrDic() const {
    return GetDic<std::string, T>(_dataCollectionDictStr);
  }

  // Reads a sheet such as "LanguageEN_Sheet1". Nothing when it is missing or has no key column; of a faulty one, the
  // rows before the fault are answered.
  std::optional<std::unordered_map<int, LanguageRow>> LoadLanguage(std::string_view name) const;

  // The sheet's part of a table's name: "Local" for "AdStartegy_Local".
  static std::string_view GetSheetName(std::string_view tableName);
  // The row type of a workbook's table: `AdStartegy::Local` for "AdStartegy" and "AdStartegy_Local". Nothing for a
  // table that the game does not know.
  static std::optional<std::type_index> GetRowDataClassType(std::string_view excelFileName, std::string_view tableName);

  // Brings the downloaded levels into the Level sheet.
  void PreloadResources();
  // Sets the type of that level, which is added at the end if it is new.
  void MergeLevel(int level, int type);

 protected:
  void OnCreate() override { LoadData(); }

 private:
  using Key = std::variant<int, std::string>;
  struct Row {
    Key key;
    std::shared_ptr<void> record;
  };
  struct Sheet {
    void Add(Row row);
    // Null when no row has the key.
    void* Find(const Key& key) const;

    std::vector<Row> rows;
    std::unordered_map<Key, void*> byKey;
  };

  using Sheets = std::unordered_map<std::type_index, Sheet>;
  // A table of the game, and how its sheet is loaded.
  struct Table {
    std::string_view name;
    std::type_index row;
    void (ExcelMgr::*load)(std::string_view name);
  };
  static std::span<const Table> Tables();

  template <class K, class T>
  std::optional<OrderedMap<K, T>> GetDic(const Sheets& sheets) const {
    const auto sheet = sheets.find(typeid(T));
    if (sheet == sheets.end()) return std::nullopt;
    OrderedMap<K, T> map;
    for (const Row& row : sheet->second.rows) map[std::get<K>(row.key)] = *static_cast<const T*>(row.record.get());
    return map;
  }

  void LoadData();
  template <class T>
  void ParseOneDataCollection(std::string_view name);
  // How far a sheet was read: a missing one, or one without its key column, leaves nothing to answer.
  enum class Parsed { Whole, Missing, Broken };
  template <class T>
  static Parsed Parse(std::string_view name, Sheet& sheet);
  // The int-keyed sheet of the type, else its text-keyed one.
  const Sheet* FindSheet(std::type_index type) const;
  static void* FindRow(const Sheets& sheets, std::type_index type, const Key& key);

  // The sheets loaded, by their rows' type and the kind of their key.
  Sheets _dataCollectionDictInt, _dataCollectionDictStr;
};

}  // namespace ShellKit

using ShellKit::ExcelMgr;
