/*
 * Walks the game clock over the ends of the beginner pack's stages and over midnights, then reads
 * the saved records to see what the services made of them. Stage lengths come from the Common
 * sheet, so the expected dates follow the configuration. The fixture launches the game at a chosen
 * date, passes time while it runs, and collects the listened messages in heard, whose size tells
 * whether a change of stage was announced.
 */
#include "shell/meta/offers/BeginnerPack.h"
#include "shell/meta/offers/WinCoinADSServices.h"
#include "tests/shell/meta/ActivityFixture.h"

using namespace ProConst;
using enum BeginnerPackEnum;

namespace {

class OfferTimers : public ActivityFixture {
 protected:
  static BeginnerPackServices& Pack() { return *ServiceMgr::Get<BeginnerPackServices>(); }
  static BeginnerPackDate PackRecord() { return DataMgr::GetObjectData<BeginnerPackDate>(BEGINNER_PACK_SERVICES_DATE); }
  static WinCoinADSData BonusRecord() { return DataMgr::GetObjectData<WinCoinADSData>(MYSTERY_WIN_COIN_ADS_DATA); }
  static TimeSpan Seconds(std::string_view row) { return TimeSpan::FromSeconds(Common::Row(row).Consume); }
};

TEST_F(OfferTimers, EachStageOfTheBeginnerPackBeginsWhenTheLastWasDueAndOnlyTheSaleEndIsTold) {
  LaunchAt(January(5, 10));
  Listen({BEGINNER_PACK_ENTRANCE});
  ASSERT_TRUE(Pack().IsOpen());
  const DateTime opened = TimeMgr::Now();
  Pack().OpenActivity();
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(PackRecord().beginnerPackEnum, Open);
  EXPECT_EQ(PackRecord().dateTime, opened);
  EXPECT_FALSE(Pack().IsOpen()) << "once a run";

  // The expected date is built from the opening and not from the moment the change is noticed. The
  // clock is looked at a second late below, yet the record must hold exactly saleEnd, or the
  // cooling would start late and the delays would add up.
  const DateTime saleEnd = opened + Seconds("BeginnerPackContinuedTime");
  PassUntil(saleEnd - TimeSpan::FromSeconds(10));
  EXPECT_EQ(Pack().GetBeginnerPackEnum(), Open);
  EXPECT_NEAR(Pack().GetSurplusTime().TotalSeconds(), 10, 1.5);
  PassUntil(saleEnd + TimeSpan::FromSeconds(1));
  EXPECT_EQ(PackRecord().beginnerPackEnum, Cooling);
  EXPECT_EQ(PackRecord().dateTime, saleEnd);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(Pack().GetSurplusTime().TotalSeconds(), 0);

  const DateTime coolingEnd = saleEnd + Seconds("BeginnerPackCoolingTime");
  PassUntil(coolingEnd + TimeSpan::FromSeconds(1));
  EXPECT_EQ(PackRecord().beginnerPackEnum, None);
  EXPECT_EQ(PackRecord().dateTime, coolingEnd);
  EXPECT_EQ(heard.size(), 2u) << "the end of the cooling is not told";
  EXPECT_FALSE(Pack().IsOpen());

  // A new run may show it again, and a sale that ended while the game was closed rolls through its cooling.
  LaunchAt(TimeMgr::Now() + TimeSpan::FromMinutes(1));
  ASSERT_TRUE(Pack().IsOpen());
  const DateTime reopened = TimeMgr::Now();
  Pack().OpenActivity();
  Quit();
  // Thirty days outlast both stages, so one launch must pass through the two of them. The saved
  // date is still the day the cooling was due to end, not the day of the launch.
  LaunchAt(reopened + TimeSpan::FromDays(30));
  EXPECT_EQ(PackRecord().beginnerPackEnum, None);
  EXPECT_EQ(PackRecord().dateTime,
            reopened + Seconds("BeginnerPackContinuedTime") + Seconds("BeginnerPackCoolingTime"));
}

TEST_F(OfferTimers, TheWinBonusCountFallsBackOnlyAtAMidnightThatPassesWhileTheGameRuns) {
  LaunchAt(January(5, 23, 59, 30));
  WinCoinADSServices& bonus = *ServiceMgr::Get<WinCoinADSServices>();
  bonus.AddNum();
  bonus.AddNum();
  PassUntil(January(5, 23, 59, 58));
  EXPECT_EQ(BonusRecord().num, 2);
  PassUntil(January(6, 0, 0, 1));
  EXPECT_EQ(BonusRecord().num, 0);
  EXPECT_EQ(BonusRecord().dateTime.Date(), January(6, 0));

  bonus.AddNum();
  // The bonus of the 6th is still counted on the 8th, because the midnights in between passed
  // without the game running. Only the midnight that begins the 9th, met while it runs, clears it.
  LaunchAt(January(8, 12));
  EXPECT_EQ(BonusRecord().num, 1) << "a start on a later day keeps the count";
  PassUntil(January(8, 23, 59, 58));
  EXPECT_EQ(BonusRecord().num, 1);
  PassUntil(January(9, 0, 0, 1));
  EXPECT_EQ(BonusRecord().num, 0);
}

}  // namespace
