/*
 * Translates between the piece kinds and their names, and lists the names of five enums. Both
 * lookups and the joined list rest on one table in which a name's position is the kind's value, so
 * the table must run parallel to EliminateItemType. The assertion below the table compares only
 * the number of entries: two swapped names would still compile and give wrong kinds. The lists of
 * the other four enums are written out by hand, with no check against the enum.
 */
#include "engine/level/EliminateTypes.h"

#include <fmt/format.h>

#include <algorithm>

namespace EliminateModule {
namespace {

// clang-format off
constexpr std::string_view kItemTypeNames[] = {
  "None", "Match1", "Match2", "Match3", "Match4", "Match5", "Match6", "Missle", "Vertical", "Horizon", "Bomb",
  "Exchange", "Grass", "ClapBoard", "Virus", "Shooter", "Scallop", "VirusSpawner", "DevilAngel", "Filth", "Train",
  "TrainTail", "Hat", "All", "DoughNut", "Cookie2", "TargetBox0", "TargetBox1", "TargetBear", "UnderIce", "Letter",
  "Locker", "Linker", "LinkListener2", "Step1", "Step2", "Step3", "Step4", "Step5", "Collector", "MysteryBag",
  "Generator5", "PlaceHolder", "Random", "DoughNut1", "TrainTarget", "ObstacleFive", "ObstacleFour", "ObstacleThree",
  "ObstacleTwo", "ObstacleOne", "Cookie1", "UnderIce1", "Locker1", "Letter1x2", "Letter2x4", "Letter3x6", "Letter2x1",
  "Letter4x2", "Letter6x3", "Generator1", "Generator2", "Generator3", "Generator4", "TargetDog", "MoveBox1", "MoveBox2",
  "MoveBox3", "MoveBox4", "MoveBox5", "DogBox1", "DogBox2", "DogBox3", "DogBox4", "DogBox5", "DyeBag", "CoverIce1",
  "CoverIce2", "CoverGrass", "DyeOnlyBag", "DyeOnlyBag1", "DyeOnlyBag2", "DyeOnlyBag3", "DyeOnlyBag4", "DyeOnlyBag5",
  "DyeOnlyBag6", "ShooterUp1", "ShooterUp2", "ShooterUp3", "ShooterUp4", "ShooterUp5", "ShooterDown1", "ShooterDown2",
  "ShooterDown3", "ShooterDown4", "ShooterDown5", "ShooterLeft1", "ShooterLeft2", "ShooterLeft3", "ShooterLeft4",
  "ShooterLeft5", "ShooterRight1", "ShooterRight2", "ShooterRight3", "ShooterRight4", "ShooterRight5",
  "CombineExchangeExchange", "CombineExchangeBomb", "CombineExchangeLine", "CombineExchangeMissle", "CombineBombBomb",
  "CombineBombLine", "CombineBombMissle", "CombineLineLine", "CombineLineMissle", "CombineMissleMissle", "CoverGrass2",
  "UFO", "UFOListener", "Icecream", "IcecreamListener", "GemStone1", "GemStone2", "Slots", "SlotsListener",
  "GrassRoll1", "GrassRoll2", "GrassRoll3", "GrassRoll4", "GrassRoll5", "WaterBalloon", "GrassPack",
  "GrassPackHorizon1", "GrassPackHorizon2", "GrassPackHorizon3", "GrassPackHorizon4", "GrassPackHorizon5",
  "GrassPackVertical1", "GrassPackVertical2", "GrassPackVertical3", "GrassPackVertical4", "GrassPackVertical5",
  "GrassPackListener", "Bottles", "BottlesListener", "PiggyBank", "Cherry", "ScallopFold", "Prop", "Phonograph",
  "PhonographLeft", "Diaper1", "Diaper2", "Diaper3", "Diaper4", "Diaper5", "Diaper6", "DiaperListener", "Plasticine",
  "Coin", "Cookie3", "ConveyerBelt", "MiniGameSoap", "MiniGameTowel", "MiniGameCloth", "MiniGameUnicorn",
  "MiniGameDiaper", "MiniGameBottle", "MiniGameClothBearHat", "MiniGameClothBearBody", "MiniGameClothBearSocks",
  "MiniGameToyBear", "MiniGameToyPanda", "MiniGameToyCar", "MiniGameToyDoughnut", "MiniGameToyRabbit",
  "MiniGameToyGiftBox", "MagicBottle", "BubbleMachine", "LinkListener1", "Jigsaw", "JigsawListener", "JigsawMatch1",
  "JigsawMatch2", "JigsawMatch3", "JigsawMatch4", "JigsawMatch5", "JigsawMatch6", "Bubble", "Locker2", "PhonographUp",
  "PhonographDown", "Fish", "FishBowlEmpty1", "FishBowlEmpty2", "FishBowlEmpty3", "FishBowlEmpty4", "FishBowlEmpty5",
  "FishBowlWithFish1", "FishBowlWithFish2", "FishBowlWithFish3", "FishBowlWithFish4", "FishBowlWithFish5",
  "ObstacleColor", "ObstacleColorRed1", "ObstacleColorRed2", "ObstacleColorRed3", "ObstacleColorCyan1",
  "ObstacleColorCyan2", "ObstacleColorCyan3", "ObstacleColorGreen1", "ObstacleColorGreen2", "ObstacleColorGreen3",
  "ObstacleColorYellow1", "ObstacleColorYellow2", "ObstacleColorYellow3", "ObstacleColorPupple1",
  "ObstacleColorPupple2", "ObstacleColorPupple3", "UnderGrass1", "UnderGrass2", "MysteryBag1", "MysteryBag2",
  "MysteryBag3", "MysteryBag4", "MysteryBag5", "Coconut1", "Coconut2", "TrainPathListener", "HardBottles",
  "HardBottleListener", "Shell", "CollectorPlaceHoder", "IceGenerator", "IceGeneratorListener", "JamJar", "Jam",
  "BearGenerator", "BearGeneratorListener", "Acorn", "WaferBiscuits", "WaferBiscuitsListener", "CollectRocket",
  "CollectRocketRedUp", "CollectRocketRedDown", "CollectRocketRedLeft", "CollectRocketRedRight", "CollectRocketGreenUp",
  "CollectRocketGreenDown", "CollectRocketGreenLeft", "CollectRocketGreenRight", "CollectRocketBlueUp",
  "CollectRocketBlueDown", "CollectRocketBlueLeft", "CollectRocketBlueRight", "CollectRocketYellowUp",
  "CollectRocketYellowDown", "CollectRocketYellowLeft", "CollectRocketYellowRight", "CollectRocketPuppleUp",
  "CollectRocketPuppleDown", "CollectRocketPuppleLeft", "CollectRocketPuppleRight", "CollectRocketListener",
  "CookieBox", "Bulb", "BulbListener", "CandyStripeHard", "CandyStripeHardUp", "CandyStripeHardDown",
  "CandyStripeHardLeft", "CandyStripeHardRight", "CandyStripeHardListener", "CandyStripeSoft", "CandyStripeSoftUp",
  "CandyStripeSoftDown", "CandyStripeSoftLeft", "CandyStripeSoftRight", "CandyStripeSoftListener", "Popcorn", "Flower",
  "Coke", "CokeListener", "FishBiscuit", "FishBiscuitBox", "FishBiscuitBoxHorizon", "FishBiscuitBoxVertical",
  "FishBiscuitBoxListener", "FishBiscuitBoxMoveListener",
};
// clang-format on
static_assert(std::size(kItemTypeNames) == kItemTypeCount);

}  // namespace

// The parameter only selects the overload and its value has no effect, as in the four functions
// below.
std::string_view EnumNames(EliminateItemType) {
  // Joined on the first call and kept for the rest of the program, since the returned view needs
  // storage that outlives the call. The text starts "None, Match1, Match2".
  static const std::string names = fmt::format("{}", fmt::join(kItemTypeNames, ", "));
  return names;
}
// Nine names for the values 0 to 8, as many as kLayerCount; Middle is the fifth and so has the
// value 4.
std::string_view EnumNames(EliminateLayer) { return "Bottom, Down3, Down2, Down1, Middle, Up1, Up2, Up3, Top"; }
// None comes last with the value 4, equal to kSideCount, so counting the values below kSideCount
// visits just the four real sides.
std::string_view EnumNames(EliminateDirection) { return "Up, Down, Left, Right, None"; }
// Horizon is 1 and Vertical 2 here, while the piece kinds of the same names are 9 and 8, so a
// number of one enum cannot be cast to the other.
std::string_view EnumNames(PropType) { return "Hammer, Horizon, Vertical, Shuffle, None"; }
// Here None is the first value, 0, whereas the directions and the HUD props have it last.
std::string_view EnumNames(EliminateFlyType) { return "None, TargetNormal, TargetShake, TargetPop"; }

// Takes the name at the kind's value: 7 gives "Missle". The enum can hold any 32-bit number
// through a cast, so both ends are tested first; -1 and 289 give an empty view. A name found here
// points into the table and stays valid for the whole program.
std::string_view ItemTypeName(EliminateItemType type) {
  return int(type) >= 0 && int(type) < kItemTypeCount ? kItemTypeNames[int(type)] : "";
}

// Searches the table from the start for an exact match, case included: "Bomb" is found at index 10
// and becomes EliminateItemType::Bomb, while "bomb" is not found.
std::optional<EliminateItemType> ItemTypeFromName(std::string_view name) {
  const auto found = std::find(std::begin(kItemTypeNames), std::end(kItemTypeNames), name);
  // An unknown name gives no value, unlike "None", which gives the kind None. Empty text also ends
  // here, as the table has no empty name.
  if (found == std::end(kItemTypeNames)) return std::nullopt;
  return EliminateItemType(found - std::begin(kItemTypeNames));
}

}  // namespace EliminateModule
