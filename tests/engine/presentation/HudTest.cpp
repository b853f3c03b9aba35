#include "engine/presentation/EliminateSound.h"
#include "tests/engine/presentation/HudBoard.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(HudTargets, PiecesInFlightStopTheInputButOnlyTheirArrivalWins) {
  HudBoard board({"targets 1:2"});
  EliminateGamingUI& hud = board.Hud();
  hud.FreshTarget(Match1, 2, true);
  EXPECT_EQ(hud.TargetCount(Match1, false), 0);
  EXPECT_EQ(board.TextOf("one1/number"), "2");
  EXPECT_TRUE(hud.IsTarget(Match1));
  EXPECT_TRUE(hud.IsWinned(true));
  EXPECT_FALSE(hud.IsWinned(false));

  hud.FreshTarget(Match1, -2, true);
  hud.FreshTarget(Match1, -2, false);
  EXPECT_TRUE(board.Shows("one1/ok"));
  EXPECT_TRUE(hud.IsWinned(false));
  EXPECT_TRUE(board.Shows("bonus"));
  EXPECT_FALSE(board.Shows("one1"));
}

TEST(HudTargets, AFinishedSlotGoesNegativeAndCanOpenAgain) {
  HudBoard board({"targets 1:2 2:9"});
  EliminateGamingUI& hud = board.Hud();
  int finishes = 0;
  board.Manager().AddTargetCollectDoneListener({&hud, [&finishes] { ++finishes; }});
  hud.FreshTarget(Match1, -5, false);
  EXPECT_EQ(hud.TargetCount(Match1, true), 0);
  hud.FreshTarget(Match1, -1, false);
  EXPECT_EQ(hud.TargetCount(Match1, true), -1);
  EXPECT_EQ(finishes, 1);

  hud.FreshTarget(Match1, 3, false);
  EXPECT_TRUE(board.Shows("two1/number") && !board.Shows("two1/ok"));
  hud.FreshTarget(Match1, -2, false);
  EXPECT_EQ(finishes, 2);
}

TEST(HudTargets, HeartsGoOnBeatingAfterTheFirst) {
  HudBoard board({"targets 1:9"});
  const Node* icon = board.Part("one1/hook")->Require("show");
  for (int beat = 0; beat < 2; ++beat) {
    board.Hud().FreshTarget(Match1, -1, false);
    board.Step(5);
    EXPECT_GT(icon->LocalScale().x, 1.1f);
    board.Run(.5f);
    EXPECT_EQ(icon->LocalScale().x, 1);
  }
}

// A collection sounds where the slot's icon hangs, wherever the layout has put that anchor within the slot.
TEST(HudTargets, CollectionsSoundAtTheIconsAnchor) {
  HudBoard board({"targets 1:2"});
  Node* hook = board.Part("one1/hook");
  hook->SetLocalPosition(Vec2(40, -25));
  const auto placeOf = [&board](std::string_view clip) {
    for (const AudioSource* source : board.Manager().sounds->GetNode()->GetComponentsInChildren<AudioSource>()) {
      if (source->clip->name == clip) return source->GetNode()->Position();
    }
    return Vec3(-999);
  };
  board.Hud().FreshTarget(Match1, -1, false);
  EXPECT_LT(glm::length(placeOf("level/HeartBeat") - hook->Position()), 1e-4f);
  board.Hud().FreshTarget(Match1, -1, false);
  EXPECT_LT(glm::length(placeOf("level/TargetCollectDone") - hook->Position()), 1e-4f);
}

// Sets a second HUD up with targets that the level compiler would refuse.
EliminateGamingUI& HudWithTargets(Board& board, const std::vector<EliminateTargetData>& targets) {
  Node* ui = Assets::Instantiate("eliminate/scene/eui");
  auto* hud = ui->Require<EliminateGamingUI>("gaming/gaming");
  hud->Initialize(targets, 9, &board.Manager(), ui->Require<Camera>("uiCamera"),
                  ui->Require<EliminateCoverUI>("cover"));
  return *hud;
}

TEST(HudTargets, NoTargetsIsAWinAndAFifthIsCountedThoughNotDrawn) {
  HudBoard board;
  EXPECT_TRUE(HudWithTargets(board, {}).IsWinned(false));

  EliminateGamingUI& hud = HudWithTargets(board, {{Match1, 1}, {Match2, 1}, {Match3, 1}, {Match4, 1}, {Match5, 3}});
  EXPECT_EQ(hud.TargetTotalCount(), 7);
  for (const EliminateItemType type : {Match1, Match2, Match3, Match4, Match5}) hud.FreshTarget(type, -1, false);
  EXPECT_FALSE(hud.IsWinned(false));
  Vec3 position, scale, angle;
  EXPECT_TRUE(hud.GetTargetInfo(Match5, position, scale, angle));
  hud.FreshTarget(Match5, -2, false);
  EXPECT_TRUE(hud.IsWinned(false));
}

TEST(HudTargets, ASlotShowsItsIconAnchorWhateverTheLayoutLeftIt) {
  HudBoard board;
  Node* ui = Assets::Instantiate("eliminate/scene/eui");
  auto* hud = ui->Require<EliminateGamingUI>("gaming/gaming");
  Node* hook = hud->twoTargets[1]->Require("hook");
  hook->SetActive(false);
  const std::vector<EliminateTargetData> targets{{Match1, 3}, {Match2, 4}};
  hud->Initialize(targets, 9, &board.Manager(), ui->Require<Camera>("uiCamera"),
                  ui->Require<EliminateCoverUI>("cover"));
  EXPECT_TRUE(hook->IsActiveInScene());
  EXPECT_NE(hook->FindDescendant("show"), nullptr);

  // A lost level shows the shell each slot's icon with what is left of its count.
  std::vector<Ref<Node>> icons;
  std::vector<int> counts;
  hud->GetTargetCurrentInfo(icons, counts);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_TRUE(icons[1] && icons[1]->name == "show" && icons[1]->IsUnder(hook));
  EXPECT_EQ(counts, (std::vector{3, 4}));
}

