/*
 * Covers small value types: records saved as JSON, enum names, dates, random streams and the
 * colour markup of log lines. Jar has members of several kinds, so that one round trip passes
 * through numbers, an enum, a date, a map and an optional. The scripted stream test depends on the
 * order of its draws, since each one takes the next entry of the script.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/base/Fields.h"
#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Random.h"

namespace {

NAMED_ENUM(Flavour, Mint, Toffee)

struct Jar {
  int count = 1;
  float price = 0;
  Flavour flavour = Flavour::Mint;
  DateTime opened;
  // Keeps the order of insertion, so 9 stays before 2 in the saved text.
  OrderedMap<int, std::vector<bool>> shelves;
  std::optional<std::string> label;
  FIELDS(count, price, flavour, opened, shelves, label)
};

TEST(Records, RoundTripInTheirOwnOrder) {
  // A TimeSpan of 5 is five ticks of 100 ns, which the text shows as .0000005.
  const Jar jar{7, .1f, Flavour::Toffee, DateTime::From(2024, 2, 29, 6) + TimeSpan{5}, {{9, {true}}, {2, {}}}, {}};
  const std::string text = ToJson(jar);
  EXPECT_EQ(text, R"({"count":7,"price":0.1,"flavour":1,"opened":"2024-02-29T06:00:00.0000005",)"
                  R"("shelves":{"9":[true],"2":[]},"label":null})");
  // Jar has no comparison of its own, so the texts are compared.
  EXPECT_EQ(ToJson(FromJson<Jar>(text)), text);
}

TEST(Records, SavedTextMayHaveOtherMembersButNotOtherShapes) {
  // Enums are saved as numbers but can be read by name too.
  EXPECT_EQ(FromJson<Jar>(R"({"later": 1, "flavour": "Toffee"})")->flavour, Flavour::Toffee);
  // Among these are a fraction and numbers too large for an int, a day missing from 2023, a key
  // that is no number, and nesting 9999 levels deep.
  for (const std::string& text :
       std::vector<std::string>{"", "[]", R"({"count": 1.5})", R"({"count": 3000000000})", R"({"count": 1e300})",
                                R"({"opened": "2023-02-29"})", R"({"shelves": {"x": []}})", std::string(9999, '[')}) {
    EXPECT_FALSE(FromJson<Jar>(text)) << text;
  }
}

TEST(Records, AnEnumValueHasTheNameThatDataGivesIt) {
  EXPECT_EQ(EnumName(Flavour::Mint), "Mint");
  EXPECT_EQ(EnumName(Flavour::Toffee), "Toffee");
  EXPECT_THROW(EnumName(Flavour(2)), std::out_of_range);
}

TEST(DateTime, KnowsTheCalendarFromYearOne) {
  EXPECT_EQ(DateTime{}.ToString(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime::Parse("0001-01-01"), DateTime{});
  const DateTime eve = DateTime::From(2024, 12, 31, 23, 30);
  EXPECT_EQ(eve.DayOfYear(), 366);
  // Sunday counts as 0, so this Tuesday is 2.
  EXPECT_EQ(eve.DayOfWeek(), 2);
  EXPECT_EQ(eve.AddHours(1).Date(), DateTime::From(2025, 1, 1));
}

TEST(SmallThings, EmptyRangesAndZeroVectorsAreHarmless) {
  EXPECT_EQ(RandomStream(1).Range(4, 4), 4);
  // Dividing by the length of zero would give NaN.
  EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
}

TEST(SmallThings, AScriptedStreamGivesItsDrawsInOrderAndThenGoesOnFromItsSeed) {
  RandomStream scripted(7), seeded(7);
  // An entry for whole numbers is the offset from the lower bound, 10 + 2 = 12. For floats it is
  // the share of the range, 0.8 + 0.5 * 0.4 = 1, and a share of 1 gives the upper bound itself.
  scripted.Script({2, .5, 0, 1});
  EXPECT_EQ(scripted.Range(10, 13), 12);
  EXPECT_EQ(scripted.Range(.8f, 1.2f), 1.f);
  EXPECT_EQ(scripted.Range(3, 3), 3);  // An empty range takes no entry.
  EXPECT_EQ(scripted.Range(-4, 9), -4);
  EXPECT_EQ(scripted.Range(2.f, 6.f), 6.f);
  EXPECT_EQ(scripted.ScriptLeft(), 0);
  // The second stream has drawn nothing yet, so equal results show that scripted draws leave the
  // seeded sequence where it was.
  EXPECT_EQ(scripted.Range(0, 1000), seeded.Range(0, 1000));

  // The range holds 0, 1 and 2, so 3 is past its end, -1 before its start and 1.5 not whole.
  for (double misfit : {3., -1., 1.5}) {
    scripted.Script({misfit});
    EXPECT_THROW(scripted.Range(0, 3), std::out_of_range) << misfit;
  }
  scripted.Script({1.5});
  EXPECT_THROW(scripted.Range(0.f, 1.f), std::out_of_range);
}

TEST(Log, ColourMarkupIsStrippedOrTurnedIntoEscapes) {
  // The last "<c" is never closed, so it is text and stays.
  EXPECT_EQ(Log::ForTerminal("a<color=red>b</color><c", false), "ab<c");
  EXPECT_EQ(Log::ForTerminal("<color=#00ff00>b</color>", true), "\x1b[38;2;0;255;0mb\x1b[0m");
}

}  // namespace
