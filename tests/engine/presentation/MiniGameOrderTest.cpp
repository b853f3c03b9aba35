/*
 * Plays soap and then towel on a small board, stepping time until each one's effect shows, and
 * checks that no foam particle system still plays in the frame where the wipe sound is first seen.
 */
#include "engine/presentation/EliminateMiniGame.h"
#include "platform/render/ParticleSystem.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(MiniGameOrder, TheTowelTakesAwayEveryBubbleOfTheFoamAsItArrives) {
  Board board{"2 3 1 4", "1 1 2 1"};
  auto* game = Assets::Instantiate("eliminate/minigame/scene")->Require<EliminateMiniGame>();
  game->Initialize(&board.Manager());
  const auto send = [&](EliminateItemType type) {
    game->GenerateAndFly(type, board.Grid({0, 1})->Position(), {board.Grid({0, 0})}, 0);
  };
  const auto foam = game->soapBubbleEffectGO->GetComponentsInChildren<ParticleSystem>();
  // With no systems found, none_of would hold for an empty range and the last check would prove
  // nothing.
  ASSERT_FALSE(foam.empty());

  send(MiniGameSoap);
  ASSERT_TRUE(board.RunUntil([game] { return game->soapBubbleEffectGO->IsActiveSelf(); }, 5));
  board.Run(3);
  send(MiniGameTowel);
  ASSERT_TRUE(board.RunUntil([game] { return game->audioTowelWipe->IsPlaying(); }, 5));
  EXPECT_TRUE(std::ranges::none_of(foam, &ParticleSystem::IsPlaying));
}

}  // namespace
}  // namespace EliminateModule
