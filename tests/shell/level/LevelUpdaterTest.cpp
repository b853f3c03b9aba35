#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "platform/agents/DesktopAgents.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/level/update/DownloadEliminateLevelsCommand.h"
#include "shell/level/update/DownloaderUpdater.h"
#include "shell/level/update/EliminateLevelLoader.h"
#include "shell/level/update/LevelUpdater.h"
#include "shell/level/update/Utility.h"
#include "tests/shell/level/PackageBytes.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"
#include "tools/level_compiler/LevelCompiler.h"

using namespace MatchGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr char kVersionList[] = "/googleplay/levelupdate/1.0.0/version.json";

// A level that the game can play, told apart from the others of a test by its name, which sets its moves.
std::string Level(std::string_view name) {
  int moves = 0;
  for (const char letter : name) moves += letter;
  return LevelCompiler::CompileMap(fmt::format("moves {}\ntargets 1:3\n\n1 2 1 2\n2 1 2 1", 10 + moves % 89)).text;
}

std::string Package(int build, int level, int type, const std::string& name) {
  const LevelManifest manifest{.major = 1,
                               .build = build,
                               .levelInfos = {{level, type, "main"}, {level, 4, "a"}},
                               .maxLevelCount = level,
                               .overrideMaxLevelCount = true};
  return PackageBytes({{"/LevelManifest.json", ToJson(manifest)}, {fmt::format("main/{}.txt", level), Level(name)}});
}

class LevelUpdates : public testing::Test {
 protected:
  static constexpr float kPatienceSeconds = 600;

  LevelUpdates() {
    world.AddContent("settings/DefaultSettings.json", ToJson(LevelUpdateSettings{server.Url(), false, true}));
    Launch();
  }

  void Launch() {
    Node::Create("LevelUpdater")->AddComponent<LevelUpdater>()->GetNode()->AddComponent<DownloaderUpdater>();
  }

  static std::string PathOf(const LevelUpdateHeader& header) {
    return "/googleplay/levelupdate/1.0.0/" + header.version + ".levels";
  }

  LevelUpdateHeader Publish(const std::string& bytes) {
    published.push_back(
        {fmt::format("1.0.0.{}", published.size() + 1), Utility::GetCRC32Hash(bytes), std::ssize(bytes)});
    server.Serve(kVersionList, {ToJson(published)});
    server.Serve(PathOf(published.back()), {bytes});
    return published.back();
  }

  // The first request for the package gets `first`, and the later ones `later`.
  void ServeInTurn(const LevelUpdateHeader& header, LoopbackServer::Reply first, LoopbackServer::Reply later) {
    server.Handle(PathOf(header), [=, count = std::make_shared<std::atomic<int>>()](const auto&) {
      return (*count)++ ? later : first;
    });
  }

  std::vector<std::string> RangesAskedOf(const LevelUpdateHeader& header) {
    std::vector<std::string> ranges;
    for (const auto& request : server.Requests()) {
      if (request.path == PathOf(header)) ranges.push_back(request.headers.at("Range"));
    }
    return ranges;
  }

  // Game time runs well ahead of real time here, so that the waits between the attempts of a download pass quickly,
  // while the server still has real time to answer in.
  std::string Wait() {
    const bool isFinished = world.RunUntil(
        [&] {
          if (result) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return false;
        },
        kPatienceSeconds);
    return isFinished ? *std::exchange(result, {}) : "never finished";
  }
  std::string Check(int timeOut = 20) {
    LevelUpdater::This()->CheckLevelUpdate(
        [&](const std::string& error, const auto& headers) {
          result = error;
          found = headers;
        },
        timeOut);
    return Wait();
  }
  void Start() {
    LevelUpdater::This()->StartLevelUpdate(
        found, [&](float share) { progress.push_back(share); }, [&](const std::string& error) { result = error; });
  }
  std::string Update() {
    EXPECT_EQ(Check(), "");
    Start();
    return Wait();
  }
  static std::string LevelText(int level) {
    return EliminateLevelLoader::Load(fmt::format("Level/main/{}.txt", level));
  }

  LoopbackServer server;
  TestWorld world;
  LevelUpdater::Headers published, found;
  std::optional<std::string> result;
  std::vector<float> progress;
};

