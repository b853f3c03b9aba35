/*
 * Raises game events and compares what reaches the two recording agents. Each test launches with
 * its own token sheet; an event then goes to the attribution agent as the tokens whose conditions
 * it meets, and to the publisher as a name with fields. Some tests call the tracker directly,
 * others go through game data, messages, advert callbacks or the store. Reading events or tokens
 * empties that list, so an expectation covers only what came since the last reading.
 */
#include "engine/core/Eliminate.h"
#include "platform/base/Log.h"
#include "shell/foundation/DataMgr.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/level/EliminateData.h"
#include "shell/online/GameTrackData.h"
#include "shell/online/Purchases.h"
#include "shell/online/Tracker.h"
#include "shell/online/TrackerOrvane.h"
#include "tests/shell/online/OnlineFixture.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class Tracking : public OnlineFixture {
 protected:
  // The sheet must be in the world before the launch that reads it. Events of the boot are dropped
  // here but its tokens are kept, because the calendar test reads them.
  void LaunchWithTokens(const std::string& rows) {
    world.AddContent("Excel/TrackEventData_Adjust.csv",
                     "adjustID,eventName,nickName,note,conditionType,condition,trackFrequency\n" + rows);
    Launch();
    TakeEvents();
  }
  std::vector<std::string> TokensFor(std::string_view eventName, const TrackDetails& details = {}) {
    Tracker::This().TrackEvent(eventName, details);
    return TakeTokens();
  }
  static void Change(GameDataEnum kind, int amount) { GameData::GetInstance()->AddData(kind, amount, false); }

  Object owner;
};

TEST_F(Tracking, TokensFollowTheirConditionsAndBadRowsAreSkipped) {
  LaunchWithTokens(
      "t10,level,,,1,10,1\nt50,level,,,1,50,1\nt100,level,,,1,100,1\n"
      "low,load,,,2,\"[#,1)\",2\nmid,load,,,2,\"(1,5]\",2\nnoComma,load,,,2,[3],2\nnoBracket,load,,,2,\"0,9\",2\n"
      "key,advert,,,3,revive,2\nsameKey,advert,,,3,revive,2\nany,plain,,,0,,2\nsecond,plain,,,0,,2\n");
  // These thresholds are sent once: 60 reaches 10 and 50, so both go; 100 reaches all three, but
  // only t100 is still unsent.
  EXPECT_THAT(TokensFor("level", {60}), ElementsAre("t10", "t50"));
  EXPECT_THAT(TokensFor("level", {100}), ElementsAre("t100"));
  EXPECT_THAT(TokensFor("load", {.5f}), ElementsAre("low"));
  // Neighbouring rows do not overlap: 1 is refused by "[#,1)" and taken by "(1,5]", which in turn
  // refuses 5.
  EXPECT_THAT(TokensFor("load", {1}), ElementsAre("mid"));
  EXPECT_THAT(TokensFor("load", {5}), IsEmpty());
  EXPECT_THAT(TokensFor("load", {"soon"}), IsEmpty());
  EXPECT_THAT(TokensFor("load"), IsEmpty());
  // Unlike thresholds, rows with equal conditions do not all go: the first in the sheet is sent
  // and `sameKey` is not.
  EXPECT_THAT(TokensFor("advert", {"revive"}), ElementsAre("key"));
  EXPECT_THAT(TokensFor("advert", {"spin"}), IsEmpty());
  EXPECT_THAT(TokensFor("plain"), ElementsAre("any"));
}

// A row whose interval is badly written is still the last word on its event's kind of condition, and it says so once
// for each wrong end; unreadable numbers only keep a row from being sent.
TEST_F(Tracking, ABadlyBracketedIntervalStillDecidesItsEventsCondition) {
  std::vector<std::string> errors;
  // Set before the launch, since the errors are logged before any event is tracked.
  Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error && line.starts_with("adjust")) errors.emplace_back(line);
  });
  LaunchWithTokens(
      "plain,box,,,0,,2\nbothEnds,box,,,2,\"1,9\",2\n"
      "atStart,pot,,,2,\"1,9)\",2\nunread,pot,,,2,\"[a,9)\",2\nthreshold,level,,,1,many,2\n");
  Log::SetSink(nullptr);
  EXPECT_THAT(errors, ElementsAre("adjust打点数据区间配置错误，adjustID->bothEnds",
                                  "adjust打点数据区间配置错误，adjustID->bothEnds",
                                  "adjust打点数据区间配置错误，adjustID->atStart"));
  // The unconditional row `plain` no longer counts, because the later interval row changed what
  // `box` expects; 3 lies between 1 and 9 and is still not sent.
  EXPECT_THAT(TokensFor("box"), IsEmpty());
  EXPECT_THAT(TokensFor("box", {3}), IsEmpty());
  EXPECT_THAT(TokensFor("pot", {3}), IsEmpty());
  EXPECT_THAT(TokensFor("level", {3}), IsEmpty());
}

