/*
 * Fills the default table of missile weights and copies the weights of a family's head to its
 * variants. The constructor lists heads such as Scallop and does not call ShareWithSiblings
 * itself, so a table lacks variants such as ScallopFold until that has run on it.
 */
#include "engine/rules/EliminateItemWeight.h"

#include <initializer_list>

namespace EliminateModule {

EliminateItemWeight::EliminateItemWeight() {
  using enum EliminateItemType;
  const auto weigh = [this](Weights weights, std::initializer_list<EliminateItemType> types) {
    for (EliminateItemType type : types) itemWeights[type] = weights;
  };
  // A doughnut cannot be hit, so it draws missiles to its way down instead.
  weigh({0, 0}, {DoughNut});
  // Apart from the doughnut, a kind weighs 100 more as a target than as a plain piece, and no
  // plain weight reaches 100. A Coin that is a target (100) thus still outweighs a plain Train
  // (90).
  weigh({0, 100}, {Match1, Match2, Match3, Match4, Match5, Match6, Missle, Horizon, Vertical, Bomb, Exchange});
  weigh({0, 100}, {PiggyBank, Coin});
  weigh({10, 110}, {UnderGrass1, UnderGrass2, CoverGrass, CoverGrass2, Coconut1, Coconut2});
  weigh({20, 120}, {Cookie1, Cookie2, CookieBox, MysteryBag1, MysteryBag2, MysteryBag3, MysteryBag4, MysteryBag5});
  weigh({20, 120}, {Letter, CoverIce1, Generator3, Shell, JamJar, Jam, Acorn, Popcorn, Scallop, Locker1, Flower});
  weigh({20, 120}, {UFO, Linker, IceGenerator, BearGenerator, WaferBiscuits, Bulb, Coke, FishBiscuitBox});
  weigh({20, 120}, {CandyStripeHard, CandyStripeSoft, ObstacleColorRed1, ObstacleColorRed2, ObstacleColorRed3});
  weigh({50, 150}, {ObstacleOne, ObstacleTwo, ObstacleThree, ObstacleFour, ObstacleFive});
  weigh({60, 160}, {GemStone1, GemStone2});
  weigh({80, 180}, {Icecream, Bottles, HardBottles});
  weigh({90, 190}, {Train});
}

void EliminateItemWeight::ShareWithSiblings(Table& table) {
  using enum EliminateItemType;
  const auto share = [&table](EliminateItemType head, std::initializer_list<EliminateItemType> siblings) {
    // A table need not hold every head. Without this test, table[head] would insert {0, 0} and
    // spread it over the siblings. Weights that a sibling already has are overwritten.
    if (!table.contains(head)) return;
    for (EliminateItemType sibling : siblings) table[sibling] = table[head];
  };
  share(CandyStripeHard, {CandyStripeHardUp, CandyStripeHardDown, CandyStripeHardLeft, CandyStripeHardRight});
  share(CandyStripeSoft, {CandyStripeSoftUp, CandyStripeSoftDown, CandyStripeSoftLeft, CandyStripeSoftRight});
  share(Scallop, {ScallopFold});
  share(Locker1, {Locker2});
  share(ObstacleColorRed1, {ObstacleColorCyan1, ObstacleColorGreen1, ObstacleColorPupple1, ObstacleColorYellow1});
  share(ObstacleColorRed2, {ObstacleColorCyan2, ObstacleColorGreen2, ObstacleColorPupple2, ObstacleColorYellow2});
  share(ObstacleColorRed3, {ObstacleColorCyan3, ObstacleColorGreen3, ObstacleColorPupple3, ObstacleColorYellow3});
  share(FishBiscuitBox, {FishBiscuit, FishBiscuitBoxHorizon, FishBiscuitBoxVertical});
}

}  // namespace EliminateModule
