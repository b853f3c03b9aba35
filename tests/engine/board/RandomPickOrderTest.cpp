#include "engine/level/EliminatePageData.h"
#include "platform/scene/Time.h"
#include "tests/support/TestWorld.h"

// The draws of a page's random piece rule, one by one.

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(RandomPickOrder, APickIsTheFirstFreeKindWhoseRunningRateReachesADrawFromZeroToTheTotal) {
  TestWorld world;
  const EliminateRandomItemData rule{{Match1, Match2, Match3, Match4}, {0, 5, 5, 2}};
  struct Case {
    std::set<EliminateItemType> frozen;
    // The kind for each draw from 0 to the total of the free kinds' rates.
    std::vector<EliminateItemType> byDraw;
  };
  const Case cases[] = {
      {{}, {Match1, Match2, Match2, Match2, Match2, Match2, Match3, Match3, Match3, Match3, Match3, Match4, Match4}},
      {{Match2}, {Match1, Match3, Match3, Match3, Match3, Match3, Match4, Match4}},
      {{Match1, Match3}, {Match2, Match2, Match2, Match2, Match2, Match2, Match4, Match4}},
  };
  for (const Case& c : cases) {
    const int total = int(c.byDraw.size()) - 1;
    for (size_t draw = 0; draw < c.byDraw.size(); ++draw) {
      Random::Game().Script({double(draw)});
      ASSERT_EQ(rule.GetRandomType(c.frozen), c.byDraw[draw]) << "draw " << draw << " of " << total;
      ASSERT_EQ(Random::Game().ScriptLeft(), 0) << "one draw from 0 to " << total;
    }
    // The draw runs to the total and no further.
    Random::Game().Script({double(total + 1)});
    EXPECT_THROW(rule.GetRandomType(c.frozen), std::out_of_range) << total;
  }
  Random::Game().Script({0});
  EXPECT_EQ(rule.GetRandomType({Match1, Match2, Match3, Match4}), Match1);
  EXPECT_EQ(Random::Game().ScriptLeft(), 0) << "a pick among frozen kinds still draws once";
  EXPECT_EQ(EliminateRandomItemData{}.GetRandomType({}), None);
}

}  // namespace
}  // namespace EliminateModule
