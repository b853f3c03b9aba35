#include "platform/io/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/io/Files.h"

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  const std::optional<std::string> text = ReadFile(file_);
  if (!text) return;

  const auto stored = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) {
    Log::Warning("{} is corrupt; starting with no preferences", file_.string());
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    if (value.is_number_integer()) values_[key] = value.get<int>();
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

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
  if (values_.erase(std::string(key)) > 0) Save();
}

void Preferences::RemoveAll() {
  values_.clear();
  Save();
}

void Preferences::Set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  Save();
}

void Preferences::Save() const {
  auto stored = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  }
  if (!ReplaceFile(file_, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
    Log::Error("Cannot write {}", file_.string());
  }
}