// What each tracker sent, and what it could not, in the developer log's words.
TEST_F(Tracking, EverySendAndEveryFailureIsLoggedInItsOwnWords) {
  LaunchWithTokens("end,ad_end,,closes,0,,2\nten,level,,tenth,1,10,2\n");
  std::vector<std::string> lines;
  Log::SetSink([&](Log::Level level, std::string_view line) {
    if (line.find("_track->") != line.npos || line.starts_with("adjust"))
      lines.push_back(fmt::format("{} {}", level == Log::Level::Error ? "error" : "info", line));
  });
  // Two details are too few for the three fields of `ad_end`: the token goes out and the
  // publisher's send fails. With the third detail both succeed.
  Tracker::This().TrackEvent("ad_end", {3, "spin"});
  Tracker::This().TrackEvent("ad_end", {3, "spin", true});
  // A word cannot be held against the threshold 10, so an error takes the place of the token; 12
  // passes it.
  Tracker::This().TrackEvent("level", {"many"});
  Tracker::This().TrackEvent("level", {12});
  Tracker::This().Orvane().TrackUserAdd({{"total_login", 1}});
  Tracker::This().TrackEvent("unknown", {1});
  Log::SetSink(nullptr);
  EXPECT_THAT(lines,
              ElementsAre("info adjust_track->[end]->[closes]}", StartsWith("error orvane_track->[ad_end]->打点失败->"),
                          "info adjust_track->[end]->[closes]}",
                          "info orvane_track->[ad_end]->dungeon_id=3,view_reason=spin,view_complete=True",
                          "error adjust打点，condition解析失败->many", "info adjust_track->[ten]->[tenth]}",
                          R"(info orvane_track->[trackUserAdd]->{"total_login":1})"));
  EXPECT_THAT(TakeEvents(), ElementsAre("ad_end dungeon_id=3,view_reason=spin,view_complete=True",
                                        R"(trackUserAdd {"total_login":1})"));
}

// Only a token that is not sent every time leaves a flag in the saves.
TEST_F(Tracking, TheSavedFlagsHoldTheTokensSentOnceOrDaily) {
  LaunchWithTokens("always,tap,,,0,,2\nonce,open,,,0,,1\ndaily,spin,,,0,,3\n");
  for (const char* event : {"tap", "open", "spin"}) Tracker::This().TrackEvent(event);
  EXPECT_THAT(TakeTokens(), ElementsAre("always", "once", "daily"));
  LaunchAgain();
  using Flags = std::map<std::string, std::map<std::string, bool>>;
  // Read in the second run, so the flags have been through the saves. `always` is absent, and a
  // token sent once is marked the same way as a daily one.
  EXPECT_EQ(DataMgr::GetObjectData<Flags>("DATA_ADJUST_TRACK_FLAG"),
            (Flags{{"daily", {{"trackToday", true}}}, {"once", {{"trackToday", true}}}}));
}

TEST_F(Tracking, LaunchesAndMinutesAreCountedUnderAMovingCalendar) {
  LaunchWithTokens(
      "first,star_game_act,,,0,,2\nday3,Retainday,,,3,3,2\ndaily,user_active,,,0,,3\n"
      "minute,online_time_value_daily,,,3,1,2\nearly,online_time_value_day,,,0,,2\n");
  EXPECT_THAT(TakeTokens(), ElementsAre("first", "daily"));
  world.Run(62);
  EXPECT_THAT(TakeTokens(), ElementsAre("minute", "early"));

  LaunchAgain(TimeSpan::FromHours(1));
  // One hour on, neither the first-launch token nor the daily one is repeated, though the launch
  // itself is counted.
  EXPECT_THAT(TakeTokens(), IsEmpty());
  EXPECT_EQ(GameTrackData::LaunchTimesDaily.Get(), 2);
  LaunchAgain(TimeSpan::FromDays(3.5));
  // Three and a half days plus the hour make day 3, which meets the condition of `day3`, and
  // `daily` is free to go again.
  EXPECT_THAT(TakeTokens(), ElementsAre("day3", "daily"));
  EXPECT_TRUE(GameTrackData::InstallWithin24Hours());
  LaunchAgain(TimeSpan::FromDays(21));
  world.Run(62);
  // More than 24 days in, `day3` stays out because its number must match exactly, and `early` is
  // no longer sent although it has no condition and may repeat.
  EXPECT_THAT(TakeTokens(), ElementsAre("daily", "minute"));
}