TEST(HudTargets, SlotsOfOneFamilyAllCountALandingButOnlyTheFirstAFlight) {
  HudBoard board;
  EliminateGamingUI& hud = HudWithTargets(board, {{Cookie2, 3}, {Cookie3, 5}});
  hud.FreshTarget(Cookie1, 1, true);
  EXPECT_EQ(hud.TargetCurrentCount(), 7);
  hud.FreshTarget(Cookie1, -1, true);
  hud.FreshTarget(Cookie1, -1, false);
  EXPECT_EQ(hud.TargetCurrentCount(), 6);
}

TEST(HudOutcome, ACoinLevelCountsUpAndIsWonWhenTheMovesRunOut) {
  HudBoard board({"targets Coin", "moves 1"});
  EXPECT_FALSE(board.Shows("scoreBar"));
  board.Hud().FreshTarget(Coin, 5, true);
  board.Hud().FreshTarget(Coin, -4, false);
  EXPECT_EQ(board.TextOf("one1/number"), "4");
  board.Match();
  EXPECT_FALSE(board.isLost);
  EXPECT_GE(board.wonValue, 4);
}

TEST(HudOutcome, TheBearFollowsTheMovesAndAReviveCountsUp) {
  HudBoard board({"moves 4"});
  const auto* bear = board.Part("mascot")->Require<Skeleton>("spine");
  const auto shownMoves = [&board] { return board.TextOf("movesNormal/interactionCount/normal"); };
  board.Match();
  EXPECT_EQ(shownMoves(), "3");
  EXPECT_EQ(bear->CurrentClip(0), "nervous_1");
  board.Hud().SetInteractionCountDown(0);
  EXPECT_EQ(bear->CurrentClip(0), "fail1");
  EXPECT_TRUE(board.RunUntil([&board] { return board.isLost; }));

  Eliminate::Instance().AddSteps(5);
  EXPECT_EQ(board.Moves(), 5);
  EXPECT_EQ(shownMoves(), "1");
  board.Run(.35f);
  EXPECT_EQ(shownMoves(), "3");
  board.Run(.5f);
  EXPECT_EQ(shownMoves(), "5");
  EXPECT_TRUE(bear->CurrentClip(0).starts_with("idle"));
  EXPECT_NE(bear->CurrentClip(1), "fail2");
}

// Added moves are counted a step each 0.15 s, the first at once; each figure, up or (in bonus time) down, beats the
// next of the three echoes.
TEST(HudOutcome, MovesCountUpStepByStepAndEveryFigureBeatsTheNextEcho) {
  HudBoard board({"targets 1:3", "moves 5"});
  EliminateGamingUI& hud = board.Hud();
  const auto shown = [&board] { return board.TextOf("movesNormal/interactionCount/normal"); };
  std::vector<const Text*> echoes;
  for (const char* echo : {"a", "b", "c"}) {
    echoes.push_back(board.Part(std::string("echoesNormal/") + echo)->GetComponentInChildren<Text>());
  }

  hud.SetInteractionCountDown(8);
  EXPECT_EQ(shown(), "6") << "the first step is taken at once";
  EXPECT_TRUE(board.Shows("echoesNormal"));
  // 0.15 s is nine frames: the figure steps up in the ninth frame after the one before.
  for (int frame = 1; frame <= 18; ++frame) {
    board.Step();
    ASSERT_EQ(shown(), frame < 9 ? "6" : frame < 18 ? "7" : "8") << "frame " << frame;
  }
  EXPECT_EQ(echoes[0]->text + echoes[1]->text + echoes[2]->text, "678");
  board.Step();
  EXPECT_EQ(board.Part("movesNormal")->Require<Animator>()->CurrentStateName(), "addEnd");
  EXPECT_FALSE(board.Shows("echoesNormal"));

  board.Drag({1, 2}, {0, 2});
  ASSERT_TRUE(board.RunUntil([&board] { return board.Manager().isWin; }));
  EXPECT_EQ(board.Moves(), 7);
  size_t next = 0;
  std::string beaten;
  for (int moves = board.Moves(), frame = 0; frame < 1200 && !board.wonValue; ++frame) {
    board.Step();
    if (board.Moves() == moves) continue;
    moves = board.Moves();
    beaten += echoes[next]->text;
    EXPECT_EQ(echoes[next]->text, std::to_string(moves)) << "echo " << next;
    next = (next + 1) % echoes.size();
  }
  EXPECT_EQ(beaten, "6543210");
}

