/*
 * Overwrites the game's save files with damaged bytes and checks that each is either read and
 * survives being saved again, or is set aside whole. SaveReader saves every key once to get its
 * samples, and Read then replaces one of those files for each input. DataMgr and its folder are
 * shared by all inputs, so its preferences are cleared before each read that has to come from the
 * file. A neighbouring key is read after every input to show that the damage stays within one
 * file.
 */
#include "platform/io/Files.h"
#include "platform/scene/World.h"
#include "shell/foundation/DataMgr.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/LanguageMgr.h"
#include "shell/foundation/ProConst.h"
#include "shell/level/AllLevelData.h"
#include "tools/fuzz/Readers.h"

namespace Fuzz {
namespace {

namespace fs = std::filesystem;

// A key that no input touches, which must read the same after every one.
constexpr char kNeighbour[] = "fuzz-neighbour";
constexpr int kNeighbourValue = 1234;

// One of the game's save keys, with a value of its kind as a player's save holds it.
struct Key {
  std::string name;
  std::function<void()> save;
  // Reads it as the game does, and saves what was read and reads that again. False when the file was set aside.
  std::function<bool()> read;
};

// Has to match the place where DataMgr saves, since the samples are read from here and the damaged
// files are written here.
fs::path FileOf(std::string_view key) {
  return World::Current().Settings().dataFolder / "Archives" / DataMgr::LocalUserId / (std::string(key) + ".data");
}

template <class T>
Key KeyOf(std::string name, T value) {
  // The type is known only inside these two functions, which lets keys of different types share
  // one list.
  return {name, [name, value] { DataMgr::SaveObjectData(name, value); },
          [name] {
            const T read = DataMgr::GetObjectData<T>(name);
            // The read returns a T even for a refused file, so only the key's absence afterwards
            // tells that it was refused.
            if (!DataMgr::ContainsKey(name)) return false;
            DataMgr::SaveObjectData(name, read);
            // Without this the second read could be served from memory and would prove nothing
            // about the file.
            DataMgr::GetPreferences().Clear();
            const T again = DataMgr::GetObjectData<T>(name);
            if (!DataMgr::ContainsKey(name)) throw Fault("a value read from a save is refused once saved again");
            // Compared as JSON, so T needs no equality of its own.
            if (ToJson(again) != ToJson(read)) throw Fault("a value read from a save is changed by saving it again");
            return true;
          }};
}

std::map<int, LevelData> Progress() {
  std::map<int, LevelData> levels;
  // The stars run 2, 1, 3 and over again, so every count from 1 to 3 occurs.
  for (int won = 1; won < 30; ++won)
    levels[won] = {.Score = 900 * won, .Star = 3 - won % 3, .EnterNum = 2, .WinNum = 1, .Type = LevelData::kWon};
  levels[30] = {.Type = LevelData::kUnlocked};
  return levels;
}

std::vector<Key> Keys() {
  const DateTime when = DateTime::From(2026, 12, 24, 18, 30, 5);
  return {KeyOf(ProConst::ALL_LEVEL_DATA, Progress()),
          KeyOf(ProConst::GAME_DATA_Life, LifeData{3, when, when + TimeSpan::FromHours(2)}),
          KeyOf(ProConst::GUIDE_STEP, std::vector{1, 2, 3, 5, 8}),
          KeyOf(ProConst::LANGUAGE_TYPE, LanguageType::DE),
          KeyOf(ProConst::SETTING_MUSIC, false),
          KeyOf(ProConst::RESURRECTION_AD, when),
          KeyOf(ProConst::DATA_USER_NICK_NAME, std::string("Zoë \"糖\"")),
          KeyOf("GAME_LAUNCH_DATE", when.ticks)};
}

void CheckSetAside(const Key& key, const std::string& bytes) {
  fs::path broken = FileOf(key.name);
  // Appends to the file name, so "x.data" becomes "x.data.broken".
  broken += ".broken";
  if (fs::exists(FileOf(key.name))) throw Fault("an unreadable save was left in place");
  if (ReadFile(broken) != bytes) throw Fault("an unreadable save was not kept aside as it was");
  // Otherwise a later input for this key could find the old file here.
  fs::remove(broken);
}

Verdict Read(const std::vector<Key>& keys, const Mutator::Input& input) {
  const Key& key = keys[input.sample];
  // Not a Fault, because a failed write says nothing about how saves are read.
  if (!ReplaceFile(FileOf(key.name), input.bytes)) throw std::runtime_error("Cannot write the save");
  DataMgr::GetPreferences().Clear();
  const bool isRead = key.read();
  if (!isRead) CheckSetAside(key, input.bytes);
  DataMgr::GetPreferences().Clear();
  if (DataMgr::GetObjectData<int>(kNeighbour) != kNeighbourValue) throw Fault("a damaged save cost another key");
  return isRead ? Verdict::Read : Verdict::Refused;
}

}  // namespace

Reader SaveReader() {
  DataMgr::Init();
  std::vector<Key> keys = Keys();
  std::vector<std::string> files;
  for (const Key& key : keys) {
    key.save();
    // The samples keep the order of the keys, as Read finds the key by the sample's index.
    files.push_back(ReadFile(FileOf(key.name)).value_or(""));
  }
  DataMgr::SaveObjectData(kNeighbour, kNeighbourValue);
  // The keys are copied into the function, which is used after this one has returned.
  return {files, {"[", "{\"a\":", "{\"Score\":["}, [keys](const auto& input) { return Read(keys, input); }};
}

}  // namespace Fuzz