TEST_F(LevelUpdates, PackagesApplyInListOrderAndLastUntilTheAppIsUpgraded) {
  const LevelUpdateHeader first = Publish(Package(1, 61, 1, "old"));
  Publish(Package(2, 61, 3, "new"));
  ASSERT_EQ(Update(), "");
  EXPECT_EQ(LevelText(61), Level("new"));
  EXPECT_EQ(LevelText(62), "");
  EXPECT_THAT(std::vector(progress.end() - 6, progress.end()), ElementsAre(.5f, .625f, .75f, .5f, .75f, 1));
  EXPECT_FALSE(std::filesystem::exists(LevelUpdater::GetDownloadFileName(first)));

  world.Restart();
  Launch();
  EXPECT_THAT(LevelUpdater::This()->GetLevelInfos(), ElementsAre(LevelInfo{61, 3, "main"}));
  EXPECT_EQ(LevelUpdater::This()->GetMaxLevelCount(), 61);
  EXPECT_EQ(Update(), "ERROR_NO_UPDATE_CONTENT");

  for (const auto& [appVersion, text] : {std::pair{"0.9.9", "new"}, {"1.0.1", ""}}) {
    world.Restart();
    world.Get().Settings().appVersion = appVersion;
    Launch();
    EXPECT_EQ(LevelText(61), *text ? Level(text) : "");
  }
  EXPECT_THAT(LevelUpdater::This()->GetLevelInfos(), IsEmpty());
}

// Writers name the manifest in more than one way; each of these unpacks to the top of the level folder.
TEST_F(LevelUpdates, TheManifestIsFoundUnderEveryNameForTheTopOfTheFolder) {
  int build = 0;
  for (const char* name : {"LevelManifest.json", "/LevelManifest.json", "./LevelManifest.json"}) {
    SCOPED_TRACE(name);
    const LevelManifest manifest{.major = 1, .build = ++build, .levelInfos = {{61, build, "main"}}};
    const std::string text = Level(fmt::format("text {}", build));
    const LevelUpdateHeader header = Publish(PackageBytes({{name, ToJson(manifest)}, {"main/61.txt", text}}));
    EXPECT_EQ(Update(), "");
    EXPECT_TRUE(LevelUpdater::This()->HasVersion(header.version));
    EXPECT_EQ(LevelText(61), text);
  }
}

TEST_F(LevelUpdates, AFailedOrUnsafeVersionListIsAnErrorThatSaysWhy) {
  EXPECT_EQ(Check(), "HTTP 404");
  const std::pair<const char*, const char*> lists[] = {
      {"<html>", "version.json is not JSON"},
      {"{}", "version.json: expected a list"},
      {R"([{"version": "1.0.0.1", "hash": "../saves", "length": 1}])",
       "version.json lists a version that cannot be fetched"},
      {R"([{"version": "1/../x", "hash": "0000000a", "length": 1}])",
       "version.json lists a version that cannot be fetched"},
      {R"([{"version": "1.0.0.1", "hash": "0000000a", "length": -1}])",
       "version.json lists a version that cannot be fetched"},
  };
  for (const auto& [list, error] : lists) {
    server.Serve(kVersionList, {list});
    EXPECT_EQ(Check(), error) << list;
    EXPECT_THAT(found, IsEmpty());
  }
  server.Serve(kVersionList, {.hangs = true});
  EXPECT_THAT(Check(1), HasSubstr("Timeout"));

  // An empty address is an error, and it is answered within the call.
  LevelUpdater::This()->SetSettings({.urlAppendChannel = true});
  EXPECT_EQ(LevelUpdater::This()->downloadUrl, "/googleplay");
  LevelUpdater::This()->CheckLevelUpdate([&](const std::string& error, const auto&) { result = error; });
  EXPECT_EQ(result, "Cannot ask /googleplay/levelupdate/1.0.0/version.json: it names no server");
  EXPECT_THAT(found, IsEmpty());
}

// A failure of any kind throws away what has arrived; only a pause keeps it.
TEST_F(LevelUpdates, ACutDownloadStartsAgainFromTheFirstByte) {
  const std::string bytes = Package(1, 61, 1, "text");
  const LevelUpdateHeader header = Publish(bytes);
  ServeInTurn(header, {.body = bytes, .breakAfter = 100}, {bytes});
  EXPECT_EQ(Update(), "");
  EXPECT_THAT(RangesAskedOf(header), ElementsAre("bytes=0-", "bytes=0-"));
  EXPECT_EQ(LevelText(61), Level("text"));
}

