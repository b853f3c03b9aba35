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
    world.AddContent("settings/DefaultSettings.json", ToJson(LevelUpdateSettings{server.Url(), false, true}));
    const LevelManifest manifest{.major = 1, .build = 1, .levelInfos = {{kNewLevel, 2, "main"}}};
    package = PackageBytes(
        {{"LevelManifest.json", ToJson(manifest)}, {fmt::format("main/{}.txt", kNewLevel), EasyLevelText()}});
    const LevelUpdater::Headers versions = {{"1.0.0.1", Utility::GetCRC32Hash(package), std::ssize(package)}};
    server.Serve("/googleplay/levelupdate/1.0.0/version.json", {ToJson(versions)});
  }

  void OpenLoadingForm() {
    Launch([this] { world.Get().Settings().isNetworkReachable = [this] { return isOnline; }; });
    ReachLevel(kNewLevel);
    UIMgr::GetInstance()->ShowUIForms("LoagingUIForm");
  }
  bool Await(std::string_view form) {
    return world.WaitUntil([form] { return UIMgr::GetInstance()->GetCurrentShowUIForm(form); }, 60);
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
