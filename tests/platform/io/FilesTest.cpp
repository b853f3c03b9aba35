/*
 * Checks reading and replacing files, the preferences kept in a file, and the choice of default
 * folders, all but the last on a real disk. Each of those tests works in a temporary folder of its
 * own. Opening a second Preferences on the same path stands for the next run of the program. The
 * last test changes variables of the whole process and puts them back at its end.
 */
#include "platform/io/Files.h"

#include <gtest/gtest.h>

#include "platform/io/Preferences.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Files, ReplacingCreatesFoldersAndLeavesOnlyTheNewContents) {
  const TemporaryFolder folder;
  const fs::path file = folder / "a/b/save.data";
  // A missing file gives no value, which differs from an empty string.
  EXPECT_EQ(ReadFile(file), std::nullopt);
  ASSERT_TRUE(ReplaceFile(file, std::string(50000, 'x')));
  EXPECT_EQ(ReadFile(file), std::string(50000, 'x'));
  // Much shorter than the contents before, so any remainder of those would show. The s suffix
  // keeps the zero byte, at which a plain literal would end.
  ASSERT_TRUE(ReplaceFile(file, "a\0b"s));
  EXPECT_EQ(ReadFile(file), "a\0b"s);
  // Counts the entries of the folder, so a helper file left beside the target would be noticed.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "a/b"), {}), 1);
}

TEST(Files, AFailedReplacementSaysSoAndLeavesNothingBehind) {
  const TemporaryFolder folder;
  ASSERT_TRUE(ReplaceFile(folder / "taken/file", "kept"));
  EXPECT_FALSE(ReplaceFile(folder / "taken", "over a folder"));
  // The parent is a file, so the folder for the target cannot be created.
  EXPECT_FALSE(ReplaceFile(folder / "taken/file/below", "under a file"));
  EXPECT_EQ(ReadFile(folder / "taken"), std::nullopt);
  EXPECT_EQ(ReadFile(folder / "taken/file"), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
  EXPECT_FALSE(IsWritableFolder(folder / "taken/file"));
  EXPECT_TRUE(IsWritableFolder(folder / "new/folder"));
}

TEST(Preferences, EveryChangeIsThereForTheNextRun) {
  const TemporaryFolder folder;
  Preferences first(folder / "preferences.json");
  first.SetInt("[A]-count", -3);
  first.SetString("name", "{\"糖\": 1}");
  first.SetInt("gone", 1);
  first.Remove("gone");

  // Opened while the first object is still alive, so each change must have reached the file at
  // once and not at destruction.
  const Preferences second(folder / "preferences.json");
  EXPECT_EQ(second.GetInt("[A]-count"), -3);
  EXPECT_EQ(second.GetString("name"), "{\"糖\": 1}");
  // A string asked for as a number gives the caller's default.
  EXPECT_EQ(second.GetInt("name", 7), 7);
  EXPECT_FALSE(second.Has("gone"));
}

TEST(Preferences, ACorruptFileIsSetAsideReadsAsEmptyAndCanBeWrittenAgain) {
  const TemporaryFolder folder;
  // Empty, cut off, valid JSON that is not an object, and bytes that are not UTF-8.
  for (const char* damaged : {"", "{\"key\": 1", "[1]", "\xff\xfe"}) {
    ReplaceFile(folder / "p", damaged);
    Preferences preferences(folder / "p");
    EXPECT_FALSE(preferences.Has("key")) << damaged;
    // Every round damages the same file again, so the copy set aside must be replaced by the
    // newest one.
    EXPECT_EQ(ReadFile(folder / "p.broken"), damaged);
    preferences.SetInt("key", 2);
    EXPECT_EQ(Preferences(folder / "p").GetInt("key"), 2);
  }
  EXPECT_FALSE(fs::exists(folder / "missing.broken"));
  EXPECT_FALSE(Preferences(folder / "missing").Has("key"));
  // A missing file is simply empty. Nothing was damaged, so nothing is set aside.
  EXPECT_FALSE(fs::exists(folder / "missing.broken"));
}

// A number that does not fit is not cut to 32 bits: 4294967297 would read as 1.
TEST(Preferences, AValueOfAnotherKindIsSetAsideAndTheOthersAreKept) {
  const TemporaryFolder folder;
  // The value of "low" is one below the smallest 32-bit integer, while "count" and "top" are
  // exactly the limits and must be kept.
  const std::string stored = R"({"[LEVEL_UPDATER]-UseDebugSettings": 4294967297, "low": -2147483649, "float": 1.5,
    "flag": true, "list": [1], "none": null, "[Desktop]AdvertisingId": "ad-1", "count": -2147483648, "top": 2147483647})";
  ReplaceFile(folder / "p", stored);
  Preferences preferences(folder / "p");
  for (const char* dropped : {"[LEVEL_UPDATER]-UseDebugSettings", "low", "float", "flag", "list", "none"})
    EXPECT_FALSE(preferences.Has(dropped)) << dropped;
  EXPECT_EQ(preferences.GetString("[Desktop]AdvertisingId"), "ad-1");
  EXPECT_EQ(preferences.GetInt("count"), INT32_MIN);
  EXPECT_EQ(preferences.GetInt("top"), INT32_MAX);
  // The copy holds the whole original text, including the values that were accepted.
  EXPECT_EQ(ReadFile(folder / "p.broken"), stored);

  preferences.SetInt("later", 1);
  const Preferences next(folder / "p");
  EXPECT_FALSE(next.Has("[LEVEL_UPDATER]-UseDebugSettings"));
  EXPECT_EQ(next.GetString("[Desktop]AdvertisingId"), "ad-1");
  // The change rewrote the file without the dropped values, so opening it again finds nothing to
  // set aside and the first copy survives.
  EXPECT_EQ(ReadFile(folder / "p.broken"), stored);
}

// The program names its own folder below the user's; a relative XDG folder is ignored, as the rules ask.
TEST(Files, TheDefaultFoldersAreTheProgramsOwnBelowTheUsers) {
  // Copies the value into a string, because the pointer from getenv may not survive the setenv
  // calls below. An unset variable is kept apart from an empty one.
  const auto keep = [](const char* name) {
    return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
  };
  const std::optional<std::string> data = keep("XDG_DATA_HOME"), cache = keep("XDG_CACHE_HOME"), home = keep("HOME");
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  setenv("HOME", "/home/player", 1);
  // These checks do not end the test when they fail, so the variables are restored in any case.
  EXPECT_EQ(DefaultDataFolder("somegame"), std::filesystem::path("/srv/data/somegame"));
  EXPECT_EQ(DefaultCacheFolder("othergame"), std::filesystem::path("/home/player/.cache/othergame"));
  const auto restore = [](const char* name, const std::optional<std::string>& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  };
  restore("XDG_DATA_HOME", data);
  restore("XDG_CACHE_HOME", cache);
  restore("HOME", home);
}
