/*
 * Keeps all values in a map in memory, filled once by the constructor, so that lookups never touch
 * the disk. Each change goes to the map first and then through Save, which writes the whole map
 * out with ReplaceFile. When that fails, the error is logged and the map keeps the new value, so
 * the next successful save writes it too.
 */
#include "platform/io/Preferences.h"

#include <fmt/ranges.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/io/Files.h"

namespace {

constexpr std::string_view kBrokenSuffix = ".broken";

// Why a stored value cannot be kept, or nothing when it can.
std::optional<std::string> Misfit(const nlohmann::json& value) {
  if (value.is_string()) return std::nullopt;
  // The parser stores whole numbers from zero up as unsigned and negative ones as signed, so each
  // is compared in its own type and cannot wrap. 2147483647 fits and 2147483648 does not;
  // -2147483648 still fits. 1.0 is a floating-point number and is refused, as are true, null,
  // lists and objects.
  if (value.is_number_integer()) {
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= uint64_t(INT32_MAX)
                          : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
    if (fits) return std::nullopt;
  }
  return "it is neither a text nor a whole number of 32 bits";
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  if (std::error_code error; !std::filesystem::exists(file_, error)) return;
  const std::optional<std::string> text = ReadFile(file_);
  // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
  // in the same branch as a valid list or number.
  const auto stored = nlohmann::json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) {
    SetAside(text ? "it is not a JSON object" : "it cannot be read");
    return;
  }

  std::vector<std::string> misfits;
  for (const auto& [key, value] : stored.items()) {
    if (const auto problem = Misfit(value)) {
      misfits.push_back(fmt::format("\"{}\" holds {}, and {}", key, value.dump(), *problem));
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      values_[key] = value.get<int>();
    }
  }
  // The copy has to be made now, because the next Save writes only what is in values_ and drops
  // the misfits from the file.
  if (!misfits.empty()) KeepCopy(fmt::format("{}", fmt::join(misfits, "; ")));
}

// Moves the file away, so the next Save starts a new one. The suffix is added to the full name:
// "a.json" becomes "a.json.broken".
void Preferences::SetAside(std::string_view reason) const {
  std::filesystem::path broken = file_;
  broken += kBrokenSuffix;
  Log::Error("The save file {} is unreadable and is set aside: {}", file_.string(), reason);
  std::error_code ignored;
  std::filesystem::rename(file_, broken, ignored);
}

void Preferences::KeepCopy(std::string_view reason) const {
  std::filesystem::path broken = file_;
  broken += kBrokenSuffix;
  Log::Error("The save file {} holds values that cannot be read, which are set aside in {}: {}; the others are kept",
             file_.string(), broken.string(), reason);
  std::error_code ignored;
  // An earlier .broken file is replaced, so only the latest copy is kept.
  std::filesystem::copy_file(file_, broken, std::filesystem::copy_options::overwrite_existing, ignored);
}

// Null both for a missing key and for one that holds the other type. The pointer leads into the
// map, so it must not be kept across a change.
template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Preferences::Has(std::string_view key) const { return values_.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::Remove(std::string_view key) {
  // Removing an unknown key does not rewrite the file.
  if (values_.erase(std::string(key)) > 0) Save();
}

void Preferences::RemoveAll() {
  values_.clear();
  Save();
}

// A new value may also change the type: SetInt on a key that held a text replaces the text.
void Preferences::Set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  Save();
}

void Preferences::Save() const {
  auto stored = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  }
  // With `replace`, bytes that are not valid UTF-8 are written as the replacement character; by
  // default dump would throw.
  if (!ReplaceFile(file_, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
    Log::Error("Cannot write {}", file_.string());
  }
}
