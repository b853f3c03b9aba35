/*
 * Plays tutorials on a board with its HUD and checks what each step shows, allows and gives away.
 * Some tests take their steps from level text and go through taps, drags and button presses;
 * others fill in the step data by hand and start it through InitialTutoral and ShowTutoral, to
 * reach cases such as cells off the board. The drawing tests compare pictures with and without the
 * mask. Steps run in order, and a step's own action leads to the next, so the sequence of calls in
 * a test matters.
 */
#include "engine/core/EliminateReactInfo.h"
#include "engine/presentation/EliminateTutoral.h"
#include "tests/engine/presentation/HudBoard.h"

namespace EliminateModule {
namespace {

// Four steps: a text about the targets, an ordered swap whose text comes from a localisation id,
// the row prop's button, and a touch on one cell. In cell names the letter is the column and the
// number the row, with 3 for h = 0: c3 is {0, 2}, c2 is {1, 2} and a1 is {2, 0}.
const Board::Lines kLesson{R"(teach "Collect these" point targets)", "teach 6001 swap c2 c3 ordered",
                           R"(teach "Take the row" button row)", R"(teach "" touch a1)"};

TEST(Tutorial, IsPlayedThroughAllowingOnlyWhatEachStepAsks) {
  HudBoard board(kLesson);
  Eliminate::Instance().AddGetLocalizationTextEvent([](int id) { return id == 6001 ? "Swap these" : ""; });
  // With none of the prop owned, using it later can only be the tutorial's gift, and at the end
  // the button must offer to add more.
  Eliminate::Instance().ChangePropCount(PropType::Horizon, 0, 0);
  EXPECT_TRUE(board.Shows("tutorial/mask") && board.Shows("tutorial/arrow") && board.Shows("horizon/free"));
  board.Hud().SettingButtonClicked();
  EXPECT_FALSE(board.Shows("settings"));

  // The first step asks for no certain cell, so a tap on the board moves on to the swap.
  board.Tap({2, 3});
  EXPECT_EQ(board.TextOf("tutorial/hint/scale/text"), "Swap these");
  EXPECT_EQ(board.Part("tutorial/hand")->Require<Animator>()->CurrentStateName(), "down");
  board.Press("hammer");
  EXPECT_FALSE(board.Hud().IsFunctionButtonClicked());
  // This is the right pair in the wrong direction, c3 to c2. It must cost no move, so the counter
  // stays at 20 until the proper swap.
  board.Drag({0, 2}, {1, 2});
  board.Settle();
  EXPECT_EQ(board.Moves(), 20) << "the step is ordered";
  board.Match();
  EXPECT_EQ(board.Moves(), 19);

  board.Press("horizon");
  // The last step has an empty text, so the hand shows without a hint.
  EXPECT_TRUE(board.Shows("tutorial/hand") && !board.Shows("tutorial/hint") && !board.Shows("props"));
  // The prop is armed but the step names a1, so a tap on another cell must not set it off.
  board.Tap({0, 3});
  EXPECT_FALSE(board.Hud().IsPropReacting());
  board.Tap({2, 0});
  EXPECT_TRUE(board.Hud().IsPropReacting());
  board.Run(4);

  EXPECT_FALSE(board.Manager().ShouldTutoral() || board.Shows("tutorial/mask"));
  // The prop took effect without being reported as used or bought: it was free.
  EXPECT_TRUE(board.used.empty() && board.bought.empty());
  EXPECT_TRUE(board.Shows("horizon/add") && !board.Shows("horizon/free"));
}

// The steps are still there to be asked about, but the HUD does not call a charged prop free.
TEST(Tutorial, AReplayedLevelHasNoneAndGivesNothingForFree) {
  // On a replay the step data is loaded, so ExistUIProp still finds the prop, but nothing is shown
  // or held back. The first match goes through at once, and the prop is reported as used.
  HudBoard board({.times = 2}, kLesson);
  EXPECT_TRUE(board.Manager().tutoral->ExistUIProp(PropType::Horizon));
  EXPECT_FALSE(board.Shows("tutorial/mask") || board.Shows("horizon/free"));
  board.Match();
  EXPECT_EQ(board.Moves(), 19);
  board.Press("horizon");
  board.Tap({2, 0});
  board.Run(4);
  EXPECT_EQ(board.used, std::vector{PropType::Horizon});
}

TEST(Tutorial, SkipsCellsThatAreOffTheBoardOrHalfListed) {
  HudBoard board;
  const EliminateGrid* cell = board.Grid({0, 0});
  EliminateTutoralData data;
  auto& wave = data.waves.emplace_back();
  // Rows and columns are paired by position. That gives (-1, 0), (12, 0), the real cell and (11,
  // 8), and the fifth row has no column. Only the real cell may survive; the others must be
  // skipped without reading outside the grid.
  wave.interactGridsH = wave.showGridsH = wave.missleGridH = {-1, 12, cell->hIndex, 11, 1};
  wave.interactGridsW = wave.showGridsW = wave.missleGridW = {0, 0, cell->wIndex, 8};
  auto& offTheBoard = data.waves.emplace_back();
  offTheBoard.missleGridH = {12};
  offTheBoard.missleGridW = {0};
  EliminateTutoral& tutorial = *board.Manager().tutoral;
  tutorial.InitialTutoral(&data, &board.Manager(), board.Manager().uiCover);
  ASSERT_TRUE(tutorial.ShowTutoral(0));

  EXPECT_THAT(tutorial.ShowGrids(), testing::ElementsAre(cell));
  EXPECT_TRUE(tutorial.IsInteractGrid(cell, 0, false));
  EXPECT_FALSE(tutorial.IsInteractGrid(cell, 0, true)) << "the step allows no double tap";
  // True in this mask means closed to missiles: the listed cell is open and cell (7, 7) is not.
  const CellMask& forbidden = *tutorial.TutoralMissleGrids();
  EXPECT_TRUE(!forbidden[size_t(cell->hIndex)][size_t(cell->wIndex)] && forbidden[7][7]);

  tutorial.NextTutoral();
  const CellMask& nowhere = *tutorial.TutoralMissleGrids();
  EXPECT_TRUE(std::ranges::all_of(nowhere, [](const auto& row) { return std::ranges::count(row, false) == 0; }))
      << "a step that lists only a place off the board leaves missiles no cell";
}

// Sets a tutorial of one step up on the board, as a page start does, and shows it after `frames` frames.
EliminateTutoral& OneStep(HudBoard& board, std::vector<GridPosition> cells, int frames = 0) {
  EliminateTutoralData data;
  auto& wave = data.waves.emplace_back();
  // Rows and columns go into parallel lists, so a cell's two numbers must be added together.
  for (const GridPosition cell : cells) {
    wave.interactGridsH.push_back(cell.h);
    wave.interactGridsW.push_back(cell.w);
  }
  EliminateTutoral& tutorial = *board.Manager().tutoral;
  tutorial.InitialTutoral(&data, &board.Manager(), board.Manager().uiCover);
  EXPECT_TRUE(tutorial.ShowTutoral(frames));
  return tutorial;
}

TEST(Tutorial, TheHandPointsTheWayOfTheSwapOrClicksOnItsOneCell) {
  // The hand goes from the first cell to the second, and a larger h is higher up. On a diagonal
  // the rows decide: {2, 1} to {1, 2} gives "down", not "right". One cell gives a click; the same
  // cell twice, or three cells, give no hand and no arrow.
  const std::pair<std::vector<GridPosition>, const char*> cases[] = {
      {{{1, 1}, {1, 2}}, "right"}, {{{1, 2}, {1, 1}}, "left"}, {{{2, 1}, {1, 1}}, "down"},
      {{{1, 1}, {2, 1}}, "up"},    {{{2, 1}, {1, 2}}, "down"}, {{{1, 1}, {2, 0}}, "up"},
      {{{1, 1}}, "click"},         {{{1, 1}, {1, 1}}, ""},     {{{0, 0}, {0, 1}, {0, 2}}, ""}};
  for (const auto& [cells, state] : cases) {
    SCOPED_TRACE(testing::PrintToString(cells));
    // A fresh board for each case, so that no hand or arrow is left over from the one before.
    HudBoard board;
    OneStep(board, cells);
    if (*state == '\0') {
      EXPECT_FALSE(board.Shows("tutorial/hand") || board.Shows("tutorial/arrow"));
      continue;
    }
    ASSERT_TRUE(board.Shows("tutorial/hand"));
    EXPECT_EQ(board.Part("tutorial/hand")->Require<Animator>()->CurrentStateName(), state);
    // The hand belongs to the cover's camera, so it is compared with the first cell in screen
    // space, to within half a pixel.
    const Vec2 pointedAt = board.Manager().uiCover->Require<EliminateCoverUI>()->coverCamera->WorldToScreen(
        board.Part("tutorial/hand")->Position());
    EXPECT_LT(Distance(pointedAt, board.ScreenPoint(cells[0])), .5f);
  }
}

// The forced hint swaps the first cell with the second, or with itself when the step has one.
TEST(Tutorial, TheHintOfAOneCellStepStaysOnItsCell) {
  HudBoard board;
  const std::optional<EliminateHintInfo> hint = OneStep(board, {{1, 1}}).TutoralHintInfo();
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->isMatch);
  EXPECT_EQ(hint->switchFromGrid, board.Grid({1, 1}));
  EXPECT_EQ(hint->switchToGrid, board.Grid({1, 1}));
}

// A step about the target panel or the moves points there whatever its prop; one about nothing opens the bear's hole
// and points at the targets.
TEST(Tutorial, TheArrowAndTheHoleGoToThePartOfTheHudThatTheStepIsAbout) {
  HudBoard board;
  EliminateCoverUI& cover = *board.Manager().coverUI;
  // The flags come before the prop: the first row points at the targets although it names the
  // hammer.
  const std::tuple<bool, bool, PropType, const char*, const char*> cases[] = {
      {true, false, PropType::Hammer, "targetArrow", "targetHole"},
      {false, true, PropType::None, "movesArrow", "movesHole"},
      {false, false, PropType::Horizon, "horizonArrow", "horizonHole"},
      {false, false, PropType::Shuffle, "shuffleArrow", "shuffleHole"},
      {false, false, PropType::None, "targetArrow", "bearHole"}};
  for (const auto& [isTarget, isInteraction, prop, arrow, hole] : cases) {
    cover.ShowTutoralArrow(isTarget, isInteraction, prop);
    cover.ShowTutoralUIHole(isTarget, isInteraction, prop);
    const Vec3 offset = board.Part("tutorial/arrow")->Position() - cover.GetNode()->FindDescendant(arrow)->Position();
    EXPECT_LT(glm::length(offset), 1e-4f) << arrow;
    // The same cover serves all the rows, so collecting every open hole also shows that the one
    // from the previous row was closed.
    std::vector<std::string> open;
    for (const char* name :
         {"targetHole", "movesHole", "bearHole", "hammerHole", "horizonHole", "verticalHole", "shuffleHole"}) {
      if (cover.GetNode()->FindDescendant(name)->IsActiveSelf()) open.emplace_back(name);
    }
    EXPECT_EQ(open, std::vector<std::string>{hole});
  }
  // The last row left the bear's hole open, so there is something here to close.
  cover.HideTutoralUIHole();
  EXPECT_FALSE(cover.tutoralHoleBearGO->IsActiveSelf());
}

// Every frame of the delay holds the touches; the step shows in the frame after the last of them.
TEST(Tutorial, AStepWaitsItsFramesHoldingTheTouches) {
  HudBoard board;
  EliminateTutoral& tutorial = OneStep(board, {{1, 1}, {1, 2}}, 3);
  // With a delay of 3, the checks run before steps 1, 2 and 3, and the step is on show right after
  // the third.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(board.Shows("tutorial/mask") || board.Shows("tutorial/hand")) << "frame " << frame;
    EXPECT_TRUE(tutorial.ShouldForbidInteraction()) << "frame " << frame;
    board.world.Step();
  }
  EXPECT_TRUE(board.Shows("tutorial/mask") && board.Shows("tutorial/hand"));
  EXPECT_FALSE(tutorial.ShouldForbidInteraction());
}

