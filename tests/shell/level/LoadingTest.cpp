#include "shell/level/Lives.h"
#include "shell/level/main/LoagingUIForm.h"
#include "shell/level/update/Downloader.h"
#include "shell/level/update/LevelUpdater.h"
#include "shell/level/update/Utility.h"
#include "tests/shell/level/GameFixture.h"
#include "tests/shell/level/PackageBytes.h"
#include "tests/support/LoopbackServer.h"

using namespace MatchGame;

namespace {

// A content server that offers one level beyond the last.
class Loading : public GameFixture {
 protected:
  static constexpr int kNewLevel = kLastLevel + 1;
  static constexpr char kPackagePath[] = "/googleplay/levelupdate/1.0.0/1.0.0.1.levels";

  Loading() {
    const LevelManifest manifest{.major = 1, .build = 1, .levelInfos = {{kNewLevel, 2, "main"}}};
    package = PackageBytes(
        {{"LevelManifest.json", ToJson(manifest)}, {fmt::format("main/{}.txt", kNewLevel), EasyLevelText()}});
    Offer(server);
  }

  // Makes `content` the content server, with the version list on it. Before the game starts.
  void Offer(LoopbackServer& content) {
    world.AddContent("settings/DefaultSettings.json", ToJson(LevelUpdateSettings{content.Url(), false, true}));
    const LevelUpdater::Headers versions = {{"1.0.0.1", Utility::GetCRC32Hash(package), std::ssize(package)}};
    content.Serve("/googleplay/levelupdate/1.0.0/version.json", {ToJson(versions)});
  }

  void OpenLoadingForm() {
    Launch([this] { world.Get().Settings().isNetworkReachable = [this] { return isOnline; }; });
    ReachLevel(kNewLevel);
    UIMgr::GetInstance()->ShowUIForms("LoagingUIForm");
  }
  bool Await(std::string_view form) {
    return AwaitPassingRetryWaits([form] { return UIMgr::GetInstance()->GetCurrentShowUIForm(form); });
  }
  // Waits in real time while a request is on the wire, but runs the game's clock on, unslept, through the wait that
  // the downloader keeps after each failure, since nothing else is under way then.
  bool AwaitPassingRetryWaits(const std::function<bool()>& done, float realSeconds = 60) {
    const auto failures = [this] {
      return std::ranges::count_if(LoggedErrors(),
                                   [](const auto& line) { return line.starts_with("Download Error:"); });
    };
    const auto before = failures();
    auto seen = before;
    return world.WaitUntil(
        [&] {
          if (const auto now = failures(); now > seen && !done()) {
            seen = now;
            const double longest =
                std::ldexp(Downloader::kFirstRetrySeconds, int(now - before) - 1) * (1 + Downloader::kRetryJitter);
            world.RunUntil(done, float(longest));
          }
          return done();
        },
        realSeconds);
  }

