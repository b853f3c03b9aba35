#include "shell/foundation/Preferences.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/io/Files.h"
#include "platform/scene/World.h"

namespace ShellKit {
namespace {

constexpr std::string_view kRoot = "Archives", kSuffix = ".data", kBrokenSuffix = ".broken";

struct Stores : std::map<std::string, Preferences, std::less<>> {};

bool IsFileName(std::string_view key) { return key.find_first_of(std::string_view("/\\\0", 3)) == key.npos; }

// False when the document has no entry of that name.
bool VisitEntry(const Json& document, std::string_view key, const std::function<void(const JsonIn&)>& visit) {
  const JsonIn in(document, key, JsonIn::Mode::Lenient);
  bool isFound = false;
  if (!in.IsObject()) return false;
  in.ForEachMember([&](const std::string& name, const JsonIn& value) {
    if (name != key) return;
    isFound = true;
    if (visit) visit(value);
  });
  return isFound;
}

}  // namespace

Preferences& Preferences::GetPreferences(std::string_view name) {
  if (name.empty()) name = GLOBAL_NAME;
  return PerWorld<Stores>().try_emplace(std::string(name), name).first->second;
}

void Preferences::SaveAll() {
  for (auto& [name, store] : PerWorld<Stores>()) store.Save();
}

bool Preferences::HasUnsavedFiles() {
  return std::ranges::any_of(PerWorld<Stores>(), [](const auto& store) {
    return std::ranges::any_of(store.second.infos_,
                               [](const auto& info) { return info.second.unsavedText.has_value(); });
  });
}

void Preferences::DeleteAll() {
  for (auto& [name, store] : PerWorld<Stores>()) store.Delete();
}

Preferences::Preferences(std::string_view name)
    : name_(name), folder_(World::Current().Settings().dataFolder / kRoot / name) {}

bool Preferences::ContainsKey(std::string_view key) {
  const Info* info = InfoOf(key);
  return info && info->document;
}

void Preferences::Save() {
  for (auto& [key, info] : infos_) {
    if (!info.unsavedText) continue;
    if (ReplaceFile(FileOf(key), *info.unsavedText)) {
      info.unsavedText.reset();
      if (!std::exchange(info.failure, {}).empty())
        Log::Info("The save file {} is written again", FileOf(key).string());
      continue;
    }
    if (std::string failure = std::strerror(errno); failure != info.failure) {
      Log::Error("Cannot write the save file {}: {}", FileOf(key).string(), failure);
      info.failure = std::move(failure);
    }
  }
}

void Preferences::Remove(std::string_view key) {
  Info* info = InfoOf(key);
  if (!info) return;
  *info = {};
  std::error_code error;
  std::filesystem::remove(FileOf(key), error);
  if (error) Log::Error("Cannot delete {}: {}", FileOf(key).string(), error.message());
}

void Preferences::Delete() {
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
  if (error) Log::Error("Cannot delete {}: {}", folder_.string(), error.message());
  Clear();
}

bool Preferences::Read(std::string_view key, const std::function<void(const JsonIn&)>& read) {
  Info* info = InfoOf(key);
  if (!info || !info->document) return false;
  try {
    return VisitEntry(*info->document, key, read);
  } catch (const DataError& error) {
    SetAside(key, *info, error.what());
    return false;
  }
}

void Preferences::Write(std::string_view key, const std::function<void(JsonOut)>& write) {
  Info* info = InfoOf(key);
  if (!info) return;
  info->unsavedText = JsonOut::Write([&](JsonOut out) {
    out.MakeObject();
    write(out.Member(key));
  });
  info->document = ParseJson(*info->unsavedText);
}

Preferences::Info* Preferences::InfoOf(std::string_view key) {
  if (const auto found = infos_.find(key); found != infos_.end()) return &found->second;
  if (!IsFileName(key)) {
    Log::Error("The save key \"{}\" is refused: it is not a file name", key);
    return nullptr;
  }
  Info& info = infos_[std::string(key)];
  if (std::error_code error; !std::filesystem::exists(FileOf(key), error)) return &info;
  info.document = ParseJson(ReadFile(FileOf(key)).value_or(""));
  if (!info.document || !VisitEntry(*info.document, key, {})) SetAside(key, info, "it holds no value");
  return &info;
}

void Preferences::SetAside(std::string_view key, std::string_view reason) {
  if (Info* info = InfoOf(key); info && info->document) SetAside(key, *info, reason);
}

void Preferences::KeepCopy(std::string_view key, std::string_view reason) const {
  const std::filesystem::path file = FileOf(key), broken = std::filesystem::path(file) += kBrokenSuffix;
  Log::Error("The save file {} holds values that cannot be read, which are set aside in {}: {}; the others are kept",
             file.string(), broken.string(), reason);
  std::error_code ignored;
  std::filesystem::copy_file(file, broken, std::filesystem::copy_options::overwrite_existing, ignored);
}

void Preferences::SetAside(std::string_view key, Info& info, std::string_view reason) {
  const std::filesystem::path file = FileOf(key);
  Log::Error("The save file {} is unreadable and is set aside: {}", file.string(), reason);
  std::error_code ignored;
  std::filesystem::rename(file, std::filesystem::path(file) += kBrokenSuffix, ignored);
  info = {};
}

std::filesystem::path Preferences::FileOf(std::string_view key) const {
  return folder_ / std::string(key).append(kSuffix);
}

}  // namespace ShellKit
