/*
 * Checks that progress outlives relaunches, damaged files, a full disk, an older store and a kill
 * in the middle of a write, and then the rules of the Base64 helper and of the inventory's counts.
 * Each key has a file of its own, and the tests reach it through FileOf to damage, block or read
 * it behind DataMgr's back. Quit ends a run, so a read after it has to come from the disk and not
 * from memory.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>

#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/dialogs/ConfirmUIForm.h"
#include "tests/shell/support/ShellFixture.h"

namespace {

using testing::ElementsAre;
using enum GameDataEnum;

// While it lasts, every write to a file fails, as on a full disk. The file size limit stands in for the disk, since
// mounting a small one takes privileges that a test cannot count on.
class FullDisk {
 public:
  // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with "File too large". The signal is set before the limit, so that no write can
  // fall between the two, and the destructor goes the other way round.
  FullDisk() : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    // Only the soft limit drops to 0. A process without privileges cannot raise a hard limit
    // again, so lowering that too would make the change permanent.
    const rlimit none{0, oldLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  // The limit holds for the whole process, so the end of a copy would lift it while the original
  // still lasts.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit oldLimit_{};
  void (*oldSignal_)(int);
};

class Saves : public ShellFixture {
 protected:
  std::filesystem::path FileOf(std::string_view key) const {
    // The key "coins" gives Archives/__local__/coins.data in the data folder.
    return world.DataFolder() / fmt::format("Archives/__local__/{}.data", key);
  }
};

TEST_F(Saves, EveryKindOfValueComesBackAfterARelaunch) {
  // The odd ticks would be lost in a format that keeps whole seconds.
  const DateTime when = DateTime::From(2031, 2, 3, 4, 5, 6) + TimeSpan{1234567};
  DataMgr::SaveObjectData("ticks", when.ticks);
  // The sum is 0.30000000000000004 and not 0.3, so it comes back equal only if its last digits are
  // written.
  DataMgr::SaveObjectData("sum", .1 + .2);
  // Both key and text hold characters that need care: brackets in the file's name, and quotes, a
  // line break and other scripts in the value.
  DataMgr::SaveObjectData("[AD_TRACK_DATA]-[x]", "Zoë \"糖\"\n");
  DataMgr::SaveObjectData("language", LanguageType::KR);
  DataMgr::SaveObjectData("lives", LifeData{2, when, {}});
  DataMgr::SaveObjectData("guides", std::vector{3, 1});
  DataMgr::SaveObjectData("levels", std::map<int, LevelData>{{12, {.Score = 900}}});
  // The same key as above with another type. Both are read back below, so the global store has to
  // be apart from the player's.
  DataMgr::SaveGlobalObjectData("ticks", true);
  EXPECT_EQ(DataMgr::GetObjectData("absent", 7), 7);
  // Asking for an absent key gives the default and must not write it.
  EXPECT_FALSE(exists(FileOf("absent")));
  Quit();

  EXPECT_EQ(DataMgr::GetObjectData<int64_t>("ticks"), when.ticks);
  EXPECT_EQ(DataMgr::GetObjectData<double>("sum"), .1 + .2);
  EXPECT_EQ(DataMgr::GetObjectData<std::string>("[AD_TRACK_DATA]-[x]"), "Zoë \"糖\"\n");
  EXPECT_EQ(DataMgr::GetObjectData<LanguageType>("language"), LanguageType::KR);
  EXPECT_EQ(DataMgr::GetObjectData<LifeData>("lives").tiem, when);
  EXPECT_THAT(DataMgr::GetObjectData<std::vector<int>>("guides"), ElementsAre(3, 1));
  EXPECT_EQ((DataMgr::GetObjectData<std::map<int, LevelData>>("levels").at(12).Score), 900);
  EXPECT_TRUE(DataMgr::GetGlobalObjectData<bool>("ticks"));

  DataMgr::DeleteAll();
  EXPECT_FALSE(DataMgr::ContainsKey("lives"));
  // DeleteAll takes the global store along with the player's, so the folder is left empty.
  EXPECT_TRUE(is_empty(world.DataFolder() / "Archives"));
}

TEST_F(Saves, EveryAccountSavesIntoTheLocalStoreAtOnce) {
  DataMgr::SetUserId("player-42");
  EXPECT_EQ(DataMgr::GetUserId(), "__local__");
  EXPECT_TRUE(DataMgr::IsLocalUser());
  DataMgr::SaveObjectData(ProConst::GAME_DATA_GOLD, 70);
  // Read without a Quit, so the value has to be in its file as soon as the save returns.
  EXPECT_THAT(ReadFile(FileOf("GameDataGold")), testing::Optional(testing::HasSubstr("70")));
}

TEST_F(Saves, AKeyCannotLeaveItsFolder) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the length, so the third key really holds the zero byte. As a plain C
  // string it would end after "a".
  for (const std::string_view key : {"../escape"sv, "a\\b"sv, "a\0b"sv}) {
    DataMgr::SaveObjectData(key, 1);
    // The refused value is not kept in memory either, or the default would not answer.
    EXPECT_EQ(DataMgr::GetObjectData(key, -1), -1);
  }
  // Not even the folder is created for a refused key.
  EXPECT_FALSE(exists(world.DataFolder() / "Archives"));
}

TEST_F(Saves, AnUnreadableFileIsSetAsideAndTheDefaultAnswers) {
  // A sound neighbor, read in each round to show that the damage to one file stays there.
  DataMgr::SaveObjectData("lives", 3);
  // Besides unparsable text, the cases hold sound JSON of the wrong shape: an array, an object
  // without the key, and a word in place of the number.
  for (const std::string_view contents :
       {"", "{\"coins\": 1", "[1]", "{\"other\": 1}", "{\"coins\": \"many\"}", "\x89PNG\r\n\x1a\n\xff\xfe"}) {
    ReplaceFile(FileOf("coins"), contents);
    Quit();
    EXPECT_EQ(DataMgr::GetObjectData("coins", 5), 5) << contents;
    EXPECT_EQ(DataMgr::GetObjectData("lives", 0), 3);
    // The += appends to the file's name and gives coins.data.broken, which has to hold the damaged
    // bytes unchanged.
    EXPECT_EQ(ReadFile(FileOf("coins") += ".broken"), contents);
    EXPECT_FALSE(exists(FileOf("coins")));
  }
}

// A count below zero is damage: a count of its own is set aside, and one in a record reads as the record's default.
TEST_F(Saves, ACountBelowZeroIsSetAsideAndNothingElseIsLost) {
  using namespace ProConst;
  // Written straight to the files before BootBare, so that the boot itself meets the damage.
  for (const char* key : {GAME_DATA_GOLD, DATA_APP_LAUNCH_TIMES, ENTER_GAME_NUM, DATA_LEVEL_HAMMER})
    ReplaceFile(FileOf(key), fmt::format(R"({{"{}": -7}})", key));
  const std::string levels = R"({"AllLevelData": {"1": {"Score": 900, "Star": 3, "EnterNum": 2, "WinNum": 1, "Type": 0},
    "2": {"Score": 500, "Star": -7, "EnterNum": -7, "WinNum": -7, "Steps": 4, "Type": 0}, "3": {"Type": 1}}})";
  ReplaceFile(FileOf(ALL_LEVEL_DATA), levels);
  const std::string lives = R"({"GameDataLife": {"num": -7, "UnlimitedTime": "2031-02-03T04:05:06"}})";
  ReplaceFile(FileOf(GAME_DATA_Life), lives);
  // Zero is a valid count and has to pass untouched, as the boundary case beside -7.
  DataMgr::SaveObjectData(DATA_LEVEL_VERT, 0);
  BootBare();

  EXPECT_EQ(GameData::Coins(), 0);
  EXPECT_EQ(GameData::GetInstance()->GetData(HAMMER), 0);
  EXPECT_EQ(GameData::GetInstance()->GetData(VERT), 0);
  EXPECT_EQ(DataMgr::GetObjectData(DATA_APP_LAUNCH_TIMES, 1), 1);
  EXPECT_EQ(DataMgr::GetObjectData(ENTER_GAME_NUM, 1), 1);
  for (const char* key : {GAME_DATA_GOLD, DATA_APP_LAUNCH_TIMES, ENTER_GAME_NUM, DATA_LEVEL_HAMMER})
    EXPECT_EQ(ReadFile(FileOf(key) += ".broken"), fmt::format(R"({{"{}": -7}})", key));
  EXPECT_TRUE(
      WasLogged("GameDataGold.data is unreadable and is set aside: it holds -7, and a count is never below zero"));

  // Only the three negative fields fall back to 0. Score 500 and Steps 4 of the same level stay,
  // as does level 1.
  const LevelData second = ServiceMgr::Get<AllLevelData>()->GetLevelDic(2).value();
  EXPECT_THAT(std::vector({second.Score, second.Star, second.EnterNum, second.WinNum, second.Steps}),
              ElementsAre(500, 0, 0, 0, 4));
  EXPECT_EQ(ServiceMgr::Get<AllLevelData>()->GetLevelDic(1)->Star, 3);
  EXPECT_EQ(PlayerLevel(), 3);
  // The copy set aside holds the whole record as it was, while the repaired one stays in use.
  EXPECT_EQ(ReadFile(FileOf(ALL_LEVEL_DATA) += ".broken"), levels);
  EXPECT_TRUE(WasLogged("AllLevelData.data holds values that cannot be read, which are set aside in"));
  EXPECT_TRUE(WasLogged("counts below zero: 2.Star is -7, 2.EnterNum is -7, 2.WinNum is -7; the others are kept"));
  const LifeData life = GameData::GetInstance()->GetLifeData();
  // The damaged number of lives takes the record's default of 5, not 0, and the time beside it is
  // kept.
  EXPECT_EQ(life.num, 5);
  EXPECT_EQ(life.UnlimitedTime, DateTime::From(2031, 2, 3, 4, 5, 6));
  EXPECT_EQ(ReadFile(FileOf(GAME_DATA_Life) += ".broken"), lives);

  // What was put right is saved, so the next run reads it without a word.
  Quit();
  EXPECT_EQ((DataMgr::GetObjectData<std::map<int, LevelData>>(ALL_LEVEL_DATA).at(2).Score), 500);
  const std::vector<std::string> errors = LoggedErrors();
  // The log spans both runs, so a count of 1 means that the second run added nothing to the
  // message of the first.
  EXPECT_EQ(
      std::ranges::count_if(errors, [](const std::string& line) { return line.find("AllLevelData") != line.npos; }), 1);
}

TEST_F(Saves, AFailedWriteIsLoggedAndTriedAgainWithTheNextSave) {
  DataMgr::ContainsKey("coins");
  // A directory now stands where the file belongs, and a file cannot replace it, so the write
  // fails.
  create_directories(FileOf("coins") / "in the way");
  DataMgr::SaveObjectData("coins", 9);
  EXPECT_TRUE(WasLogged("Cannot write the save file"));
  remove_all(FileOf("coins"));
  // Saving another key makes DataMgr try the failed one again. The 9 read after the relaunch shows
  // that it was kept until then.
  DataMgr::SaveObjectData("other", 1);
  Quit();
  EXPECT_EQ(DataMgr::GetObjectData<int>("coins"), 9);
}

TEST_F(Saves, AFullDiskLosesNothingThatWasSavedAndTheGameGoesOn) {
  BootBare();
  GameData& data = *GameData::GetInstance();
  data.AddData(CION, 30, false);
  // The bytes on the disk before it fills up, to be compared with the file after the failed write.
  const auto saved = ReadFile(FileOf(ProConst::GAME_DATA_GOLD));
  ASSERT_TRUE(saved);
  {
    const FullDisk full;
    // The change counts in memory although the write behind it fails, so the game goes on with 30
    // + 70 = 100.
    EXPECT_TRUE(data.AddData(CION, 70, false));
    EXPECT_TRUE(DataMgr::GetObjectData<bool>("never saved before", true));
    DataMgr::SaveObjectData("never saved before", false);
    world.Run(1);
    EXPECT_EQ(data.GetData(CION), 100);
    EXPECT_TRUE(WasLogged("Cannot write the save file"));
    // A failed write must not shorten or empty the old file. Reading still works, as the limit
    // concerns only writing.
    EXPECT_EQ(ReadFile(FileOf(ProConst::GAME_DATA_GOLD)), saved);
    EXPECT_FALSE(exists(FileOf("never saved before")));
  }
  // Looks after the limit is lifted: whatever a failed write began must be gone, and files named
  // other than .data would betray it.
  for (const auto& file : std::filesystem::directory_iterator(FileOf(ProConst::GAME_DATA_GOLD).parent_path())) {
    EXPECT_EQ(file.path().extension(), ".data") << "a half-written file was left behind";
  }

  DataMgr::SaveObjectData("later", 1);
  Quit();
  // Both values that failed on the full disk arrive after the relaunch.
  EXPECT_EQ(DataMgr::GetObjectData<int>(ProConst::GAME_DATA_GOLD), 100);
  EXPECT_FALSE(DataMgr::GetObjectData<bool>("never saved before", true));
}

// 279 lines in 8 s once flooded the log, the player was never told, and what was pending waited for the next save.
TEST_F(Saves, AFailingWriteIsLoggedOnceForEachReasonRetriedAndTheFirstIsToldToThePlayer) {
  BootBare();
  GameData& data = *GameData::GetInstance();
  // Returns the log from the first failed write to its end, not just the matching lines, so any
  // other error logged after it would fail the comparison too.
  const auto failures = [this] {
    const std::vector<std::string> errors = LoggedErrors();
    return std::vector(
        std::ranges::find_if(
            errors, [](const std::string& line) { return line.find("Cannot write the save file") != line.npos; }),
        errors.end());
  };
  const std::string gold = FileOf(ProConst::GAME_DATA_GOLD).string();
  {
    const FullDisk full;
    // Five saves of the same file fail here, and retries follow during the run, yet one line is
    // expected, as the reason stays the same.
    for (int i = 0; i < 5; ++i) data.AddData(CION, 10, false);
    world.Run(20);
  }
  EXPECT_THAT(failures(), ElementsAre(fmt::format("Cannot write the save file {}: File too large", gold)));
  ASSERT_NE(Shown<ConfirmUIForm>(), nullptr);
  EXPECT_EQ(TextOf("ConfirmUIForm/Title"), "Progress not saved");
  EXPECT_EQ(TextOf("ConfirmUIForm/Info"),
            "Your progress cannot be saved on this device. Please free up some storage space. The game keeps trying.");
  Snapshot("cannot_save");
  // Closes the dialog, so that a second one could be noticed below.
  Tap("ConfirmUIForm/Blue");

  // The same file now fails for another reason, "Is a directory". That earns one more line in the
  // log but no second dialog.
  create_directories(FileOf(ProConst::GAME_DATA_GOLD) / "in the way");
  world.Run(20);
  EXPECT_THAT(failures(), ElementsAre(fmt::format("Cannot write the save file {}: File too large", gold),
                                      fmt::format("Cannot write the save file {}: Is a directory", gold)));
  EXPECT_EQ(TopForm(), "");

  // Once there is room again, what was pending is written without waiting for another save.
  remove_all(FileOf(ProConst::GAME_DATA_GOLD));
  // No save is made in between, so the retry has to come from the running game itself.
  world.Run(6);
  EXPECT_TRUE(WasLogged(fmt::format("The save file {} is written again", gold)));
  Quit();
  // All five additions of 10 are there, including those whose own write failed.
  EXPECT_EQ(DataMgr::GetObjectData<int>(ProConst::GAME_DATA_GOLD), 50);
}

TEST_F(Saves, ValuesOfAnOlderVersionAreMovedOverOnce) {
  ::Preferences& old = world.Get().GetPreferences();
  old.SetString("number", "12");
  old.SetString("empty", "");
  old.SetString("record", "{oops");
  // The first read moves the value into a file of its own. From then on that file answers, so the
  // later 99 in the old store changes nothing.
  EXPECT_EQ(DataMgr::GetObjectData("number", 5), 12);
  old.SetString("number", "99");
  EXPECT_EQ(DataMgr::GetObjectData("number", 5), 12);
  // The key exists in the old store, so int's 0 answers and not the caller's 5, and it is moved
  // over like a number.
  EXPECT_EQ(DataMgr::GetObjectData("empty", 5), 0);
  EXPECT_TRUE(exists(FileOf("empty")));
  // A record that cannot be read gives the caller's default and is not moved over, so the key
  // stays absent.
  EXPECT_EQ(DataMgr::GetObjectData("record", LifeData{3}).num, 3);
  EXPECT_FALSE(DataMgr::ContainsKey("record"));
  EXPECT_TRUE(WasLogged("旧存档模块存在该值发生异常->"));

  // The player's own file wins, and the device's store never looks there.
  DataMgr::SaveObjectData("both", 1);
  old.SetString("both", "2");
  old.SetString("device", "4");
  EXPECT_EQ(DataMgr::GetObjectData("both", 5), 1);
  // "device" exists only in the old store, which the global lookup passes over, so the default
  // answers.
  EXPECT_EQ(DataMgr::GetGlobalObjectData("device", 5), 5);
  EXPECT_FALSE(DataMgr::ContainsGlobalKey("device"));
}

TEST_F(Saves, AProcessKilledWhileSavingLeavesTheOldOrTheNewValue) {
  constexpr size_t kLength = 2000;
  const auto read = [](std::string_view key) { return DataMgr::GetObjectData<std::vector<int>>(key); };
  // Each list holds one number 2000 times, so a file mixed from two writes would show two
  // different numbers.
  for (const char* key : {"first", "second"}) DataMgr::SaveObjectData(key, std::vector(kLength, 0));

  for (int attempt = 0; attempt < 25; ++attempt) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    // The child saves rounds 1, 2, 3 and so on without end, until the parent kills it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    for (int round = 1; child == 0; ++round) {
      for (const char* key : {"first", "second"}) DataMgr::SaveObjectData(key, std::vector(kLength, round));
      // Closing the pipe tells the parent that round 1 is complete in both files.
      if (round == 1) close(started[1]);
    }
    // The parent has to close its own end first. The read below returns 0 only when no writer is
    // left, and would otherwise wait forever.
    close(started[1]);
    char none = 0;
    EXPECT_EQ(::read(started[0], &none, 1), 0);
    close(started[0]);
    // Spreads the moment of the kill over 0 to 8999 microseconds: attempt 1 waits 7919 and attempt
    // 2 waits 6838.
    usleep(useconds_t(attempt * 7919 % 9000));
    kill(child, SIGKILL);
    // Once this returns, the child is gone and cannot write while the files are read.
    waitpid(child, nullptr, 0);

    Quit();
    const std::vector<int> first = read("first"), second = read("second");
    ASSERT_EQ(first, std::vector(kLength, first.at(0)));
    ASSERT_EQ(second, std::vector(kLength, second.at(0)));
    // Round 1 was complete before the kill, so neither file may still hold 0.
    EXPECT_GE(second[0], 1);
    // The child writes first before second in each round. A kill between the two leaves first one
    // round ahead, for example 5 and 4, and never behind.
    EXPECT_THAT(first[0] - second[0], testing::AnyOf(0, 1));
  }
}

TEST(Base64, RoundTripsAndLeavesOtherTextAlone) {
  EXPECT_EQ(Base64Helper::Base64Encode("糖a"), "57OWYQ==");
  // Lengths 0 to 3 and the four bytes of the last text cover each kind of padding.
  for (const char* text : {"", "a", "ab", "abc", "糖a"})
    EXPECT_EQ(Base64Helper::Base64Decode(Base64Helper::Base64Encode(text)), text);
  // Text that is not valid Base64, by its length, its characters or the place of its "=", comes
  // back unchanged, so a caller may pass plain text.
  for (const char* text : {"abc", "not base 64!", "a===", "====", "a=bc"})
    EXPECT_EQ(Base64Helper::Base64Decode(text), text);
}

TEST(Base64, WritesTheBytesOfTheTextInTheEncodingNamed) {
  using enum Base64Helper::Encoding;
  // Unicode here is UTF-16 with the low byte first: 糖 is U+7CD6 and gives D6 7C, while
  // BigEndianUnicode gives 7C D6. The candy lies past U+FFFF and takes two units, D83C DF6C, so it
  // gives four bytes.
  struct Case {
    Base64Helper::Encoding encoding;
    const char* text;
    const char* base64;
  };
  // Written with another program's encoders.
  for (const Case& row : {Case{UTF8, "糖a", "57OWYQ=="}, Case{ASCII, "abc", "YWJj"}, Case{Unicode, "糖a", "1nxhAA=="},
                          Case{Unicode, "🍬", "PNhs3w=="}, Case{BigEndianUnicode, "糖a", "fNYAYQ=="},
                          Case{BigEndianUnicode, "🍬", "2DzfbA=="}}) {
    EXPECT_EQ(Base64Helper::Base64Encode(row.encoding, row.text), row.base64) << row.text;
    EXPECT_EQ(Base64Helper::Base64Decode(row.encoding, row.base64), row.text) << row.base64;
  }
  // What cannot be converted is answered as it was given.
  EXPECT_EQ(Base64Helper::Base64Encode(ASCII, "糖a"), "糖a");
  // The byte FF is not valid UTF-8, so there is no text to convert.
  EXPECT_EQ(Base64Helper::Base64Encode(Unicode, "\xFF"), "\xFF");
  // Valid Base64, but its bytes lie partly above 127 and are no ASCII.
  EXPECT_EQ(Base64Helper::Base64Decode(ASCII, "57OWYQ=="), "57OWYQ==");
  EXPECT_EQ(Base64Helper::Base64Decode(Unicode, "YQ=="), "YQ==");  // An odd number of bytes.
  EXPECT_EQ(Base64Helper::Base64Decode(Unicode, "ANw="), "ANw=");  // A lone low surrogate.
  EXPECT_EQ(Base64Helper::Base64Decode(Unicode, "a=bc"), "a=bc");
}

// The last code point, as in a nickname sent to the backend, and the first past it, which no encoding can write:
// without one its bytes go as they are.
TEST(Base64, TheLastCodePointIsWrittenInEveryEncodingAndOnePastItInNone) {
  using enum Base64Helper::Encoding;
  // These are the UTF-8 forms of U+10FFFF and of U+110000. In UTF-16 the first is the pair DBFF
  // DFFF, the highest there is.
  const std::string last = "\xF4\x8F\xBF\xBF", pastLast = "\xF4\x90\x80\x80";
  EXPECT_EQ(Base64Helper::Base64Encode(last), "9I+/vw==");
  EXPECT_EQ(Base64Helper::Base64Decode("9I+/vw=="), last);
  for (const auto& [encoding, base64] :
       {std::pair{UTF8, "9I+/vw=="}, {Unicode, "/9v/3w=="}, {BigEndianUnicode, "2//f/w=="}}) {
    EXPECT_EQ(Base64Helper::Base64Encode(encoding, last), base64);
    EXPECT_EQ(Base64Helper::Base64Decode(encoding, base64), last);
    // Even UTF8 refuses it when named, while the call without an encoding below does not look at
    // the text and takes its four bytes.
    EXPECT_EQ(Base64Helper::Base64Encode(encoding, pastLast), pastLast);
  }
  EXPECT_EQ(Base64Helper::Base64Encode(pastLast), "9JCAgA==");
  EXPECT_EQ(Base64Helper::Base64Decode("9JCAgA=="), pastLast);
}

class Inventory : public ShellFixture {
 protected:
  Inventory() {
    BootBare();
    for (const char* key : {ProConst::MESSAGE_UPDATE_DATA_GOLD, ProConst::MESSAGE_UPDATE_DATA_LIFE}) {
      // Gold and life messages carry an int, so they are noted as a bare number. The listeners are
      // added after BootBare, so messages sent by the boot are not in the list.
      MessageCenter::AddMsgListener(
          key, {&listener, [this](const Payload& payload) { heard.push_back(std::to_string(payload.Get<int>())); }});
    }
    MessageCenter::AddMsgListener(ProConst::MESSAGE_UPDATE_DATA_PROP,
                                  {&listener, [this](const Payload& payload) {
                                     const auto& change = payload.Get<GameDataChangedData>();
                                     // The old count and the signed change: 30 added to 0 reads
                                     // "0+30".
                                     heard.push_back(fmt::format("{}{:+}", change.OldNum, change.Num));
                                   }});
  }
  static GameData& Data() { return *GameData::GetInstance(); }

  Object listener;
  std::vector<std::string> heard;
};

TEST_F(Inventory, ACountNeverGoesBelowZeroOrOverflows) {
  EXPECT_TRUE(Data().AddData(CION, 30, false));
  EXPECT_FALSE(Data().AddData(CION, -50));
  // 30 plus the largest int would overflow, so the change is refused just like the -50 that would
  // end below zero.
  EXPECT_FALSE(Data().AddData(CION, std::numeric_limits<int>::max()));
  EXPECT_TRUE(Data().AddData(CION, 0));
  EXPECT_TRUE(Data().AddData(CION, -30));
  // The gold message carries the new total, and the general one the old count and the change. The
  // silent +30 gives just "0+30", the refused calls give nothing, the change by 0 gives just "30",
  // and the -30 gives "0" and "30-30".
  EXPECT_THAT(heard, ElementsAre("0+30", "30", "0", "30-30"));
}

TEST_F(Inventory, LivesAreFreeInTheFirstLevelsAndCappedLater) {
  const int mandatory = Common::Row(Common::kMandatoryGame).Consume;
  ReachLevel(mandatory);
  // In the levels up to this one a life is not taken: the call succeeds, the count stays at 5 and
  // no message is sent.
  EXPECT_TRUE(Data().AddData(LIFE, -1));
  EXPECT_EQ(Data().GetLifeData().num, 5);
  EXPECT_EQ(Data().GetData<LifeData>(UNLIMITEDLIFE)->num, 5);
  EXPECT_FALSE(Data().GetData<LifeData>(CION).has_value());
  ReachLevel(mandatory + 1);
  EXPECT_FALSE(Data().AddData(LIFE, -6));
  EXPECT_TRUE(Data().AddData(LIFE, -1));
  // 4 + 3 would be 7 and is capped at 5. The messages still carry the 3 asked for and not the 1
  // that was added.
  EXPECT_TRUE(Data().AddData(LIFE, 3));
  EXPECT_EQ(Data().GetLifeData().num, 5);
  EXPECT_THAT(heard, ElementsAre("-1", "5-1", "3", "4+3"));
}

TEST_F(Inventory, UnlimitedTimeAddsUpFromNowAndAdvertsAreRemovedOnce) {
  Data().AddData(UNLIMITEDBOMB, 60);
  PassTime(TimeSpan::FromHours(1));
  // The minute ran out long ago. The rest is 0 and not negative, and the next hour counts from now
  // and not from the old end.
  EXPECT_EQ(Data().GetData(UNLIMITEDBOMB), 0);
  Data().AddData(UNLIMITEDBOMB, 3600);
  // Time is still running, so this hour goes on at its end: 3600 + 3600 = 7200.
  Data().AddData(UNLIMITEDBOMB, 3600);
  EXPECT_FALSE(Data().AddData(UNLIMITEDBOMB, -1));
  EXPECT_EQ(Data().GetData(UNLIMITEDBOMB), 7200);
  EXPECT_TRUE(Data().AddData(REMOVEADS, 1));
  EXPECT_FALSE(Data().AddData(REMOVEADS, 1));
}

// Each kind's own message with its payload, and then the general one, whatever the caller asked for.
TEST_F(Inventory, EachKindSendsItsOwnMessageFirstAndTheGeneralOneForAnyRealChange) {
  using namespace ProConst;
  // One level past the free ones, so that lives are really counted.
  ReachLevel(Common::Row(Common::kMandatoryGame).Consume + 1);
  std::vector<std::string> messages;
  // Tries the payload types in turn. A DateTime is written as its distance from now in whole
  // seconds, so the text does not depend on the clock.
  const auto describe = [](const Payload& payload) -> std::string {
    if (payload.IsEmpty()) return "nothing";
    if (const int* count = payload.As<int>()) return std::to_string(*count);
    if (const bool* flag = payload.As<bool>()) return *flag ? "true" : "false";
    if (const DateTime* end = payload.As<DateTime>())
      return fmt::format("now{:+}s", std::lround((*end - TimeMgr::Now()).TotalSeconds()));
    const auto& change = payload.Get<GameDataChangedData>();
    return fmt::format("{} {:+} from {}", EnumName(change.Enum), change.Num, change.OldNum);
  };
  for (const char* key : {MESSAGE_UPDATE_DATA_PROP, MESSAGE_UPDATE_DATA_HAMMER, MESSAGE_UPDATE_DATA_LIFE,
                          MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD, MESSAGE_UPDATE_DATA_LEVEL_FRONT_UNLIMITED_2,
                          MESSAGE_UPDATE_DATA_LEVEL_FRONT_3, MESSAGE_UPDATE_REMOVE_ADS}) {
    MessageCenter::AddMsgListener(key, {&listener, [&messages, &describe, key](const Payload& payload) {
                                          messages.push_back(fmt::format("{}: {}", key, describe(payload)));
                                        }});
  }
  // The cases run in this order on one inventory, and later ones build on earlier ones: lives go
  // from 5 to 4, then with +3 back to the cap of 5, and then to 4.
  const struct {
    GameDataEnum kind;
    int num;
    bool sendMessage;
    std::vector<std::string> expected;
  } kCases[] = {
      {HAMMER, 0, true, {"Message_Update_Data_Hammer: 0"}},
      {HAMMER, 2, false, {"MESSAGE_UPDATE_DATA_PROP: HAMMER +2 from 0"}},
      {STAR, 3, true, {"MESSAGE_UPDATE_DATA_PROP: STAR +3 from 0"}},
      {PLANES, 4, true, {"Message_Update_Data_Level_Front_3: 4", "MESSAGE_UPDATE_DATA_PROP: PLANES +4 from 0"}},
      {LIFE, -1, true, {"Message_Updata_Data_Life: -1", "MESSAGE_UPDATE_DATA_PROP: LIFE -1 from 5"}},
      {LIFE, 3, true, {"Message_Updata_Data_Life: 3", "MESSAGE_UPDATE_DATA_PROP: LIFE +3 from 4"}},
      {LIFE, -1, false, {"MESSAGE_UPDATE_DATA_PROP: LIFE -1 from 5"}},
      {UNLIMITEDLIFE,
       90,
       true,
       {"Message_Updata_Data_Life_Unlimited: nothing", "MESSAGE_UPDATE_DATA_PROP: UNLIMITEDLIFE +90 from 0"}},
      {UNLIMITEDCUBE,
       60,
       true,
       {"Message_Update_Data_Level_Front_Unlimited_2: now+60s", "MESSAGE_UPDATE_DATA_PROP: UNLIMITEDCUBE +60 from 0"}},
      {UNLIMITEDCUBE, 0, true, {"Message_Update_Data_Level_Front_Unlimited_2: now+60s"}},
      {REMOVEADS, 7, true, {"Message_Update_Data_Remove_Ads: true", "MESSAGE_UPDATE_DATA_PROP: REMOVEADS +7 from 0"}},
      {REMOVEADS, 1, true, {}},
  };
  // A case with sendMessage false loses its own message but keeps the general one, and a change by
  // 0 does the reverse.
  for (const auto& [kind, num, sendMessage, expected] : kCases) {
    Data().AddData(kind, num, sendMessage);
    // The exchange empties the list, so a case answers only for its own messages.
    EXPECT_EQ(std::exchange(messages, {}), expected) << EnumName(kind) << " " << num;
  }
  EXPECT_EQ(Data().GetData(HAMMER), 2);
  // Stars are announced with +3 but not stored here, and removing adverts is stored as 1 although
  // 7 was passed.
  EXPECT_EQ(Data().GetData(STAR), 0);
  EXPECT_EQ(Data().GetData(REMOVEADS), 1);

  // A refresh sends the stored values and changes nothing.
  for (const GameDataEnum kind : {HAMMER, LIFE, UNLIMITEDLIFE, UNLIMITEDCUBE, REMOVEADS, STAR})
    Data().UpdatMessage(kind);
  // Here the life message carries the stored 4, whereas after a change it carries the change. STAR
  // and REMOVEADS send nothing on a refresh.
  EXPECT_THAT(messages, ElementsAre("Message_Update_Data_Hammer: 2", "Message_Updata_Data_Life: 4",
                                    "Message_Updata_Data_Life_Unlimited: nothing",
                                    "Message_Update_Data_Level_Front_Unlimited_2: now+60s"));
}

}  // namespace
