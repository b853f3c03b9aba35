/*
 * Runs the wheel activity against a clock that the tests set: LaunchAt starts a run at a given
 * date, and PassTime and PassUntil move on from there. Some tests spin through the form and
 * collect what it shows; others raise the service's counts directly to reach a state without
 * spinning. The counts outlast a run until the day changes at six in the morning, which is why
 * several tests launch more than once.
 */
#include <nlohmann/json.hpp>

#include "platform/io/Files.h"
#include "shell/level/EliminateData.h"
#include "shell/meta/WeightedDraw.h"
#include "shell/meta/activities/DailyBonusServices.h"
#include "shell/meta/activities/TurntableActivityServices.h"
#include "shell/meta/activities/TurntableActivityUIForm.h"
#include "tests/shell/meta/ActivityFixture.h"

namespace {

class TurntableTest : public ActivityFixture {
 protected:
  static TurntableActivityServices& Wheel() { return *ServiceMgr::Get<TurntableActivityServices>(); }
  static std::string Label() { return TextOf("TurntableActivityUIForm/Spin/Label"); }
  void TapSpin() { TapWhenReady("TurntableActivityUIForm/Spin"); }
  // The slot whose picture is nearest to the pointer.
  static int SlotUnderPointer() {
    const auto& slots = Shown<TurntableActivityUIForm>()->_RewardLiset;
    const auto height = [](const Ref<ItemData>& slot) { return slot->image->GetNode()->Position().y; };
    // The pointer is at the top of the disc, so the highest picture is the one under it. Slots
    // count from 1, list places from 0.
    return int(std::ranges::max_element(slots, {}, height) - slots.begin()) + 1;
  }
};

TEST_F(TurntableTest, ADayIsOneFreeSpinAndFiveForAdvertsWithABoxAfterTheFifth) {
  LaunchAt(January(5, 12));
  Snapshot("entrances");
  EXPECT_TRUE(IsVisible("Map/Wheel/Dot"));
  Tap("Map/Wheel");
  Snapshot("wheel_free");
  EXPECT_EQ(Label(), "Spin · videos 0/5");
  const int coins = Count(GameDataEnum::CION);
  TapSpin();
  EXPECT_EQ(Count(GameDataEnum::CION), coins + 100) << "granted before it turns";
  // Taps on Close and Spin while the disc turns must do nothing: the reward still arrives, and the
  // box count of 1 shows that only one spin was made.
  Tap("TurntableActivityUIForm/Close");
  Tap("TurntableActivityUIForm/Spin");
  CollectReward();
  EXPECT_EQ(SlotUnderPointer(), 5);
  EXPECT_EQ(Shown<TurntableActivityUIForm>()->_RewardLiset.at(4)->text->text, "X100") << "what the slot names";
  EXPECT_EQ(Wheel().GetBoxNum(), 1);
  EXPECT_EQ(Label(), "Spin · videos 0/5");

  for (int advert = 1; advert <= 5; ++advert) {
    TapSpin();
    WatchAdvert();
    ASSERT_TRUE(WaitForForm("RewardUIForm"));
    EXPECT_EQ(Find("RewardUIForm/For1/1/Icon")->Require<Image>()->sprite,
              Shown<TurntableActivityUIForm>()->_RewardLiset.at(size_t(SlotUnderPointer() - 1))->image->sprite);
    CollectReward();
    // The free spin counts toward the box, so the fifth spin is the fourth advert. The box then
    // opens as a second reward to collect, and the Gift picture goes.
    if (advert == 4) CollectReward();
    EXPECT_EQ(Wheel().GetBoxReward(), advert >= 4 ? 1 : 0);
    EXPECT_EQ(IsVisible("TurntableActivityUIForm/Gift"), advert < 4);
    // An advert spin is followed by a pause of 120 seconds in which the dot is off and a tap
    // starts no advert. Afterwards the dot comes back, except after the fifth, when the day has
    // nothing left.
    EXPECT_FALSE(IsVisible("Map/Wheel/Dot"));
    if (advert == 2) Snapshot("wheel_paused");
    TapSpin();
    EXPECT_FALSE(Node::FindByName("CloseAdvert")) << "paused, or used up";
    PassTime(TimeSpan::FromSeconds(120));
    EXPECT_EQ(Label(), fmt::format("Spin · videos {}/5", advert));
    EXPECT_EQ(IsVisible("Map/Wheel/Dot"), advert < 5);
  }
  EXPECT_EQ(SlotUnderPointer(), 5) << "as after every box";
  EXPECT_TRUE(IsVisible("TurntableActivityUIForm/NextFree"));
  Snapshot("wheel_used_up");
  Tap("TurntableActivityUIForm/Close");
  EXPECT_EQ(TopForm(), "Map");
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

// The button's text takes the count of advert spins into its own place, whatever the language's word order, says that
// what it counts are videos, and fits its button.
TEST_F(TurntableTest, TheSpinButtonCountsTheAdvertSpinsInEveryLanguage) {
  LaunchAt(January(5, 12));
  // One free and two advert spins: the label has to read 2/5, as the free one is not counted.
  Wheel().AddFreeNum();
  Wheel().AddADNum();
  Wheel().AddADNum();
  Tap("Map/Wheel");
  const std::pair<LanguageType, const char*> cases[] = {
      {LanguageType::EN, "Spin · videos 2/5"},  {LanguageType::CN, "转动 · 视频 2/5"},
      {LanguageType::TC, "轉動 · 影片 2/5"},    {LanguageType::JP, "まわす · 動画 2/5"},
      {LanguageType::KR, "돌리기 · 영상 2/5"},  {LanguageType::FR, "Tour · vidéos 2/5"},
      {LanguageType::DE, "Dreh · Videos 2/5"},  {LanguageType::IT, "Gira · video 2/5"},
      {LanguageType::ES, "Girar · vídeos 2/5"}, {LanguageType::PT, "Girar · vídeos 2/5"},
      {LanguageType::RU, "Крути · видео 2/5"},
  };
  for (const auto& [language, label] : cases) {
    // The form stays open while the language changes, so the label has to follow without being
    // opened again.
    LanguageMgr::GetInstance()->UpdateLauguageCache(language);
    EXPECT_EQ(Label(), label) << int(language);
    EXPECT_FALSE(Find("TurntableActivityUIForm/Spin/Label")->Require<Text>()->Layout().overflows) << label;
  }
}

TEST_F(TurntableTest, TheDiscTurnsFromWhereItStandsAndStopsOnTheSlotAsTheRewardOpens) {
  LaunchAt(January(5, 12));
  Tap("Map/Wheel");
  Node& disc = *Shown<TurntableActivityUIForm>()->_RollPanel;
  disc.SetLocalRotation(370);
  TapSpin();
  // Each of the eight slots spans 45 degrees, so the middle of slot 5 is at 202.5; four full turns
  // back from there give -1237.5.
  constexpr float kOnSlotFive = 45 * 5 - 22.5f - 4 * 360;
  std::vector<float> angles;
  while (TopForm() != "RewardUIForm" && angles.size() < 1000) {
    angles.push_back(disc.LocalRotation());
    world.Step();
  }
  ASSERT_GT(angles.size(), 10u);
  // 370 is taken as 10; a turn that began at 370 itself would give a first reading far outside the
  // margin of 45.
  EXPECT_NEAR(angles.front(), 10, 45) << "counted from the angle within one turn";
  EXPECT_TRUE(std::ranges::is_sorted(angles, std::greater<>())) << "always one way";
  EXPECT_NEAR(float(angles.size()) * Time::kStep, 4, .05f) << "four turns in four seconds";
  EXPECT_EQ(disc.LocalRotation(), kOnSlotFive);
}

TEST_F(TurntableTest, TheLightsTakeTurnsEveryHalfSecondAndKeepTheirTurnWhenTheFormOpensAgain) {
  LaunchAt(January(5, 12));
  const auto lit = [] {
    std::string lights;
    for (const Ref<Image>& light : Shown<TurntableActivityUIForm>()->_Light)
      lights += light->sprite->name.ends_with("UI_lightON") ? '*' : '.';
    return lights;
  };
  // The twelve bulbs, from the first: the odd ones lit, then the even ones.
  constexpr std::string_view kOddLit = ".*.*.*.*.*.*", kEvenLit = "*.*.*.*.*.*.";
  Tap("Map/Wheel");
  EXPECT_EQ(lit(), kOddLit);
  // 0.4 s falls short of the first switch at 0.5 s, and 0.2 s more goes past it. The next is not
  // due until about 1 s, which leaves time to close and reopen.
  world.Run(.4f);
  EXPECT_EQ(lit(), kOddLit);
  world.Run(.2f);
  EXPECT_EQ(lit(), kEvenLit);
  Tap("TurntableActivityUIForm/Close");
  Tap("Map/Wheel");
  EXPECT_EQ(lit(), kEvenLit) << "the turn goes on from where it was";
}

TEST_F(TurntableTest, EveryLabelReadsUprightWhereverTheDiscStands) {
  LaunchAt(January(5, 12));
  Tap("Map/Wheel");
  const auto& form = *Shown<TurntableActivityUIForm>();
  const auto expectUpright = [&form](std::string_view when) {
    // The remainder drops whole turns and lands between -180 and 180, so 359.995 reads as -0.005.
    for (const Ref<ItemData>& slot : form._RewardLiset)
      EXPECT_NEAR(std::remainder(slot->text->GetNode()->Rotation(), 360.f), 0, .01f) << when;
  };
  expectUpright("at rest");
  TapSpin();
  PassTime(TimeSpan::FromSeconds(1));
  // At rest the disc stands at 22.5 plus a multiple of 45, as with 202.5 for slot 5. Being more
  // than a degree off proves that the labels are checked in mid-turn.
  ASSERT_GT(std::abs(std::remainder(form._RollPanel->LocalRotation() - 22.5f, 45.f)), 1) << "between two slots";
  expectUpright("turning");
  PassTime(TimeSpan::FromSeconds(5));
  expectUpright("stopped");
}

TEST_F(TurntableTest, TheDayBeginsAtSixAndIsGivenOnlyOnce) {
  LaunchAt(January(5, 12));
  Wheel().AddFreeNum();
  // The first run ever resets its day at launch and does not wait for six o'clock; this second run
  // is the one that has to reset while its form is open.
  LaunchAt(January(5, 20));
  Tap("Map/Wheel");
  PassUntil(January(6, 5, 59));
  EXPECT_FALSE(IsVisible("TurntableActivityUIForm/Free"));
  PassUntil(January(6, 6, 0, 1));
  EXPECT_TRUE(IsVisible("TurntableActivityUIForm/Free"));

  Wheel().AddFreeNum();
  LaunchAt(January(6, 9));
  EXPECT_EQ(Wheel().GetFreeNum(), 1);
  // Six o'clock sharp already belongs to the new day.
  LaunchAt(January(7, 6));
  EXPECT_EQ(Wheel().GetFreeNum(), 0);
}

// The reset made by the timer stamps the day on which it is made, so that a later run of that day keeps its spins.
TEST_F(TurntableTest, TheResetAtSixReachesTheSavedRecordAndHoldsForTheDay) {
  LaunchAt(January(5, 9));
  LaunchAt(January(5, 10));
  Wheel().PopUp();
  Wheel().AddFreeNum();
  Wheel().AddADNum();
  Wheel().SetADTime(January(5, 10, 2));
  Wheel().AddBoxNum();
  PassUntil(January(6, 6, 0, 1));
  const std::optional<std::string> saved =
      ReadFile(world.DataFolder() / "Archives/__local__" / (ProConst::TURNTABLE_ACTIVITY + std::string(".data")));
  ASSERT_TRUE(saved);
  // The counts and the pause time are cleared, but popUp keeps its 1. Parsing both sides makes key
  // order and spacing irrelevant.
  EXPECT_EQ(nlohmann::json::parse(*saved), nlohmann::json::parse(R"({"Turntable_Activity": {
    "updateDateTime": "2026-01-06T06:00:00", "ADNum": 0, "ADTime": "0001-01-01T00:00:00", "FreeNum": 0,
    "BoxNum": 0, "BoxReward": 0, "popUp": 1}})"));

  Wheel().AddFreeNum();
  LaunchAt(January(6, 12));
  EXPECT_EQ(Wheel().GetFreeNum(), 1);
}

TEST_F(TurntableTest, PopsUpWhenItOpensAndAfterFourNewLevelsWithTheFreeSpinUnused) {
  LaunchAt(January(5, 12), 11);
  DataMgr::SaveObjectData(ProConst::DAILY_BOUNS, DailyBonusData{.SignInTime = January(5, 12)});
  const auto popsUpAfterWin = [this] {
    MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_VICTORY, EliminateData{.ClearanceNewLevel = true});
    ReturnToMap();
    const bool isShown = TopForm() == "TurntableActivityUIForm";
    if (isShown) TapWhenReady("TurntableActivityUIForm/Close");
    return isShown;
  };
  EXPECT_FALSE(popsUpAfterWin());
  EXPECT_FALSE(IsVisible("Map/Wheel"));
  ReachLevel(12);
  EXPECT_FALSE(WasLogged("PopUp    =   1"));
  // The first showing counts as one, so the wheel is back on the fourth win and by that rhythm due
  // on the eighth. The eighth comes after AddFreeNum and shows nothing, because the free spin is
  // used.
  for (const bool expected : {true, false, false, true, false, false, false}) EXPECT_EQ(popsUpAfterWin(), expected);
  EXPECT_TRUE(WasLogged("PopUp    =   1")) << "the first showing is recorded";
  Wheel().AddFreeNum();
  EXPECT_FALSE(popsUpAfterWin());
}