// 15 s after the level starts, and then every 30 to 50 s, the bear makes a gesture of its own.
TEST(HudOutcome, TheBearGesturesFirstAfterFifteenSecondsAndThenAtLongerIntervals) {
  HudBoard board({.waits = false}, {});
  const auto* bear = board.Part("mascot")->Require<Skeleton>("spine");
  const auto isGesturing = [bear] { return bear->CurrentClip(0) == "idle2" || bear->CurrentClip(0) == "idle3"; };
  board.Step(RoundToInt(15 / Time::kStep) - 2);
  EXPECT_FALSE(isGesturing());
  board.Step(3);
  EXPECT_TRUE(isGesturing());

  // A gesture starts the skeleton afresh, so the loop that follows the one before leaves its track.
  board.Run(5);
  EXPECT_EQ(bear->CurrentClip(1), "idle");
  int frames = 0;
  while (!bear->CurrentClip(1).empty() && frames < RoundToInt(60 / Time::kStep)) {
    board.Step();
    ++frames;
  }
  const float wait = float(frames) * Time::kStep + 5;
  EXPECT_GE(wait, 30);
  EXPECT_LE(wait, 50.1f);
}

// Few moves make the number breathe, none stills it, and a count-up holds the breath back until it is over.
TEST(HudOutcome, TheMovesBreatheAtThreeAndRestAtNone) {
  HudBoard board({"moves 4"});
  EliminateGamingUI& hud = board.Hud();
  const Animator& display = *board.Part("movesNormal")->Require<Animator>();
  board.Match();
  EXPECT_EQ(display.CurrentStateName(), "breath");
  hud.SetInteractionCountDown(0);
  EXPECT_EQ(display.CurrentStateName(), "idle");
  hud.SetInteractionCountDown(3);
  hud.SetInteractionCountDown(2);
  EXPECT_EQ(display.CurrentStateName(), "idle") << "a count-up is running";
  board.Step();
  EXPECT_EQ(display.CurrentStateName(), "addEnd");
  hud.SetInteractionCountDown(1);
  EXPECT_EQ(display.CurrentStateName(), "breath");
}

TEST(HudOutcome, AWinShowsTheBannerAndPaysTheDifficultysBonus) {
  HudBoard board({.difficulty = LevelDifficulty::Hard}, {"targets 1:3", "moves 1"});
  board.Drag({1, 2}, {0, 2});
  EXPECT_TRUE(board.RunUntil([&board] { return board.Shows("levelComplete"); }));
  const auto* bear = board.Part("mascot")->Require<Skeleton>("spine");
  EXPECT_EQ(bear->CurrentClip(0), "victory");
  EXPECT_EQ(bear->CurrentClip(1), "") << "the restart drops a gesture's loop";
  EXPECT_EQ(bear->GetNode()->Require<Image>("head/hat")->sprite->name, "level/bear/hat_red")
      << "and keeps the level's skin";
  board.Settle();
  EXPECT_GE(board.wonValue, 100);
  EXPECT_FALSE(board.Shows("levelComplete"));
}

// Texts by id, numbered so that each shows which id it was asked for.
const auto kNumberedTexts = [](Eliminate& engine) {
  engine.AddGetLocalizationTextEvent([](int id) { return "#" + std::to_string(id); });
};

TEST(HudCover, EachPropsHintTakesItsTitleAndBody) {
  HudBoard board({.prepareEngine = kNumberedTexts}, {});
  const std::tuple<const char*, const char*, const char*> cases[] = {{"hammerHint", "#512", "#532"},
                                                                     {"horizonHint", "#514", "#534"},
                                                                     {"verticalHint", "#516", "#536"},
                                                                     {"shuffleHint", "#518", "#538"}};
  for (const auto& [hint, head, contain] : cases) {
    EXPECT_EQ(board.TextOf(hint + std::string("/head")), head);
    EXPECT_EQ(board.TextOf(hint + std::string("/contain")), contain);
  }
  EXPECT_EQ(board.TextOf("hammer/free/freeText"), "#539");
}

// The prompt to tap on comes with the banner, when the shell both allows and asks for it, and then stays.
TEST(HudCover, TheTapPromptShowsAtTheWinOnlyWhenAllowedAndAskedFor) {
  const std::tuple<bool, bool, bool> cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const auto& [enable, show, isShown] : cases) {
    SCOPED_TRACE(testing::Message() << enable << show);
    HudBoard board({.prepareEngine = kNumberedTexts}, {"targets 1:3", "moves 1"});
    Eliminate::Instance().SetTapToContinue(enable, show);
    board.Drag({1, 2}, {0, 2});
    ASSERT_TRUE(board.RunUntil([&board] { return board.Shows("levelComplete"); }));
    EXPECT_EQ(board.Shows("tapToContinue"), isShown);
    if (!isShown) continue;
    EXPECT_EQ(board.TextOf("tapToContinue/Text"), "#541");
    board.Run(1);
    EXPECT_TRUE(board.Shows("tapToContinue"));
  }
}

constexpr std::array kThresholds{100, 200, 300, 400, 500, 600};

std::string StarStates(const HudBoard& board) {
  std::string states;
  for (const char star : {'1', '2', '3'}) {
    for (const char state : {'0', '1', '2'}) {
      if (board.Shows(std::string("star") + star + state)) states += state;
    }
  }
  return states;
}

TEST(HudStars, TheBarGrowsALapASecondAndLightsStarsOnItsWay) {
  HudBoard board({.difficulty = LevelDifficulty::SuperHard}, {});
  board.Hud().OnScoreChanged(kThresholds, 50, 0);
  board.Run(1);
  EXPECT_NEAR(board.Part("progress_bar_normal")->Size().x, 13.4 + 177.81 * .29074 / 2, .01);
  EXPECT_EQ(StarStates(board), "000");

  board.Hud().OnScoreChanged(kThresholds, 600, 6);
  for (const char* expected : {"100", "110", "111", "211", "221", "222"}) {
    board.Run(.32f);
    EXPECT_EQ(StarStates(board), expected);
  }
}