TEST_F(Tracking, ThePublisherGetsFieldsByPositionAndNothingFromTooFewDetails) {
  LaunchWithTokens("end,ad_end,,,0,,2\n");
  EXPECT_THAT(TokensFor("ad_end", {3, "spin"}), ElementsAre("end"));
  Tracker::This().TrackEvent("unknown", {1});
  Tracker::This().TrackEvent("ad_end", {3, "spin", true, "extra"});
  EXPECT_THAT(TakeEvents(), ElementsAre("ad_end dungeon_id=3,view_reason=spin,view_complete=True"));
}

TEST_F(Tracking, SpendingAndLosingALevelSendTheirEventsInOrder) {
  LaunchWithTokens("hammer,cost_initems_hammer_act,,,0,,2\n");
  Eliminate::Instance().InitialEliminate([](float, bool) {});
  ReachLevel(7);
  Change(GameDataEnum::CION, 80);
  Change(GameDataEnum::HORIZ, 1);
  Change(GameDataEnum::LIFE, -1);
  // Drops what the preparation sent, leaving 80 coins, one HORIZ and 4 lives as the starting
  // point.
  TakeEvents();
  TemporaryData::IsInLevel = true;
  TemporaryData::InLevel = 6;
  TemporaryData::ADResurrec = 2;

  Change(GameDataEnum::CION, -50);
  Change(GameDataEnum::HORIZ, -1);
  // With no win in the data the level counts as lost; `revive_times` comes from the 2 set in
  // `ADResurrec` above.
  MessageCenter::SendMessage("MESSAGE_FINISH_ELIMINATE_GAME", EliminateGameFinishData{.Level = 6});
  // Lives stop at 5: adding 3 to 4 gives 5, while the event still reports the 3 that were asked
  // for. It names level 7, the one reached, where the spending before the loss named level 6.
  Change(GameDataEnum::LIFE, 3);

  EXPECT_THAT(
      TakeEvents(),
      ElementsAre("resource_change "
                  "resource_id=CION,change_type=cost,change_num=-50,change_before=80,change_after=30,change_reason=,"
                  "dungeon_id=6",
                  AllOf(StartsWith("dungeon_expend_coin dungeon_id=6,dungeon_type=Normal,"), EndsWith("gold_cost=50")),
                  StartsWith("resource_change resource_id=HORIZ"),
                  AllOf(StartsWith("dungeon_fail dungeon_id=6,"), HasSubstr("prop_gen=,item_pre_1=False"),
                        HasSubstr("revive_times=2")),
                  StartsWith(R"(trackUserSet {"current_coin":30,"current_energy":4,"current_dungeon":7,)"),
                  EndsWith("change_num=3,change_before=4,change_after=5,change_reason=,dungeon_id=7")));
  EXPECT_THAT(TakeTokens(), ElementsAre("hammer"));
  EXPECT_EQ(GameTrackData::ContinueFailTimes.Get(), 1);
}

TEST_F(Tracking, AnInterstitialCountsForItsNetworkAndAsAClickedButton) {
  LaunchWithTokens(
      "all,ad_all,,,3,1,2\nnetwork,ad_admob,,,3,1,2\nvideos,ad_admob_video,,,3,0,2\nother,ad_fb,,,0,,2\nworth,ecpm_"
      "cumulative_value,,,3,0.25,2\n");
  for (const int eventType : {7, 6}) {
    Agents::SendCallback(
        "AdSdk", "OnAdEvent",
        fmt::format(R"({{"name":"AdMob","type":"interstitial","page":"fail","score":0.25,"eventType":{}}})",
                    eventType));
  }
  world.Step();
  // `videos` asks for a count of 0 and is sent, so an interstitial raises its network's count but
  // not its video count. `other` has no condition and would go if its event were raised at all.
  EXPECT_THAT(TakeTokens(), ElementsAre("worth", "all", "network", "videos"));
  EXPECT_THAT(TakeEvents(),
              ElementsAre("ad_click_button dungeon_id=0,view_reason=fail", "ad_start dungeon_id=1,view_reason=fail",
                          "ad_end dungeon_id=1,view_reason=fail,view_complete=True"));
}

