/*
 * Takes copies from an object pool, gives them back, sends low memory notices and clears
 * templates, then checks which copies survive and in what order they come out again. The tests
 * step the world before looking, so that the references to destroyed copies have gone empty by
 * then. The limit on kept copies, twenty at first and three after a low memory notice, counts the
 * copies still out as well as the free ones.
 */
#include "engine/core/EliminatePool.h"
#include "platform/scene/World.h"
#include "tests/support/TestWorld.h"

namespace EliminateModule {
namespace {

using testing::ElementsAreArray;

// A pool under its own root, and the copies it handed out, remembered by reference so that destroyed ones show.
struct PoolFixture {
  PoolFixture() { pool.InitialManager(root); }

  std::vector<Ref<Node>> Take(const Node* toy, int count) {
    std::vector<Ref<Node>> copies;
    while (count-- > 0) copies.emplace_back(pool.GetInstance(*toy));
    return copies;
  }
  void GiveBack(const std::vector<Ref<Node>>& copies) {
    for (const Ref<Node>& copy : copies) pool.ReleaseInstance(copy);
  }
  // Keeps the order of the input, so the result can be compared with the order in which copies
  // were given back.
  static std::vector<Ref<Node>> Alive(const std::vector<Ref<Node>>& copies) {
    std::vector<Ref<Node>> alive;
    for (const Ref<Node>& copy : copies) {
      if (copy) alive.push_back(copy);
    }
    return alive;
  }

  TestWorld world;
  const Node* toy = world.Build("{}");
  const Node* other = world.Build("{}");
  Node* root = Node::Create("pool");
  EliminatePool pool;
};

TEST(PoolOrder, KeepsTheLastTwentyGivenBackAndHandsThemOutInTheOrderTheyCameBack) {
  PoolFixture f;
  const std::vector<Ref<Node>> copies = f.Take(f.toy, 25);
  f.GiveBack(copies);
  f.world.Step();
  // While 20 or more were still out, each one given back was destroyed at once.
  const std::vector<Ref<Node>> kept(copies.begin() + 5, copies.end());
  EXPECT_THAT(PoolFixture::Alive(copies), ElementsAreArray(kept));
  // All twenty leave the free list here, so the next request has to make a new copy.
  EXPECT_THAT(f.Take(f.toy, 20), ElementsAreArray(kept));
  const Ref<Node> fresh = f.pool.GetInstance(*f.toy);
  EXPECT_EQ(std::count(copies.begin(), copies.end(), fresh), 0);
}

TEST(PoolOrder, AfterALowMemoryNoticeEveryPoolKeepsOnlyTheLastThreeGivenBack) {
  PoolFixture f;
  const std::vector<Ref<Node>> early = f.Take(f.toy, 4);
  f.GiveBack({early[0], early[1]});
  f.pool.OnLowMemory();
  f.world.Step();
  // The free copies go; those still out stay.
  EXPECT_THAT(PoolFixture::Alive(early), ElementsAreArray({early[2], early[3]}));
  // Copies still out count against the three.
  const std::vector<Ref<Node>> late = f.Take(f.toy, 2);
  // Four are out: late[0] comes back while three others are out and is destroyed, then late[1]
  // finds two out and is kept.
  f.GiveBack({late[0], late[1], early[2], early[3]});
  f.world.Step();
  EXPECT_FALSE(late[0]);
  EXPECT_THAT(f.Take(f.toy, 3), ElementsAreArray({late[1], early[2], early[3]}));

  for (const Node* toy : {f.toy, f.other}) {
    SCOPED_TRACE(toy->name);
    const std::vector<Ref<Node>> copies = f.Take(toy, 6);
    // These three are still out from the check above. They go back first, with eight, seven and
    // six others out, so none is kept and only the last three of the new six remain.
    if (toy == f.toy) f.GiveBack({late[1], early[2], early[3]});
    f.GiveBack(copies);
    f.world.Step();
    const std::vector<Ref<Node>> kept(copies.end() - 3, copies.end());
    EXPECT_THAT(PoolFixture::Alive(copies), ElementsAreArray(kept));
    EXPECT_THAT(f.Take(toy, 3), ElementsAreArray(kept));
  }
}

TEST(PoolOrder, EveryLowMemoryNoticeOfThePlatformEmptiesTheFreeListsAgain) {
  PoolFixture f;
  // The first round still has the limit of twenty and keeps all five; the notice that ends it
  // leaves three for the second.
  for (const size_t kept : {5, 3}) {
    SCOPED_TRACE(kept);
    const std::vector<Ref<Node>> copies = f.Take(f.toy, 5);
    f.GiveBack(copies);
    f.world.Step();
    EXPECT_EQ(PoolFixture::Alive(copies).size(), kept);
    World::Current().onLowMemory();
    f.world.Step();
    EXPECT_TRUE(PoolFixture::Alive(copies).empty());
  }
}

TEST(PoolOrder, ACopyThatLostItsNameOrItsPoolIsNeitherKeptNorDestroyed) {
  PoolFixture f;
  const Ref<Node> renamed = f.pool.GetInstance(*f.toy);
  renamed->name = "renamed";
  f.pool.ReleaseInstance(renamed);
  // Bears the template's name but was never handed out by the pool, so the name alone is not
  // enough to be taken in.
  Node* stranger = Node::Create(f.toy->name);
  f.pool.ReleaseInstance(stranger);
  f.world.Step();
  EXPECT_TRUE(renamed);
  const Ref<Node> next = f.pool.GetInstance(*f.toy);
  EXPECT_NE(next, renamed);
  EXPECT_NE(next.Get(), stranger);
  EXPECT_EQ(stranger->Parent(), nullptr);
}

TEST(PoolOrder, ClearingOneTemplateDestroysItsCopiesInUseOrNotAndLeavesTheOthers) {
  PoolFixture f;
  const std::vector<Ref<Node>> toys = f.Take(f.toy, 3), others = f.Take(f.other, 2);
  f.GiveBack({toys[0], others[0]});
  f.pool.Clear(f.toy->name);
  f.world.Step();
  EXPECT_TRUE(PoolFixture::Alive(toys).empty());
  EXPECT_THAT(PoolFixture::Alive(others), ElementsAreArray(others));
  EXPECT_EQ(f.pool.GetInstance(*f.other), others[0]);
  EXPECT_TRUE(f.pool.GetInstance(*f.toy));
}

// A free copy can go with a parent it was hung on; the next oldest is handed out in its place.
TEST(PoolOrder, AFreeCopyDestroyedElsewhereIsSkipped) {
  PoolFixture f;
  const std::vector<Ref<Node>> copies = f.Take(f.toy, 3);
  f.GiveBack(copies);
  // Given back first, so it would have been the next one handed out.
  copies[0]->Destroy();
  f.world.Step();
  EXPECT_THAT(f.Take(f.toy, 2), ElementsAreArray({copies[1], copies[2]}));
}

}  // namespace
}  // namespace EliminateModule
