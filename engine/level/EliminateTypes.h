#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

// The vocabulary of the board: its limits, piece kinds, layers and directions.
namespace EliminateModule {

// Row 0 is the bottom row and column 0 the left one.
inline constexpr int kMaxGridHeight = 12;
inline constexpr int kMaxGridWidth = 9;
inline constexpr int kLayerCount = 9;
inline constexpr float kGridSideSize = 0.76f;

constexpr bool IsOnBoard(int h, int w) { return h >= 0 && h < kMaxGridHeight && w >= 0 && w < kMaxGridWidth; }

// Names a piece, the thing that destroys a piece, and a target. Level texts store the values, so the order is fixed.
// clang-format off
enum class EliminateItemType : int32_t {
  None = 0,
  // Colours.
  Match1 = 1, Match2, Match3, Match4, Match5, Match6,
  // Props. `Vertical` clears a column, `Horizon` a row, and `Exchange` is the colour ball.
  Missle = 7, Vertical, Horizon, Bomb, Exchange,
  // Board elements, first series.
  Grass = 12, ClapBoard, Virus, Shooter, Scallop, VirusSpawner, DevilAngel, Filth, Train, TrainTail, Hat,
  // The wildcard: as a restriction it accepts every destroyer, as a destroyer it passes every restriction but `None`.
  All = 23,
  // Board elements, second series.
  DoughNut = 24, Cookie2, TargetBox0, TargetBox1, TargetBear, UnderIce, Letter, Locker, Linker, LinkListener2, Step1,
  Step2, Step3, Step4, Step5, Collector, MysteryBag, Generator5, PlaceHolder, Random, DoughNut1, TrainTarget,
  ObstacleFive, ObstacleFour, ObstacleThree, ObstacleTwo, ObstacleOne, Cookie1, UnderIce1, Locker1,
  // Letter shapes, columns x rows.
  Letter1x2 = 54, Letter2x4, Letter3x6, Letter2x1, Letter4x2, Letter6x3,
  // Generators, boxes, covers and dye bags.
  Generator1 = 60, Generator2, Generator3, Generator4, TargetDog, MoveBox1, MoveBox2, MoveBox3, MoveBox4, MoveBox5,
  DogBox1, DogBox2, DogBox3, DogBox4, DogBox5, DyeBag, CoverIce1, CoverIce2, CoverGrass, DyeOnlyBag, DyeOnlyBag1,
  DyeOnlyBag2, DyeOnlyBag3, DyeOnlyBag4, DyeOnlyBag5, DyeOnlyBag6,
  // Shooters by side and level.
  ShooterUp1 = 86, ShooterUp2, ShooterUp3, ShooterUp4, ShooterUp5, ShooterDown1, ShooterDown2, ShooterDown3,
  ShooterDown4, ShooterDown5, ShooterLeft1, ShooterLeft2, ShooterLeft3, ShooterLeft4, ShooterLeft5, ShooterRight1,
  ShooterRight2, ShooterRight3, ShooterRight4, ShooterRight5,
  // Targets credited when a pair of props fires; never placed.
  CombineExchangeExchange = 106, CombineExchangeBomb, CombineExchangeLine, CombineExchangeMissle, CombineBombBomb,
  CombineBombLine, CombineBombMissle, CombineLineLine, CombineLineMissle, CombineMissleMissle,
  // Board elements, third series.
  CoverGrass2 = 116, UFO, UFOListener, Icecream, IcecreamListener, GemStone1, GemStone2, Slots, SlotsListener,
  GrassRoll1, GrassRoll2, GrassRoll3, GrassRoll4, GrassRoll5, WaterBalloon, GrassPack, GrassPackHorizon1,
  GrassPackHorizon2, GrassPackHorizon3, GrassPackHorizon4, GrassPackHorizon5, GrassPackVertical1, GrassPackVertical2,
  GrassPackVertical3, GrassPackVertical4, GrassPackVertical5, GrassPackListener, Bottles, BottlesListener, PiggyBank,
  Cherry, ScallopFold, Prop, Phonograph, PhonographLeft, Diaper1, Diaper2, Diaper3, Diaper4, Diaper5, Diaper6,
  DiaperListener, Plasticine, Coin, Cookie3, ConveyerBelt,
  // Mini-game collectables.
  MiniGameSoap = 162, MiniGameTowel, MiniGameCloth, MiniGameUnicorn, MiniGameDiaper, MiniGameBottle,
  MiniGameClothBearHat, MiniGameClothBearBody, MiniGameClothBearSocks, MiniGameToyBear, MiniGameToyPanda,
  MiniGameToyCar, MiniGameToyDoughnut, MiniGameToyRabbit, MiniGameToyGiftBox,
  // Board elements, fourth series.
  MagicBottle = 177, BubbleMachine, LinkListener1, Jigsaw, JigsawListener, JigsawMatch1, JigsawMatch2, JigsawMatch3,
  JigsawMatch4, JigsawMatch5, JigsawMatch6, Bubble, Locker2, PhonographUp, PhonographDown, Fish, FishBowlEmpty1,
  FishBowlEmpty2, FishBowlEmpty3, FishBowlEmpty4, FishBowlEmpty5, FishBowlWithFish1, FishBowlWithFish2,
  FishBowlWithFish3, FishBowlWithFish4, FishBowlWithFish5, ObstacleColor, ObstacleColorRed1, ObstacleColorRed2,
  ObstacleColorRed3, ObstacleColorCyan1, ObstacleColorCyan2, ObstacleColorCyan3, ObstacleColorGreen1,
  ObstacleColorGreen2, ObstacleColorGreen3, ObstacleColorYellow1, ObstacleColorYellow2, ObstacleColorYellow3,
  ObstacleColorPupple1, ObstacleColorPupple2, ObstacleColorPupple3, UnderGrass1, UnderGrass2, MysteryBag1, MysteryBag2,
  MysteryBag3, MysteryBag4, MysteryBag5, Coconut1, Coconut2, TrainPathListener, HardBottles, HardBottleListener, Shell,
  CollectorPlaceHoder, IceGenerator, IceGeneratorListener, JamJar, Jam, BearGenerator, BearGeneratorListener, Acorn,
  WaferBiscuits, WaferBiscuitsListener, CollectRocket, CollectRocketRedUp, CollectRocketRedDown, CollectRocketRedLeft,
  CollectRocketRedRight, CollectRocketGreenUp, CollectRocketGreenDown, CollectRocketGreenLeft, CollectRocketGreenRight,
  CollectRocketBlueUp, CollectRocketBlueDown, CollectRocketBlueLeft, CollectRocketBlueRight, CollectRocketYellowUp,
  CollectRocketYellowDown, CollectRocketYellowLeft, CollectRocketYellowRight, CollectRocketPuppleUp,
  CollectRocketPuppleDown, CollectRocketPuppleLeft, CollectRocketPuppleRight, CollectRocketListener, CookieBox, Bulb,
  BulbListener, CandyStripeHard, CandyStripeHardUp, CandyStripeHardDown, CandyStripeHardLeft, CandyStripeHardRight,
  CandyStripeHardListener, CandyStripeSoft, CandyStripeSoftUp, CandyStripeSoftDown, CandyStripeSoftLeft,
  CandyStripeSoftRight, CandyStripeSoftListener, Popcorn, Flower, Coke, CokeListener, FishBiscuit, FishBiscuitBox,
  FishBiscuitBoxHorizon, FishBiscuitBoxVertical, FishBiscuitBoxListener, FishBiscuitBoxMoveListener,
};
// clang-format on
inline constexpr int kItemTypeCount = 289;
static_assert(int(EliminateItemType::FishBiscuitBoxMoveListener) + 1 == kItemTypeCount);

// The slots of a cell. Middle holds the piece that swaps, matches and falls; covers lie above it, floors below.
enum class EliminateLayer : int32_t { Bottom, Down3, Down2, Down1, Middle, Up1, Up2, Up3, Top };

enum class EliminateDirection : int32_t { Up, Down, Left, Right, None };
inline constexpr int kSideCount = 4;
inline constexpr std::array<EliminateDirection, kSideCount> kSides{EliminateDirection::Up, EliminateDirection::Down,
                                                                   EliminateDirection::Left, EliminateDirection::Right};

// The props on the HUD.
enum class PropType : int32_t { Hammer, Horizon, Vertical, Shuffle, None };

// How a copy of a collected piece flies to the target display.
enum class EliminateFlyType : int32_t { None, TargetNormal, TargetShake, TargetPop };

// The names that data may use for the values, in value order and separated by commas.
std::string_view EnumNames(EliminateItemType);
std::string_view EnumNames(EliminateLayer);
std::string_view EnumNames(EliminateDirection);
std::string_view EnumNames(PropType);
std::string_view EnumNames(EliminateFlyType);

// Empty for a value that is no kind.
std::string_view ItemTypeName(EliminateItemType type);
std::optional<EliminateItemType> ItemTypeFromName(std::string_view name);

// Both bounds are included.
constexpr bool InRange(EliminateItemType type, EliminateItemType first, EliminateItemType last) {
  return type >= first && type <= last;
}
constexpr bool IsOneOf(EliminateItemType type, std::initializer_list<EliminateItemType> kinds) {
  for (EliminateItemType kind : kinds) {
    if (kind == type) return true;
  }
  return false;
}
// The member `steps` further along a numbered series.
constexpr EliminateItemType Offset(EliminateItemType type, int steps) { return EliminateItemType(int(type) + steps); }

constexpr bool IsColor(EliminateItemType type) {
  return InRange(type, EliminateItemType::Match1, EliminateItemType::Match6);
}
constexpr bool IsProp(EliminateItemType type) {
  return InRange(type, EliminateItemType::Missle, EliminateItemType::Exchange);
}
constexpr bool IsLetterShape(EliminateItemType type) {
  return InRange(type, EliminateItemType::Letter1x2, EliminateItemType::Letter6x3);
}
constexpr bool IsJigsawColor(EliminateItemType type) {
  return InRange(type, EliminateItemType::JigsawMatch1, EliminateItemType::JigsawMatch6);
}
constexpr bool IsFishBowl(EliminateItemType type) {
  return InRange(type, EliminateItemType::FishBowlEmpty1, EliminateItemType::FishBowlWithFish5);
}
constexpr bool IsFishBowlWithFish(EliminateItemType type) {
  return InRange(type, EliminateItemType::FishBowlWithFish1, EliminateItemType::FishBowlWithFish5);
}
constexpr bool IsCollectRocket(EliminateItemType type) {
  return InRange(type, EliminateItemType::CollectRocketRedUp, EliminateItemType::CollectRocketPuppleRight);
}
constexpr bool IsHardStripeHead(EliminateItemType type) {
  return InRange(type, EliminateItemType::CandyStripeHardUp, EliminateItemType::CandyStripeHardRight);
}
constexpr bool IsSoftStripeHead(EliminateItemType type) {
  return InRange(type, EliminateItemType::CandyStripeSoftUp, EliminateItemType::CandyStripeSoftRight);
}
constexpr bool IsStripeHead(EliminateItemType type) { return IsHardStripeHead(type) || IsSoftStripeHead(type); }
constexpr bool IsPhonograph(EliminateItemType type) {
  using enum EliminateItemType;
  return type == Phonograph || type == PhonographLeft || type == PhonographUp || type == PhonographDown;
}

// The way a collect rocket or a candy stripe points; `None` for every other kind.
constexpr EliminateDirection PointingDirection(EliminateItemType type) {
  using enum EliminateItemType;
  if (IsCollectRocket(type)) return EliminateDirection((int(type) - int(CollectRocketRedUp)) % kSideCount);
  if (IsHardStripeHead(type)) return EliminateDirection(int(type) - int(CandyStripeHardUp));
  if (IsSoftStripeHead(type)) return EliminateDirection(int(type) - int(CandyStripeSoftUp));
  return EliminateDirection::None;
}

// A place on the board, or a distance between two, in rows and columns.
struct GridPosition {
  int h = 0, w = 0;

  constexpr GridPosition operator+(GridPosition other) const { return {h + other.h, w + other.w}; }
  constexpr GridPosition operator*(int times) const { return {h * times, w * times}; }
  constexpr bool operator==(const GridPosition&) const = default;
};

// One cell toward a side; nothing for `None`.
constexpr GridPosition StepToward(EliminateDirection side) {
  using enum EliminateDirection;
  return {(side == Up) - (side == Down), (side == Right) - (side == Left)};
}

// The rows and columns a letter shape covers, downward and rightward from its own cell.
constexpr GridPosition LetterSize(EliminateItemType shape) {
  constexpr std::array<GridPosition, 6> kSizes{{{2, 1}, {4, 2}, {6, 3}, {1, 2}, {2, 4}, {3, 6}}};
  return kSizes.at(int(shape) - int(EliminateItemType::Letter1x2));
}

// From a collect rocket's own cell to its second one.
constexpr GridPosition RocketTailStep(EliminateItemType rocket) {
  const bool isUpright = StepToward(PointingDirection(rocket)).h != 0;
  return StepToward(isUpright ? EliminateDirection::Down : EliminateDirection::Right);
}

}  // namespace EliminateModule
