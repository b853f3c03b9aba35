/*
 * Checks the level buttons of the map and its play button against a running game. The tests write
 * level records straight into AllLevelData, send the map's messages through MessageCenter and then
 * read sprites, texts and active states off the scene's nodes. A record has to be written before
 * its message goes out, since the buttons are redrawn on the message and not on the write.
 * PlayButton builds on the same helpers, with a level sheet of its own.
 */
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
    // Hidden stars add no character, so an empty result differs from "...", which means three
    // visible stars with none earned. Sprites are told apart by the end of their name, and one
    // that matches neither ending counts as unfinished.
    for (const Ref<Image>& star : Button(level)._LvStar) {
      if (!star->GetNode()->IsActiveInScene()) continue;
      const std::string& name = star->sprite->name;
      stars += name.ends_with("UI_starrainbow") ? '+' : name.ends_with("UI_starcoin") ? '*' : '.';
    }
    return stars;
  }
  static void Record(int level, LevelData record) { ServiceMgr::Get<AllLevelData>()->SetLevel(level, record); }
  // The level picks which button's message is sent and the payload is the level named inside it.
  // They are separate so that a test can make them disagree.
  static void Refresh(int level, int payload) {
    MessageCenter::SendMessage(ProConst::MESSAGE_MAP_REFRESH_BYTTEN + std::to_string(level), payload);
  }
  // Whether moving on opened the pre-level form; `offers` counts the mystery-box messages.
  bool MoveOn(int& offers) {
    // Listening starts before the message is sent, so an offer made during the send is counted.
    // The lambda keeps a reference to the caller's counter and goes on counting after this
    // returns, so the counter must outlive the call.
    MessageCenter::AddMsgListener(ProConst::MESSAGE_MYSTERY_BOX, {&listener_, [&offers](const Payload&) { ++offers; }});
    MessageCenter::SendMessage(ProConst::MESSAGE_MAP_MOVE_AVATAR);
    return Shown<LevelFrontUIForm>() != nullptr;
  }

  // Owner of the listeners that the tests register; as a member it is still there for messages
  // that arrive after MoveOn has returned.
  Object listener_;
};

TEST_F(MapButtons, StarsCountToThreeAndThenAgainInRainbow) {
  OpenMapAt(22);
  // Past three, each further star turns one coin star to rainbow from the left: 4 is one rainbow
  // and two coins, "+**".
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
  // Gives a form that opens with a delay the time to show, so that the next check cannot pass too
  // early.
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
  // Both records change before any message is sent, so a button that redraws when it should not
  // would give itself away by showing "**.".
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
  // The numbers lie far past the last level, so the page finds nothing to show, while obj still
  // addresses a real page.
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
  // The listener added in MoveOn is still counting here, and closing the form brings the count
  // from 0 to 1.
  Tap("LevelFrontUIForm/Close");
  EXPECT_EQ(offers, 1);
}

// Levels 23 to 26 are hard, super hard, a coin level and of a kind that has no look of its own.
class PlayButton : public MapButtons {
 protected:
  // The sheet is added in the constructor so that it is in place before OpenMapAt starts the game.
  // Levels missing from kKinds get type 1, giving rows such as "22,1" and "23,2"; levels past
  // kLastLevel get no row.
  PlayButton() {
    constexpr std::pair<int, int> kKinds[] = {{23, 2}, {24, 3}, {25, 4}, {26, 9}};
    std::string sheet = "id,Type\n";
    for (int level = 1; level <= kLastLevel; ++level) {
      const auto* kind = std::ranges::find(kKinds, level, &std::pair<int, int>::first);
      sheet += fmt::format("{},{}\n", level, kind == std::end(kKinds) ? 1 : kind->second);
    }
    world.AddContent("Excel/Level_Sheet1.csv", sheet);
  }
  // Every level below `level` won; the map hears of it as when a level's result form goes back to it.
  static void BackOnTheMapAt(int level) {
    AllLevelData& progress = *ServiceMgr::Get<AllLevelData>();
    for (int won = 1; won < level; ++won) progress.SetLevel(won, {.Star = 1, .Type = LevelData::kWon});
    progress.SetLevel(level, {.Type = LevelData::kUnlocked});
    // The cases also step back to lower levels, so records left above the new one must go. With 27
    // as the highest and 23 as the target, 27, 26, 25 and 24 are removed.
    for (int beyond = progress.CurrentMaxLevel(); beyond > level; --beyond) progress.RmoveLevel(beyond);
    MessageCenter::SendMessage(ProConst::MESSAGE_MAP_BACK_MAP);
  }
};

TEST_F(PlayButton, TakesTheLookOfTheCurrentLevelsKindAndIsCaptionedWithItsNumber) {
  constexpr Color kGreen{56 / 255.f, 132 / 255.f, 27 / 255.f, 1}, kRed{169 / 255.f, 46 / 255.f, 49 / 255.f, 1},
      kPurple{112 / 255.f, 4 / 255.f, 187 / 255.f, 1};
  // The order of the rows is part of the test: 26 and kLastLevel + 1 expect the look of the row
  // just before them, purple from 24 and red from 23. The coin level 25 shares the green look of a
  // normal one.
  const struct {
    int level;
    const char* picture;
    Color outline;
  } cases[] = {{22, "CSS_zjm_an3", kGreen}, {23, "CSS_zjm_an2", kRed},
               {25, "CSS_zjm_an3", kGreen}, {24, "CSS_zjm_an", kPurple},
               {26, "CSS_zjm_an", kPurple}, {27, "CSS_zjm_an3", kGreen},
               {23, "CSS_zjm_an2", kRed},   {kLastLevel + 1, "CSS_zjm_an2", kRed}};
  OpenMapAt(22);
  const Image& play = *Find("MapPage/Play")->Require<Image>();
  const Text& caption = *Find("MapPage/Play/Label")->Require<Text>();
  for (const auto& [level, picture, outline] : cases) {
    BackOnTheMapAt(level);
    CloseEverythingOverTheMap();
    // Matching the end of the name keeps the pictures apart, as "CSS_zjm_an" is also the beginning
    // of the other two names but not their ending.
    EXPECT_TRUE(play.sprite->name.ends_with(picture)) << level << ": " << play.sprite->name;
    EXPECT_EQ(caption.outlineColor, outline) << level;
    EXPECT_EQ(caption.text, fmt::format("Level {}", level));
  }
}

// Moving on after the last level greys the button, which then opens nothing.
TEST_F(PlayButton, IsGreyAndDeadOnceEveryLevelIsWon) {
  OpenMapAt(kLastLevel);
  Node* play = Find("MapPage/Play");
  // The button has no material while a level is left to play, which makes the later check for one
  // meaningful.
  EXPECT_EQ(play->Require<Image>()->material, nullptr);
  BackOnTheMapAt(kLastLevel + 1);
  MessageCenter::SendMessage(ProConst::MESSAGE_MAP_MOVE_AVATAR);
  CloseEverythingOverTheMap();
  EXPECT_NE(play->Require<Image>()->material, nullptr);
  Tap("MapPage/Play");
  EXPECT_EQ(TopForm(), ProConst::MAIN_UI_FROMS);
  EXPECT_FALSE(Find("MainUIForm/Level61")->IsActiveSelf()) << "a level without a row has no button";
}

}  // namespace
