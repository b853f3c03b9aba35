/*
 * Plays the shipped guides on the real map, start form and levels. Each test opens the map at a
 * level and then calls MakeGuideDue, which makes the save look as if the guide had not been seen;
 * the game brings it up by itself when its form or level comes. From there the tests tap the same
 * buttons as a player and check what the guide lets through, gives and leaves behind.
 */
#include "tests/shell/level/GameFixture.h"

using enum GameDataEnum;
using namespace ProConst;

namespace {

// The shipped guides and pop-ups, on the real screens.
class MapSeries : public GameFixture {
 protected:
  static void MakeGuideDue(int id) {
    // Every entry of the id is removed, and a list without it stays as it is.
    auto seen = DataMgr::GetObjectData<std::vector<int>>(GUIDE_STEP);
    std::erase(seen, id);
    DataMgr::SaveObjectData(GUIDE_STEP, seen);
    const std::string& flag = ExcelMgr::GetInstance()->Get<Guide::Sheet1>(id)->Unlock;
    // Not every guide has a flag to unlock; an empty name must not be written to the save.
    if (!flag.empty()) DataMgr::SaveObjectData(flag, false);
  }

  void Win(int level) {
    GameData::GetInstance()->AddData(REMOVEADS, 1);  // No interstitial over the win form.
    StartLevel(level);
    ASSERT_TRUE(PlayUntil(LEVEL_WIN_UI_FROMS));
    LeaveWinForm();
  }

  // Sees off whatever else the queue opens first.
  bool DismissUntil(std::string_view form) {
    // Up to ten rounds of waiting. A reward form is sent off by a tap beside its content, any
    // other by the back key, and the form on top after that decides the result.
    for (int tries = 0; tries < 10 && !WaitForForm(form, 4); ++tries)
      TopForm() == LEVEL_REWARD_UI_FROMS ? world.Tap(Vec2(10, 300)) : PressBack();
    return TopForm() == form;
  }
};

TEST_F(MapSeries, TheFirstMapAsksForConsentAndThenPointsAtPlay) {
  OpenMapAt(4);
  MakeGuideDue(1);
  // Consent is asked for during the start, so the region has to be set before Boot. The level and
  // the due guide come from the save made above.
  Quit();
  Desktop().isEu = true;
  Boot();
  ASSERT_TRUE(world.WaitUntil([] { return TopForm() == "PrivacyPolicyUIForm"; }));
  world.Run(.5f);
  Tap("PrivacyPolicyUIForm/Accept");
  ASSERT_TRUE(WaitForForm("Guide1"));
  Snapshot("Guide1");
  // The guide lets this tap through to the real button, so one tap both opens the start form and
  // ends the guide.
  Tap("MainUIForm/Play");
  EXPECT_EQ(TopForm(), LEVEL_FRONT_UI_FROMS);
  EXPECT_THAT(UIMgr::GetInstance()->ShownFormNames(), testing::Not(testing::Contains("Guide1")));
}

TEST_F(MapSeries, TheBoosterGuideLeadsIntoTheLevelWithABooster) {
  OpenMapAt(6);
  MakeGuideDue(2);
  Tap("MainUIForm/Play");
  ASSERT_EQ(TopForm(), "Guide2");
  Snapshot("Guide2_boosters");
  // The first step holds back the play button, so the level cannot be started before a booster is
  // chosen.
  EXPECT_FALSE(TestWorld::IsReachable(Find("LevelFrontUIForm/Play")));
  Tap("LevelFrontUIForm/Prop1");
  Snapshot("Guide2_play");
  Tap("LevelFrontUIForm/Play");
  WaitForBoard();
  // Only the booster chosen in the guide is spent: one bomb fewer, the other two kinds untouched.
  EXPECT_THAT((std::array{Stock(BOMB), Stock(CUBE), Stock(PLANES)}), testing::ElementsAre(2, 3, 3));
}

// Level 6 teaches the boosters on its start form, in two steps. Each step's bubble stays on the screen and leaves in
// sight what the player is to look at: the goals and the boosters, then the booster just chosen and the play button;
// the pointing hand does not cover its words.
TEST_F(MapSeries, TheBoosterLessonLeavesTheGoalsAndTheChosenBoosterInSight) {
  OpenMapAt(6);
  MakeGuideDue(2);
  Tap("MainUIForm/Play");
  ASSERT_EQ(TopForm(), "Guide2");
  const Rect screen = UIMgr::GetInstance()->CanvasRoot()->WorldRect();
  const auto expectInSight = [&](std::string_view step, std::initializer_list<std::string_view> paths) {
    SCOPED_TRACE(step);
    // Lets the step finish moving in, so that the rectangles are those of its resting place.
    world.Run(1);
    const Node& shown = *Find(fmt::format("Guide2/{}", step));
    const Rect bubble = shown.FindDescendant("Bubble")->WorldRect();
    // The intersection equals the bubble only if no part of it is off the screen.
    EXPECT_EQ(screen.Intersection(bubble), bubble);
    EXPECT_FALSE(shown.FindDescendant("Hand")->WorldRect().Overlaps(shown.FindDescendant("Hint")->WorldRect()));
    for (const std::string_view path : paths) {
      EXPECT_FALSE(bubble.Overlaps(Find(fmt::format("LevelFrontUIForm/{}", path))->WorldRect())) << path;
    }
  };
  expectInSight("Step1", {"Goal", "Target1", "Prop1", "Prop2", "Prop3"});
  Tap("LevelFrontUIForm/Prop1");
  expectInSight("Step2", {"Prop1", "Prop2", "Prop3", "Play"});
  Tap("LevelFrontUIForm/Play");
  WaitForBoard();
}

TEST_F(MapSeries, EachPropGuideGivesItsPropOnceAndGoesOnToTheLevel) {
  struct Case {
    int guide, level;
    GameDataEnum prop;
    const char* flag;
    const char* button;
  };
  // The guide comes on reaching its level, so each case starts one below and wins: for guide 3 the
  // map opens at 7, and the win leads to 8. Guide 4 is left by its close button and must give its
  // prop all the same.
  for (const auto& [guide, level, prop, flag, button] : {Case{3, 8, HAMMER, HAMMER_UNLOCK, "Collect"},
                                                         {4, 11, HORIZ, HORIZR_UNLOCK, "Close"},
                                                         {5, 14, VERT, VERT_UNLOCK, "Collect"},
                                                         {6, 17, DICE, DICER_UNLOCK, "Collect"}}) {
    SCOPED_TRACE(guide);
    Quit();
    OpenMapAt(level - 1);
    MakeGuideDue(guide);
    const int before = Stock(prop);
    Win(level - 1);
    ASSERT_TRUE(DismissUntil(LEVEL_ARROW_UI_FROMS));
    Snapshot(fmt::format("Guide{}", guide));
    Tap(fmt::format("LevelArrowUIForm/{}", button));
    ASSERT_TRUE(DismissUntil(LEVEL_FRONT_UI_FROMS));
    // An exact count: 3 more than before the win, so a gift paid twice or not at all fails.
    EXPECT_EQ(Stock(prop), before + 3);
    EXPECT_TRUE(DataMgr::GetObjectData<bool>(flag));
  }
}

}  // namespace
