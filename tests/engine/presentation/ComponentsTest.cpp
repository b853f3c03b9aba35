/*
 * Checks the small components that give pieces, texts, backgrounds and effects their look and
 * motion. A test makes its TestWorld first, since nodes, assets and time belong to it, then builds
 * a node from JSON or instantiates a shipped asset, calls the component and steps the clock. What
 * is compared is the state left on animators, renderers and materials, or the calls that callbacks
 * have counted. A step lasts a sixtieth of a second, which the timings below rely on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Eliminate.h"
#include "engine/presentation/BabySpine.h"
#include "engine/presentation/ElementAnimations.h"
#include "engine/presentation/EliminateAnimator.h"
#include "engine/presentation/ParticleExporterPro.h"
#include "engine/presentation/SmallComponents.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace EliminateModule {
namespace {

TEST(PieceAnimator, NudgesOnlyARestingPieceAndKeepsAFallThatHasBegunAgain) {
  TestWorld world;
  auto* animator = world
                       .Build(R"({"Animator": {"controller": {"states": {
      "idle": {"clip": "item_idle"}, "jump": {"length": 9}, "click": {}, "switchLeft": {}}}}})")
                       ->Require<Animator>();
  EliminateAnimator piece;
  piece.InitialAnimator(nullptr, animator);
  // The jump lasts 9 seconds, so the piece is still busy when the click and the refused swap
  // arrive. Neither may switch the disabled animator back on.
  piece.Jump();
  piece.SetEnable(false);
  piece.PlayClick();
  piece.PlaySwitchFail(EliminateDirection::Left);
  EXPECT_FALSE(animator->IsEnabled());

  // The idle state plays the clip item_idle, which marks the piece as resting, so the same refused
  // swap now enables the animator and plays.
  animator->Play("idle");
  piece.PlaySwitchFail(EliminateDirection::Left);
  EXPECT_TRUE(animator->IsEnabled());
  EXPECT_EQ(animator->CurrentStateName(), "switchLeft");

  piece.StartFall(true);
  // True tells the piece that another fall has already begun, so both flags stay set. Only the
  // call with false ends the fall and clears them.
  piece.OnFallFinishAnimaDone(true);
  EXPECT_TRUE(animator->GetBool("fall") && animator->GetBool("spawn"));
  piece.OnFallFinishAnimaDone(false);
  EXPECT_FALSE(animator->GetBool("fall") || animator->GetBool("spawn"));

  piece.Born(false, false);
  // The second birth replaces the first: propborn is set and born must not be left set beside it.
  piece.Born(true, false);
  EXPECT_TRUE(animator->GetBool("propborn") && !animator->GetBool("born"));
}

// A piece whose animator plays no clip counts as resting: a tap or a refused swap switches it on.
TEST(PieceAnimator, APieceThatPlaysNoClipTakesATapAndANudge) {
  TestWorld world;
  auto* animator = world.Build(R"({"Animator": {}})")->Require<Animator>();
  EliminateAnimator piece;
  piece.animator = animator;
  ASSERT_EQ(animator->CurrentClipName(), "");
  // An empty clip name matches whatever clip is asked for, and that is why both calls in the loop
  // take effect.
  EXPECT_TRUE(EliminateAnimator::IsPlayClip(animator, "item_idle"));
  for (const bool isTap : {true, false}) {
    // Switched off again for each case, or the second would pass on what the first had done.
    animator->SetEnabled(false);
    isTap ? piece.PlayClick() : piece.PlaySwitchFail(EliminateDirection::Down);
    EXPECT_TRUE(animator->IsEnabled()) << isTap;
  }
}

TEST(PieceParts, KeepTheirDistanceFromThePiecesSortingOrder) {
  TestWorld world;
  Node* part = world.Build(R"({"EliminateSortingOrder": {"addOrder": 3},
      "SpriteRenderer": {"sprite": "level/hud/coin"}, "QuadRenderer": {}})");
  // The part keeps its own offset on top of the piece's order, 40 + 3 = 43, and passes the sum to
  // both kinds of renderer on the node.
  part->Require<EliminateSortingOrder>()->SetSortingOrder(40);
  EXPECT_EQ(part->Require<SpriteRenderer>()->sortingOrder, 43);
  EXPECT_EQ(part->Require<QuadRenderer>()->sortingOrder, 43);

  const Node* fixed = world.Build(R"({"SortingOrderEditor": {"sortingOrder": 9}, "QuadRenderer": {}})");
  // Unlike the part above, this component gets no call: it applies its fixed order by itself once
  // the world steps.
  world.Step();
  EXPECT_EQ(fixed->Require<QuadRenderer>()->sortingOrder, 9);
}

TEST(EngineFonts, EachTextTakesTheFontOfItsKindAsItStarts) {
  TestWorld world;
  const auto started = [&world](std::string_view type) {
    Node* node = world.Build(fmt::format(R"({{"Text": {{}}, "EliminateFont": {{"fontType": "{}"}}}})", type));
    // The font is chosen as the component starts, so a step is needed before the text can be read.
    world.Step();
    return node->Require<Text>()->font;
  };
  const Font *standard = Assets::LoadFont(), *digits = Assets::LoadFont("regular"), *words = Assets::LoadFont("light");
  EXPECT_EQ(started("Digit"), standard) << "before the game hands any over";
  // From here on a new Digit or Word text gets the font handed over, while None keeps the standard
  // one.
  Eliminate::SetFont(digits, words);
  EXPECT_EQ(started("None"), standard);
  EXPECT_EQ(started("Digit"), digits);
  EXPECT_EQ(started("Word"), words);
  EXPECT_EQ(EliminateFont::DigitFont(), digits);
}

TEST(RandomLooks, DrawAPictureAtEveryActivationAndAStateAtAnyPoint) {
  TestWorld world;
  Node* node = world.Build(
      R"({"SpriteRenderer": {}, "EliminateRandonSprite": {"sprites": ["level/hud/coin", "level/hud/hole_round"]}})");
  std::set<std::string> shown;
  // If both pictures are equally likely, 20 draws that all show the same one have a chance of 2 in
  // 2^20, about one in 500,000.
  for (int use = 0; use < 20; ++use) {
    node->SetActive(false);
    node->SetActive(true);
    shown.insert(node->Require<SpriteRenderer>()->sprite->name);
  }
  EXPECT_EQ(shown.size(), 2u);

  std::set<float> starts;
  for (int piece = 0; piece < 3; ++piece) {
    const Node* animated = world.Build(R"({"Animator": {"controller": {"states": {"idle": {}, "spin": {"length": 2}}}},
        "EliminateRandomAnimation": {"stateNames": ["spin"]}})");
    world.Step();
    const auto* animator = animated->Require<Animator>();
    EXPECT_EQ(animator->CurrentStateName(), "spin");
    starts.insert(animator->NormalizedTime());
  }
  // Three equal pieces must start at three different points of the spin, so that they do not turn
  // in step.
  EXPECT_EQ(starts.size(), 3u);
  EXPECT_TRUE(*starts.begin() >= 0 && *starts.rbegin() < 1);
}

TEST(DelayShowAndHide, FiresEachNodeInTurnAndStartsAgainAtEveryActivation) {
  TestWorld world;
  // Delays count from activation and do not add up along the list: "early" comes second, after a
  // delay of 0.3, and yet is hidden in the first step. The node to be shown later is kept hidden
  // until its time, and the entry with the delay of -101 does not fire.
  Node* node =
      world.Build(R"({"children": {"late": {}, "early": {}, "never": {}}, "EliminateDelayShowAndHide": {"nodes": [
      {"delay": 0.3, "show": ["late"]}, {"hide": ["early"]}, {"delay": -101, "show": ["never"]}]}})");
  const auto shown = [node](const char* name) { return node->Require(name)->IsActiveSelf(); };
  for (int use = 0; use < 2; ++use) {
    EXPECT_TRUE(shown("early"));
    world.Step();
    EXPECT_FALSE(shown("early"));
    // One step and 0.25 seconds make about 0.27, just short of the delay of 0.3; the next 0.1 goes
    // past it.
    world.Run(.25f);
    EXPECT_FALSE(shown("late"));
    world.Run(.1f);
    EXPECT_TRUE(shown("late"));
    EXPECT_FALSE(shown("never"));
    node->SetActive(false);
    // Activation has to put both children back as they were, since the second pass expects "early"
    // visible and "late" hidden again.
    node->SetActive(true);
  }
}

TEST(ActivityCarrier, EveryStyleDropsOverTheBoardAndThenEnds) {
  TestWorld world;
  auto* carrier = Assets::Instantiate("eliminate/scene/e_act")->Require<EliminateActivitySend>();
  for (int style = 0; style < 4; ++style) {
    std::string heard;
    // The second argument holds the carrier back: 0.4 seconds into a wait of 0.5 its node is still
    // hidden. The first callback writes "drop" only for a point within 3 units of the origin, so
    // the text expected below proves one drop over the board, followed by one end.
    carrier->StartMove(
        style, .5f, [&heard](Vec2 at) { heard += Length(at) < 3 ? "drop " : "miss "; }, [&heard] { heard += "end"; });
    world.Run(.4f);
    EXPECT_FALSE(carrier->showGOs[size_t(style)]->IsActiveSelf());
    world.Run(4);
    EXPECT_EQ(heard, "drop end");
  }
  // Style 7 lies outside the four tried above, and both callbacks are null. The call and two steps
  // merely have to get through.
  carrier->StartMove(7, 0, nullptr, nullptr);
  world.Step(2);
}

TEST(ScrollingTexture, RenderersOfOneMaterialShareACopyThatMovesOnceAFrame) {
  TestWorld world;
  Node* first = world.Build(R"({"QuadRenderer": {"material": {}}, "UVMove": {"vertical": false}})");
  // The clone starts with the same material as the first node, and this is what makes the two
  // share one running copy.
  Node* second = first->Clone();
  const MaterialPtr origin = first->Require<Renderer>()->material;
  world.Step(10);
  const MaterialPtr running = first->Require<Renderer>()->material;
  EXPECT_EQ(second->Require<Renderer>()->material, running);
  // Ten frames move the offset by 0.1, or 0.01 a frame. Had each of the two renderers moved the
  // copy, it would be 0.2. The original material stays at 0, so other users of it do not scroll.
  EXPECT_NEAR(running->mainTextureOffset.x, .1f, 1e-4);
  EXPECT_EQ(running->mainTextureOffset.y, 0);
  EXPECT_EQ(origin->mainTextureOffset.x, 0);

  // An offset that has run too far either way is set to 1 rather than wrapped: 2.1 and -0.2 both
  // end there.
  running->mainTextureOffset.x = 2.1f;
  world.Step();
  EXPECT_EQ(running->mainTextureOffset.x, 1);
  running->mainTextureOffset.x = -.2f;
  world.Step();
  EXPECT_EQ(running->mainTextureOffset.x, 1);

  first->Require<UVMove>()->Destroy();
  world.Step();
  EXPECT_EQ(first->Require<Renderer>()->material, nullptr) << "a renderer does not keep a copy that may be dropped";
}

TEST(ScreenGrab, IsActiveOnlyWhileAnEffectAsksForIt) {
  TestWorld world;
  Node* effect = world.Build(R"({"EliminateGrabPass": {}})");
  world.Step();
  const Node* grab = Assets::Instantiate("eliminate/scene/e_grab");
  world.Step(3);
  EXPECT_TRUE(grab->IsActiveSelf());
  // Switching the effect off is enough to put the grab to sleep; the effect need not be destroyed.
  effect->SetActive(false);
  world.Step();
  EXPECT_FALSE(grab->IsActiveSelf());
}

TEST(TextColourGradient, RunsFromSideToSideAndLeavesAFlatTextAlone) {
  TestWorld world;
  auto* gradient =
      world.Build(R"({"TextGradient": {"direction": "Vertical", "gradientColor": [[0, "#f00"], [1, "#00f"]]}})")
          ->Require<TextGradient>();
  // All four corners lie at the same height, so there is no span to spread the colours over, and
  // the text keeps its white.
  std::vector<Vertex> quad(4);
  gradient->ModifyMesh(quad);
  EXPECT_EQ(quad[0].color, Color::White());
  // Now the heights run from 0 to 20. The corner at 0 takes the first key, red, and the one at 20
  // takes the last, blue.
  quad[1].position.y = quad[2].position.y = 20;
  gradient->ModifyMesh(quad);
  EXPECT_EQ(quad[0].color, Color(1, 0, 0));
  EXPECT_EQ(quad[2].color, Color(0, 0, 1));
}

TEST(LevelBackground, AnUnknownNameFallsBackToTheNormalOne) {
  TestWorld world;
  auto* background = world.Build(R"({"EliminateBackground": {"normal": "normal"}})")->Require<EliminateBackground>();
  EXPECT_TRUE(background->BackgroundSprite("hard")->name.ends_with("/hard"));
  // No picture is called "moon", so the name set as normal in the JSON is used instead of
  // returning nothing.
  EXPECT_TRUE(background->BackgroundSprite("moon")->name.ends_with("/normal"));
}

TEST(BowlFish, SwimsFacingItsWayAndIsCollectedOnceOnArrival) {
  TestWorld world;
  auto* fish = world
                   .Build(R"({"EliminateFish": {"animator": "body"},
      "children": {"body": {"Skeleton": {"data": {"clips": {"idle": {}, "move": {"length": 1}}}}}}})")
                   ->Require<EliminateFish>();
  fish->Initialize(Vec3(0), nullptr, 2);
  // A target only 0.05 away is too near to count as a path, so the fish stays at rest.
  fish->AddPath({.05f, 0, 0}, 2);
  EXPECT_FALSE(fish->IsMoving());

  int collected = 0;
  // A distance of 2 at speed 4 takes 0.5 seconds: the fish is still under way after 0.3 and has
  // arrived after 0.2 more. Heading towards positive x mirrors the body, and the way back turns it
  // round again.
  fish->AddPath({2, 0, 0}, 4);
  fish->SetCollectFishAfterMoveAction([&collected](EliminateFish*) { ++collected; });
  EXPECT_LT(fish->animator->GetNode()->LocalScale().x, 0);
  world.Run(.3f);
  EXPECT_EQ(collected, 0);
  world.Run(.2f);
  EXPECT_EQ(fish->GetNode()->Position(), Vec3(2, 0, 0));
  fish->AddPath(Vec3(0), 2);
  world.Run(1);
  EXPECT_GT(fish->animator->GetNode()->LocalScale().x, 0);
  // The way back, 2 units at speed 2, ends within that second as well, but the action has been
  // used up by the first arrival.
  EXPECT_EQ(collected, 1);
}

TEST(CollectorFold, ATallerCollectorFoldsFurtherAndReportsOnce) {
  TestWorld world;
  Node* node = world.Build(
      R"({"EliminateCollectorFold": {"foldItems": [{"go": "cloth", "shouldScale": true, "positionEndY": -1}]},
      "children": {"cloth": {"SpriteRenderer": {"sprite": "level/hud/coin", "size": [1, 2]}}}})");
  auto* fold = node->Require<EliminateCollectorFold>();
  int reports = 0;
  fold->SetSpeed(4);
  fold->StartFold([&reports] { ++reports; });
  world.Step(16);
  // Half folded, the cloth has 1 of its height of 2 left and has sunk by 0.88. That is half of
  // 1.76, not of the 1 set in the JSON, so a taller cloth sinks further than its setting says.
  EXPECT_NEAR(node->Require<SpriteRenderer>("cloth")->size->y, 1, .01);
  EXPECT_NEAR(node->Require("cloth")->LocalPosition().y, -1.76f / 2, .01);
  world.Run(1);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(node->Require("cloth")->IsActiveSelf());

  // Restoring the template stands for the pool's reuse. The next fold must start from the full
  // rate, so one step is not enough to end it, and it reports once more.
  node->RestoreTemplate();
  fold->StartFold([&reports] { ++reports; });
  world.Step();
  EXPECT_EQ(reports, 1) << "a display that the pool hands out again folds in full";
  world.Run(1);
  EXPECT_EQ(reports, 2);
}

// At 15 a second the rate runs 1, 0.75, 0.5, 0.25 and then out: the fourth frame ends the fold and reports.
TEST(CollectorFold, EndsAndReportsInTheFrameItsRateRunsOut) {
  TestWorld world;
  Node* node = world.Build(
      R"({"EliminateCollectorFold": {"speed": 15, "foldItems": [{"go": "cloth", "positionEndY": -1}]},
      "children": {"cloth": {"SpriteRenderer": {"sprite": "level/hud/coin"}}}})");
  int reports = 0;
  node->Require<EliminateCollectorFold>()->StartFold([&reports] { ++reports; });
  // 15 / 60 takes 0.25 off the rate in a step. After three steps 0.25 is left, so the cloth still
  // shows and nothing has been reported.
  world.Step(3);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(node->Require("cloth")->IsActiveSelf());
  world.Step();
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(node->Require("cloth")->IsActiveSelf());
}

TEST(DressUpBaby, WearsWhatIsNamedForASlotAndTakesTheLastOutfitOff) {
  TestWorld world;
  // The two symbols become the sprites outfit/Hat_01 and outfit/Skirt_01. Their names match the
  // slots that wear them.
  world.AddContent("art/outfit.svg",
                   R"(<svg><symbol id="Hat_01" viewBox="0 0 9 9"/><symbol id="Skirt_01" viewBox="0 0 9 9"/></svg>)");
  Node* node = Assets::Instantiate("eliminate/baby/dressUp");
  auto* baby = node->Require<BabySpine>();
  const Sprite *hat = Assets::LoadSprite("outfit/Hat_01"), *skirt = Assets::LoadSprite("outfit/Skirt_01");
  const auto worn = [node] {
    std::string names;
    for (const std::string_view name : BabySpine::GetAllWearPartNames()) {
      const auto* slot = node->Require<SpriteRenderer>(name);
      // A slot has a material exactly when it wears a picture from the outfit, so the two signs
      // must agree for every slot, dressed or bare. The names are joined in the order of the part
      // list, which puts the hat before the skirt.
      EXPECT_EQ(slot->material != nullptr, slot->sprite->name.starts_with("outfit/")) << name;
      if (slot->material) names += name;
    }
    return names;
  };
  baby->ChangeCloth({{hat}});
  EXPECT_EQ(worn(), "") << "inert until initialised";

  ASSERT_TRUE(baby->Initialize(7, false));
  baby->ChangeCloth({{hat, skirt}});
  EXPECT_EQ(worn(), "Hat_01Skirt_01");
  // An outfit replaces the one before it as a whole: the hat is not named here, so it comes off.
  baby->ChangeCloth({{skirt}});
  baby->ChangeCloth(std::nullopt);
  EXPECT_EQ(worn(), "Skirt_01") << "no outfit at all leaves the baby as it was";
  const MaterialPtr cloth = node->Require<SpriteRenderer>("Skirt_01")->material;
  baby->SetScreenMask(std::make_shared<Texture>());
  // One null picture spoils the whole outfit: even the hat, which is there, is not put on.
  baby->ChangeCloth({{hat, nullptr}});
  EXPECT_EQ(worn(), "") << "a missing picture leaves the skeleton started again, undressed";
  world.Step(3);
  EXPECT_EQ(node->Require<SortingGroup>()->sortingOrder, 7);

  // The test holds its own pointer to the material, so it can still look at it after the node is
  // gone and see that the mask texture was released.
  node->Destroy();
  world.Step();
  EXPECT_EQ(cloth->textures.Find("_MaskTex")->get(), nullptr) << "the clothing's material lets the mask go";
}

TEST(DressUpBaby, PlaysExpressionsOneAfterAnother) {
  using enum BabySpine::BabyExpression;
  TestWorld world;
  auto* baby = Assets::Instantiate("eliminate/baby/dressUp")->Require<BabySpine>();
  ASSERT_TRUE(baby->Initialize(0, true));
  // A list that contains None is refused as a whole, so even the valid expression before it does
  // not start.
  baby->Play({int(IdleNormal), int(None)}, {false, false});
  EXPECT_FALSE(baby->IsPlaying(IdleNormal) || baby->IsPlaying(None));
  baby->Play({int(IdleNormal), int(HappyGood)}, {false, false});
  // The first expression runs for its own delay. Stopping 0.1 seconds short still finds it
  // playing, and 0.2 more lands 0.1 past the change to the next.
  world.Run(baby->GetAnimateDelays()[size_t(IdleNormal)] - .1f);
  EXPECT_TRUE(baby->IsPlaying(IdleNormal));
  world.Run(.2f);
  EXPECT_TRUE(baby->IsPlaying(HappyGood));
  // A bare node has none of the parts that the shipped baby brings, and Initialize reports this by
  // returning false.
  EXPECT_FALSE(world.Build(R"({"BabySpine": {}})")->Require<BabySpine>()->Initialize(0, true));
}

TEST(EffectExporter, WritesItsFramesToANewFolderAndRecoversOpacity) {
  TestWorld world({.draw = true, .screenSize = {64, 64}});
  Node* node = world.Build(R"({"ParticleExporterPro": {"animationName": "star", "framesToCapture": 3, "cameraSize": 1},
      "SpriteRenderer": {"sprite": "level/hud/hole_round", "color": "#ff000080"}})");
  auto* exporter = node->Require<ParticleExporterPro>();
  exporter->folder = world.DataFolder() / "frames";
  // The folder already exists, so the exporter must leave it alone and write to a new one,
  // frames1.
  std::filesystem::create_directories(exporter->folder);
  std::vector<std::string> logged;
  Log::SetSink([&logged](Log::Level, std::string_view line) { logged.emplace_back(line); });
  world.Step(6);
  // The sink refers to a local vector, so it is removed before that vector goes out of scope.
  Log::SetSink(nullptr);
  EXPECT_THAT(logged, testing::ElementsAre("Complete! 3 videoframes rendered (0 indexed)"));
  EXPECT_EQ(exporter->RealFolder().filename(), "frames1");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(exporter->RealFolder()), {}), 3);
  EXPECT_EQ(Time::Scale(), 1);

  // Opacity follows from one scene seen over black and over white. Red at 128 of 255 gives green 0
  // over black and 127 over white, so opacity is 255 - 127 = 128. The red stays at 128, as it
  // looks over black. In the empty corner the difference is the full 255, which leaves 0.
  const Bitmap picture = ParticleExporterPro::Unmix(node->Require<Camera>("Black Camera")->Photograph(),
                                                    node->Require<Camera>("White Camera")->Photograph());
  EXPECT_NEAR(picture.At(32, 32)[0], 128, 2);
  EXPECT_NEAR(picture.At(32, 32)[3], 128, 2);
  EXPECT_EQ(picture.At(0, 0)[3], 0);
}

// A shadow in the piece's own outline trails beside it like a second, darker piece.
TEST(FlyingCopy, CastsOneSoftShadowAndNeverItsOwnOutline) {
  TestWorld world;
  const Sprite* shadow = nullptr;
  for (const char* flight :
       {"e_m1_fly", "eb_match3", "e_coinfly", "e_shellfly", "e_misl_fly", "e_misb_fly", "e_step1_fly"}) {
    const Node* copy = Assets::Instantiate(fmt::format("eliminate/flying/{}", flight));
    const Sprite* cast = copy->Find("shadow")->Require<SpriteRenderer>()->sprite;
    EXPECT_NE(cast, copy->Find("show")->Require<SpriteRenderer>()->sprite) << flight;
    // The first flight sets the shadow that all the others must share. Sprites are compared by
    // pointer, so a lookalike from another asset would fail.
    if (!shadow) shadow = cast;
    EXPECT_EQ(cast, shadow) << flight;
  }
}

// The goal panel counts what the board shows: the icon is the picture that the piece starts with on the board.
TEST(TargetIcon, IsThePieceAsTheBoardFirstShowsIt) {
  TestWorld world;
  constexpr std::pair<const char*, const char*> kIconAndPiece[] = {
      {"middle/14shell/target_shell", "obstacles/e_shell"},
      {"middle/12obstacles/target_obstacles", "obstacles/e_ob1"},
      {"middle/05cookie/target_cookie", "obstacles/e_cook2"},
      {"middle/04coconut/target_coconut", "obstacles/e_coco1"},
      {"middle/20acorn/target_acorn", "obstacles/e_acorn"},
      {"middle/18jam_jar/target_jam_jar", "obstacles/e_jam_jar"},
      {"middle/29flower/target_flower", "obstacles/e_flower"}};
  for (const auto& [icon, piece] : kIconAndPiece) {
    const Sprite* shown =
        Assets::Instantiate(fmt::format("eliminate/items/{}", icon))->Find("show")->Require<Image>()->sprite;
    const Node* onBoard = Assets::Instantiate(fmt::format("eliminate/{}", piece));
    // The icon is a UI image and the piece a sprite in the scene, but both must point to the very
    // same sprite.
    EXPECT_EQ(shown, onBoard->FindDescendant("lifeChangeShow")->Require<SpriteRenderer>()->sprite) << icon;
  }
}

}  // namespace
}  // namespace EliminateModule
