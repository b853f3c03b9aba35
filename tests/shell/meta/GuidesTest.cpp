/*
 * Tests the guide manager on a form of two buttons with guides written for the purpose. SetUp adds
 * the guide rows before the launch and the forms after it, shows the screen and registers an
 * action for it that raises finished when a guide there ends. Whether a guide starts depends on
 * the form's name, the level reached and the list of seen ids in the save. At its start the id is
 * saved and the gift paid, and only then do its steps run.
 */
#include "shell/meta/guides/GuideMrg.h"
#include "tests/shell/meta/RewardFixture.h"

using enum GameDataEnum;

namespace {

// A screen of two buttons, with three guides of its own.
class Guides : public RewardFixture {
 protected:
  void SetUp() override {
    // Guides 91 and 92 both wait on Screen for level 5, and only 91 has a flag to unlock. Guide 93
    // has -1 there and is due on Elsewhere from the start.
    AddRows("Guide", "91,,0,5,Screen,9901,TestUnlock\n92,,0,5,Screen,9901,\n93,,0,-1,Elsewhere,9901,\n");
    Launch();
    AddForm("Screen", R"({"extends": "ui/forms/screen", "BaseUIForm": {}, "children": {
      "Wall": {"anchor": "fill", "Image": {"sprite": "map/screens/wall_blue"}},
      "Round": {"extends": "ui/kit/roundButton"}, "Wide": {"extends": "ui/kit/button", "position": [0, -300]}}})");
    // A lets a tap through to Round, B to Wide, and C has no target but moves on at a tap
    // anywhere.
    AddForm("Guide91", R"({"extends": "UIPrefabs/UIGuide/window", "GuideWindow": {"_guideList": ["A", "B", "C"]},
      "children": {
        "A": {"extends": "UIPrefabs/UIGuide/circle", "params": {"id": 5010}, "GuideItemCircle":
          {"_GuideWindowName": "Screen", "_GuideGameObj": ["Round"], "_GuideMask": "Round", "_CircleDiameter": 140}},
        "B": {"extends": "UIPrefabs/UIGuide/rectangle", "GuideItemRectangle":
          {"_GuideWindowName": "Screen", "_GuideGameObj": ["Wide"], "_GuideMask": "Wide"}},
        "C": {"extends": "UIPrefabs/UIGuide/rectangle", "GuideItemRectangle":
          {"_GuideWindowName": "Screen", "_GuideMask": "Wide", "_clickNext": true}}}})");
    // Neither step can be shown: the first names a mask that does not exist, the second a target
    // that does not.
    AddForm("Guide92", R"({"extends": "UIPrefabs/UIGuide/window", "GuideWindow": {"_guideList": ["A", "B"]},
      "children": {
        "A": {"extends": "UIPrefabs/UIGuide/circle", "GuideItemCircle":
          {"_GuideWindowName": "Screen", "_GuideGameObj": ["Round"], "_GuideMask": "Missing"}},
        "B": {"extends": "UIPrefabs/UIGuide/circle", "GuideItemCircle":
          {"_GuideWindowName": "Screen", "_GuideGameObj": ["Missing"], "_GuideMask": "Round"}}}})");
    screen = UIMgr::GetInstance()->ShowUIForms("Screen");
    Mrg().AddActionDic("Screen", CountFinish());
  }

  static GuideMrg& Mrg() { return *ServiceMgr::Get<GuideMrg>(); }

  Ref<BaseUIForm> screen;
};

