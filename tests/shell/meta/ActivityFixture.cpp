/*
 * Carries out the steps the activity tests share: launching at a chosen moment, running the pop-up
 * queue, and tapping and collecting once the screen allows it.
 */
#include "tests/shell/meta/ActivityFixture.h"

#include "shell/level/main/LoagingUIForm.h"
#include "shell/meta/rewards/RewardAnimationUIForm.h"

using namespace ProConst;

void ActivityFixture::LaunchAt(DateTime moment, int level) {
  Quit();
  // The clock is moved by the difference from its present local time, after the old run has quit
  // and before the new one launches, so the new run starts at the given moment.
  world.GetClock().Pass(moment - world.GetClock().LocalNow());
  Launch();
  ReachLevel(level);
  LoagingUIForm::RegisterPools();
  ShowCounters();
  AddForm("Map", R"({"extends": "ui/forms/screen", "BaseUIForm": {}, "children": {
    "Wheel": {"extends": "UIPrefabs/UIPopUps/Turntable/parts/entrance", "position": [280, 300]},
    "Treasure": {"extends": "UIPrefabs/UIPopUps/EndlessTreasure/Entrance", "position": [280, 150]}}})");
  UIMgr::GetInstance()->ShowUIForms("Map");
  world.Run(5);  // The adverts load.
}

void ActivityFixture::ReturnToMap() {
  ServiceMgr::Get<PopUpServices>()->InitPopUp(LONG_MAP);
  ServiceMgr::Get<PopUpServices>()->NextPopUp();
}

void ActivityFixture::TapWhenReady(std::string_view path) {
  world.Run(.5f);
  world.RunUntil([path] { return TestWorld::IsReachable(Find(path)); });
  Tap(path);
}

void ActivityFixture::CollectReward() {
  ASSERT_TRUE(WaitForForm("RewardUIForm"));
  world.Run(3);
  world.Tap(Vec2(20, 480));
  world.Step(2);
  // The gift has arrived once the animation's form is gone, so counters read after this include
  // it.
  ASSERT_TRUE(world.RunUntil([] { return !Shown<RewardAnimationUIForm>(); }));
}
