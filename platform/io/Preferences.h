#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

// The key-value store for flags and short texts: one JSON file, rewritten by every change.
// A file that is missing reads as an empty store. One that cannot be read is set aside as <file>.broken and reads as
// empty; one that holds values of other kinds keeps a copy there, and the other values are read.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

  bool Has(std::string_view key) const;
  // The fallback also answers for a key that holds the other kind of value.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void Remove(std::string_view key);
  void RemoveAll();
  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int, std::string>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Save() const;
  void SetAside(std::string_view reason) const;
  void KeepCopy(std::string_view reason) const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
};
