#include "shell/level/AllLevelData.h"
#include "shell/level/main/LogonUIForm.h"
#include "shell/level/main/MapItems.h"
#include "shell/level/play/LevelEntryForms.h"
#include "tests/shell/level/GameFixture.h"

using testing::IsEmpty;

namespace {

class MapButtons : public GameFixture {
 protected:
  static MapLevelBtn& Button(int level) {
    return *Find(fmt::format("MainUIForm/Level{}", level))->Require<MapLevelBtn>();
  }
  // "*" a coin star, "+" a rainbow star, "." an unfinished one; "" when the stars are hidden.
  static std::string Stars(int level) {
    std::string stars;
    for (const Ref<Image>& star : Button(level)._LvStar) {
      if (!star->GetNode()->IsActiveInScene()) continue;
      const std::string& name = star->sprite->name;
      stars += name.ends_with("UI_starrainbow") ? '+' : name.ends_with("UI_starcoin") ? '*' : '.';
    }
    return stars;
  }
  static void Record(int level, LevelData record) { ServiceMgr::Get<AllLevelData>()->SetLevel(level, record); }
  static void Refresh(int level, int payload) {
    MessageCenter::SendMessage(ProConst::MESSAGE_MAP_REFRESH_BYTTEN + std::to_string(level), payload);
  }
  // Whether moving on opened the pre-level form; `offers` counts the mystery-box messages.
  bool MoveOn(int& offers) {
    MessageCenter::AddMsgListener(ProConst::MESSAGE_MYSTERY_BOX, {&listener_, [&offers](const Payload&) { ++offers; }});
    MessageCenter::SendMessage(ProConst::MESSAGE_MAP_MOVE_AVATAR);
    return Shown<LevelFrontUIForm>() != nullptr;
  }

  Object listener_;
};

TEST_F(MapButtons, StarsCountToThreeAndThenAgainInRainbow) {
  OpenMapAt(22);
  const std::pair<int, const char*> cases[] = {{0, "..."}, {1, "*.."}, {3, "***"}, {4, "+**"}, {5, "++*"}, {6, "+++"}};
  for (const auto& [star, expected] : cases) {
    Record(20, {.Star = star, .Type = LevelData::kWon});
    Refresh(20, 20);
    EXPECT_EQ(Stars(20), expected) << star;
  }
  EXPECT_EQ(Stars(22), "") << "an open level shows no stars";
}

TEST_F(MapButtons, ALockedHardLevelHidesItsNumberAndTakesNoTap) {
  OpenMapAt(22);
  MapLevelBtn& hard = Button(kHopelessHard);
  EXPECT_EQ(hard._LvBtn->sprite, hard._NotHard);
  EXPECT_FALSE(hard._LvText->GetNode()->IsActiveInScene());
  EXPECT_TRUE(Button(kHopelessHard + 1)._LvText->GetNode()->IsActiveInScene()) << "a locked normal level shows it";
  world.Tap(hard._LvBtn->GetNode());
  world.Run(1);
  EXPECT_EQ(TopForm(), "MainUIForm");

  MapLevelBtn& coins = Button(kCoinLevel);
  EXPECT_EQ(coins._LvBtn->sprite, coins._NotGoldLevels);
  EXPECT_FALSE(coins._Coin->IsActiveInScene());
  EXPECT_FALSE(coins._LvText->GetNode()->IsActiveInScene());
}

// A button answers only its own level's message, and only when the message names that level.
TEST_F(MapButtons, ARefreshReachesOnlyTheButtonItNames) {
  OpenMapAt(22);
  ASSERT_EQ(Stars(20), "*..");
  Record(20, {.Star = 2, .Type = LevelData::kWon});
  Record(21, {.Star = 2, .Type = LevelData::kWon});
  Refresh(20, 21);
  EXPECT_EQ(Stars(20), "*..") << "the payload names another level";
  Refresh(21, 21);
  EXPECT_EQ(Stars(21), "**.");
  EXPECT_EQ(Stars(20), "*..");
  Refresh(20, 20);
  EXPECT_EQ(Stars(20), "**.");
}

TEST_F(MapButtons, APageWithoutLevelsStillAsksForTheSortOrder) {
  OpenMapAt(22);
  int asked = 0;
  MessageCenter::AddMsgListener(ProConst::MESSAGE_REVISE_SORT_ORDER,
                                {&listener_, [&asked](const Payload&) { ++asked; }});
  Node* page = Find("MainUIForm/Level22")->GetComponentInParents<MapItem>()->GetNode();
  const MessageMapPage unknown{.id = 100000, .mMaxIndex = 100000, .mMaxShowCount = 4, .obj = page};
  MessageCenter::SendMessage(ProConst::MESSAGE_MAP_REFRESH_PAGE, unknown);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Button(22)._LvText->text, "22") << "the page keeps its numbers";
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

// Past the last level whose pre-level form opens by itself, moving on offers the mystery box in its place.
TEST_F(MapButtons, MovingOnBeyondTheFirstLevelsOffersTheMysteryBoxInstead) {
  OpenMapAt(22);
  int offers = 0;
  EXPECT_FALSE(MoveOn(offers));
  EXPECT_EQ(offers, 1);
}

TEST_F(MapButtons, MovingOnWithinTheFirstLevelsOpensThePreLevelFormWhoseCloseOffersTheBox) {
  OpenMapAt(12);
  int offers = 0;
  ASSERT_TRUE(MoveOn(offers));
  EXPECT_EQ(offers, 0);
  Tap("LevelFrontUIForm/Close");
  EXPECT_EQ(offers, 1);
}

}  // namespace
