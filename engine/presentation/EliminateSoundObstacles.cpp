/*
 * Chooses the sound for an obstacle from its kind and its life count, using one constant table. A
 * row pairs a run of kinds and a run of lives with a sound, and the lookup walks the rows from the
 * top until both runs hold the given values. Rows for particular lives therefore stand above the
 * general row for the same kind, which catches the other counts. Nothing is stored between calls,
 * so the result depends on the two arguments alone.
 */
#include "engine/presentation/EliminateSound.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Sound = EliminateSoundType;

// One value, or all from `first` to `last`.
template <class T>
struct Run {
  // With one value given, `last` copies `first`: {1} means 1 to 1, while {0, 2} means 0, 1 and 2.
  T first, last = first;
  // Both ends are included. Kinds compare by their place in the enum, so an enumerator inserted
  // between the two ends of a row joins that row, and reordering the enum changes what the table
  // covers.
  constexpr bool Holds(T value) const { return value >= first && value <= last; }
};

constexpr Run<int> kAnyLife{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
// Takes in counts below zero as well, unlike a {0} row, which fits zero exactly.
constexpr Run<int> kLastLife{std::numeric_limits<int>::min(), 0};

struct ObstacleRow {
  Run<EliminateItemType> kinds;
  Sound sound;
  // A row that leaves this out fits whatever the count is, so a later row for the same kinds can't
  // be reached.
  Run<int> lives = kAnyLife;
};

// The first row that fits wins.
constexpr ObstacleRow kObstacleSounds[] = {
    {{ClapBoard}, Sound::Clapboard},
    {{Virus}, Sound::Virus},
    {{Shooter}, Sound::RadarEmit, kLastLife},
    {{Shooter}, Sound::RadarCharge},
    {{ShooterUp1, ShooterRight5}, Sound::RadarEmit, kLastLife},
    {{ShooterUp1, ShooterRight5}, Sound::RadarCharge},
    {{Scallop}, Sound::DiamondRing},
    {{ScallopFold}, Sound::DiamondRing},
    {{DoughNut}, Sound::TargetCat},
    {{DoughNut1}, Sound::TargetCat},
    {{Cookie1}, Sound::Cookie2, {1}},
    {{Cookie1}, Sound::Cookie3, {2}},
    {{Cookie1}, Sound::Cookie1},
    {{Cookie2}, Sound::Cookie2, {1}},
    {{Cookie2}, Sound::Cookie3, {2}},
    {{Cookie2}, Sound::Cookie1},
    {{Cookie3}, Sound::Cookie2, {1}},
    {{Cookie3}, Sound::Cookie3, {2}},
    {{Cookie3}, Sound::Cookie1},
    {{UnderIce}, Sound::UnderIce1, {0}},
    {{UnderIce}, Sound::UnderIce2},
    {{UnderIce1}, Sound::UnderIce1, {0}},
    {{UnderIce1}, Sound::UnderIce2},
    {{Letter}, Sound::Letter},
    {{Locker}, Sound::Locker},
    {{Locker1}, Sound::Locker},
    {{Locker2}, Sound::Locker},
    {{LinkListener2}, Sound::LinkerListener, {1}},
    {{Step1, Step5}, Sound::StepAdd},
    {{Collector}, Sound::Collector},
    {{MysteryBag}, Sound::MysteryBag2, {1}},
    {{MysteryBag}, Sound::MysteryBag1},
    {{Generator1, Generator4}, Sound::Generator},
    {{Generator5}, Sound::Generator},
    {{ObstacleFive, ObstacleOne}, Sound::ObstacleFive4, {3}},
    {{ObstacleFive, ObstacleOne}, Sound::ObstacleFive5, {4}},
    {{ObstacleFive, ObstacleOne}, Sound::ObstacleFive123},
    {{DogBox1, DogBox5}, Sound::DogBoxCollect, {0}},
    {{MoveBox1, DogBox5}, Sound::DogBox123, {0, 2}},
    {{MoveBox1, DogBox5}, Sound::DogBox4, {3}},
    {{MoveBox1, DogBox5}, Sound::DogBox5, {4}},
    {{DyeBag}, Sound::Dye},
    {{DyeOnlyBag, DyeOnlyBag6}, Sound::Dye},
    {{CoverIce1, CoverIce2}, Sound::CoverIce},
    {{CoverGrass}, Sound::CoverGrass},
    {{CoverGrass2}, Sound::CoverGrass},
    {{UFO}, Sound::UFOExplode, kLastLife},
    {{UFO}, Sound::UFOCharge},
    {{GemStone1, GemStone2}, Sound::GemStone},
    {{GrassPack}, Sound::GrassPackSpread},
    {{PiggyBank}, Sound::PiggyBank},
    {{Cherry}, Sound::Cherry},
    {{Diaper1}, Sound::DiaperCollect},
    {{Diaper2}, Sound::DiaperShow},
    {{Diaper3, Diaper6}, Sound::DiaperRive},
    {{Plasticine}, Sound::Plasticine},
    {{MagicBottle}, Sound::MagicBottle},
    {{BubbleMachine}, Sound::BubbleMachine1, {0}},
    {{BubbleMachine}, Sound::BubbleMachine2},
    {{FishBowlEmpty1, FishBowlWithFish5}, Sound::FishBowClear, {0}},
    {{FishBowlEmpty1, FishBowlWithFish5}, Sound::FishBowDestroy},
    {{ObstacleColorRed1, ObstacleColorPupple3}, Sound::ColorBox1, {0}},
    {{ObstacleColorRed1, ObstacleColorPupple3}, Sound::ColorBox2, {1}},
    {{ObstacleColorRed1, ObstacleColorPupple3}, Sound::ColorBox3, {2}},
    {{UnderGrass1, UnderGrass2}, Sound::UnderGrassIndenpendence},
    {{Coconut1, Coconut2}, Sound::Coconut1, {0}},
    {{Coconut1, Coconut2}, Sound::Coconut2},
    {{Shell}, Sound::Shell1, {0}},
    {{Shell}, Sound::Shell2, {1}},
    {{Shell}, Sound::Shell3, {2}},
    {{JamJar}, Sound::JamJar1, {0}},
    {{JamJar}, Sound::JamJar2},
    {{Jam}, Sound::Jam},
    {{Acorn}, Sound::Acorn},
    {{WaferBiscuitsListener}, Sound::WaferBiscuitsBomb, {0}},
    {{WaferBiscuitsListener}, Sound::WaferBiscuitsBreak},
    {{CookieBox}, Sound::CookieBox1, {0}},
    {{CookieBox}, Sound::CookieBox2, {1}},
    {{CookieBox}, Sound::CookieBox3, {2}},
    {{Popcorn}, Sound::PopcornCollect},
    {{Flower}, Sound::FlowerDestroy, {0}},
    {{Flower}, Sound::FlowerUnfold, {1}},
    {{FishBiscuit}, Sound::FishBiscuit},
};

}  // namespace

// For Cookie1, a count of 1 stops at the first Cookie1 row and gives Cookie2, 2 gives Cookie3, and
// 0 or 5 falls through to the general row and gives Cookie1. For Shooter, 0 gives RadarEmit and 2
// gives RadarCharge.
EliminateSoundType EliminateSound::ObstacleSound(EliminateItemType itemType, int lifeCount) {
  for (const ObstacleRow& row : kObstacleSounds) {
    if (row.kinds.Holds(itemType) && row.lives.Holds(lifeCount)) return row.sound;
  }
  // Reached by a kind without a row, and by a kind whose rows don't cover the count, such as
  // LinkListener2 with a count other than 1.
  return Sound::None;
}

}  // namespace EliminateModule