TEST_F(Guides, EachStepLetsOnlyItsTargetThroughAndTheGuideNeverComesAgain) {
  EXPECT_TRUE(Mrg().IsGuide("Elsewhere"));
  EXPECT_FALSE(Mrg().IsGuide("Screen"));
  ReachLevel(5);
  Mrg().IsStartGuide("Screen");
  EXPECT_EQ(Count(CION), 250);
  EXPECT_TRUE(DataMgr::GetObjectData<bool>("TestUnlock"));

  // A form may set its buttons up after it has started its guide.
  std::string taps;
  screen->OnTap(Find("Screen/Round"), [&] { taps += "r"; });
  screen->OnTap(Find("Screen/Wide"), [&] { taps += "w"; });
  Snapshot("GuideCircle");
  // Wide is blocked in step A, and Round passes and brings step B; there Round is blocked and Wide
  // passes. Of four taps two arrive, "rw", and step C is up.
  for (const char* button : {"Wide", "Round", "Round", "Wide"}) world.Tap(Find("Screen")->Require(button));
  EXPECT_EQ(taps, "rw");
  EXPECT_EQ(finished, 0);
  // This tap ends step C and with it the guide, but does not reach the button below, which answers
  // only to the next one.
  world.Tap(Find("Screen/Round"));
  EXPECT_EQ(TopForm(), "Screen");
  Tap("Screen/Round");
  EXPECT_EQ(taps, "rwr");
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(DataMgr::GetObjectData<std::vector<int>>(ProConst::GUIDE_STEP), testing::Contains(91));
}

TEST_F(Guides, StepsWithoutTheirMaskOrTargetAreLoggedAndPassedOver) {
  ReachLevel(5);
  // With 91 already seen, 92 is the next one due on this form.
  DataMgr::SaveObjectData(ProConst::GUIDE_STEP, std::vector{91});
  Mrg().IsStartGuide("Screen");
  // A guide with no step to show ends as soon as it starts, and its action still runs, so what
  // waits for the guide is not held up.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(TopForm(), "Screen");
  EXPECT_TRUE(WasLogged("finds no Missing") && WasLogged("has nothing to tap"));
  EXPECT_FALSE(Mrg().IsGuide("Screen"));
}

TEST_F(Guides, DueGuidesStartInSheetOrderAndEachIsSavedBeforeItsGiftIsAnnounced) {
  ReachLevel(4);
  EXPECT_FALSE(Mrg().IsGuide("Screen"));
  ReachLevel(5);
  // Taken from the save rather than assumed empty, so the comparison holds whatever ids are in it
  // already.
  std::vector<int> seen = DataMgr::GetObjectData<std::vector<int>>(ProConst::GUIDE_STEP);
  std::vector<std::vector<int>> savedAtGift;
  MessageCenter::AddMsgListener(
      ProConst::MESSAGE_UPDATE_DATA_GOLD,
      {&owner,
       [&savedAtGift] { savedAtGift.push_back(DataMgr::GetObjectData<std::vector<int>>(ProConst::GUIDE_STEP)); }});
  Mrg().IsStartGuide("Screen");
  EXPECT_EQ(TopForm(), "Guide91");
  // The first guide is still on screen, yet the second one starts, because 91 is already in the
  // saved list.
  Mrg().IsStartGuide("Screen");
  seen.push_back(91);
  const std::vector<int> first = seen;
  seen.push_back(92);
  // At the first gift the list ends with 91, at the second with 91 and 92: each id was saved
  // before its gift was announced.
  EXPECT_EQ(savedAtGift, (std::vector{first, seen}));
  EXPECT_EQ(finished, 1) << "the second guide's steps are passed over";
  EXPECT_FALSE(Mrg().IsGuide("Screen"));
}

TEST_F(Guides, ASoftRestartKeepsTheActionsButSkipsThoseOfTheDestroyedScreens) {
  ReachLevel(5);
  DataMgr::SaveObjectData(ProConst::GUIDE_STEP, std::vector{91});
  // Owned by the screen, which the restart destroys. Had this action run, finished would be 11
  // instead of 1.
  Mrg().AddActionDic("Elsewhere", {screen.Get(), [this] { finished += 10; }});
  StartGame::GetInstance()->Afresh();
  world.Step();
  Mrg().IsStartGuide("Screen");
  EXPECT_EQ(Count(CION), 250);
  EXPECT_EQ(finished, 1) << "registered by what outlives the restart";
  Mrg().IsStartGuide("Elsewhere");
  // The guide itself still starts and pays its 250 coins; only the action of the destroyed screen
  // is left out.
  EXPECT_EQ(Count(CION), 500);
  EXPECT_EQ(finished, 1) << "the screen that registered it is gone";
}

}  // namespace