  LoopbackServer server;
  std::string package;
  bool isOnline = true;
};

TEST_F(Loading, AFailedDownloadCanBeRetriedAndItsLevelIsThenPlayedFromTheMap) {
  OpenLoadingForm();
  ASSERT_TRUE(Await("ConfirmUIForm"));
  server.Serve(kPackagePath, {package});
  Tap("ConfirmUIForm/Green");
  ASSERT_TRUE(Await("MainUIForm"));
  CloseEverythingOverTheMap();
  StartLevel(kNewLevel);
  EXPECT_EQ(TemporaryData::LevelEnum, LevelBtnEnum::Hard);
  EXPECT_TRUE(PlayUntil("LevelWinUIForm"));
}

// The network stays up, but the content server is gone for three seconds just as the download begins.
TEST_F(Loading, ADownloadOutlastsAShortOutageOfTheServerWithoutADialog) {
  auto content = std::make_unique<LoopbackServer>();
  const int port = content->Port();
  Offer(*content);
  bool wasDialogShown = false;
  const auto watch = [&wasDialogShown](const std::function<bool()>& done) {
    return [&wasDialogShown, done] {
      wasDialogShown = wasDialogShown || UIMgr::GetInstance()->GetCurrentShowUIForm("ConfirmUIForm");
      return done();
    };
  };
  OpenLoadingForm();
  // The download is sent in the frame that hears of the version list, and it connects no earlier than the next.
  ASSERT_TRUE(world.WaitUntil(watch([this] { return WasLogged("云更个数->1"); })));
  content.reset();
  const double outageEnd = Time::Real() + 3;
  AwaitPassingRetryWaits(watch([&] { return Time::Real() >= outageEnd; }));
  EXPECT_GE(std::ranges::count_if(LoggedErrors(), [](const auto& line) { return line.starts_with("Download Error:"); }),
            2);

  content = std::make_unique<LoopbackServer>(port);
  content->Serve(kPackagePath, {package});
  ASSERT_TRUE(AwaitPassingRetryWaits(watch([] { return UIMgr::GetInstance()->GetCurrentShowUIForm("MainUIForm"); })));
  EXPECT_FALSE(wasDialogShown);
  EXPECT_THAT(LevelUpdater::This()->GetLevelInfos(), testing::ElementsAre(LevelInfo{kNewLevel, 2, "main"}));
}

// Half the package is in and the rest is slow to come: the bar under the title stands at a quarter, since the download
// is the first half of the way.
TEST_F(Loading, TheFormShowsTheDownloadFillingItsBar) {
  server.Serve(kPackagePath, {.body = package, .hangAfter = int(package.size() / 2)});
  OpenLoadingForm();
  const Image& fill = *Find("LoagingUIForm/Download/Fill")->Require<Image>();
  ASSERT_TRUE(world.WaitUntil([&fill] { return fill.fillAmount > 0; }));
  EXPECT_NEAR(fill.fillAmount, .25f, .01f);
  EXPECT_TRUE(IsVisible("LoagingUIForm/Download/Fill"));
  EXPECT_EQ(TextOf("LoagingUIForm/Download/Amount"), "Fetching new levels");
  EXPECT_FALSE(IsVisible("LoagingUIForm/Bar"));
  Snapshot("loading-download");

  // The hidden label reads the share in per cent, to seven digits and not rounded further. A third times 100 is
  // 33.333336 in floats.
  Find("LoagingUIForm")->Require<LoagingUIForm>()->SetProgress(1 / 3.f);
  EXPECT_EQ(TextOf("LoagingUIForm/Bar/Amount"), "Fetching new levels: 33.33334%");
  EXPECT_FLOAT_EQ(fill.fillAmount, 1 / 3.f);
}

TEST_F(Loading, TheNoNetworkDialogComesBackUntilTheUpdateIsSkipped) {
  OpenLoadingForm();
  ASSERT_TRUE(world.WaitUntil([this] { return WasLogged("云更个数->1"); }));
  isOnline = false;
  ASSERT_TRUE(WaitForForm("ConfirmUIForm"));
  Tap("ConfirmUIForm/Green");
  EXPECT_EQ(TopForm(), "LoagingUIForm");
  ASSERT_TRUE(WaitForForm("ConfirmUIForm"));
  Tap("ConfirmUIForm/Red");
  ASSERT_TRUE(Await("MainUIForm"));
  world.Run(5);
  EXPECT_EQ(DataMgr::GetObjectData(ProConst::ENTER_GAME_NUM, 0), 1);
}

}  // namespace

namespace {

// Offline, so the loading form goes straight to its preloads.
class Launching : public GameFixture {
 protected:
  // Frames from the main screen's showing until `isDone`.
  int FramesFromTheMapUntil(const std::function<bool()>& isDone) {
    EXPECT_TRUE(world.RunUntil([] { return UIMgr::GetInstance()->GetCurrentShowUIForm("MainUIForm") != nullptr; }));
    int frames = 0;
    for (; !isDone() && frames < 600; ++frames) world.Step();
    return frames;
  }
};

// The first launch grants the first coins, and only it does.
TEST_F(Launching, TheFirstLevelsStartAFifthOfASecondAfterTheMapAndLaterOnesCloseTheFormHalfASecondAfter) {
  constexpr int kFramesToBoard = 12, kFramesToClose = 30, kFirstCoins = 1000;
  Boot();
  TemporaryData::InLevel = 0;
  EXPECT_FALSE(IsVisible("LoagingUIForm/Download")) << "nothing is downloading";
  EXPECT_EQ(FramesFromTheMapUntil([] { return TemporaryData::InLevel == 1; }), kFramesToBoard);
  EXPECT_EQ(TemporaryData::DepositLife, 1);
  WaitForBoard();
  EXPECT_EQ(Lives::Count(), 5) << "the first levels cost nothing";
  EXPECT_EQ(Coins(), kFirstCoins);
  EXPECT_EQ(DataMgr::GetObjectData(ProConst::ENTER_GAME_NUM, 0), 1);

  ReachLevel(4);
  Quit();
  Boot();
  EXPECT_EQ(FramesFromTheMapUntil([] { return !UIMgr::GetInstance()->GetCurrentShowUIForm("LoagingUIForm"); }),
            kFramesToClose);
  EXPECT_FALSE(TemporaryData::IsInLevel);
  EXPECT_EQ(Coins(), kFirstCoins);
  EXPECT_EQ(DataMgr::GetObjectData(ProConst::ENTER_GAME_NUM, 0), 2);
}

}  // namespace