// The fill grows by a frame's length each frame, the first within the change, and lights a star as it passes the
// star's mark; a lower score later never takes it back.
TEST(HudStars, TheFillGrowsFrameByFrameToTheShareBetweenTheMarksAndNeverShrinks) {
  HudBoard board;
  const Node& fill = *board.Part("progress_bar_normal");
  // Half way between the first two marks: .29074344 + (.71015638 - .29074344) / 2 = .50044991 of the lap. The bar
  // grows 1/60 of a lap a frame, the first within the change, and the first star's mark lies between 17/60 and 18/60.
  const struct {
    int frame;
    float size, x;
    const char* stars;
  } frames[] = {{0, 16.3635f, -92.9782f, "000"}, {16, 63.7795f, -69.2688f, "000"}, {17, 66.743f, -67.787f, "100"},
                {29, 102.305f, -50.005f, "100"}, {30, 102.385f, -49.965f, "100"},  {40, 102.385f, -49.965f, "100"}};
  board.Hud().OnScoreChanged(kThresholds, 150, 1);
  int frame = 0;
  for (const auto& [at, size, x, stars] : frames) {
    for (; frame < at; ++frame) board.Step();
    EXPECT_NEAR(fill.Size().x, size, 1e-3f) << "frame " << at;
    EXPECT_NEAR(fill.AnchoredPosition().x, x, 1e-3f) << "frame " << at;
    EXPECT_EQ(StarStates(board), stars) << "frame " << at;
  }
  board.Hud().OnScoreChanged(kThresholds, 120, 1);
  board.Run(.5f);
  EXPECT_NEAR(fill.Size().x, 102.385f, 1e-3f);
}

// The first fill is drawn only while the rate is on the first lap, so the frame that crosses into the second leaves
// it at its last size there, a little short of full; a Normal level draws it full instead.
TEST(HudStars, TheFrameThatEntersTheSecondLapLeavesTheFirstFillAsItWas) {
  for (const LevelDifficulty difficulty : {LevelDifficulty::Hard, LevelDifficulty::Normal}) {
    const bool isNormal = difficulty == LevelDifficulty::Normal;
    HudBoard board({.difficulty = difficulty}, {});
    const Node& first = *board.Part("progress_bar_normal");
    const Node& second = *board.Part("progress_bar_hard");
    board.Hud().OnScoreChanged(kThresholds, 150, 1);  // Half way between the first two marks.
    board.Run(1);
    board.Hud().OnScoreChanged(kThresholds, 450, isNormal ? 3 : 4);
    float lastSize = first.Size().x;
    for (int frame = 0; frame < 40 && !second.IsActiveSelf(); ++frame) {
      lastSize = first.Size().x;
      board.Step();
    }
    ASSERT_EQ(second.IsActiveSelf(), !isNormal);
    const float fullSize = 177.81f + 13.4f;
    if (!isNormal) {
      EXPECT_LT(lastSize, fullSize - 1) << "the last first-lap frame fell short of the end";
    }
    board.Run(.5f);
    EXPECT_NEAR(first.Size().x, isNormal ? fullSize : lastSize, 1e-3f) << int(difficulty);
  }
}

TEST(HudStars, OneLongFrameLightsEveryStarEarnedAndANormalLevelStopsAtThree) {
  HudBoard board;
  Time::SetScale(100);
  board.Hud().OnScoreChanged(kThresholds, 600, 6);
  Time::SetScale(1);
  board.Step(2);
  EXPECT_EQ(StarStates(board), "111");
  EXPECT_FALSE(board.Shows("progress_bar_hard"));
}

TEST(HudProps, EachIsSelectedUsedOnACellAndChargedOnceWithoutCostingAMove) {
  const std::tuple<const char*, PropType, int> cases[] = {{"hammer", PropType::Hammer, 1},
                                                          {"horizon", PropType::Horizon, 4},
                                                          {"vertical", PropType::Vertical, 3},
                                                          {"shuffle", PropType::Shuffle, 0}};
  for (const auto& [name, type, cleared] : cases) {
    SCOPED_TRACE(name);
    HudBoard board;
    board.Press(name);
    EXPECT_TRUE(board.Shows(name + std::string("Hint")));
    board.Tap({2, 0});
    EXPECT_FALSE(board.Shows("props"));
    board.Run(4);

    int holes = 0;
    for (const std::string& row : board.Rows()) holes += int(std::ranges::count(row, '_'));
    EXPECT_EQ(holes, cleared);
    EXPECT_THAT(board.used, ElementsAre(type));
    EXPECT_EQ(board.TextOf(name + std::string("/numberBG/num")), "1");
    EXPECT_FALSE(board.Hud().IsFunctionButtonClicked() || board.Hud().IsPropReacting());
    EXPECT_EQ(board.Moves(), 20);
    EXPECT_EQ(board.Part("bottom/slide")->AnchoredPosition(), Vec2(0));
  }
}