// While the bytes come in, the download reports half its share each second; a pause takes hold at the next report,
// after which none come, and the download goes on from the bytes it kept.
TEST_F(LevelUpdates, DownloadProgressComesOnceASecondUntilAPauseTakesHold) {
  const std::string bytes = Package(1, 61, 1, "text");
  const LevelUpdateHeader header = Publish(bytes);
  server.Serve(PathOf(header), {.body = bytes, .hangAfter = 100});
  ASSERT_EQ(Check(), "");
  Start();
  ASSERT_TRUE(world.WaitUntil([&] { return !progress.empty() && progress.back() > 0; }));

  progress.clear();
  world.Run(3);
  EXPECT_THAT(progress.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
  // 100 of the package's 1461 bytes are in, and the download is the first half of the way: 100 / 1461 / 2.
  ASSERT_EQ(bytes.size(), 1461u);
  EXPECT_THAT(progress, testing::Each(testing::FloatNear(.034223f, 1e-6f)));

  LevelUpdater::This()->PauseDownload();
  world.Run(1.1f);
  progress.clear();
  world.Run(3);
  EXPECT_THAT(progress, IsEmpty());

  server.Serve(PathOf(header), {bytes});
  LevelUpdater::This()->UnPauseDownload();
  EXPECT_EQ(Wait(), "");
  EXPECT_THAT(RangesAskedOf(header), ElementsAre("bytes=0-", "bytes=100-"));
  EXPECT_EQ(LevelText(61), Level("text"));
}

TEST_F(LevelUpdates, AServerThatIgnoresTheRangeCostsOneFreshStart) {
  const std::string bytes = Package(1, 61, 1, "text");
  const LevelUpdateHeader header = Publish(bytes);
  ReplaceFile(world.Get().Settings().cacheFolder / header.hash, bytes.substr(0, 50));
  server.Serve(PathOf(header), {.body = bytes, .honoursRange = false});
  EXPECT_EQ(Update(), "");
  EXPECT_THAT(RangesAskedOf(header), ElementsAre("bytes=50-", "bytes=0-"));
}

TEST_F(LevelUpdates, AStalledDownloadIsTriedAgain) {
  const std::string bytes = Package(1, 61, 1, "text");
  ServeInTurn(Publish(bytes), {.hangs = true}, {bytes});
  LevelUpdater::This()->stallSeconds = 1;
  EXPECT_EQ(Update(), "");
}

TEST_F(LevelUpdates, ADownloadWaitsForTheNetworkAndASkippedOneDoesNotHoldUpTheNext) {
  const std::string bytes = Package(1, 61, 1, "text");
  const LevelUpdateHeader header = Publish(bytes);
  server.Serve(PathOf(header), {.hangs = true});
  bool isReachable = true;
  world.Get().Settings().isNetworkReachable = [&] { return isReachable; };
  ASSERT_EQ(Check(), "");
  Start();
  ASSERT_TRUE(world.WaitUntil([&] { return RangesAskedOf(header).size() == 1; }));

  isReachable = false;
  world.Run(1);
  progress.clear();
  world.Run(3);
  EXPECT_THAT(progress, IsEmpty());
  isReachable = true;
  ASSERT_TRUE(world.WaitUntil([&] { return RangesAskedOf(header).size() == 2; }));

  LevelUpdater::This()->PauseDownload();
  world.Run(2);
  server.Serve(PathOf(header), {bytes});
  Start();
  world.Run(2);
  EXPECT_EQ(Wait(), "");
  EXPECT_THAT(progress, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(1))));
}

