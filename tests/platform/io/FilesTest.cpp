#include "platform/io/Files.h"

#include <gtest/gtest.h>

#include "platform/io/Preferences.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Files, ReplacingCreatesFoldersAndLeavesOnlyTheNewContents) {
  const TemporaryFolder folder;
  const fs::path file = folder / "a/b/save.data";
  EXPECT_EQ(ReadFile(file), std::nullopt);
  ASSERT_TRUE(ReplaceFile(file, std::string(50000, 'x')));
  EXPECT_EQ(ReadFile(file), std::string(50000, 'x'));
  ASSERT_TRUE(ReplaceFile(file, "a\0b"s));
  EXPECT_EQ(ReadFile(file), "a\0b"s);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "a/b"), {}), 1);
}

TEST(Files, AFailedReplacementSaysSoAndLeavesNothingBehind) {
  const TemporaryFolder folder;
  ASSERT_TRUE(ReplaceFile(folder / "taken/file", "kept"));
  EXPECT_FALSE(ReplaceFile(folder / "taken", "over a folder"));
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

  const Preferences second(folder / "preferences.json");
  EXPECT_EQ(second.GetInt("[A]-count"), -3);
  EXPECT_EQ(second.GetString("name"), "{\"糖\": 1}");
  EXPECT_EQ(second.GetInt("name", 7), 7);
  EXPECT_FALSE(second.Has("gone"));
}

TEST(Preferences, ACorruptFileReadsAsEmptyAndCanBeWrittenAgain) {
  const TemporaryFolder folder;
  for (const char* damaged : {"", "{\"key\": 1", "[1]", "{\"key\": [1]}", "\xff\xfe"}) {
    ReplaceFile(folder / "p", damaged);
    Preferences preferences(folder / "p");
    EXPECT_FALSE(preferences.Has("key")) << damaged;
    preferences.SetInt("key", 2);
    EXPECT_EQ(Preferences(folder / "p").GetInt("key"), 2);
  }
}

// The program names its own folder below the user's; a relative XDG folder is ignored, as the rules ask.
TEST(Files, TheDefaultFoldersAreTheProgramsOwnBelowTheUsers) {
  const auto keep = [](const char* name) {
    return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
  };
  const std::optional<std::string> data = keep("XDG_DATA_HOME"), cache = keep("XDG_CACHE_HOME"), home = keep("HOME");
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(DefaultDataFolder("somegame"), std::filesystem::path("/srv/data/somegame"));
  EXPECT_EQ(DefaultCacheFolder("othergame"), std::filesystem::path("/home/player/.cache/othergame"));
  const auto restore = [](const char* name, const std::optional<std::string>& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  };
  restore("XDG_DATA_HOME", data);
  restore("XDG_CACHE_HOME", cache);
  restore("HOME", home);
}
