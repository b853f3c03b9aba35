/*
 * Checks in what order the resource loader works: which background entries load at start-up and
 * which on a later request, what it reports while it runs, and what a lookup on demand brings
 * along. A test passes JSON entries to Load, which starts a loader in a new world, then steps that
 * world and compares the cache and the recorded reports with what it expects.
 */
#include "engine/core/EliminateResource.h"
#include "tests/support/TestWorld.h"

namespace EliminateModule {
namespace {

using testing::ElementsAre;
using Report = std::pair<float, bool>;

class AssetLoaderOrder : public testing::Test {
 protected:
  // Toys "t0" to "t9" exist; background entries are named after them.
  // In a world of its own, which reads the list afresh.
  EliminateResource* Load(const std::vector<std::string>& entries) {
    world.reset();
    world.emplace();
    reports.clear();
    std::string toys, list;
    for (int i = 0; i < 10; ++i) toys += fmt::format(R"({}"t{}": {{}})", i ? ", " : "", i);
    world->AddContent("toys.json", "{" + toys + "}");
    for (const std::string& entry : entries) list += (list.empty() ? "" : ", ") + entry;
    world->AddContent("eliminate/epreload.json", fmt::format(R"({{"resInfos": [{}]}})", list));
    return Node::Create("loader")->AddComponent<EliminateResource>()->InitialManager(record);
  }
  static std::vector<std::string> Background(int count) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
      entries.push_back(fmt::format(R"({{"name": "t{0}", "path": "toys/t{0}", "pre": "yes"}})", i));
    return entries;
  }
  // Counting by lookup works because a background entry that has not been loaded yet answers null
  // instead of being loaded on the spot.
  static int Cached(EliminateResource& loader, int count) {
    int cached = 0;
    for (int i = 0; i < count; ++i) cached += loader.GetResource(fmt::format("t{}", i)) != nullptr;
    return cached;
  }

  std::optional<TestWorld> world;
  std::vector<Report> reports;
  EliminateResource::Progress record = [this](float progress, bool isDone) { reports.emplace_back(progress, isDone); };
};

TEST_F(AssetLoaderOrder, TheStartUpHalfIsTwoThirdsRoundedDownToAWholeThird) {
  // The expected first part is count / 3 * 2 in whole numbers: 10 gives 3 * 2 = 6 and 5 gives 1 *
  // 2 = 2, while 2 and 1 give 0 and leave everything to the second half.
  const struct { int background, first; } cases[] = {{10, 6}, {5, 2}, {3, 2}, {2, 0}, {1, 0}};
  for (const auto [background, first] : cases) {
    SCOPED_TRACE(background);
    EliminateResource* loader = Load(Background(background));
    world->Step(30);
    EXPECT_EQ(Cached(*loader, background), first);
    EXPECT_TRUE(loader->LoadLastHalfResource(record));
    world->Step(30);
    EXPECT_EQ(Cached(*loader, background), background);
    EXPECT_FALSE(loader->LoadLastHalfResource(record));
  }
}

TEST_F(AssetLoaderOrder, ABatchReportsEveryFrameAndFillsTheCacheAllAtOnceAFrameAfterItsLastProgress) {
  // Six entries put 6 / 3 * 2 = 4 into the start-up batch, which is the count looked for below.
  EliminateResource* loader = Load(Background(6));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front().second, false);
  for (int frame = 0; frame < 60 && (reports.empty() || !reports.back().second); ++frame) {
    const size_t before = reports.size();
    const bool wasComplete = !reports.empty() && reports.back().first == 1;
    world->Step();
    ASSERT_EQ(reports.size(), before + 1) << frame;
    // The cache fills only with the completion report, which follows a report of progress 1.
    EXPECT_EQ(reports.back().second, wasComplete) << frame;
    EXPECT_EQ(Cached(*loader, 4), reports.back().second ? 4 : 0) << frame;
  }
  EXPECT_THAT(std::span(reports).last(2), ElementsAre(Report(1, false), Report(1, true)));
  // Pairs compare by progress first and by the flag second, so this keeps the progress from
  // falling back and puts (1, false) before (1, true).
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
}

// A companion that failed to load is remembered as missing, which shows that it was loaded with its lead.
TEST_F(AssetLoaderOrder, ALazyAssetBringsItsCompanionsOnlyWhenTheyAreNamedAtLength) {
  EliminateResource* loader = Load({
      R"({"name": "lead", "path": "toys/t0", "relate": "x|y|t9|pre"})",
      R"({"name": "short", "path": "toys/t1", "relate": "z|"})",
      R"({"name": "again", "path": "toys/gone", "relate": "w|v"})",
      R"({"name": "again", "path": "toys/t3", "relate": "v"})",
      R"({"name": "x", "path": "later_x/x"})",
      R"({"name": "y", "path": "later_y/y"})",
      R"({"name": "z", "path": "later_z/z"})",
      R"({"name": "w", "path": "later_w/w"})",
      R"({"name": "pre", "path": "later_pre/pre", "pre": "yes"})",
  });
  world->Step(5);
  EXPECT_TRUE(loader->GetResource("lead"));
  EXPECT_TRUE(loader->GetResource("short"));
  // The later entry of a name takes over its path, and keeps the companions it does not name itself.
  EXPECT_TRUE(loader->GetResource("again"));
  // These files have to come after the lookups above: a companion that was tried there is already
  // remembered as missing and stays null, while z, which its lead names in a text of just two
  // characters, is tried here for the first time and loads.
  for (const char* name : {"x", "y", "z", "w", "pre"})
    world->AddContent(fmt::format("later_{0}.json", name), fmt::format(R"({{"{}": {{}}}})", name));
  EXPECT_FALSE(loader->GetResource("x"));
  EXPECT_FALSE(loader->GetResource("y"));
  EXPECT_TRUE(loader->GetResource("z"));
  EXPECT_FALSE(loader->GetResource("w"));
  EXPECT_FALSE(loader->GetResource("t9"));
  EXPECT_FALSE(loader->GetResource("pre"));
  EXPECT_FALSE(loader->GetResource("t9", "t"));
  // A path passed with the call finds the asset, but the result is not kept under the name, as the
  // next lookup shows.
  EXPECT_TRUE(loader->GetResource("t9", "toys/t9"));
  EXPECT_FALSE(loader->GetResource("t9"));
}

}  // namespace
}  // namespace EliminateModule
