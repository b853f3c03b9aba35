#include <gtest/gtest.h>

#include "engine/presentation/SmallComponents.h"
#include "tests/support/TestWorld.h"

namespace EliminateModule {
namespace {

// Only the first scroller to run in a frame may move, whether or not it has anything to move.
TEST(ScrollingTextureOrder, TheFirstScrollerOfAFrameTakesItsMoveEvenWithNothingToScroll) {
  TestWorld world;
  const struct {
    std::string_view first;
    float moved;
  } cases[] = {{R"({"QuadRenderer": {}, "UVMove": {}})", 0},
               {R"({"QuadRenderer": {"material": {}}, "UVMove": {"Run": false}})", 0},
               {R"({"QuadRenderer": {}})", .05f}};
  for (const auto& [first, moved] : cases) {
    Node* idle = world.Build(first);
    Node* scroller = world.Build(R"({"QuadRenderer": {"material": {}}, "UVMove": {"vertical": false}})");
    world.Step(5);
    EXPECT_NEAR(scroller->Require<Renderer>()->material->mainTextureOffset.x, moved, 1e-4) << first;
    idle->Destroy();
    scroller->Destroy();
    world.Step();
  }
}

}  // namespace
}  // namespace EliminateModule