// The panels leave along the slide-in curve while the column clears, stay away a second and come home. The rate
// runs from 0 by 1.6 a second times the frame's length, a frame showing where the frames before left it; the curve
// dips to -.03 at .3 (smoothly) and rises to 1 at 1 (eased in), so the bottom panels, 170 below their home, first
// rise a little and then leave.
TEST(HudProps, TheVerticalLineSendsThePanelsAwayForASecond) {
  HudBoard board;
  const Node& slide = *board.Part("bottom/slide");
  board.Press("vertical");
  board.Tap({2, 0});
  EXPECT_NEAR(slide.AnchoredPosition().y, .114f, .001f) << "a frame after the tap, at 1.6 / 60";
  // The second of these frames is ten frames long, so the third shows the rate ten frames on.
  const std::pair<float, float> frames[] = {{1, .426f}, {10, .895f}, {1, 4.322f}, {1, 3.178f}, {1, 1.527f}};
  for (const auto& [scale, y] : frames) {
    Time::SetScale(scale);
    board.Step();
    EXPECT_NEAR(slide.AnchoredPosition().y, y, .001f) << "frame of scale " << scale;
  }
  Time::SetScale(1);
  for (const float y : {-.633f,    -3.302f,   -6.478f,   -10.163f,  -14.356f, -19.057f, -24.266f, -29.984f,
                        -36.209f,  -42.943f,  -50.186f,  -57.936f,  -66.195f, -74.962f, -84.237f, -94.02f,
                        -104.312f, -115.111f, -126.419f, -138.236f, -150.56f, -163.393f}) {
    board.Step();
    EXPECT_NEAR(slide.AnchoredPosition().y, y, .001f);
  }
  board.Step();
  EXPECT_EQ(slide.AnchoredPosition(), Vec2(0, -170)) << "the frame that finds the rate at 1 puts them at the offset";
  board.Run(.95f);
  EXPECT_EQ(slide.AnchoredPosition(), Vec2(0, -170));
  board.Run(.1f);
  EXPECT_GT(slide.AnchoredPosition().y, -170);
  board.Run(1);
  EXPECT_EQ(slide.AnchoredPosition(), Vec2(0));
}

// A tap uses the prop in the frame of the press, and the tap returns a frame later, at the release.
TEST(HudProps, TheHammerFallsHalfASecondAfterItsUseAndIsChargedWhenItHasSwungBack) {
  HudBoard board;
  board.Press("hammer");
  board.Tap({2, 0});
  int frame = 1;
  const auto stepUntil = [&](const std::function<bool()>& done) {
    while (!done() && frame < 200) {
      board.Step();
      ++frame;
    }
    return frame;
  };
  const int blow = 30;  // Half a second of frames of a sixtieth, taken off one by one.
  EXPECT_EQ(stepUntil([&board] { return board.Item({2, 0}) == nullptr; }), blow);
  EXPECT_TRUE(board.used.empty());
  EXPECT_TRUE(board.Hud().IsFunctionButtonClicked() && board.Hud().IsPropReacting()) << "selected until it is back";
  EXPECT_EQ(stepUntil([&board] { return !board.used.empty(); }), blow + 52);
  EXPECT_FALSE(board.Hud().IsFunctionButtonClicked() || board.Hud().IsPropReacting());
}

// The dice is charged as it is used, stays selected while it rolls, and shuffles a second later.
TEST(HudProps, TheDiceIsChargedAtOnceAndShufflesASecondLater) {
  HudBoard board;
  board.Press("shuffle");
  const Board::Lines before = board.Rows();
  board.Tap({2, 0});
  EXPECT_THAT(board.used, ElementsAre(PropType::Shuffle));
  EXPECT_EQ(board.TextOf("shuffle/numberBG/num"), "1");
  int frame = 1;
  // The last of a second taken off a sixtieth at a time is used up on the 61st frame.
  for (; frame < 61; ++frame) {
    ASSERT_TRUE(board.Hud().IsFunctionButtonClicked() && board.Hud().IsPropReacting()) << "frame " << frame;
    ASSERT_FALSE(board.Manager().IsRefreshing(false)) << "frame " << frame;
    board.Step();
  }
  EXPECT_EQ(board.Rows(), before);
  board.Step();
  EXPECT_TRUE(board.Manager().IsRefreshing(false));
  EXPECT_FALSE(board.Hud().IsFunctionButtonClicked() || board.Hud().IsPropReacting());
}

// Less than a whole second of free time does not pay for a use.
TEST(HudProps, TheLastSecondOfFreeTimeDoesNotCount) {
  HudBoard board;
  Eliminate::Instance().ChangePropCount(PropType::Horizon, 0, 1);
  EXPECT_TRUE(board.Shows("horizon/infinite"));
  board.Run(.5f);
  board.Press("horizon");
  EXPECT_THAT(board.bought, ElementsAre(PropType::Horizon));
  EXPECT_FALSE(board.Hud().IsFunctionButtonClicked());
  board.Run(.5f);
  EXPECT_TRUE(board.Shows("horizon/add") && !board.Shows("horizon/infinite"));
}

TEST(HudProps, OneIsSelectedAtATimeAndItsCopyDeselectsIt) {
  HudBoard board;
  board.Press("hammer");
  const int tiles = board.Part("tiles")->ChildCount();
  board.Press("vertical");
  EXPECT_TRUE(board.Shows("verticalCopy") && !board.Shows("hammerCopy"));
  EXPECT_EQ(board.Part("tiles")->ChildCount(), tiles);
  board.Press("verticalCopy");
  EXPECT_FALSE(board.Hud().IsFunctionButtonClicked() || board.Shows("props"));
  EXPECT_THAT(board.used, IsEmpty());
}

TEST(HudProps, WithoutStockItIsOfferedForSaleAndALockedOneDoesNothing) {
  HudBoard board;
  Eliminate::Instance().SetUIPropUsable(true, false, true, true);
  Eliminate::Instance().ChangePropCount(PropType::Hammer, 0, 0);
  Eliminate::Instance().ChangePropCount(PropType::Horizon, 0, 0);
  Eliminate::Instance().ChangePropCount(PropType::None, 3, 0);
  EXPECT_TRUE(board.Shows("hammer/add") && board.Shows("horizon/background/lock") && !board.Shows("horizon/add"));
  board.Press("hammer");
  board.Press("horizon");
  EXPECT_THAT(board.bought, ElementsAre(PropType::Hammer));
  EXPECT_FALSE(board.Hud().IsFunctionButtonClicked());
}

