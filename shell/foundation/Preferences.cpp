/*
 * Keeps saved values in memory, one entry for each key, backed by one JSON file each. The first
 * touch of a key reads its file; after that, reads are answered from the parsed document, and a
 * write replaces the document and marks the entry dirty until `Save` puts its text on disk.
 * Content that cannot be read is set aside under another file name, and the key then counts as
 * having no value. The stores belong to the current world and are shared by name.
 */
#include "shell/foundation/Preferences.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/io/Files.h"
#include "platform/scene/World.h"

namespace ShellKit {
namespace {

constexpr std::string_view kBrokenSuffix = ".broken";

struct Stores : std::map<std::string, std::unique_ptr<Preferences>, std::less<>> {};

// The length is given because the literal contains a null character, which would otherwise end it.
// A key such as "a/b" would name a file in another folder.
bool IsFileName(std::string_view key) { return key.find_first_of(std::string_view("/\\\0", 3)) == key.npos; }

// False when the document has no entry of that name.
bool VisitEntry(const Json& document, std::string_view key, const std::function<void(const JsonIn&)>& visit) {
  const JsonIn in(document, key, JsonIn::Mode::Lenient);
  bool isFound = false;
  if (!in.IsObject()) return false;
  in.ForEachMember([&](const std::string& name, const JsonIn& value) {
    if (name != key) return;
    isFound = true;
    // Called without a `visit`, the function just tells whether the entry exists.
    if (visit) visit(value);
  });
  return isFound;
}

}  // namespace

Preferences& Preferences::GetPreferences(std::string_view name) {
  // An empty name and `GLOBAL_NAME` must lead to the same store, or two stores would write the
  // same files.
  if (name.empty()) name = GLOBAL_NAME;
  Stores& stores = PerWorld<Stores>();
  auto found = stores.find(name);
  if (found == stores.end()) found = stores.emplace(std::string(name), std::make_unique<FilePreferences>(name)).first;
  return *found->second;
}

void Preferences::SaveAll() {
  for (auto& [name, store] : PerWorld<Stores>()) store->Save();
}

bool Preferences::HasUnsavedFiles() {
  return std::ranges::any_of(PerWorld<Stores>(), [](const auto& store) { return store.second->HasUnsaved(); });
}

void Preferences::DeleteAll() {
  Stores& stores = PerWorld<Stores>();
  for (auto& [name, store] : stores) store->Delete();
  // Destroys the stores, so a reference from `GetPreferences` must not be used after this.
  stores.clear();
}

FilePreferences::FilePreferences(std::string_view name)
    : Preferences(name), dataFolder_(World::Current().Settings().dataFolder) {}

bool FilePreferences::ContainsKey(std::string_view key) {
  // Asking may read the file, as this can be the first touch of the key.
  const Info* info = GetOrCreateInfo(key);
  return info && info->document;
}

bool FilePreferences::HasUnsaved() const {
  return std::ranges::any_of(_infos, [](const auto& info) { return info.second.IsDirty; });
}

void FilePreferences::Save() {
  for (auto& [key, info] : _infos) {
    if (!info.IsDirty) continue;
    const std::string file = FileOf(info).string();
    if (ReplaceFile(file, info.text)) {
      info.IsDirty = false;
      // The text is needed just for writing; reads use `document`, which stays.
      info.text.clear();
      // The exchange empties the failure and tells whether there was one, so the line appears
      // after a recovery and not at every save.
      if (!std::exchange(info.failure, {}).empty()) Log::Info("The save file {} is written again", file);
      continue;
    }
    // `errno` is taken before logging can change it. The entry stays dirty, so the next `Save`
    // tries again; ten attempts that fail for the same reason give one line.
    if (std::string failure = std::strerror(errno); failure != info.failure) {
      Log::Error("Cannot write the save file {}: {}", file, failure);
      info.failure = std::move(failure);
    }
  }
}

void FilePreferences::Remove(std::string_view key) {
  Info* info = GetOrCreateInfo(key);
  if (!info) return;
  // The entry is reset along with the file, since a write still waiting in it would bring the file
  // back at the next `Save`.
  const std::filesystem::path file = FileOf(*info);
  *info = {info->_settings};
  std::error_code error;
  std::filesystem::remove(file, error);
  // A file that did not exist is no error to `remove`, so a key that was never saved passes
  // silently.
  if (error) Log::Error("Cannot delete {}: {}", file.string(), error.message());
}

void FilePreferences::Delete() {
  std::error_code error;
  std::filesystem::remove_all(Folder(), error);
  if (error) Log::Error("Cannot delete {}: {}", Folder().string(), error.message());
  // Also drops pending writes, which `Save` would otherwise try to put into the deleted folder.
  Clear();
}

bool FilePreferences::Read(std::string_view key, const std::function<void(const JsonIn&)>& read) {
  Info* info = GetOrCreateInfo(key);
  if (!info || !info->document) return false;
  try {
    return VisitEntry(*info->document, key, read);
  } catch (const DataError& error) {
    // By now the readers over the document are gone, so it can be released. False makes
    // `GetObject` answer the default instead of a half-filled value.
    SetAside(*info, error.what());
    return false;
  }
}

void FilePreferences::Write(std::string_view key, const std::function<void(JsonOut)>& write) {
  Info* info = GetOrCreateInfo(key);
  if (!info) return;
  // The text is an object whose one member has the key's name, which is where `VisitEntry` looks:
  // a 5 under "Star" is stored as {"Star": 5}. The entry changes after `write` has returned, so a
  // throw leaves the old value.
  info->text = JsonOut::Write([&](JsonOut out) {
    out.MakeObject();
    write(out.Member(key));
  });
  // Parsed back from the text, so a read before `Save` sees what a read of the written file would.
  info->document = ParseJson(info->text);
  info->IsDirty = true;
}

FilePreferences::Info* FilePreferences::GetOrCreateInfo(std::string_view key) {
  if (const auto found = _infos.find(key); found != _infos.end()) return &found->second;
  if (!IsFileName(key)) {
    Log::Error("The save key \"{}\" is refused: it is not a file name", key);
    return nullptr;
  }
  // The entry is made even when there is no file, so the disk is not asked again. Map elements do
  // not move, so the pointer holds while other keys are added, until `Clear`.
  Info& info = _infos[std::string(key)];
  info._settings = std::filesystem::path(Root) / name / std::string(key).append(Suffix);
  CacheFileIfNeed(key, info);
  return &info;
}

void FilePreferences::CacheFileIfNeed(std::string_view key, Info& info) {
  if (info.document) return;
  // No file simply means no value, and nothing is logged. The error code keeps `exists` from
  // throwing.
  if (std::error_code error; !std::filesystem::exists(FileOf(info), error)) return;
  info.document = ParseJson(ReadFile(FileOf(info)).value_or(""));
  // A file Gold.data that parses but has no member "Gold" is treated like one that does not parse.
  if (!info.document || !VisitEntry(*info.document, key, {})) SetAside(info, "it holds no value");
}

void FilePreferences::SetAside(std::string_view key, std::string_view reason) {
  if (Info* info = GetOrCreateInfo(key); info && info->document) SetAside(*info, reason);
}

void FilePreferences::KeepCopy(std::string_view key, std::string_view reason) const {
  const auto found = _infos.find(key);
  if (found == _infos.end()) return;
  // `+=` appends to the file name itself, giving "Gold.data.broken", where `/=` would name
  // something inside a folder.
  const std::filesystem::path file = FileOf(found->second), broken = std::filesystem::path(file) += kBrokenSuffix;
  Log::Error("The save file {} holds values that cannot be read, which are set aside in {}: {}; the others are kept",
             file.string(), broken.string(), reason);
  std::error_code ignored;
  // Copied, not renamed, because the key stays in use. `GetObject` calls this before it saves the
  // repaired value, so the copy holds the old contents; an earlier copy is overwritten.
  std::filesystem::copy_file(file, broken, std::filesystem::copy_options::overwrite_existing, ignored);
}

void FilePreferences::SetAside(Info& info, std::string_view reason) {
  const std::filesystem::path file = FileOf(info);
  Log::Error("The save file {} is unreadable and is set aside: {}", file.string(), reason);
  std::error_code ignored;
  std::filesystem::rename(file, std::filesystem::path(file) += kBrokenSuffix, ignored);
  // Keeps the path and drops the rest, including a text not yet written, so that `Save` does not
  // store the unreadable value again.
  info = {info._settings};
}

}  // namespace ShellKit