TEST_F(LevelUpdates, EveryKindOfBadPackageEndsInItsErrorAndLeavesTheInstalledLevels) {
  Publish(Package(1, 61, 1, "installed"));
  ASSERT_EQ(Update(), "");

  const std::string good = Package(2, 61, 2, "replacement");
  struct Case {
    std::string listed;
    LoopbackServer::Reply served;
    const char* error;
    size_t requests;  // A download that keeps failing is tried four times; a bad package arrives whole at once.
  };
  const auto asListed = [](const std::string& bytes, const char* error) { return Case{bytes, {bytes}, error, 1}; };
  const Case cases[] = {
      {good, {.status = 404}, "1.0.0.2.levels]: [404] [Not Found]", 4},
      {good, {Package(2, 61, 2, "REPLACEMENT")}, "文件hash校验不通过", 4},
      {good, {good.substr(0, 99)}, "文件长度校验不通过", 4},
      asListed(good.substr(0, good.size() - 2), "shorter than its header says"),
      asListed(PackageBytes({{"main/61.txt", "x"}, {"../Archives/save.data", "x"}}), "leads outside"),
      asListed(PackageBytes({{"main/70.txt", "no manifest"}}), "ERROR_ADD_VERSION_FAIL"),
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.error);
    const LevelUpdateHeader header = Publish(bad.listed);
    server.Serve(kVersionList, {ToJson(std::vector{header})});
    server.Serve(PathOf(header), bad.served);
    EXPECT_THAT(Update(), HasSubstr(bad.error));
    EXPECT_EQ(RangesAskedOf(header).size(), bad.requests);
    EXPECT_FALSE(LevelUpdater::This()->HasVersion(header.version));
    EXPECT_EQ(LevelText(61), Level("installed"));
    EXPECT_FALSE(std::filesystem::exists(world.DataFolder() / "Archives"));
  }
}

// The game is ended while it writes the third file of a package: the disk refuses a longer file, as a kill would. Until
// the package is applied whole, the levels that were there before are played.
TEST_F(LevelUpdates, AGameEndedInTheMiddleOfAnUnpackPlaysTheLevelsItHadUntilThePackageIsApplied) {
#if defined(__SANITIZE_THREAD__)
  // The game that is ended runs in a forked copy of this process, which starts the unpacker's thread, and the thread
  // checker cannot follow threads started after a fork. The other builds run it.
  GTEST_SKIP() << "needs threads in a forked process";
#endif
  Publish(Package(1, 61, 1, "installed"));
  ASSERT_EQ(Update(), "");

  constexpr rlim_t kLongestFile = 1 << 20;
  const LevelManifest manifest{.major = 1, .build = 2, .levelInfos = {{61, 2, "main"}, {62, 2, "main"}}};
  const std::string bytes = PackageBytes({{"LevelManifest.json", ToJson(manifest)},
                                          {"main/61.txt", Level("replacement")},
                                          {"main/62.txt", std::string(2 * kLongestFile, '#')}});
  const LevelUpdateHeader header = Publish(bytes);
  ASSERT_EQ(Check(), "");
  ASSERT_TRUE(ReplaceFile(LevelUpdater::GetDownloadFileName(header), bytes));
  const auto unpackUntilRefused = [&] {
    const rlimit longest{kLongestFile, kLongestFile}, noCore{0, 0};
    setrlimit(RLIMIT_FSIZE, &longest);
    setrlimit(RLIMIT_CORE, &noCore);
    // The package is where a finished download leaves it, so that nothing is fetched or copied.
    world.Get().Settings().cacheFolder = world.DataFolder();
    Start();
    Wait();
    std::_Exit(0);
  };
  EXPECT_EXIT(unpackUntilRefused(), testing::KilledBySignal(SIGXFSZ), "");

  world.Restart();
  world.Get().Settings().isNetworkReachable = [] { return false; };
  Launch();
  EXPECT_FALSE(LevelUpdater::This()->HasVersion(header.version));
  EXPECT_EQ(LevelText(61), Level("installed"));
  EXPECT_FALSE(std::filesystem::exists(LevelUpdater::LevelUpdatePath() / "main/62.txt"));

  ASSERT_EQ(Update(), "");
  EXPECT_THAT(RangesAskedOf(header), ElementsAre("bytes=0-"));
  EXPECT_EQ(LevelText(61), Level("replacement"));
  EXPECT_EQ(std::filesystem::file_size(LevelUpdater::LevelUpdatePath() / "main/62.txt"), 2 * kLongestFile);
}

