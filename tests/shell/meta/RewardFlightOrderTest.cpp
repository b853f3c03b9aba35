#include "shell/meta/rewards/ItemData.h"
#include "shell/meta/rewards/RewardAnimationUIForm.h"
#include "tests/shell/meta/RewardFixture.h"

using enum GameDataEnum;
using namespace ProConst;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kTwoProps = 9951, kLivesAndHour = 9952, kPropAlone = 9953;

// Frames of 1/60 s from the call that starts a flight.
class RewardFlightOrder : public RewardFixture {
 protected:
  RewardFlightOrder() {
    AddRows("GiftConfigure", R"(9951,Two props,"{""11"":1,""13"":2}",,,,,
9952,Lives and an hour,"{""2"":2,""4"":3600}",,,,,
9953,One prop,"{""12"":1}",,,,,
)");
  }

  void SetUp() override {
    Launch();
    ShowCounters();
    Listen({MESSAGE_UPDATE_DATA_HAMMER, MESSAGE_UPDATE_DATA_VERT, MESSAGE_UPDATE_DATA_HORIZ, MESSAGE_UPDATE_DATA_GOLD,
            MESSAGE_UPDATE_DATA_LIFE, MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD, MESSAGE_UPDATE_REMOVE_ADS});
  }

  static std::vector<GiftItemType> LinesOf(int gift) {
    return ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(gift)->LineList();
  }

  struct Timeline {
    std::vector<std::pair<std::string, int>> arrivals;
    std::vector<int> shown;  // The frame at which each cell first showed.
    int finished = -1;
  };

  // Steps the flight frame by frame, watching the cells that stood under the background when it began.
  Timeline Follow(int frames) {
    Timeline timeline;
    std::vector<Ref<Node>> cells;
    for (Node* cell : Find("RewardAnimationUIForm/BG")->Children()) cells.emplace_back(cell);
    timeline.shown.assign(cells.size(), -1);
    for (int frame = 1; frame <= frames; ++frame) {
      const size_t before = heard.size();
      world.Step();
      for (size_t i = before; i < heard.size(); ++i) timeline.arrivals.emplace_back(heard[i], frame);
      for (size_t i = 0; i < cells.size(); ++i) {
        if (timeline.shown[i] < 0 && cells[i]->IsActiveSelf()) timeline.shown[i] = frame;
      }
      if (timeline.finished < 0 && this->finished > 0) timeline.finished = frame;
    }
    return timeline;
  }
};

MATCHER_P2(ArrivesAt, key, frame, "") { return arg.first == key && std::abs(arg.second - frame) <= 1; }

TEST_F(RewardFlightOrder, PropsShowOneAfterAnotherAndTheLastSetsOffFirst) {
  ShowForm<RewardAnimationUIForm>()->InitPorp(LinesOf(kTwoProps), CountFinish());
  const Node* bg = Find("RewardAnimationUIForm/BG");
  ASSERT_EQ(bg->ChildCount(), 2);
  EXPECT_EQ(bg->Child(0)->LocalPosition(), Vec3(-35, -80, 0));
  EXPECT_EQ(bg->Child(1)->LocalPosition(), Vec3(35, 0, 0));
  EXPECT_EQ(bg->Child(0)->LocalScale(), Vec3(.8f));

  const Timeline timeline = Follow(200);
  EXPECT_NEAR(timeline.shown[0], 6, 1);
  EXPECT_NEAR(timeline.shown[1], 12, 1);
  // Each waits 0.2 s for every cell from itself on: 1.4 s to the second's arrival, 1.5 s to the first's.
  EXPECT_THAT(timeline.arrivals,
              ElementsAre(ArrivesAt(MESSAGE_UPDATE_DATA_VERT, 84), ArrivesAt(MESSAGE_UPDATE_DATA_HAMMER, 90)));
  EXPECT_EQ(finished, 1);
}

TEST_F(RewardFlightOrder, LivesFollowTheSameOrderAndTheFormGoesWithTheLongTimer) {
  ShowForm<RewardAnimationUIForm>()->InitPorp(LinesOf(kLivesAndHour), CountFinish());
  const Node* bg = Find("RewardAnimationUIForm/BG");
  ASSERT_EQ(bg->ChildCount(), 2);
  EXPECT_EQ(bg->Child(0)->LocalPosition(), Vec3(-35, -80, 0));
  EXPECT_EQ(bg->Child(1)->LocalPosition(), Vec3(35, 0, 0));

  const Timeline timeline = Follow(300);
  EXPECT_NEAR(timeline.shown[0], 12, 1);
  EXPECT_NEAR(timeline.shown[1], 24, 1);
  // 0.2 (i + 1) + 0.2 + 0.5 (n - i) + 0.1 + 0.3: 1.5 s for the second, 1.8 s for the first.
  EXPECT_THAT(timeline.arrivals,
              ElementsAre(ArrivesAt(MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD, 90), ArrivesAt(MESSAGE_UPDATE_DATA_LIFE, 108)));
  // The 3.2-second timer fires at a tick of the shell's clock, within a second of its due time.
  EXPECT_GE(timeline.finished, 192);
  EXPECT_LE(timeline.finished, 192 + 61);
}

