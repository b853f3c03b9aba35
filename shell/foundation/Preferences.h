#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/ranges.h>

#include "platform/base/Fields.h"

namespace ShellKit {

// A saved record names the fields that count something, which are never below zero:
//   static constexpr std::string_view kCounts[] = {"Star", "WinNum"};
template <class T>
constexpr bool kHasCounts = requires {
  T::kCounts;
};
template <class K, class V, class C, class A>
constexpr bool kHasCounts<std::map<K, V, C, A>> = kHasCounts<V>;
template <class V, class A>
constexpr bool kHasCounts<std::vector<V, A>> = kHasCounts<V>;
template <class V>
constexpr bool kHasCounts<std::optional<V>> = kHasCounts<V>;

// Puts each count below zero back to its record's default, and says where it was ("12.Star is -7").
template <class T>
void RepairCounts(T& value, const std::string& path, std::vector<std::string>& damage) {
  if constexpr (IsMap<T>) {
    for (auto& [key, entry] : value) RepairCounts(entry, fmt::format("{}{}.", path, key), damage);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) RepairCounts(*value, path, damage);
  } else if constexpr (requires { value.begin(); }) {
    size_t index = 0;
    for (auto& entry : value) RepairCounts(entry, fmt::format("{}{}.", path, index++), damage);
  } else if constexpr (kHasCounts<T>) {
    const T fresh{};
    const FieldList fields = FieldList::Of(value), defaults = FieldList::Of(fresh);
    for (const std::string_view name : T::kCounts) {
      int& count = *fields.Find(name)->template As<int>();
      if (count >= 0) continue;
      damage.push_back(fmt::format("{}{} is {}", path, name, count));
      count = *defaults.Find(name)->template As<int>();
    }
  }
}

// A named store of saved values, one for each name, shared by all who ask for it. Every read answers a copy.
class Preferences {
 public:
  static constexpr char GLOBAL_NAME[] = "_GLOBAL_";
  static constexpr char ARRAY_SEPARATOR = '|';

  // Made on first use, as a `FilePreferences`.
  static Preferences& GetPreferences(std::string_view name);
  static Preferences& GetGlobalPreferences() { return GetPreferences(GLOBAL_NAME); }
  static void SaveAll();
  // Whether a value of an open store is still to be written, because writing it failed.
  static bool HasUnsavedFiles();
  // Deletes every store that has been opened, and forgets them.
  static void DeleteAll();

  explicit Preferences(std::string_view name) : name(name.empty() ? GLOBAL_NAME : name) {}
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  virtual ~Preferences() = default;
  const std::string& Name() const { return name; }

  virtual void Load() {}
  virtual bool ContainsKey(std::string_view key) = 0;

  // A value that cannot be read as a `T` is set aside, and the default answers. A count below zero in a record is
  // damage too: what was stored is kept aside, and the count reads, and is saved, as its default.
  template <class T>
  T GetObject(std::string_view key, T defaultValue = {}) {
    T value{};
    if (!Read(key, [&value](const JsonIn& in) { ReadValue(in, value); })) return defaultValue;
    if constexpr (kHasCounts<T>) {
      std::vector<std::string> damage;
      RepairCounts(value, "", damage);
      if (!damage.empty()) {
        KeepCopy(key, fmt::format("counts below zero: {}", fmt::join(damage, ", ")));
        SetObject(key, value);
        Save();
      }
    }
    return value;
  }
  // The value is set aside, with a line that says why, and the key has none.
  virtual void SetAside(std::string_view key, std::string_view reason) = 0;

  // In memory until `Save`.
  template <class T>
  void SetObject(std::string_view key, const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      Write(key, [&value](JsonOut out) { out.SetString(value); });
    } else {
      Write(key, [&value](JsonOut out) { WriteValue(out, value); });
    }
  }

  std::string GetString(std::string_view key, const std::string& defaultValue = {}) {
    return GetObject(key, defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue = 0) { return GetObject(key, defaultValue); }
  double GetDouble(std::string_view key, double defaultValue = 0) { return GetObject(key, defaultValue); }
  bool GetBool(std::string_view key, bool defaultValue = false) { return GetObject(key, defaultValue); }
  int GetInt(std::string_view key, int defaultValue = 0) { return GetObject(key, defaultValue); }
  int64_t GetLong(std::string_view key, int64_t defaultValue = 0) { return GetObject(key, defaultValue); }
  void SetString(std::string_view key, const std::string& value) { SetObject(key, value); }
  void SetFloat(std::string_view key, float value) { SetObject(key, value); }
  void SetDouble(std::string_view key, double value) { SetObject(key, value); }
  void SetBool(std::string_view key, bool value) { SetObject(key, value); }
  void SetInt(std::string_view key, int value) { SetObject(key, value); }
  void SetLong(std::string_view key, int64_t value) { SetObject(key, value); }

  virtual void Remove(std::string_view key) = 0;
  virtual void RemoveAll() = 0;
  // Writes what changed.
  virtual void Save() = 0;
  // Removes what is stored and forgets everything.
  virtual void Delete() = 0;
  // Forgets what is in memory, saved or not.
  virtual void Clear() = 0;
  virtual bool HasUnsaved() const = 0;

 protected:
  // False when the key has no value.
  virtual bool Read(std::string_view key, const std::function<void(const JsonIn&)>& read) = 0;
  virtual void Write(std::string_view key, const std::function<void(JsonOut)>& write) = 0;
  // For a value of which only a part is damaged and put right.
  virtual void KeepCopy(std::string_view key, std::string_view reason) const = 0;

  std::string name;
};

// The store on files: the folder Archives/<name>, with a JSON file <key>.data for each key. A file is read once, when
// its key is first touched, and written by `Save`. A key that could not be a file's name is logged and refused.
class FilePreferences final : public Preferences {
 public:
  static constexpr std::string_view Root = "Archives", Suffix = ".data";

  explicit FilePreferences(std::string_view name);

  bool ContainsKey(std::string_view key) override;
  // The file is renamed <key>.data.broken.
  void SetAside(std::string_view key, std::string_view reason) override;
  void Remove(std::string_view key) override;
  void RemoveAll() override { Delete(); }
  // A file that cannot be written keeps its old contents and is tried again next time. Its failure is logged once,
  // and again when the reason changes or after it was written again.
  void Save() override;
  void Delete() override;
  void Clear() override { _infos.clear(); }
  bool HasUnsaved() const override;

 private:
  struct Info {
    // The file, from the data folder: Archives/<name>/<key>.data.
    std::filesystem::path _settings;
    // Null while the key has no value.
    std::shared_ptr<const Json> document;
    // What `Save` has yet to write, while `IsDirty`.
    std::string text;
    bool IsDirty = false;
    // Why the last attempt to write it failed; empty once it succeeds.
    std::string failure;
  };

  bool Read(std::string_view key, const std::function<void(const JsonIn&)>& read) override;
  void Write(std::string_view key, const std::function<void(JsonOut)>& write) override;
  void KeepCopy(std::string_view key, std::string_view reason) const override;
  // Null for a refused key. A new one brings its file in (`CacheFileIfNeed`).
  Info* GetOrCreateInfo(std::string_view key);
  void CacheFileIfNeed(std::string_view key, Info& info);
  void SetAside(Info& info, std::string_view reason);
  std::filesystem::path FileOf(const Info& info) const { return dataFolder_ / info._settings; }
  std::filesystem::path Folder() const { return dataFolder_ / Root / name; }

  std::filesystem::path dataFolder_;
  std::map<std::string, Info, std::less<>> _infos;
};

}  // namespace ShellKit
