#pragma once

#include <string>
#include <string_view>

#include "shell/foundation/Preferences.h"

namespace ShellKit {

// Saved values by key: the player's, and the device's ("global"). A value is a number, bool, text, enum, `DateTime`,
// record with `FIELDS`, or a vector, map or optional of these. Reads give copies; a save is on disk when it returns.
class DataMgr {
 public:
  static constexpr char LocalUserId[] = "__local__";

  // Opens both stores.
  static void Init();
  // Every account shares the local store, so no id selects another.
  static void SetUserId(std::string_view /*userId*/) {}
  static std::string GetUserId() { return LocalUserId; }
  static bool IsLocalUser() { return GetUserId() == LocalUserId; }

  // A value that an older version left in the key-value store is moved over by the first read.
  // A count below zero is damage, as an unreadable file is: it is set aside and the default answers.
  template <class T>
  static T GetObjectData(std::string_view key, T defaultValue = {}) {
    if (ContainsKey(key) || !HasKeyFromOlderVersion(key)) {
      T value = GetPreferences().GetObject(key, defaultValue);
      if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (value < 0 && IsCount(key)) {
          GetPreferences().SetAside(key, fmt::format("it holds {}, and a count is never below zero", value));
          return defaultValue;
        }
      }
      return value;
    }
    const std::optional<T> migrated = GetObjectDataFromOlderVersion<T>(key);
    if (!migrated && !kIsPlainValue<T>) return defaultValue;
    SaveObjectData(key, migrated.value_or(T{}));
    return migrated.value_or(T{});
  }
  template <class T>
  static void SaveObjectData(std::string_view key, const T& value) {
    GetPreferences().SetObject(key, value);
    GetPreferences().Save();
  }
  static bool ContainsKey(std::string_view key) { return GetPreferences().ContainsKey(key); }

  template <class T>
  static T GetGlobalObjectData(std::string_view key, T defaultValue = {}) {
    return GetGlobalPreferences().GetObject(key, std::move(defaultValue));
  }
  template <class T>
  static void SaveGlobalObjectData(std::string_view key, const T& value) {
    GetGlobalPreferences().SetObject(key, value);
    GetGlobalPreferences().Save();
  }
  static bool ContainsGlobalKey(std::string_view key) { return GetGlobalPreferences().ContainsKey(key); }

  static bool HasKeyFromOlderVersion(std::string_view key);
  // Nothing when the old text is empty or is not a `T`.
  template <class T>
  static std::optional<T> GetObjectDataFromOlderVersion(std::string_view key) {
    T value{};
    if (!ReadOlderVersion(key, [&value](const JsonIn& in) { ReadValue(in, value); })) return std::nullopt;
    return std::optional<T>(std::in_place, std::move(value));
  }

  static Preferences& GetPreferences() { return Preferences::GetPreferences(LocalUserId); }
  static Preferences& GetGlobalPreferences() { return Preferences::GetGlobalPreferences(); }
  static void DeleteAll() { Preferences::DeleteAll(); }

 private:
  // Its empty value is a value like any other, unlike that of a record, list or map.
  template <class T>
  static constexpr bool kIsPlainValue =
      std::is_scalar_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime>;

  // The keys whose numbers count something.
  static bool IsCount(std::string_view key);
  static bool ReadOlderVersion(std::string_view key, const std::function<void(const JsonIn&)>& read);
};

// Texts are UTF-8. Without an encoding the text's own bytes are written as Base64, whatever they are; with one, the
// bytes of the text in that encoding.
namespace Base64Helper {
enum class Encoding { UTF8, ASCII, Unicode, BigEndianUnicode };  // Unicode is UTF-16 with its low byte first.

std::string Base64Encode(std::string_view source);
// A text that cannot be written in the encoding is answered unchanged.
std::string Base64Encode(Encoding encodeType, std::string_view source);
// A text that is not Base64, or whose bytes are not text in an encoding other than UTF-8, is answered unchanged; UTF-8
// bytes are answered as they are.
std::string Base64Decode(std::string_view text);
std::string Base64Decode(Encoding encodeType, std::string_view text);
}  // namespace Base64Helper

}  // namespace ShellKit

using ShellKit::DataMgr;
namespace Base64Helper = ShellKit::Base64Helper;
