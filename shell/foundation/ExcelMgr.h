#pragma once

#include <map>
#include <memory>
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

  // Null when the key or the sheet is absent.
  template <class T>
  const T* Get(int key) const {
    return static_cast<const T*>(FindRow(typeid(T), key));
  }
  template <class T>
  const T* Get(std::string_view key) const {
    return static_cast<const T*>(FindRow(typeid(T), std::string(key)));
  }
  // -1 for an absent sheet.
  template <class T>
  int GetCount() const {
    const Sheet* sheet = FindSheet(typeid(T));
    return sheet ? int(sheet->rows.size()) : -1;
  }

  // Copies, in sheet order; empty for an absent sheet.
  template <class T>
  std::vector<T> GetList() const {
    std::vector<T> list;
    for (const Row& row : RowsOf(typeid(T))) list.push_back(*static_cast<const T*>(row.record.get()));
    return list;
  }
  template <class T>
  OrderedMap<int, T> GetIntDic() const {
    return GetDic<int, T>();
  }
  template <class T>
  OrderedMap<std::string, T> GetStrDic() const {
    return GetDic<std::string, T>();
  }

  // Reads a sheet such as "LanguageEN_Sheet1". Of a faulty one, the rows before the fault are answered.
  std::unordered_map<int, LanguageRow> LoadLanguage(std::string_view name) const;

  // The sheet's part of a table's name: "Local" for "AdStartegy_Local".
  static std::string_view GetSheetName(std::string_view tableName);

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

    std::vector<Row> rows;
    std::unordered_map<Key, void*> byKey;
  };

  template <class K, class T>
  OrderedMap<K, T> GetDic() const {
    OrderedMap<K, T> map;
    for (const Row& row : RowsOf(typeid(T))) {
      if (const K* key = std::get_if<K>(&row.key)) map[*key] = *static_cast<const T*>(row.record.get());
    }
    return map;
  }

  void LoadData();
  template <class T>
  void ParseOneDataCollection(std::string_view name);
  template <class T>
  static bool Parse(std::string_view name, Sheet& sheet);
  const Sheet* FindSheet(std::type_index type) const;
  std::span<const Row> RowsOf(std::type_index type) const;
  void* FindRow(std::type_index type, const Key& key) const;

  std::unordered_map<std::type_index, Sheet> sheets_;
};

}  // namespace ShellKit

using ShellKit::ExcelMgr;