TEST_F(RewardFlightOrder, APropThatIsStillOnItsWayWhenTheTimerEndsTheFlightArrivesAllTheSame) {
  // One prop arrives after 1.3 s, and the coin phase, and with it the whole flight, may end at 1.25 s: whatever the
  // phase of the clock's ticks, the prop's counter hears of it.
  for (int phase = 0; phase < 60; phase += 7) {
    heard.clear();
    world.Step(phase);
    ShowForm<RewardAnimationUIForm>()->InitPorp(LinesOf(kPropAlone), CountFinish());
    world.Run(3);
    EXPECT_THAT(heard, ElementsAre(MESSAGE_UPDATE_DATA_HORIZ)) << phase;
    EXPECT_EQ(std::exchange(finished, 0), 1);
  }
}

TEST_F(RewardFlightOrder, InTheShortFlightAllCellsLeaveTogetherAfterOneAndAHalfSeconds) {
  DailyBonusRewardAnimationUIForm& flight = *ShowForm<DailyBonusRewardAnimationUIForm>();
  flight.Init(LinesOf(kMixed), CountFinish());
  std::vector<Vec3> places;
  for (const Node* cell : flight._BG->Children()) {
    if (cell->GetComponent<ItemData>()) places.push_back(cell->LocalPosition());
  }
  EXPECT_THAT(places, ElementsAre(Vec3(150, 0, 0), Vec3(50, 0, 0), Vec3(-50, 0, 0)));

  int buttonHiddenAt = -1;
  std::vector<std::pair<std::string, int>> arrivals;
  for (int frame = 1; frame <= 200; ++frame) {
    const size_t before = heard.size();
    world.Step();
    for (size_t i = before; i < heard.size(); ++i) arrivals.emplace_back(heard[i], frame);
    if (buttonHiddenAt < 0 && !flight._Btn->IsActiveSelf()) buttonHiddenAt = frame;
  }
  EXPECT_NEAR(buttonHiddenAt, 90, 1);
  // Sequences that end in the same frame run from the last made to the first.
  EXPECT_THAT(arrivals,
              ElementsAre(ArrivesAt(MESSAGE_UPDATE_DATA_HAMMER, 120), ArrivesAt(MESSAGE_UPDATE_DATA_GOLD, 120),
                          ArrivesAt(MESSAGE_UPDATE_DATA_LIFE, 120)));
  EXPECT_EQ(finished, 1);
}

// A gift of the remove-adverts line alone, or props handed to the coin phase, closes the form at once and tells
// nothing; the life phase alone flies the gift's lives (after 1.3 s) and neither flies nor tells its coins and hammer.
TEST_F(RewardFlightOrder, KindsWithoutACounterOrOutsideThePhasesGoAtOnce) {
  struct Case {
    const char* entry;
    int gift;
    int finishedAtOnce;
    std::vector<std::string> heard;  // In the four seconds after the call.
  };
  const Case cases[] = {
      {"InitPorp", kNoAdverts, 1, {}},
      {"InitCion", kTwoProps, 1, {}},
      {"InitLife", kMixed, 0, {MESSAGE_UPDATE_DATA_LIFE}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.entry);
    heard.clear();
    finished = 0;
    const Ref<RewardAnimationUIForm> flight = ShowForm<RewardAnimationUIForm>();
    const std::string_view entry = test.entry;
    if (entry == "InitPorp") flight->InitPorp(LinesOf(test.gift), CountFinish());
    if (entry == "InitCion") flight->InitCion(LinesOf(test.gift), CountFinish());
    if (entry == "InitLife") flight->InitLife(LinesOf(test.gift), CountFinish());
    EXPECT_EQ(finished, test.finishedAtOnce);
    EXPECT_THAT(heard, IsEmpty());
    world.Run(4);
    EXPECT_EQ(heard, test.heard);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(TopForm(), "Counters");
  }
}

}  // namespace
