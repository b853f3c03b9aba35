#include "shell/level/AllLevelData.h"
#include "shell/level/Lives.h"
#include "shell/level/main/Counters.h"
#include "shell/meta/activities/TurntableActivityServices.h"
#include "shell/meta/offers/BeginnerPack.h"
#include "tests/shell/level/GameFixture.h"

namespace {

class UnlimitedLivesPurchase : public GameFixture {
 protected:
  UnlimitedLivesPurchase() { keepsAdverts = true; }

  // The number, the time and whether the heart is the unlimited one.
  static std::string LivesBar(const std::string& path = "MainUIForm/Bars/Life") {
    const LifeColumn* bar = Find(path)->Require<LifeColumn>();
    return TextOf(path + "/Icon/Count") + " · " + TextOf(path + "/Amount") +
           (bar->_BG->sprite == bar->_UnlimitedLife ? " unlimited" : "");
  }
  // From the map's button, through the store's sheet.
  void BuyTheBeginnerPack() {
    ServiceMgr::Get<BeginnerPackServices>()->OpenActivity();
    world.Run(1);
    Tap("MainUIForm/BeginnerPack");
    world.Run(1);
    Tap("BeginnerPackUIForm/Buy");
    world.Run(1);
    world.Tap(Node::FindByName("BuyButton"));
  }
};

// Bought with one life left, the beginner pack's two hours of unlimited lives reach the map's lives bar with the reward
// flight, and from then on the bar shows them, frame by frame, also while the lives form is open over it, when a life
// comes back on its own under them, and after the form is closed.
TEST_F(UnlimitedLivesPurchase, TheLivesBarShowsTheBeginnerPacksUnlimitedLivesFromTheirArrivalOn) {
  OpenMapAt(15);
  for (int taken = 0; taken < 4; ++taken) GameData::GetInstance()->AddData(GameDataEnum::LIFE, -1);
  world.Run(2);
  EXPECT_EQ(LivesBar(), "1 · 19:58");
  BuyTheBeginnerPack();
  std::vector<std::string> seen;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    if (frame == 60 * 3) Tap("RewardUIForm/BG");
    world.Step();
    if (seen.empty() || seen.back() != LivesBar()) seen.push_back(LivesBar());
  }
  EXPECT_THAT(seen, testing::ElementsAre("1 · 19:55", "1 · 19:54", "1 · 19:53", "1 · 19:52", "1 · 19:51", "1 · 19:50",
                                         "1 · 19:49", "1 · 19:48", "1 · 19:47", " · 1h  59m unlimited"));

  Tap("MainUIForm/Bars/Life");
  ASSERT_EQ(TopForm(), "UnlimitedMoreLivesUIForm");
  // Past the end of the period that brings a life back.
  for (int second = 0; second < 25 * 60; ++second) {
    world.Run(1);
    ASSERT_THAT(LivesBar(), testing::MatchesRegex(" · 1h  [0-9]+m unlimited")) << second;
  }
  EXPECT_EQ(LivesBar(), " · 1h  34m unlimited");
  Tap("UnlimitedMoreLivesUIForm/Close");
  world.Run(60);
  EXPECT_EQ(LivesBar(), " · 1h  33m unlimited");
}

// In test mode real time stands still while a reported move waits on its board. A level quit with its move still
// reported must let it go: otherwise the shell's clock stays where the level left it, the reward flight's timers never
// fire, and the lives bar goes on showing one life and a frozen countdown under two hours of unlimited lives.
TEST_F(UnlimitedLivesPurchase, TheBeginnerPackBoughtAfterALevelQuitInTestModeReachesTheLivesBar) {
  settings.TestMode = true;
  OpenMapAt(15);
  for (int taken = 0; taken < 3; ++taken) GameData::GetInstance()->AddData(GameDataEnum::LIFE, -1);
  StartLevel(15);
  // The board has come to rest and its move has been reported, so real time now waits for it.
  ASSERT_TRUE(world.RunUntil([this] { return !ReportedMove().empty(); }));
  ASSERT_NO_FATAL_FAILURE(QuitLevelForTheMap());
  world.Run(2);
  EXPECT_EQ(LivesBar(), "1 · 19:57");

  BuyTheBeginnerPack();
  world.Run(3);
  Tap("RewardUIForm/BG");
  world.Run(8);
  EXPECT_EQ(TopForm(), "MainUIForm");
  EXPECT_EQ(LivesBar(), " · 1h  59m unlimited");
  world.Run(60);
  EXPECT_EQ(LivesBar(), " · 1h  58m unlimited");
}

// The player's road: the win that reaches level 15 brings the beginner pack up on the map, and buying it sends the
// pop-up queue on at once, so the avatar moves and the start form of level 15 opens over the reward form before the
// reward has flown. That form was last shown before the purchase, for level 14, and its lives bar must not go on
// showing the one life left then while the lives form that it opens says that lives are unlimited.
TEST_F(UnlimitedLivesPurchase, TheStartFormThatComesUpOverTheRewardShowsTheUnlimitedLives) {
  OpenMapAt(14);
  for (int taken = 0; taken < 4; ++taken) GameData::GetInstance()->AddData(GameDataEnum::LIFE, -1);
  // The wheel has had its turn, so the win's one pop-up is the pack's.
  ServiceMgr::Get<TurntableActivityServices>()->PopUp();
  ServiceMgr::Get<TurntableActivityServices>()->CleanVictoryNum();
  StartLevel(14);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  LeaveWinForm();
  ASSERT_EQ(TopForm(), "BeginnerPackUIForm");
  EXPECT_EQ(Lives::Count(), 1);

  Tap("BeginnerPackUIForm/Buy");
  world.Run(1);
  world.Tap(Node::FindByName("BuyButton"));
  world.Run(1);
  ASSERT_EQ(TopForm(), "LevelFrontUIForm");
  EXPECT_EQ(PlayerLevel(), 15);
  Snapshot("start_form_over_the_reward");
  EXPECT_EQ(LivesBar("LevelFrontUIForm/Counters/Life"), " · 1h  59m unlimited");
  Tap("LevelFrontUIForm/Counters/Life");
  EXPECT_EQ(TopForm(), "UnlimitedMoreLivesUIForm");
  Tap("UnlimitedMoreLivesUIForm/Close");

  // The reward still flies to the map's bar once the start form is out of the way.
  Tap("LevelFrontUIForm/Close");
  ASSERT_EQ(TopForm(), "RewardUIForm");
  EXPECT_EQ(LivesBar(), "1 · 19:33");
  Tap("RewardUIForm/BG");
  world.Run(8);
  EXPECT_EQ(TopForm(), "MainUIForm");
  EXPECT_EQ(LivesBar(), " · 1h  59m unlimited");
}

}  // namespace
