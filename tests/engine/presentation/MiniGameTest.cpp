/*
 * Drives the care mini game on a simulated board and checks its animation, sound and input lock at
 * set moments. A fixture joins the board, a gaming HUD and the mini game scene; tests send an item
 * into flight, advance time and then read the state. Time moves only through the step and run
 * calls, so the checks between them see one frozen frame.
 */
#include "engine/presentation/EliminateCoverUI.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateMiniGame.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Input.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// The base board is built first, then the game member, and the constructor body last, so the body
// can already use both the manager and the game.
class Nursery : public Board {
 public:
  // Care items have no target icons, so a map cannot ask for them; the HUD is given the target instead.
  explicit Nursery(EliminateItemType target, const Lines& lines = {"2 3 1 4", "1 1 2 1"}) : Board({}, lines) {
    const std::array targets{EliminateTargetData{target, 3}};
    Node* ui = Assets::Instantiate("eliminate/scene/eui");
    // The HUD is put in the manager and given its target before the mini game is initialized with
    // that same manager.
    Manager().gamingUI = ui->Require<EliminateGamingUI>("gaming/gaming");
    Manager().gamingUI->Initialize(targets, 9, &Manager(), Manager().uiCamera, Manager().coverUI);
    game->Initialize(&Manager());
  }

  void Send(EliminateItemType type) {
    game->GenerateAndFly(type, Grid({0, 1})->Position(), {Grid({0, 0}), Grid({0, 2})}, 0);
  }
  const Skeleton& Baby() const { return *game->babySpine; }
  // Reading the busy flag clears it, so this answers for the next frame alone.
  bool IsBusyNextFrame() {
    // The result is dropped on purpose: this call only clears what earlier frames left behind, so
    // the second call reports just the frame stepped in between.
    game->IsBusy();
    Step();
    return game->IsBusy();
  }

  EliminateMiniGame* game = Assets::Instantiate("eliminate/minigame/scene")->Require<EliminateMiniGame>();
};

TEST(MiniGame, SoapGathersShakesFliesAndCleansTheBabyWhileTheBoardWaits) {
  Nursery nursery(MiniGameSoap);
  EXPECT_EQ(nursery.Baby().skinName, "stain");
  nursery.Send(MiniGameSoap);
  nursery.Run(2.1f);
  // The foam must start between 2.1 and 2.4 seconds after the send, and the soap must be wiping by
  // then.
  EXPECT_FALSE(nursery.game->soapBubbleEffectGO->IsActiveSelf());
  nursery.Run(.3f);
  EXPECT_TRUE(nursery.game->soapBubbleEffectGO->IsActiveSelf());
  EXPECT_EQ(nursery.game->GetNode()->Children().back()->Require<Animator>("show")->CurrentStateName(), "wipe");

  nursery.Run(1.7f);
  EXPECT_TRUE(nursery.game->IsBusy() && !nursery.Manager().enableInteraction);
  nursery.Run(.3f);
  // The helper steps a frame before interaction is read, so the input is checked one frame after
  // the 4.4 seconds already run.
  EXPECT_TRUE(!nursery.IsBusyNextFrame() && nursery.Manager().enableInteraction);
  EXPECT_EQ(nursery.Baby().skinName, "clean");
}

TEST(MiniGame, AKindThatHasFlownOrIsUnknownLeavesTheInputOn) {
  Nursery nursery(Match1);
  for (EliminateItemType type = MiniGameSoap; type <= MiniGameToyGiftBox; type = Offset(type, 1)) {
    nursery.Send(type);
    // No frame is stepped after the send, so the lock has to be set inside the call itself. That
    // is why the two sends below can be checked at once too.
    EXPECT_FALSE(nursery.Manager().enableInteraction);
    nursery.Run(6);
    nursery.Send(type);
    nursery.Send(Match1);
    EXPECT_TRUE(nursery.Manager().enableInteraction) << ItemTypeName(type);
  }
  EXPECT_EQ(nursery.Baby().skinName, "bear2");
  EXPECT_TRUE(nursery.game->toyGiftBoxAnimaGO->IsActiveSelf());
}

