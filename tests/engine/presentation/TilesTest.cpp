/*
 * Checks that area tiles and liquid animations choose the right pictures for a state number whose
 * bits are cells or neighbours. Tiles are tested twice: on the real assets, by working out which
 * cells the visible sprites cover, and on built tiles whose children carry the part names, by
 * listing what is shown. The liquid tests check the mapping from state to part name first, then
 * play the animations to see that each state completes once and cleans up after itself. The
 * helpers read active flags and transforms, so nothing is rendered.
 */
#include <gtest/gtest.h>

#include "engine/presentation/AreaTiles.h"
#include "engine/presentation/EliminateLiquidAnimation.h"
#include "tests/support/TestWorld.h"

namespace EliminateModule {
namespace {

// Looks at direct children and their own active flags, so it also works on a tile that is itself
// inactive. Names come in child order, which matters when a state shows two parts.
std::string ShownParts(const Node& tile) {
  std::string names;
  for (const Node* part : tile.Children()) {
    if (part->IsActiveSelf()) names += (names.empty() ? "" : " ") + part->name;
  }
  return names;
}

// The cells that a tile's pictures cover, as bits in the given order of corners.
int CoveredCells(const Node& tile, const std::array<Vec2, 4>& cellOfBit) {
  int cells = 0;
  for (const SpriteRenderer* part : tile.GetComponentsInChildren<SpriteRenderer>(Inactive::Skip)) {
    // The shape is the text after the last underscore of the sprite's name. A name without one is
    // used whole, since npos + 1 is 0.
    const std::string shape = part->sprite->name.substr(part->sprite->name.rfind('_') + 1);
    for (size_t bit = 0; bit < cellOfBit.size(); ++bit) {
      // Going to the part's local space undoes its rotation, so one rule per shape is enough: out
      // covers the lower left quarter, edge the lower half, in everything but the upper right
      // quarter, and other shapes the whole tile. An unturned edge with the grass order of corners
      // covers (-1, -1) and (1, -1), bits 1 and 2, which makes 3.
      const Vec2 cell = part->GetNode()->ToLocal(cellOfBit[bit]);
      const bool isLeft = cell.x < 0, isBelow = cell.y < 0;
      const bool covers = shape == "out"    ? isLeft && isBelow
                          : shape == "edge" ? isBelow
                          : shape == "in"   ? isLeft || isBelow
                                            : true;
      cells |= covers << bit;
    }
  }
  return cells;
}

TEST(AreaTiles, EveryStateDrawsExactlyItsOwnCells) {
  TestWorld world;
  Node* grass = Assets::Instantiate("eliminate/tiles/e_gsss");
  Node* jam = Assets::Instantiate("eliminate/tiles/e_jam_show");
  // Going down from 15 on the same two tiles means that each state must also hide what the one
  // before it showed. State 0 comes last and must leave nothing.
  for (int state = 15; state >= 0; --state) {
    grass->Require<EliminateGrassShow>()->SetGrass(state);
    jam->Require<EliminateTrainPath>()->SetShow(state);
    // The two kinds number their corners differently: bit 1 is the lower left cell for grass and
    // the upper right one for the path. The corner lists hold that difference, so both results can
    // be compared with the plain state.
    EXPECT_EQ(CoveredCells(*grass, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}), state);
    EXPECT_EQ(CoveredCells(*jam, {{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}}), state);
  }
}

// Each part is a child of its own name, so that a tile shows the names of the parts that its state selects.
Node* NamedTile(TestWorld& world, std::string_view component, std::initializer_list<std::string_view> parts) {
  // A comma goes in only before the second and later entries, because JSON allows no trailing one.
  // The children keep the order of the list.
  std::string children, fields;
  for (const std::string_view part : parts) {
    children += fmt::format(R"({}"{}": {{}})", children.empty() ? "" : ", ", part);
    fields += fmt::format(R"({}"{}": "{}")", fields.empty() ? "" : ", ", part, part);
  }
  return world.Build(fmt::format(R"({{"children": {{{}}}, "{}": {{"parts": {{{}}}}}}})", children, component, fields));
}

TEST(AreaTiles, EachStateShowsThePartsOfItsName) {
  TestWorld world;
  // The order of these names is the order in which ShownParts reports them, so the rows with two
  // parts below depend on it.
  Node* grass = NamedTile(world, "EliminateGrassShow",
                          {"fill", "inLeftTop", "inLeftBottom", "inRightTop", "inRightBottom", "outLeftTop",
                           "outLeftBottom", "outRightTop", "outRightBottom", "left", "right", "up", "down"});
  Node* path = NamedTile(
      world, "EliminateTrainPath",
      {"fill", "out_left_top", "out_left_bottom", "out_right_top", "out_right_bottom", "in_left_top", "in_left_bottom",
       "in_right_top", "in_right_bottom", "line_top", "line_bottom", "line_left", "line_right"});
  // A part is named for the side where the area ends, not for the cells it covers. Grass state 3
  // fills the two lower cells, so its border is "up"; path state 3 fills the two upper ones, so
  // its is "line_bottom". Two diagonal cells need two outer corners: states 5 and 10 for grass, 6
  // and 9 for the path.
  const std::tuple<int, const char*, const char*> kStates[] = {{0, "", ""},
                                                               {1, "outRightTop", "out_left_bottom"},
                                                               {2, "outLeftTop", "out_right_bottom"},
                                                               {3, "up", "line_bottom"},
                                                               {4, "outLeftBottom", "out_left_top"},
                                                               {5, "outLeftBottom outRightTop", "line_left"},
                                                               {6, "left", "out_left_top out_right_bottom"},
                                                               {7, "inLeftTop", "in_left_bottom"},
                                                               {8, "outRightBottom", "out_right_top"},
                                                               {9, "right", "out_left_bottom out_right_top"},
                                                               {10, "outLeftTop outRightBottom", "line_right"},
                                                               {11, "inRightTop", "in_right_bottom"},
                                                               {12, "down", "line_top"},
                                                               {13, "inRightBottom", "in_left_top"},
                                                               {14, "inLeftBottom", "in_right_top"},
                                                               {15, "fill", "fill"}};
  for (const auto& [state, grassParts, pathParts] : kStates) {
    grass->Require<EliminateGrassShow>()->SetGrass(state);
    path->Require<EliminateTrainPath>()->SetShow(state);
    EXPECT_EQ(ShownParts(*grass), grassParts) << state;
    EXPECT_EQ(ShownParts(*path), pathParts) << state;
  }
}

TEST(AreaTiles, TheKindsKeepTheirSmallDifferences) {
  TestWorld world;
  // A full belt shows no part, where grass and path show their fill.
  Node* belt = Assets::Instantiate("eliminate/tiles/e_conbs");
  belt->Require<EliminateConveyerBeltShow>()->SetShow(15);
  EXPECT_EQ(ShownParts(*belt), "");

  // Grass turns its own node on when given a state, even the empty state 0. The virus tile below
  // stays inactive after SetVirus.
  Node* grass = Assets::LoadTemplate("eliminate/tiles/e_gsss")->CloneInactive();
  grass->Require<EliminateGrassShow>()->SetGrass(0);
  EXPECT_TRUE(grass->IsActiveSelf());

  Node* goo = Assets::LoadTemplate("eliminate/tiles/e_virus_show")->CloneInactive();
  auto* virus = goo->Require<EliminateVirusShow>();
  // The bubble is drawn once, at the first show, and kept.
  Random::Effects().Script({2, 0});
  for (int i = 0; i < 10; ++i) virus->ShowBubble();
  EXPECT_EQ(ShownParts(*goo), "bubble2");
  EXPECT_EQ(Random::Effects().ScriptLeft(), 1);
  virus->SetVirus(3);
  EXPECT_EQ(ShownParts(*goo), "up");
  EXPECT_FALSE(goo->IsActiveSelf());

  Node* floor = Assets::Instantiate("eliminate/tiles/underWater");
  auto* water = floor->Require<EliminateUnderWaterShow>();
  // Water and ice are separate layers under one node: hiding the ice clears its parts and leaves
  // the water's state 6 on show.
  water->SetUnderWater(6);
  water->SetUnderIce(15);
  EXPECT_EQ(ShownParts(*floor->Require("ice")), "fill");
  water->HideUnderIce();
  EXPECT_EQ(ShownParts(*floor->Require("water")), "left");
  EXPECT_EQ(ShownParts(*floor->Require("ice")), "");
}

// Bits of the neighbours in the area: 256 128 64 above, 32 and 8 beside, 4 2 1 below.
TEST(LiquidAnimation, EachNeighbourhoodFlowsInFromItsOwnSide) {
  // A part is named for the side away from the neighbour it flows in from: 2, below, gives up; 8,
  // to the right, gives left. The digits say whether the corners next to that neighbour are
  // filled: 6 is 2 + 4, below and below left, so l1 and r0. With one corner missing the fill is
  // named for it: 239 is 495 less 256, the upper left. A lone corner such as 1, or a state with
  // the bit 16, has no part.
  const std::pair<int, std::string_view> kStateAndPart[] = {{0, "single"},
                                                            {1, ""},
                                                            {2, "up_l0_r0"},
                                                            {6, "up_l1_r0"},
                                                            {3, "up_l0_r1"},
                                                            {7, "up_l1_r1"},
                                                            {128, "down_l0_r0"},
                                                            {454, "down_l1_r1"},
                                                            {8, "left_u0_d0"},
                                                            {393, "left_u0_d1"},
                                                            {32, "right_u0_d0"},
                                                            {365, "right_u1_d1"},
                                                            {11, "up_left_u0_l0"},
                                                            {427, "up_left_u0_l0"},
                                                            {295, "up_right_u1_r1"},
                                                            {236, "down_left_d0_l0"},
                                                            {485, "down_right_d1_r1"},
                                                            {175, "fill_up_l0_r0"},
                                                            {203, "fill_Left_u0_d0"},
                                                            {490, "fill_down_l0_r0"},
                                                            {239, "fill_left_up"},
                                                            {491, "fill_left_down"},
                                                            {431, "fill_right_up"},
                                                            {494, "fill_right_down"},
                                                            {495, "fill_center"},
                                                            {16, ""},
                                                            {511, ""},
                                                            {170, "up_l0_r0"}};
  for (const auto& [state, part] : kStateAndPart) EXPECT_EQ(EliminateLiquidAnimation::PartName(state), part) << state;
}

TEST(LiquidAnimation, EveryNeighbourhoodCompletesExactlyOnce) {
  TestWorld world;
  for (const char* name : {"eliminate/liquids/e_virus_ani", "eliminate/liquids/e_tpath_ani"}) {
    auto* liquid = Assets::Instantiate(name)->Require<EliminateLiquidAnimation>();
    liquid->Initialize();
    // The range includes states that have no part to play, such as 16. They must still report
    // completion, or a caller waiting for it would hang.
    for (int state = 0; state < 512; ++state) {
      int completions = 0;
      liquid->PlayAnimation(Vec3(0), state, std::nullopt, [&completions] { ++completions; });
      world.RunUntil([&completions] { return completions > 0; }, 1);
      // Two more frames after the first completion give a second, unwanted one the chance to show
      // up in the count.
      world.Step(2);
      ASSERT_EQ(completions, 1) << name << " in state " << state;
    }
  }
}

TEST(LiquidAnimation, PlaysThePartOfItsNeighbourhoodWithTheCornersBubbles) {
  TestWorld world;
  Node* node = Assets::Instantiate("eliminate/liquids/e_virus_ani");
  auto* liquid = node->Require<EliminateLiquidAnimation>();
  constexpr int kBelow = 2, kBelowLeft = 4;
  // State 6 selects up_l1_r0. The bubbles are given by group: entry [0][1] is 3, so
  // bubble_group_0_1 shows its child 3, while the 9 for bubble_group_1_1 shows nothing.
  liquid->PlayAnimation({1, 1, 0}, kBelow | kBelowLeft, {{{{0, 3}, {-1, 9}}}}, nullptr);
  EXPECT_EQ(ShownParts(*node), "up_l1_r0 bubbles");

  const Node* lowerRight = node->Require("bubble_group_0_1");
  // The group sits .38 to the right of and .38 below the given place (1, 1).
  EXPECT_NEAR(Distance(lowerRight->Position(), Vec3(1.38f, .62f, 0)), 0, 1e-4);
  EXPECT_TRUE(lowerRight->Child(3)->IsActiveSelf());
  EXPECT_EQ(ShownParts(*node->Require("bubble_group_1_1")), "");
  // After the animation the part and the single bubbles are hidden again, but their parent
  // "bubbles" stays active.
  world.Run(1);
  EXPECT_EQ(ShownParts(*node), "bubbles");
  EXPECT_EQ(ShownParts(*lowerRight), "");
}

}  // namespace
}  // namespace EliminateModule