TEST(Tutorial, DarkensEverythingButItsCells) {
  HudBoard board({.draw = true}, {R"(teach "" swap c2 c3 show a3 b3)"});
  const Bitmap masked = board.world.Picture();
  board.Part("tutorial/mask")->SetActive(false);
  const Bitmap clear = board.world.Picture();
  // Compares one pixel at the cell's place in both pictures. Screen points count y from the bottom
  // and bitmap rows from the top, hence height - y.
  const auto isBright = [&](GridPosition place) {
    const glm::ivec2 point = board.ScreenPoint(place);
    return std::equal(masked.At(point.x, masked.height - point.y), masked.At(point.x + 1, masked.height - point.y),
                      clear.At(point.x, clear.height - point.y));
  };
  EXPECT_TRUE(isBright({0, 0}) && isBright({0, 1}));
  EXPECT_FALSE(isBright({1, 0}) || isBright({2, 3}));
}

// Whether the mask leaves the cell as bright as the board without it.
bool IsLitIn(const Bitmap& masked, const Bitmap& clear, glm::ivec2 point) {
  return std::equal(masked.At(point.x, masked.height - point.y), masked.At(point.x + 1, masked.height - point.y),
                    clear.At(point.x, clear.height - point.y));
}

TEST(Tutorial, AHiddenStepGivesItsMaskBackAndTheNextCapturesItsOwn) {
  HudBoard board({.draw = true}, kLesson);
  Material& mask = board.Part("tutorial/mask")->Require<Image>()->OwnMaterial();
  // A weak pointer watches the captured texture without keeping it alive, so it expires as soon as
  // the mask lets go of it.
  const std::weak_ptr<Texture> first = *mask.textures.Find("_MainTex");
  ASSERT_FALSE(first.expired());

  board.Tap({2, 3});
  EXPECT_TRUE(first.expired());
  const Bitmap masked = board.world.Picture();
  // The mask is switched off just for the reference picture and then put back, which leaves the
  // step as it was.
  board.Part("tutorial/mask")->SetActive(false);
  const Bitmap clear = board.world.Picture();
  board.Part("tutorial/mask")->SetActive(true);
  // The new capture must light the swap's own cells, c3 and c2, and darken a1, which belongs to a
  // later step.
  EXPECT_TRUE(IsLitIn(masked, clear, board.ScreenPoint({0, 2})) && IsLitIn(masked, clear, board.ScreenPoint({1, 2})));
  EXPECT_FALSE(IsLitIn(masked, clear, board.ScreenPoint({2, 0})));
}

}  // namespace
}  // namespace EliminateModule