TEST(HudProps, FreeTimeSparesTheStockUntilItRunsOut) {
  HudBoard board;
  Eliminate::Instance().ChangePropCount(PropType::Hammer, 2, 6);
  board.Press("hammer");
  EXPECT_EQ(board.TextOf("hammerCopy/infinite/time"), "00:05");
  board.Tap({2, 0});
  board.Run(3);
  EXPECT_THAT(board.used, IsEmpty()) << "a free use is not reported";
  board.Press("hammer");
  EXPECT_TRUE(board.Shows("props"));
  board.Run(3);
  EXPECT_FALSE(board.Hud().IsFunctionButtonClicked() || board.Shows("props"));
  EXPECT_TRUE(board.Shows("hammer/numberBG"));
  EXPECT_EQ(board.TextOf("hammer/numberBG/num"), "2");

  auto* label = board.Part("hammer/infinite/time")->Require<Text>();
  for (const auto& [seconds, text] : {std::pair{90061, "01d 01h"}, {3600, "01h 00m"}, {3599, "59:59"}}) {
    EliminateGamingUI::ShowPropFreeTime(label, seconds);
    EXPECT_EQ(label->text, text);
  }
}

TEST(HudProps, TheHammerBeckonsForTheLastPieceWhenMovesAreShort) {
  HudBoard board({"targets 1:4", "moves 6"});
  EXPECT_FALSE(board.Shows("hammer/background/prompt"));
  board.Match();
  EXPECT_TRUE(board.Shows("hammer/background/prompt"));
  board.Press("hammer");
  EXPECT_FALSE(board.Shows("hammer/background/prompt"));
  EXPECT_TRUE(board.Shows("hammerCopy/background/icon"));
  board.Press("vertical");
  EXPECT_TRUE(board.Shows("verticalCopy"));
  EXPECT_FALSE(board.Shows("hammer/background/prompt")) << "another prop leaves the prompt until the next refresh";
}

TEST(HudSettings, ThePanelHoldsTheBoardWhileItsButtonsReportToTheShell) {
  HudBoard board;
  std::string heard;
  Eliminate::Instance().AddSetButtonClickedEvent([&heard] { heard += "open "; });
  Eliminate::Instance().AddBackButtonClickEvent([&heard] { heard += "back"; });
  Eliminate::Instance().AddMusicAndSoundChangedEvent(
      [&heard](bool sound, bool music) { heard += std::to_string(sound) + std::to_string(music) + " "; });
  board.Press("unfold");
  board.Run(.6f);
  EXPECT_FALSE(board.Manager().enableInteraction);
  for (const char* button : {"music", "sound", "music"}) board.Press(button);
  EXPECT_TRUE(board.Shows("sound/no") && !board.Shows("music/no"));
  board.Press("exit");
  EXPECT_EQ(heard, "open 10 00 01 back");

  board.Run(.5f);
  EXPECT_FALSE(board.Shows("settings"));
  board.Match();
  EXPECT_EQ(board.Moves(), 19);
}

// The click of the sound switch comes after the switch: silent when it goes off, heard when it comes back on.
TEST(HudSettings, TheSoundSwitchClicksOnlyWhenItTurnsTheSoundOn) {
  HudBoard board;
  const Node& sounds = *board.Manager().sounds->GetNode();
  const auto clicks = [&sounds] {
    std::vector<const AudioSource*> playing;
    for (const AudioSource* source : sounds.GetComponentsInChildren<AudioSource>()) {
      if (source->clip->name == "level/ButtonClicked" && source->IsPlaying()) playing.push_back(source);
    }
    return playing;
  };
  board.Hud().SetSound();
  EXPECT_TRUE(board.Manager().muteSound);
  EXPECT_THAT(clicks(), IsEmpty());
  board.Run(.2f);
  board.Hud().SetSound();
  EXPECT_FALSE(board.Manager().muteSound);
  ASSERT_EQ(clicks().size(), 1u);
  EXPECT_EQ(clicks()[0]->GetNode()->Position(), board.Part("soundPosition")->Position());
}

// Turning the level's input off drops the prop in hand and folds the panel, but a tutorial keeps its prop.
TEST(HudSettings, InputTurnedOffFoldsThePanelAndDropsThePropUnlessATutorialWantsIt) {
  {
    HudBoard board;
    board.Press("hammer");
    Eliminate::Instance().SetInteraction(false);
    EXPECT_FALSE(board.Hud().IsFunctionButtonClicked() || board.Shows("props"));
    Eliminate::Instance().SetInteraction(true);
    board.Press("unfold");
    Eliminate::Instance().SetInteraction(false);
    board.Run(.5f);
    EXPECT_FALSE(board.Shows("settings"));
  }
  HudBoard board({R"(teach "" button hammer)", R"(teach "" touch a1)"});
  board.Press("hammer");
  ASSERT_TRUE(board.Hud().IsFunctionButtonClicked());
  Eliminate::Instance().SetInteraction(false);
  EXPECT_TRUE(board.Hud().IsFunctionButtonClicked());
}

