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
    int total;
    // The kind for each draw from 0 to the total.
    std::vector<EliminateItemType> byDraw;
  };
  const Case cases[] = {
      {{},
       12,
       {Match1, Match2, Match2, Match2, Match2, Match2, Match3, Match3, Match3, Match3, Match3, Match4, Match4}},
      {{Match2}, 7, {Match1, Match3, Match3, Match3, Match3, Match3, Match4, Match4}},
      {{Match1, Match3}, 7, {Match2, Match2, Match2, Match2, Match2, Match2, Match4, Match4}},
  };
  for (const Case& c : cases) {
    RandomStream random = Random::Game();
    for (int pick = 0; pick < 40; ++pick) {
      const int draw = random.Range(0, c.total + 1);
      ASSERT_EQ(rule.GetRandomType(c.frozen), c.byDraw.at(size_t(draw))) << "pick " << pick << ", draw " << draw;
    }
  }
  RandomStream random = Random::Game();
  EXPECT_EQ(rule.GetRandomType({Match1, Match2, Match3, Match4}), Match1);
  random.Range(0, 1);
  EXPECT_EQ(random.Next(), Random::Game().Next()) << "a pick among frozen kinds still draws once";
  EXPECT_EQ(EliminateRandomItemData{}.GetRandomType({}), None);
}

}  // namespace
}  // namespace EliminateModule