// Off the last page a toy holds the input for less time than the applause lasts, and the turn waits for its end.
TEST(MiniGame, TheTurnWaitsForTheLastSoundOfACareAction) {
  // The second page keeps the first from being the last, which gives the shorter input hold.
  Nursery nursery(MiniGameToyBear, {"2 3 1 4", "1 1 2 1", "goal 1:3", "nopreview", "page", "2 3 1 4", "1 1 2 1"});
  nursery.Send(MiniGameToyCar);
  ASSERT_TRUE(nursery.RunUntil([&] { return nursery.Manager().enableInteraction; }));
  // Input is back but the game still reports busy, and it must stop within about 0.1 seconds more.
  EXPECT_TRUE(nursery.IsBusyNextFrame());
  nursery.Run(.1f);
  EXPECT_FALSE(nursery.IsBusyNextFrame());
}

TEST(MiniGame, TheFirstToyIsApplaudedAndMilkEndsTheCrying) {
  Nursery nursery(MiniGameToyBear);
  nursery.Send(MiniGameToyCar);
  nursery.Run(2.5f);
  EXPECT_EQ(nursery.Baby().CurrentClip(), "bear_applaud");
  nursery.Send(MiniGameToyPanda);
  nursery.Run(2.5f);
  EXPECT_EQ(nursery.Baby().CurrentClip(), "happy2");

  nursery.game->WantToDrinkMilk();
  nursery.Send(MiniGameBottle);
  nursery.Run(2);
  // Crying goes on while the bottle is under way: it still sounds at 2 seconds and must have
  // ended, tears included, by 2.5.
  EXPECT_TRUE(nursery.game->audioBabyCry->IsPlaying());
  nursery.Run(.5f);
  EXPECT_FALSE(nursery.game->audioBabyCry->IsPlaying() || nursery.game->wantToDrinkMilkTearsGO->IsActiveSelf());
  EXPECT_EQ(nursery.Baby().CurrentClip(), "drink_milk");
}

TEST(MiniGame, AnyFingerThatGoesDownOnAnObjectHitsIt) {
  Nursery nursery(Match1);
  Node* toy = nursery.world.Build(R"({"layer": "EUI", "BoxCollider": {}})");
  toy->SetPosition(nursery.Grid({0, 0})->Position());
  // The first finger lands on another cell and is never released, so the later hit can come only
  // from finger 2.
  Input::Current().QueuePress(nursery.ScreenPoint({2, 3}), 1);
  nursery.Step();
  EXPECT_FALSE(nursery.game->GetInteractInfo(toy));
  Input::Current().QueuePress(nursery.ScreenPoint({0, 0}), 2);
  nursery.Step();
  EXPECT_TRUE(nursery.game->GetInteractInfo(toy)) << "a second finger, while the first is still down";
  nursery.Step();
  EXPECT_FALSE(nursery.game->GetInteractInfo(toy)) << "only in the frame it went down";
}

TEST(MiniGameOrder, TheTowelTakesAwayEveryBubbleOfTheFoamAsItArrives) {
  Board board{"2 3 1 4", "1 1 2 1"};
  auto* game = Assets::Instantiate("eliminate/minigame/scene")->Require<EliminateMiniGame>();
  game->Initialize(&board.Manager());
  const auto send = [&](EliminateItemType type) {
    game->GenerateAndFly(type, board.Grid({0, 1})->Position(), {board.Grid({0, 0})}, 0);
  };
  const auto foam = game->soapBubbleEffectGO->GetComponentsInChildren<ParticleSystem>();
  // An empty list would let the final none_of pass without checking a single system.
  ASSERT_FALSE(foam.empty());

  send(MiniGameSoap);
  ASSERT_TRUE(board.RunUntil([game] { return game->soapBubbleEffectGO->IsActiveSelf(); }, 5));
  // In the soap test foam starts after 2.1 seconds and the game is idle soon after 4.4, so 3 more
  // seconds outlast the soap before the towel is sent.
  board.Run(3);
  send(MiniGameTowel);
  ASSERT_TRUE(board.RunUntil([game] { return game->audioTowelWipe->IsPlaying(); }, 5));
  EXPECT_TRUE(std::ranges::none_of(foam, &ParticleSystem::IsPlaying));
}

}  // namespace
}  // namespace EliminateModule