TEST_F(TurntableTest, APauseIsAnnouncedAsItBeginsAndAsItEndsAndTheNextDayOnlyByALaterRun) {
  using namespace ProConst;
  const auto listen = [this] {
    heard.clear();
    MessageCenter::AddMsgListener(
        TURNTABLE_ACTIVITY_FREENUM,
        {&owner, [this](const Payload& payload) { heard.push_back(fmt::format("spins {}", payload.Get<int>())); }});
    MessageCenter::AddMsgListener(TURNTABLE_ACTIVITY_UPDATE, {&owner, [this] { heard.emplace_back("new day"); }});
  };
  LaunchAt(January(5, 12));
  listen();
  Wheel().SetADTime(TimeMgr::Now().AddSeconds(120));
  Wheel().AddFreeNum();
  PassTime(TimeSpan::FromSeconds(118));
  // Setting the pause sends the count as it stands, 0, and the spin sends 1. At 120 seconds the
  // pause ends and the count goes out once more.
  EXPECT_THAT(heard, testing::ElementsAre("spins 0", "spins 1"));
  PassTime(TimeSpan::FromSeconds(2));
  EXPECT_THAT(heard, testing::ElementsAre("spins 0", "spins 1", "spins 1")) << "with the count at its end";

  // The first run ever reset the day at once, and so waits for none.
  PassUntil(January(6, 6, 0, 1));
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(Wheel().GetFreeNum(), 1);

  LaunchAt(January(6, 5, 59));
  listen();
  // This pause ends at 5:59:30, after the launch at 5:59:10, so its end is announced by a run that
  // did not begin it.
  Wheel().SetADTime(TimeMgr::Now().AddSeconds(30));
  LaunchAt(January(6, 5, 59, 10));
  listen();
  PassUntil(January(6, 5, 59, 45));
  EXPECT_THAT(heard, testing::ElementsAre("spins 1")) << "a pause that outlasts a run";
  PassUntil(January(6, 6, 0, 1));
  EXPECT_THAT(heard, testing::ElementsAre("spins 1", "new day"));
  EXPECT_EQ(Wheel().GetFreeNum(), 0);
}