TEST(HudSettings, TheFirstLevelsHaveNoExitAndAPropSelectedOverThePanelCanBeUsed) {
  HudBoard board({.level = 2}, {});
  board.Press("unfold");
  EXPECT_TRUE(board.Shows("music") && !board.Shows("exit"));
  board.Hud().OnHammerClicked();
  board.Run(.5f);
  board.Hud().SettingButtonClicked();
  EXPECT_FALSE(board.Shows("settings"));
  board.Tap({2, 0});
  board.Run(2);
  EXPECT_THAT(board.used, ElementsAre(PropType::Hammer));
}

// The panel opens at 2 a second and closes at 3, each frame showing the rate that the frames before it left. The
// shade darkens in step with the rate; the exit button waits until .3 and then comes out on an overshooting ease.
// A press during the opening folds the panel from the fully open places.
TEST(HudSettings, ThePanelFadesFrameByFrameAndASecondPressClosesItFromOpen) {
  HudBoard board;
  EliminateGamingUI& hud = board.Hud();
  const Image& shade = *board.Part("settings")->Require<Image>();
  const float alpha = shade.color.a;
  const float foldX = board.Part("fold")->Position().x;
  const Node& music = *board.Part("music");
  const Node& exit = *board.Part("exit");
  const float hideX = board.Part("hidePosition")->Position().x;
  const Vec2 exitAt{0, board.Part("exitPosition")->Position().y};
  const auto exitShare = [&] { return (exit.Position().x - hideX) / (foldX - hideX); };

  // The press comes in a frame six frames long, which moves the rate on by .2 at once.
  Time::SetScale(6);
  hud.SettingButtonClicked();
  Time::SetScale(1);
  EXPECT_EQ(shade.color.a, 0);
  EXPECT_TRUE(board.Shows("settings") && !board.Shows("unfold"));
  const std::pair<float, float> opening[] = {{.2f, 0},          {.23333f, 0},     {.26667f, 0},  {.3f, 0},
                                             {.33333f, .2097f}, {.36667f, .392f}, {.4f, .5489f}, {.43333f, .6819f}};
  for (const auto& [rate, share] : opening) {
    board.Step();
    EXPECT_NEAR(shade.color.a, rate * alpha, 1e-4f) << "at " << rate;
    EXPECT_NEAR(exitShare(), share, 1e-3f) << "at " << rate;
    EXPECT_NEAR(exit.Position().y, exitAt.y, .01f);
  }

  hud.SettingButtonClicked();
  EXPECT_NEAR(shade.color.a, alpha, 1e-4f);
  EXPECT_NEAR(music.Position().x, foldX, .01f);
  // Nineteen frames fade it by .05 each; the exit button is home by .7 of the way, easing in.
  for (int frame = 1; frame <= 19; ++frame) {
    board.Step();
    const float rate = float(frame) / 20;
    EXPECT_NEAR(shade.color.a, (1 - rate) * alpha, 1e-4f) << "frame " << frame;
    EXPECT_NEAR(exitShare(), frame < 14 ? 1 - rate * rate / .49f : 0, 1e-3f) << "frame " << frame;
  }
  EXPECT_TRUE(board.Shows("settings"));
  board.Step();
  EXPECT_FALSE(board.Shows("settings"));
  EXPECT_TRUE(board.Shows("unfold"));
}

// The buttons keep the heights they were laid out at, until the layout moves the panel's hiding place: then the
// markers give them again.
TEST(HudSettings, TheButtonsTakeTheirHeightsFromTheMarkersOnlyOnceTheLayoutHasMoved) {
  HudBoard board;
  Node& music = *board.Part("music");
  const float laidOut = music.Position().y;
  Node& marker = *board.Part("musicPosition");
  marker.SetPosition(marker.Position() + Vec3(0, 40, 0));
  const auto openAndClose = [&board, &music] {
    board.Press("unfold");
    board.Run(.6f);
    const float y = music.Position().y;
    board.Press("fold");
    board.Run(.5f);
    return y;
  };
  EXPECT_NEAR(openAndClose(), laidOut, .01f);

  Node& hidden = *board.Part("hidePosition");
  hidden.SetPosition(hidden.Position() + Vec3(30, 0, 0));
  EXPECT_NEAR(openAndClose(), laidOut + 40, .01f);
  EXPECT_NEAR(music.Position().x, hidden.Position().x, .01f);
}

// The panels slide home from their laid out places along the slide-in curve, at 1.6 a second times the frame's
// length, each frame showing where the frames before left the rate. The curve falls from 1 (eased) to -.03 at .3 and
// comes back to 0 smoothly, so the top panels, laid out 290 above, overshoot home by a little before they settle.
TEST(HudLayout, ThePanelsSlideHomeByTheLengthsOfTheFramesBefore) {
  HudBoard board({.waits = false}, {});
  const Node& slide = *board.Part("top/slide");
  EXPECT_EQ(slide.AnchoredPosition(), Vec2(0, 290)) << "the first frame shows the laid out offset";

  // The second frame is ten frames long, so the third shows the rate ten frames on.
  const std::pair<float, float> frames[] = {{1, 267.68f}, {10, 246.22f}, {1, 79.33f}, {1, 67.4f}};
  for (const auto& [scale, y] : frames) {
    Time::SetScale(scale);
    board.Step();
    EXPECT_NEAR(slide.AnchoredPosition().y, y, .01f) << "frame of scale " << scale;
  }
  Time::SetScale(1);
  for (const float y : {56.35f, 46.16f, 36.84f, 28.39f, 20.8f,  14.09f, 8.23f,  3.25f,  -.87f, -4.12f, -6.51f, -8.02f,
                        -8.67f, -8.59f, -8.13f, -7.39f, -6.44f, -5.36f, -4.21f, -3.06f, -2.f,  -1.1f,  -.42f,  -.05f}) {
    board.Step();
    EXPECT_NEAR(slide.AnchoredPosition().y, y, .01f);
  }
  board.Step();
  EXPECT_EQ(slide.AnchoredPosition(), Vec2(0)) << "the frame that finds the rate at 0 puts them home";
}

