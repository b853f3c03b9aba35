/*
 * Checks at which frame the parts of a present appear, and where a preview puts its cells, bubble
 * and pointer. Both tests open a form and then read its members directly. The extra gifts have
 * four and six lines; with the shared gift of five they cover a single row, an uneven second row
 * and two even rows.
 */
#include "shell/meta/rewards/ItemData.h"
#include "shell/meta/rewards/PreviewUIForm.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "tests/shell/meta/RewardFixture.h"

using testing::ElementsAreArray;

namespace {

constexpr int kFourLines = 9961, kSixLines = 9962;

class RewardPresentOrder : public RewardFixture {
 protected:
  RewardPresentOrder() {
    AddRows("GiftConfigure", R"(9961,Four lines,"{""1"":10,""2"":1,""11"":1,""12"":1}",,,,,
9962,Six lines,"{""1"":10,""2"":1,""11"":1,""12"":1,""13"":1,""14"":1}",,,,,
)");
  }
  void SetUp() override {
    Launch();
    ShowCounters();
  }
};

TEST_F(RewardPresentOrder, APresentShowsItsEffectsAsTheSecondClipEndsAndItsCellsAsTheLastEnds) {
  RewardUIForm& form = *ShowForm<RewardUIForm>();
  form.Lihe(kMixed, "normal");
  const Skeleton& box = *form._SkeletonGraphic;
  const float appeared = box.ClipDuration("appear") + box.ClipDuration("appear2");
  const float opened = appeared + box.ClipDuration("open");
  // kMixed has three lines, and the entry at index 2 is the one that must show for it.
  const Node* cells = form._RewardList.at(2);

  int effectsAt = -1, cellsAt = -1;
  // Runs half a second past the expected end. A part that never shows keeps its -1 and fails the
  // comparison.
  for (int frame = 1; frame <= int(opened * 60) + 30; ++frame) {
    world.Step();
    if (effectsAt < 0 && form._BackgroundEffects->IsActiveSelf()) effectsAt = frame;
    if (cellsAt < 0 && cells->IsActiveSelf()) cellsAt = frame;
  }
  EXPECT_NEAR(effectsAt, appeared * 60, 1.5f);
  EXPECT_NEAR(cellsAt, opened * 60, 1.5f);
}

TEST_F(RewardPresentOrder, APreviewLaysOutItsRowsAndPointsWhereItIsTold) {
  using enum PreviewUIForm::PreviewDirection;
  struct Layout {
    int gift;
    Vec2 size;
    std::vector<Vec2> places;
  };
  // Each cell takes 100 in width and each row 100 in height. A row of n cells is centred, so its
  // first x is -50(n - 1): -150 for four, -100 for three, -50 for the pair in the second row of
  // five.
  const Layout layouts[] = {
      {kFourLines, {400, 100}, {{-150, 55}, {-50, 55}, {50, 55}, {150, 55}}},
      {kFiveLines, {300, 200}, {{-100, 150}, {0, 150}, {100, 150}, {-50, 70}, {50, 70}}},
      {kSixLines, {300, 200}, {{-100, 150}, {0, 150}, {100, 150}, {-100, 70}, {0, 70}, {100, 70}}},
  };
  for (const Layout& layout : layouts) {
    PreviewUIForm& preview = *ShowForm<PreviewUIForm>();
    preview.Init(Up, layout.gift, Vec3(0, 0, 0));
    std::vector<Vec2> places;
    for (const Node* cell : preview._dialoguebg->Children()) {
      if (cell->IsActiveSelf() && cell->GetComponent<ItemData>()) places.push_back(cell->AnchoredPosition());
    }
    EXPECT_THAT(places, ElementsAreArray(layout.places)) << layout.gift;
    EXPECT_EQ(preview._dialoguebg->Size(), layout.size) << layout.gift;
    preview.OnClose();
  }

  struct Pointing {
    PreviewUIForm::PreviewDirection direction;
    Vec2 pivot;
    float bubbleY, pointerY, rotation;
  };
  // With the target at y = 100, Up puts the bubble at 150, held by its lower edge, and the pointer
  // at 155, unturned.
  const Pointing pointings[] = {
      {Up, {.5f, 0}, 50, 55, 0},
      {Down, {.5f, 1}, -50, -55, 180},
      {Left, {0, .5f}, -50, -55, 270},
      {Right, {1, .5f}, 50, 55, 90},
  };
  for (const Pointing& pointing : pointings) {
    PreviewUIForm& preview = *ShowForm<PreviewUIForm>();
    preview.Init(pointing.direction, kCoins, Vec3(20, 100, 0));
    const int index = int(pointing.direction);
    EXPECT_EQ(preview._dialoguebg->Pivot(), pointing.pivot) << index;
    EXPECT_EQ(preview._dialoguebg->LocalPosition(), Vec3(20, 100 + pointing.bubbleY, 0)) << index;
    EXPECT_EQ(preview._dialogue->LocalPosition(), Vec3(20, 100 + pointing.pointerY, 0)) << index;
    EXPECT_EQ(preview._dialogue->LocalRotation(), pointing.rotation) << index;
    preview.OnClose();
  }

  PreviewUIForm& preview = *ShowForm<PreviewUIForm>();
  // Read after ShowForm and before Init, so that a difference is Init's doing. The unknown
  // direction moves nothing, yet the gift's one cell is still laid out.
  const Vec3 bubble = preview._dialoguebg->LocalPosition(), pointer = preview._dialogue->LocalPosition();
  preview.Init(PreviewUIForm::PreviewDirection(4), kCoins, Vec3(20, 100, 0));
  EXPECT_EQ(preview._dialoguebg->LocalPosition(), bubble) << "a direction it does not know";
  EXPECT_EQ(preview._dialogue->LocalPosition(), pointer);
  EXPECT_EQ(preview._dialoguebg->GetComponentsInChildren<ItemData>(Inactive::Skip).size(), 1u);
}

}  // namespace