TEST_F(Tracking, AVideoCountsOnlyAsAVideoOfAllNetworksAndItsCloseIsNotComplete) {
  LaunchWithTokens(
      "all,ad_all,,,3,1,2\nvideos,ad_video,,,3,1,2\ntoday,watch_video_value_daily,,,3,1,2\nnetwork,ad_fb,,,0,,2\n");
  for (const int eventType : {7, 6, 4}) {
    Agents::SendCallback(
        "AdSdk", "OnAdEvent",
        fmt::format(R"({{"name":"Unity","type":"video","page":"revive","score":1.5,"eventType":{}}})", eventType));
  }
  world.Step();
  EXPECT_THAT(TakeTokens(), ElementsAre("all", "videos", "today"));
  EXPECT_THAT(TakeEvents(), ElementsAre("ad_start dungeon_id=1,view_reason=revive",
                                        "ad_end dungeon_id=1,view_reason=revive,view_complete=",
                                        "ad_tap dungeon_id=1,view_reason=revive"));
  // Each of the three callbacks carries 1.5 and the sum is 1.5, so a single one of them adds its
  // value.
  EXPECT_DOUBLE_EQ(GameTrackData::WatchAdvertisingValueSum.Get(), 1.5);
  EXPECT_FALSE(GameTrackData::GetAdTrackData("unity"));
}

TEST_F(Tracking, TheDemonstrationStoreCancelsOrPaysButNeverTruly) {
  LaunchWithTokens("product,pack01,,,0,,2\n");
  // Runs one purchase through the store sheet and returns the events it caused. Coins are granted
  // only on `Paid`; the snapshot gives the sheet time to settle before the button is looked up by
  // name.
  const auto buy = [&](const char* button) {
    Purchases::Buy({"coins", 4.99f, "Pouch", "$ 4.99", "USD"}, "pack01",
                   {&owner, [](const StoreResult& result) {
                      if (result.outcome == StoreResult::Outcome::Paid) Change(GameDataEnum::CION, 500);
                    }});
    Snapshot("StoreSheet");
    world.Tap(Node::FindByName(button));
    world.Step(2);
    return TakeEvents();
  };
  EXPECT_THAT(buy("CancelButton"),
              ElementsAre(AllOf(StartsWith("order_fail pay_amount=4.99,"), EndsWith("errcode=Purchase Cancel"))));
  EXPECT_THAT(TakeTokens(), IsEmpty());
  // `Contains`, because granting the 500 coins may send events of its own beside the order. The
  // balance goes from 0 to 500, and the cancelled attempt before has not used up the first
  // payment.
  EXPECT_THAT(
      buy("BuyButton"),
      Contains(AllOf(
          StartsWith("order_finish order_id=demo-"),
          HasSubstr("pay_reason=Pouch,pay_reason_name=coins,is_first_pay=True,current_gold=500,current_gold_pre=0"),
          EndsWith("is_true_pay=false,pay_method="))));
  EXPECT_THAT(TakeTokens(), ElementsAre("product"));
}

TEST_F(Tracking, TheShopPageReportsItsEntryOnceAndEverySecondOfTheStay) {
  LaunchWithTokens("second,shop_stay,,,3,2,2\nfifth,shop_stay,,,3,5,2\n");
  for (const int page : {0, 0}) MessageCenter::SendMessage("Update_Main_End_Drag_Item", page);
  world.Run(3.5f);
  // Leaves after 3.5 seconds: the stay passed 2 and sent `second` once, and the five seconds that
  // follow would bring `fifth` if the count went on.
  MessageCenter::SendMessage("Update_Main_End_Drag_Item", 1);
  world.Run(5);
  EXPECT_THAT(TakeEvents(), ElementsAre("enter_store enter=MainUIForm"));
  EXPECT_THAT(TakeTokens(), ElementsAre("second"));
}

}  // namespace