TEST_F(LevelUpdates, TheDevelopmentCommandUnpacksWhatTheOnlineParameterLists) {
  const LevelUpdateHeader header = Publish(Package(1, 61, 1, "text"));
  world.AddContent("settings/DebugSettings.json", ToJson(LevelUpdateSettings{server.Url("/googleplay")}));
  DesktopAgentSettings::Current().onlineParameters["level_update"] =
      fmt::format("{}#{}#{}", header.version, header.hash, header.length);
  DownloadEliminateLevelsCommand command;
  command.Execute([&](const std::string& error) { result = error; });
  EXPECT_EQ(Wait(), "");
  EXPECT_EQ(LevelText(61), Level("text"));
}

// The online parameter is read only while a check runs, and no longer than its time-out after it began; its entries
// come back oldest first.
TEST_F(LevelUpdates, TheOnlineParameterAnswersOnlyWithinTheTimeOutOfACheck) {
  std::vector<std::string> answers;
  const auto ask = [&](const char* parameter) {
    DesktopAgentSettings::Current().onlineParameters["level_update"] = parameter;
    LevelUpdater::This()->InternalCheckLevelUpdate([&](const std::string& error, const LevelUpdater::Headers& headers) {
      answers.push_back(error);
      for (const LevelUpdateHeader& header : headers) answers.back() += " " + header.version;
    });
  };
  ask("1.0.0.1#0000000a#5");
  EXPECT_THAT(answers, IsEmpty()) << "no check is under way";

  EXPECT_NE(Check(5), "") << "the server lists no versions";
  const struct {
    const char* parameter;
    std::string answer;
  } cases[] = {{"1.0.0.10#0000000a#5$1.0.0.9#0000000b#7", " 1.0.0.9 1.0.0.10"},
               {"", "ERROR_NO_UPDATE_CONTENT"},
               {"1.0.0.1#0000000a#5$", "ERROR_PARSE_ERROR"},
               {"1.0.0.1#0000000a", "ERROR_PARSE_ERROR"}};
  for (const auto& [parameter, answer] : cases) {
    answers.clear();
    ask(parameter);
    EXPECT_THAT(answers, ElementsAre(answer)) << parameter;
  }
  world.Run(5.5f);
  answers.clear();
  ask("1.0.0.1#0000000a#5");
  EXPECT_THAT(answers, IsEmpty()) << "the time-out has passed";
}

// Each package sets the version, may set the level count (0 included, which is then no override), and replaces the
// entries of its branches' levels; the state is saved with its keys in this order.
TEST_F(LevelUpdates, APackageMergesIntoTheSavedState) {
  LevelUpdater& updater = *LevelUpdater::This();
  const LevelManifest first{.major = 1,
                            .build = 1,
                            .levelInfos = {{61, 1, "main"}, {62, 1, "a"}},
                            .maxLevelCount = 70,
                            .overrideMaxLevelCount = true};
  ASSERT_TRUE(updater.AddVersion(LevelUpdateHeader{"1.0.0.1", "0000000a", 5}, first));
  EXPECT_EQ(updater.GetMaxLevelCount(), 70);
  const LevelManifest second{
      .major = 1, .build = 2, .levelInfos = {{61, 3, "main"}}, .maxLevelCount = 0, .overrideMaxLevelCount = true};
  ASSERT_TRUE(updater.AddVersion(LevelUpdateHeader{"1.0.0.2", "0000000b", 6}, second));
  EXPECT_FALSE(updater.IsOverrideMaxLevelCount());
  EXPECT_EQ(world.Get().GetPreferences().GetString(LevelUpdater::KEY_LEVEL_UPDATE_DATA),
            R"({"version":"1.0.0.2","maxLevelCount":0,)"
            R"("levelInfos":[{"level":61,"type":3,"branch":"main"},{"level":62,"type":1,"branch":"a"}],)"
            R"("historyVersions":[{"version":"1.0.0.1","hash":"0000000a","length":5},)"
            R"({"version":"1.0.0.2","hash":"0000000b","length":6}]})");
  EXPECT_THAT(updater.GetLevelInfos(), ElementsAre(LevelInfo{61, 3, "main"}));
  EXPECT_FALSE(updater.AddVersion(LevelUpdateHeader{"1.0.0.3", "0000000c", 1}, std::nullopt));
  EXPECT_FALSE(updater.AddVersion(std::nullopt, second));
  EXPECT_FALSE(updater.HasVersion("1.0.0.3"));
}

}  // namespace
