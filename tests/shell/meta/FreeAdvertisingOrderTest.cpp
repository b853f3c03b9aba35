/*
 * Checks how the free advertising offer counts rewards across midnight, in the service and in a
 * form that is already open. StartOfferAt opens the offer and lets a second pass before it
 * listens, so heard holds none of the messages from the opening.
 */
#include "shell/meta/offers/FreeAdvertising.h"
#include "tests/shell/meta/ActivityFixture.h"

using namespace ProConst;

namespace {

class FreeAdvertisingOrder : public ActivityFixture {
 protected:
  static FreeAdvertisingServices& Offer() { return *ServiceMgr::Get<FreeAdvertisingServices>(); }

  void StartOfferAt(DateTime moment) {
    LaunchAt(moment);
    Offer().Open();
    Offer().TurnOn();
    world.Run(1);
    Listen({FREE_ADVERTISONG_ENTRANCE});
  }
};

TEST_F(FreeAdvertisingOrder, MidnightStartsANewCountAndTellsTheEntranceTwice) {
  StartOfferAt(January(5, 23, 59, 30));
  EXPECT_EQ(Offer().GetStratDateTime().Date(), January(5, 0));
  Offer().AddRewardNum();
  EXPECT_EQ(heard.size(), 1u);

  heard.clear();
  PassUntil(January(6, 0, 0, 1));
  EXPECT_EQ(Offer().GetRewardNum(), 0);
  EXPECT_EQ(Offer().GetStratDateTime().Date(), January(6, 0));
  // Once as the record is read again, once more as the timer ends.
  EXPECT_EQ(heard.size(), 2u);

  // The next midnight is a day later, not at once.
  heard.clear();
  // Ends about an hour before the next midnight. A timer set too short, or to a moment already
  // past, would have sent a message by now.
  PassTime(TimeSpan::FromHours(23));
  EXPECT_TRUE(heard.empty());
  PassUntil(January(7, 0, 0, 1));
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(FreeAdvertisingOrder, AFormOpenedBeforeMidnightCountsOnWhileTheServiceStartsAfresh) {
  StartOfferAt(January(5, 23, 50));
  Offer().AddRewardNum();
  ShowForm<FreeAdvertisingUIForm>()->Init();
  PassUntil(January(6, 0, 0, 1));
  ASSERT_EQ(Offer().GetRewardNum(), 0);

  FreeAdvertisingUIForm& form = *Shown<FreeAdvertisingUIForm>();
  // The form still holds the reward from before midnight, so this is its second and two of the
  // five segments light up, while the service stays at 0.
  form.Reward();
  EXPECT_EQ(Offer().GetRewardNum(), 0);
  std::vector<bool> segments;
  for (const Ref<Node>& segment : form._Bar) segments.push_back(segment->IsActiveSelf());
  EXPECT_EQ(segments, (std::vector<bool>{true, true, false, false, false}));
}

}  // namespace