TEST_F(TurntableTest, TheCoinPriceClimbsWithTheDaysSpinsUpToTheTenthRow) {
  LaunchAt(January(5, 12));
  std::vector<int> prices;
  // The price is read before the loop's step adds a spin, so `spins` is the count it belongs to.
  // Twelve is past the tenth row and gets 550.
  for (int spins = 0; spins <= 12; ++spins, Wheel().AddFreeNum()) {
    if (spins == 0 || spins == 1 || spins == 12) prices.push_back(Wheel().GetCoinPrice());
  }
  EXPECT_THAT(prices, testing::ElementsAre(0, 100, 550));
}

// Of the weights 0, 10, 0, 10, 0 (a roll from 0 to 19), a roll of 0 is the first slot's, 1 to 10 the second's and
// 11 to 19 the fourth's: no other slot without weight is ever drawn.
TEST_F(TurntableTest, OnlyTheFirstSlotCanBeDrawnWithoutWeight) {
  const std::pair<int, int> rolls[] = {{0, 1}, {1, 2}, {10, 2}, {11, 4}, {19, 4}};
  for (const auto& [roll, slot] : rolls) {
    Random::Game().Script({double(roll)});
    // The running totals are 0, 10, 10, 20, 20, and the slot is the first whose total reaches the
    // roll: 10 stops at the second, 11 goes on to the fourth.
    EXPECT_EQ(WeightedDraw(std::array{0, 10, 0, 10, 0}), slot) << "roll " << roll;
    EXPECT_EQ(Random::Game().ScriptLeft(), 0);
  }
}

}  // namespace