TEST(HudLayout, PanelsAndBearShrinkBySetFiguresOnNarrowAndWideScreens) {
  const std::tuple<glm::ivec2, float, float> cases[] = {{{540, 960}, 1, 1},
                                                        {{540, 1200}, .8002f, 1},
                                                        {{900, 600}, 1, .3714286f},
                                                        {{600, 900}, 1, .8428571f},
                                                        {{200, 1000}, .445f, 1}};
  for (const auto& [size, panels, bear] : cases) {
    SCOPED_TRACE(size.y);
    HudBoard board({.screenSize = size}, {});
    EXPECT_NEAR(board.Part("top")->LocalScale().x, panels, 1e-4f);
    EXPECT_NEAR(board.Part("mascot/scale")->LocalScale().x, bear, 1e-4f);
  }
}

// The origin of the screen, not of the board, and the origin itself for a prop that has no button.
TEST(HudLayout, PositionsAskedForNoCornerAndNoPropAreTheScreenAndTheWorldOrigins) {
  HudBoard board;
  const Vec3 corner = board.Hud().GetCornerPosition(EliminateSceneCorner::None);
  EXPECT_EQ(corner, Vec3(board.Manager().baseCamera->ScreenToWorld({0, 0}), 0));
  EXPECT_NE(corner, Vec3(0));
  EXPECT_EQ(board.Hud().GetPropScreenPosition(PropType::None), Vec3(0));
}

TEST(HudLayout, NothingLeavesTheScreenWhateverItsShape) {
  for (const glm::ivec2 size : {glm::ivec2(540, 960), {540, 1260}, {720, 960}}) {
    HudBoard board({.screenSize = size}, {"targets 1:9 2:9 3:9 4:9"});
    const Rect screen{{0, 0}, size};
    for (const char* name : {"hammer", "unfold", "rosetteCoin", "mascot", "four4"}) {
      const Rect area = board.Manager().uiCamera->WorldToScreen().Bounds(board.Part(name)->WorldRect());
      EXPECT_TRUE(screen.Contains(area.min + 6.f) && screen.Contains(area.max - 6.f)) << name << " at " << size.y;
    }
    // The overlay is laid out apart from the HUD, and has to line up with it.
    const std::pair<const char*, const char*> twins[] = {
        {"shuffle", "shuffleHole"}, {"hammer", "hammerCopy"}, {"moves", "movesHole"}};
    for (const auto& [part, twin] : twins) {
      EXPECT_LT(Distance(board.Part(part)->Position(), board.Part(twin)->Position()), .01f) << twin << " at " << size.y;
    }
  }
}

// The darkness of a prop selection is cut once a level: a second selection lays out the same tiles and draws into
// the same picture, which stays with the overlay while no prop is selected.
TEST(HudPropMask, EverySelectionReusesTheTilesAndThePictureOfTheFirst) {
  HudBoard board;
  const Material& mask = board.Part("props/propMaskCanvas/propMask")->Require<Image>()->OwnMaterial();
  const auto picture = [&mask] { return *mask.textures.Find("_MainTex"); };
  board.Press("hammer");
  const TexturePtr first = picture();
  ASSERT_TRUE(first);
  const int tiles = board.Part("tiles")->ChildCount();

  board.Press("hammerCopy");
  EXPECT_FALSE(board.Shows("props"));
  EXPECT_EQ(picture(), first) << "a hidden mask keeps its picture";
  board.Press("vertical");
  EXPECT_EQ(picture(), first);
  board.Press("verticalCopy");
  board.Press("shuffle");
  EXPECT_EQ(picture(), first);
  EXPECT_EQ(board.Part("tiles")->ChildCount(), tiles);
}

// The banner of a won level lights the stars that the score has earned, and leaves its words to its own lettering.
TEST(HudBanner, LightsTheStarsEarnedAndKeepsItsOwnWords) {
  const std::pair<const char*, std::array<bool, 3>> cases[] = {
      {"stars 100000 200000 300000 400000 500000 600000", {false, false, false}},
      {"stars 1 200000 300000 400000 500000 600000", {true, false, false}},
      {"stars 1 2 300000 400000 500000 600000", {true, true, false}},
      {"stars 1 2 3 400000 500000 600000", {true, true, true}},
  };
  for (const auto& [stars, lit] : cases) {
    SCOPED_TRACE(stars);
    HudBoard board({.prepareEngine = kNumberedTexts}, {"targets 1:3", "moves 1", stars});
    board.Drag({1, 2}, {0, 2});
    ASSERT_TRUE(board.RunUntil([&board] { return board.Shows("levelComplete"); }));
    const std::array<bool, 3> shown{board.Shows("levelComplete/scale/leftStar/lit"),
                                    board.Shows("levelComplete/scale/middleStar/lit"),
                                    board.Shows("levelComplete/scale/rightStar/lit")};
    EXPECT_EQ(shown, lit);
    EXPECT_EQ(board.TextOf("levelComplete/scale/ribbon/title"), "Level Complete!");
  }
}

}  // namespace
}  // namespace EliminateModule
