/*
 * Plays the animation that fits how a liquid cell is surrounded, with optional bubbles in its four
 * corners. The neighbourhood comes as a number that kParts maps to a named child node. OnCreate
 * collects those children in the order of the table, and Initialize fills the gaps, so PartIndex
 * serves both lists. PlayAnimation hides what was on, starts the part's animator and shows the
 * bubbles; OnAnimationDone hides them again and calls the caller back.
 */
#include "engine/presentation/EliminateLiquidAnimation.h"

#include <fmt/format.h>
#include "engine/level/EliminateTypes.h"
#include "platform/animation/Animator.h"

namespace EliminateModule {
namespace {

// One child node and the states it serves. For example, 3 is 2 + 1, the cells below and below
// right, so it belongs to up_l0_r1: the flow comes from below, with only the right flank in the
// area.
struct Part {
  std::string_view name;
  // The neighbourhoods that it plays for; the rest of the row is 0.
  std::array<int16_t, 13> states;
};

// A name says which way the area flows, and then which of the cells flanking its source are in the area too.
constexpr Part kParts[] = {
    {"up_l0_r0", {2, 10, 34, 42, 66, 98, 106, 130, 170, 258, 266, 322}},
    {"up_l0_r1", {3, 35, 67, 99, 131, 163, 195, 227, 259, 291, 323, 355, 387}},
    {"up_l1_r0", {6, 14, 70, 78, 134, 142, 198, 262, 270, 326, 334, 390, 398}},
    {"up_l1_r1", {7, 71, 135, 199, 263, 327, 391, 455}},
    {"down_l0_r0", {128, 129, 132, 133, 136, 140, 160, 161, 168}},
    {"down_l0_r1", {192, 193, 194, 196, 197, 224, 225, 226}},
    {"down_l1_r0", {384, 385, 386, 388, 389, 392, 394, 396, 397}},
    {"down_l1_r1", {448, 449, 450, 451, 452, 453, 454}},
    {"left_u0_d0", {8, 12, 33, 40, 138, 264, 268}},
    {"left_u0_d1", {9, 13, 41, 45, 137, 141, 169, 265, 269, 393}},
    {"left_u1_d0", {72, 74, 76, 104, 108, 328, 330, 332}},
    {"left_u1_d1", {73, 77, 105, 109, 329, 333, 361}},
    {"right_u0_d0", {32, 96, 97, 162}},
    {"right_u0_d1", {36, 37, 44, 100, 101, 164, 165, 172, 173, 228, 229}},
    {"right_u1_d0", {288, 289, 290, 296, 297, 298, 352, 353, 354, 360, 362}},
    {"right_u1_d1", {292, 293, 300, 301, 356, 357, 364, 365}},
    {"up_left_u0_l0", {11, 43, 139, 171, 267, 299, 395, 427}},
    {"up_left_u0_l1", {15, 143, 271, 399}},
    {"up_left_u1_l0", {75, 107, 331, 363}},
    {"up_left_u1_l1", {79, 335}},
    {"up_right_u0_r0", {38, 46, 102, 110, 166, 174, 230, 238}},
    {"up_right_u0_r1", {39, 103, 167, 231}},
    {"up_right_u1_r0", {294, 302, 358, 366}},
    {"up_right_u1_r1", {295, 359}},
    {"down_left_d0_l0", {200, 202, 204, 206, 232, 234, 236}},
    {"down_left_d0_l1", {456, 458, 460, 462}},
    {"down_left_d1_l0", {201, 205, 233, 237}},
    {"down_left_d1_l1", {457, 461}},
    {"down_right_d0_r0", {416, 417, 418, 419, 424, 425, 426}},
    {"down_right_d0_r1", {480, 481, 482, 483}},
    {"down_right_d1_r0", {420, 421, 428, 429}},
    {"down_right_d1_r1", {484, 485}},
    {"fill_up_l0_r0", {47, 175}},
    {"fill_up_l0_r1", {111}},
    {"fill_up_l1_r0", {303}},
    {"fill_up_l1_r1", {367}},
    {"fill_down_l0_r0", {488, 490}},
    {"fill_down_l0_r1", {489}},
    {"fill_down_l1_r0", {492}},
    {"fill_down_l1_r1", {493}},
    {"fill_Left_u0_d0", {203, 235}},
    {"fill_Left_u0_d1", {207}},
    {"fill_Left_u1_d0", {459}},
    {"fill_Left_u1_d1", {463}},
    {"fill_right_u0_d0", {422, 430}},
    {"fill_right_u0_d1", {423}},
    {"fill_right_u1_d0", {486}},
    {"fill_right_u1_d1", {487}},
    {"fill_left_up", {239}},
    {"fill_left_down", {491}},
    {"fill_right_up", {431}},
    {"fill_right_down", {494}},
    {"fill_center", {495}},
};

constexpr int kNoNeighbor = 0;

std::optional<size_t> PartIndex(int state) {
  // State 0 must not reach the search: shorter rows are padded with 0, so it would match the first
  // of them, up_l0_r0, instead of meaning a cell without neighbours.
  for (size_t i = 0; state != kNoNeighbor && i < std::size(kParts); ++i) {
    if (std::ranges::count(kParts[i].states, state) > 0) return i;
  }
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(EliminateLiquidAnimation);

std::string_view EliminateLiquidAnimation::PartName(int state) {
  if (state == kNoNeighbor) return "single";
  const std::optional<size_t> index = PartIndex(state);
  return index ? kParts[*index].name : "";
}

void EliminateLiquidAnimation::OnCreate() {
  // A child that the template lacks is kept as null, since dropping it would shift every index
  // after it.
  for (const Part& part : kParts) parts_.push_back(GetNode()->Find(part.name));
}

void EliminateLiquidAnimation::Initialize() {
  // One node stands in for all the gaps. It has no animator, so playing such a part ends at once
  // in OnAnimationDone.
  Node* empty = Node::Create("empty", GetNode());
  for (Ref<Node>& part : parts_) {
    if (!part) part = empty;
  }
}

Node* EliminateLiquidAnimation::PartOf(int state) const {
  if (state == kNoNeighbor) return single;
  const std::optional<size_t> index = PartIndex(state);
  // Some states are in no row, such as 1, a lone neighbour below right. They give null, which
  // PlayAnimation treats as nothing to play.
  return index ? parts_[*index].Get() : nullptr;
}

void EliminateLiquidAnimation::MakeBubbleGroups() {
  for (const int row : {0, 1}) {
    for (const int column : {0, 1}) {
      Node* group = Node::Create(fmt::format("bubble_group_{}_{}", row, column), bubbleRoot);
      // Row 0, column 1 gives (.5, -.5) times the side: the corner below right of the cell's
      // centre.
      group->SetLocalPosition((Vec2(column, row) - .5f) * kGridSideSize);
      // Each group gets every bubble in the order of the list, so an index into bubbles is also
      // the index of the child.
      for (const TemplateName& bubble : bubbles) bubble.Instantiate(group)->SetLocalPosition(Vec3(0));
      bubblesList.push_back(group);
    }
  }
}

void EliminateLiquidAnimation::PlayAnimation(Vec3 position, int state,
                                             const std::optional<BubbleIndexes>& bubbleIndexes,
                                             Action onAnimationComplete) {
  GetNode()->SetPosition(position);
  // Stored before anything can end the animation, because the early return below already calls it.
  // A callback still waiting from an earlier play is replaced and won't be called.
  onAnimationComplete_ = std::move(onAnimationComplete);
  if (bubblesList.empty() && !bubbles.empty()) MakeBubbleGroups();
  HideAll();

  Node* part = PartOf(state);
  Animator* animator = part ? part->GetComponent<Animator>() : nullptr;
  // With nothing to play, no end would come to take the bubbles away again.
  if (!animator) return OnAnimationDone();
  part->SetActive(true);
  animator->Play(part->name);

  for (size_t corner = 0; bubbleIndexes && corner < bubblesList.size(); ++corner) {
    // The groups were made row by row, so corner 2 is row 1, column 0: above left.
    const int index = (*bubbleIndexes)[corner / 2][corner % 2];
    // A negative index becomes huge in the cast and fails the test, which leaves that corner
    // without a bubble.
    if (size_t(index) < bubbles.size()) bubblesList[corner]->Child(index)->SetActive(true);
  }
}

void EliminateLiquidAnimation::HideAll() {
  for (Node* part : parts_) {
    // Parts can still be null if this runs before Initialize.
    if (part) part->SetActive(false);
  }
  for (const auto& group : bubblesList) {
    for (Node* bubble : group->Children()) bubble->SetActive(false);
  }
}

void EliminateLiquidAnimation::OnAnimationDone() {
  HideAll();
  // The callback runs from a copy, as it may call PlayAnimation again and so replace the member
  // while it is running. Hiding comes first for the same reason: it would wipe out what the
  // callback has started.
  if (const Action done = onAnimationComplete_) done();
}

}  // namespace EliminateModule
