/*
 * Turns a piece kind into the text names of its template, flying copy, destroy effect and target
 * icon. The names sit in constexpr tables that are searched from top to bottom, where a row covers
 * one kind or a run of neighbouring enum values. Template and flying lookups first turn to a
 * separate array of baby names when a coloured kind is a baby target, and effect lookups go
 * through a table staged by life before the plain one. Nothing here is written at run time, so the
 * lookups need no setup and no order of calls, and an empty result means that no name was found.
 */
#include "engine/core/EliminateConstant.h"

#include <span>

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using C = EliminateConstant;

// One name for a kind, or for all kinds from `first` to `last`.
struct Naming {
  // The ends of a range are enum values, so a row takes in whatever EliminateItemType declares
  // between them. A kind inserted between ObstacleFive and ObstacleOne would silently get their
  // flying name and icon unless an earlier row named it, and reordering the enum can change what a
  // row covers.
  EliminateItemType first;
  // Refers to text with static storage, which a constexpr table demands, so a name handed out from
  // a table stays valid for the whole run and nobody has to free it.
  std::string_view name;
  // Rows for a single kind leave this out, and it then copies `first`: {Bomb, C::ITEM_BOMB} covers
  // Bomb alone. Members are initialised in the order of their declaration, so this one must stay
  // below `first` for the default to read a value that is already set.
  EliminateItemType last = first;
};

// The effect of a hit: one for every life, or else by the life that it leaves.
struct HitEffect {
  // Unlike in Naming there is no default for `last`, so a row for one kind names it twice, as in
  // {Cookie1, Cookie1, ...}. The first row that covers a kind is the one used, so a later row with
  // an overlapping range would be ignored for the shared kinds.
  EliminateItemType first, last;
  // Either text may be empty, which means no effect for that case. Generator1 to Generator5 have
  // an empty `whenHit`, so only the dying hit gives a name, while LinkListener2 and MagicBottle
  // have an empty `whenDying` and give one only for hits that they survive.
  std::string_view whenDying, whenHit;
  // For a kind that tells its lives apart, the effects of lives 1 to 3; the two above are then those of life 0.
  std::array<std::string_view, 3> ofHigherLives{};
  // Whether lives beyond that table take its first entry.
  bool isOpenEnded = false;
};

// Indexed by the distance from Match1, so there must be one name for each of Match1 to Match6, in
// that order. The endings of the constants differ, so the position here is the only link between a
// kind and its baby name.
constexpr std::string_view kBabyItems[] = {C::ITEM_MATCH1_LANTERN, C::ITEM_MATCH2_H, C::ITEM_MATCH3_V,
                                           C::ITEM_MATCH4_V,       C::ITEM_MATCH5_V, C::ITEM_MATCH6_V};
// Follows the same index as kBabyItems, and the two must stay in step. Swapping two entries in
// just one of them would still compile, but a baby piece would then fly off with the name of
// another colour.
constexpr std::string_view kBabyFlyItems[] = {C::BABY_TARGET_FLY_MATCH1, C::BABY_TARGET_FLY_MATCH2,
                                              C::BABY_TARGET_FLY_MATCH3, C::BABY_TARGET_FLY_MATCH4,
                                              C::BABY_TARGET_FLY_MATCH5, C::BABY_TARGET_FLY_MATCH6};

// clang-format off
constexpr Naming kItems[] = {
    {Match1, C::ITEM_MATCH1}, {Match2, C::ITEM_MATCH2}, {Match3, C::ITEM_MATCH3}, {Match4, C::ITEM_MATCH4},
    {Match5, C::ITEM_MATCH5}, {Match6, C::ITEM_MATCH6}, {Missle, C::ITEM_MISSLE}, {Vertical, C::ITEM_VERTICAL},
    {Horizon, C::ITEM_HORIZON}, {Bomb, C::ITEM_BOMB}, {Exchange, C::ITEM_EXCHANGE}, {Grass, C::ITEM_GRASS},
    {ClapBoard, C::ITEM_CLAP_BOARD}, {Virus, C::ITEM_VIRUS}, {Shooter, C::ITEM_SHOOTER}, {Scallop, C::ITEM_SCALLOP},
    {VirusSpawner, C::ITEM_VIRUS_SPAWNER}, {DevilAngel, C::ITEM_DEVIL_ANGEL}, {Filth, C::ITEM_FILTH},
    {Train, C::ITEM_TRAIN}, {TrainTail, C::ITEM_PLACE_HOLDER}, {DoughNut, C::ITEM_DOUGH_NUT},
    {Cookie2, C::ITEM_COOKIE2}, {UnderIce, C::ITEM_UNDER_ICE}, {Letter, C::ITEM_LETTER}, {Locker, C::ITEM_LOCKER},
    {Linker, C::ITEM_LINKER}, {LinkListener2, C::ITEM_LINK_LISTENER2}, {Step1, C::ITEM_STEP1}, {Step2, C::ITEM_STEP2},
    {Step3, C::ITEM_STEP3}, {Step4, C::ITEM_STEP4}, {Step5, C::ITEM_STEP5}, {Collector, C::ITEM_COLLECTOR},
    {PlaceHolder, C::ITEM_PLACE_HOLDER}, {DoughNut1, C::ITEM_DOUGH_NUT1}, {TrainTarget, C::ITEM_PLACE_HOLDER},
    {ObstacleFive, C::ITEM_OBSTACLE_FIVE}, {ObstacleFour, C::ITEM_OBSTACLE_FOUR},
    {ObstacleThree, C::ITEM_OBSTACLE_THREE}, {ObstacleTwo, C::ITEM_OBSTACLE_TWO}, {ObstacleOne, C::ITEM_OBSTACLE_ONE},
    {Cookie1, C::ITEM_COOKIE1}, {UnderIce1, C::ITEM_UNDER_ICE1}, {Locker1, C::ITEM_LOCKER1},
    {Letter1x2, C::ITEM_LETTER, Letter6x3}, {Generator3, C::ITEM_GENERATOR3}, {MoveBox1, C::ITEM_MOVE_BOX1},
    {MoveBox2, C::ITEM_MOVE_BOX2}, {MoveBox3, C::ITEM_MOVE_BOX3}, {MoveBox4, C::ITEM_MOVE_BOX4},
    {MoveBox5, C::ITEM_MOVE_BOX5}, {DogBox1, C::ITEM_DOG_BOX1}, {DogBox2, C::ITEM_DOG_BOX2},
    {DogBox3, C::ITEM_DOG_BOX3}, {DogBox4, C::ITEM_DOG_BOX4}, {DogBox5, C::ITEM_DOG_BOX5}, {DyeBag, C::ITEM_DYE_BAG},
    {CoverIce1, C::ITEM_COVER_ICE1}, {CoverIce2, C::ITEM_COVER_ICE2}, {CoverGrass, C::ITEM_COVER_GRASS},
    {DyeOnlyBag, C::ITEM_DYE_ONLY_BAG}, {ShooterUp4, C::ITEM_SHOOTER_UP4}, {ShooterDown4, C::ITEM_SHOOTER_DOWN4},
    {ShooterLeft4, C::ITEM_SHOOTER_LEFT4}, {ShooterRight4, C::ITEM_SHOOTER_RIGHT4}, {CoverGrass2, C::ITEM_COVER_GRASS2},
    {UFO, C::ITEM_UFO}, {UFOListener, C::ITEM_UFO_LISTENER}, {Icecream, C::ITEM_ICECREAM},
    {IcecreamListener, C::ITEM_ICECREAM_LISTENER}, {GemStone1, C::ITEM_GEM_STONE1}, {GemStone2, C::ITEM_GEM_STONE2},
    {Slots, C::ITEM_SLOTS}, {SlotsListener, C::ITEM_SLOTS_LISTENER}, {WaterBalloon, C::ITEM_WATER_BALLOON},
    {GrassPackHorizon1, C::ITEM_GRASS_PACK_HORIZON1}, {GrassPackHorizon2, C::ITEM_GRASS_PACK_HORIZON2},
    {GrassPackHorizon3, C::ITEM_GRASS_PACK_HORIZON3}, {GrassPackHorizon4, C::ITEM_GRASS_PACK_HORIZON4},
    {GrassPackHorizon5, C::ITEM_GRASS_PACK_HORIZON5}, {GrassPackVertical1, C::ITEM_GRASS_PACK_VERTICAL1},
    {GrassPackVertical2, C::ITEM_GRASS_PACK_VERTICAL2}, {GrassPackVertical3, C::ITEM_GRASS_PACK_VERTICAL3},
    {GrassPackVertical4, C::ITEM_GRASS_PACK_VERTICAL4}, {GrassPackVertical5, C::ITEM_GRASS_PACK_VERTICAL5},
    {GrassPackListener, C::ITEM_GRASS_PACK_LISTENER}, {Bottles, C::ITEM_BOTTLES},
    {BottlesListener, C::ITEM_BOTTLES_LISTENER}, {PiggyBank, C::ITEM_PIGGY_BANK}, {ScallopFold, C::ITEM_SCALLOP_FOLD},
    {Phonograph, C::ITEM_PHONOGRAPH}, {PhonographLeft, C::ITEM_PHONOGRAPH_LEFT}, {Diaper1, C::ITEM_DIAPER1},
    {Diaper2, C::ITEM_DIAPER2}, {Diaper3, C::ITEM_DIAPER3}, {Diaper4, C::ITEM_DIAPER4}, {Diaper5, C::ITEM_DIAPER5},
    {Diaper6, C::ITEM_DIAPER6}, {DiaperListener, C::ITEM_DIAPER_LISTENER}, {Plasticine, C::ITEM_PLASTICINE},
    {Coin, C::ITEM_COIN}, {Cookie3, C::ITEM_COOKIE3}, {ConveyerBelt, C::ITEM_CONVEYER_BELT},
    {MiniGameSoap, C::ITEM_MINI_GAME_SOAP}, {MiniGameTowel, C::ITEM_MINI_GAME_TOWEL},
    {MiniGameCloth, C::ITEM_MINI_GAME_CLOTH}, {MiniGameUnicorn, C::ITEM_MINI_GAME_UNICORN},
    {MiniGameDiaper, C::ITEM_MINI_GAME_DIAPER}, {MiniGameBottle, C::ITEM_MINI_GAME_BOTTLE},
    {MiniGameClothBearHat, C::ITEM_MINI_GAME_CLOTH_BEAR_HAT},
    {MiniGameClothBearBody, C::ITEM_MINI_GAME_CLOTH_BEAR_BODY},
    {MiniGameClothBearSocks, C::ITEM_MINI_GAME_CLOTH_BEAR_SOCKS}, {MiniGameToyBear, C::ITEM_MINI_GAME_TOY_BEAR},
    {MiniGameToyPanda, C::ITEM_MINI_GAME_TOY_PANDA}, {MiniGameToyCar, C::ITEM_MINI_GAME_TOY_CAR},
    {MiniGameToyDoughnut, C::ITEM_MINI_GAME_TOY_DOUGHNUT}, {MiniGameToyRabbit, C::ITEM_MINI_GAME_TOY_RABBIT},
    {MiniGameToyGiftBox, C::ITEM_MINI_GAME_TOY_GIFT_BOX}, {MagicBottle, C::ITEM_MAGIC_BOTTLE},
    {BubbleMachine, C::ITEM_BUBBLE_MACHINE}, {LinkListener1, C::ITEM_LINK_LISTENER2},
    {JigsawListener, C::ITEM_JIGSAW_LISTENER}, {JigsawMatch1, C::ITEM_JIGSAW_MATCH1},
    {JigsawMatch2, C::ITEM_JIGSAW_MATCH2}, {JigsawMatch3, C::ITEM_JIGSAW_MATCH3}, {JigsawMatch4, C::ITEM_JIGSAW_MATCH4},
    {JigsawMatch5, C::ITEM_JIGSAW_MATCH5}, {JigsawMatch6, C::ITEM_JIGSAW_MATCH6}, {Locker2, C::ITEM_LOCKER2},
    {PhonographUp, C::ITEM_PHONOGRAPH_UP}, {PhonographDown, C::ITEM_PHONOGRAPH_DOWN},
    {FishBowlEmpty1, C::ITEM_FISH_BOWL1}, {FishBowlEmpty2, C::ITEM_FISH_BOWL2}, {FishBowlEmpty3, C::ITEM_FISH_BOWL3},
    {FishBowlEmpty4, C::ITEM_FISH_BOWL4}, {FishBowlEmpty5, C::ITEM_FISH_BOWL5}, {FishBowlWithFish1, C::ITEM_FISH_BOWL1},
    {FishBowlWithFish2, C::ITEM_FISH_BOWL2}, {FishBowlWithFish3, C::ITEM_FISH_BOWL3},
    {FishBowlWithFish4, C::ITEM_FISH_BOWL4}, {FishBowlWithFish5, C::ITEM_FISH_BOWL5},
    {ObstacleColorRed1, C::ITEM_OBSTACLE_COLOR_RED1}, {ObstacleColorRed2, C::ITEM_OBSTACLE_COLOR_RED2},
    {ObstacleColorRed3, C::ITEM_OBSTACLE_COLOR_RED3}, {ObstacleColorCyan1, C::ITEM_OBSTACLE_COLOR_CYAN1},
    {ObstacleColorCyan2, C::ITEM_OBSTACLE_COLOR_CYAN2}, {ObstacleColorCyan3, C::ITEM_OBSTACLE_COLOR_CYAN3},
    {ObstacleColorGreen1, C::ITEM_OBSTACLE_COLOR_GREEN1}, {ObstacleColorGreen2, C::ITEM_OBSTACLE_COLOR_GREEN2},
    {ObstacleColorGreen3, C::ITEM_OBSTACLE_COLOR_GREEN3}, {ObstacleColorYellow1, C::ITEM_OBSTACLE_COLOR_YELLOW1},
    {ObstacleColorYellow2, C::ITEM_OBSTACLE_COLOR_YELLOW2}, {ObstacleColorYellow3, C::ITEM_OBSTACLE_COLOR_YELLOW3},
    {ObstacleColorPupple1, C::ITEM_OBSTACLE_COLOR_PUPPLE1}, {ObstacleColorPupple2, C::ITEM_OBSTACLE_COLOR_PUPPLE2},
    {ObstacleColorPupple3, C::ITEM_OBSTACLE_COLOR_PUPPLE3}, {UnderGrass1, C::ITEM_UNDER_GRASS1},
    {UnderGrass2, C::ITEM_UNDER_GRASS2}, {MysteryBag1, C::ITEM_MYSTERY_BAG1}, {MysteryBag2, C::ITEM_MYSTERY_BAG2},
    {MysteryBag3, C::ITEM_MYSTERY_BAG3}, {MysteryBag4, C::ITEM_MYSTERY_BAG4}, {MysteryBag5, C::ITEM_MYSTERY_BAG5},
    {Coconut1, C::ITEM_COCONUT1}, {Coconut2, C::ITEM_COCONUT2}, {TrainPathListener, C::TRAIN_PATH_LISTENER},
    {HardBottles, C::ITEM_HARD_BOTTLES}, {HardBottleListener, C::ITEM_HARD_BOTTLE_LISTENER}, {Shell, C::ITEM_SHELL},
    {CollectorPlaceHoder, C::ITEM_COLLECTOR_PLACE_HODER}, {IceGenerator, C::ITEM_ICE_GENERATOR},
    {IceGeneratorListener, C::ITEM_ICE_GENERATOR_LISTENER}, {JamJar, C::ITEM_JAM_JAR}, {Jam, C::ITEM_JAM},
    {BearGenerator, C::ITEM_BEAR_GENERATOR}, {BearGeneratorListener, C::ITEM_BEAR_GENERATOR_LISTENER},
    {Acorn, C::ITEM_ACORN}, {WaferBiscuits, C::ITEM_WAFER_BISCUITS},
    {WaferBiscuitsListener, C::ITEM_WAFER_BISCUITS_LISTENER},
    {CollectRocketRedUp, C::ITEM_COLLECT_ROCKET, CollectRocketPuppleRight},
    {CollectRocketListener, C::ITEM_COLLECT_ROCKET_LISTENER}, {CookieBox, C::ITEM_COOKIE_BOX}, {Bulb, C::ITEM_BULB},
    {BulbListener, C::ITEM_BULB_LISTENER}, {CandyStripeHardUp, C::ITEM_CANDY_STRIPE_HARD_UP},
    {CandyStripeHardDown, C::ITEM_CANDY_STRIPE_HARD_DOWN}, {CandyStripeHardLeft, C::ITEM_CANDY_STRIPE_HARD_LEFT},
    {CandyStripeHardRight, C::ITEM_CANDY_STRIPE_HARD_RIGHT},
    {CandyStripeHardListener, C::ITEM_CANDY_STRIPE_HARD_LISTENER}, {CandyStripeSoftUp, C::ITEM_CANDY_STRIPE_SOFT_UP},
    {CandyStripeSoftDown, C::ITEM_CANDY_STRIPE_SOFT_DOWN}, {CandyStripeSoftLeft, C::ITEM_CANDY_STRIPE_SOFT_LEFT},
    {CandyStripeSoftRight, C::ITEM_CANDY_STRIPE_SOFT_RIGHT},
    {CandyStripeSoftListener, C::ITEM_CANDY_STRIPE_SOFT_LISTENER}, {Popcorn, C::ITEM_POPCORN}, {Flower, C::ITEM_FLOWER},
    {Coke, C::ITEM_COKE}, {CokeListener, C::ITEM_COKE_LISTENER}, {FishBiscuit, C::ITEM_FISH_BISCUIT},
    {FishBiscuitBox, C::ITEM_FISH_BISCUIT_BOX}, {FishBiscuitBoxHorizon, C::ITEM_FISH_BISCUIT_BOX_HORIZON},
    {FishBiscuitBoxVertical, C::ITEM_FISH_BISCUIT_BOX_VERTICAL},
    {FishBiscuitBoxListener, C::ITEM_FISH_BISCUIT_BOX_LISTENER},
    {FishBiscuitBoxMoveListener, C::ITEM_FISH_BISCUIT_BOX_MOVE_LISTENER},
};

// Rows here need not mirror kItems. One row spans GrassPackHorizon1 to GrassPackVertical5, where
// kItems has a row for each, and TargetDog, Cherry and Fish have rows here but none there. A new
// kind therefore has to be considered for each table separately: nothing reports a missing row,
// the lookup just comes back empty.
constexpr Naming kFlyItems[] = {
    {Match1, C::FLY_MATCH1}, {Match2, C::FLY_MATCH2}, {Match3, C::FLY_MATCH3}, {Match4, C::FLY_MATCH4},
    {Match5, C::FLY_MATCH5}, {Match6, C::FLY_MATCH6}, {Missle, C::NORMAL_FLY_MISSLE}, {Vertical, C::FLY_VERTICAL},
    {Horizon, C::FLY_HORIZON}, {Bomb, C::FLY_BOMB}, {Exchange, C::FLY_EXCHANGE}, {Virus, C::FLY_VIRUS},
    {Shooter, C::FLY_SHOOTER}, {Scallop, C::FLY_SCALLOP}, {Train, C::FLY_TRAIN}, {DoughNut, C::FLY_DOUGH_NUT},
    {Cookie2, C::FLY_COOKIE}, {UnderIce, C::FLY_UNDER_ICE}, {Letter, C::FLY_LETTER}, {Step1, C::FLY_STEP1},
    {Step2, C::FLY_STEP2}, {Step3, C::FLY_STEP3}, {Step4, C::FLY_STEP4}, {Step5, C::FLY_STEP5},
    {DoughNut1, C::FLY_DOUGH_NUT1}, {ObstacleFive, C::FLY_OBSTACLE, ObstacleOne}, {Cookie1, C::FLY_COOKIE},
    {UnderIce1, C::FLY_UNDER_ICE}, {TargetDog, C::FLY_TARGET_DOG}, {DyeBag, C::FLY_DYE_BAG},
    {CoverIce1, C::FLY_COVER_ICE}, {CoverIce2, C::FLY_COVER_ICE}, {CoverGrass, C::FLY_COVER_GRASS},
    {DyeOnlyBag, C::FLY_DYE_ONLY_BAG}, {DyeOnlyBag1, C::FLY_DYE_ONLY_BAG1}, {DyeOnlyBag2, C::FLY_DYE_ONLY_BAG2},
    {DyeOnlyBag3, C::FLY_DYE_ONLY_BAG3}, {DyeOnlyBag4, C::FLY_DYE_ONLY_BAG4}, {DyeOnlyBag5, C::FLY_DYE_ONLY_BAG5},
    {DyeOnlyBag6, C::FLY_DYE_ONLY_BAG6}, {ShooterUp1, C::FLY_SHOOTER_UP, ShooterUp5},
    {ShooterDown1, C::FLY_SHOOTER_DOWN, ShooterDown5}, {ShooterLeft1, C::FLY_SHOOTER_LEFT, ShooterLeft5},
    {ShooterRight1, C::FLY_SHOOTER_RIGHT, ShooterRight5}, {CoverGrass2, C::FLY_COVER_GRASS}, {UFO, C::FLY_UFO},
    {GemStone1, C::FLY_GEM_STONE}, {GemStone2, C::FLY_GEM_STONE}, {WaterBalloon, C::FLY_WATER_BALLOON},
    {GrassPackHorizon1, C::FLY_GRASS_PACK, GrassPackVertical5}, {Bottles, C::FLY_BOTTLES},
    {PiggyBank, C::FLY_PIGGY_BANK}, {Cherry, C::FLY_CHERRY}, {Diaper1, C::FLY_DIAPER1}, {Diaper3, C::FLY_DIAPER3},
    {Plasticine, C::FLY_PLASTICINE}, {Coin, C::FLY_COIN}, {Cookie3, C::FLY_COOKIE},
    {MiniGameSoap, C::FLY_MINI_GAME_SOAP}, {MiniGameTowel, C::FLY_MINI_GAME_TOWEL},
    {MiniGameCloth, C::FLY_MINI_GAME_CLOTH}, {MiniGameUnicorn, C::FLY_MINI_GAME_UNICORN},
    {MiniGameDiaper, C::FLY_MINI_GAME_DIAPER}, {MiniGameBottle, C::FLY_MINI_GAME_BOTTLE},
    {MiniGameClothBearHat, C::FLY_MINI_GAME_CLOTH_BEAR_HAT}, {MiniGameClothBearBody, C::FLY_MINI_GAME_CLOTH_BEAR_BODY},
    {MiniGameClothBearSocks, C::FLY_MINI_GAME_CLOTH_BEAR_SOCKS}, {MiniGameToyBear, C::FLY_MINI_GAME_TOY_BEAR},
    {MiniGameToyPanda, C::FLY_MINI_GAME_TOY_PANDA}, {MiniGameToyCar, C::FLY_MINI_GAME_TOY_CAR},
    {MiniGameToyDoughnut, C::FLY_MINI_GAME_TOY_DOUGHNUT}, {MiniGameToyRabbit, C::FLY_MINI_GAME_TOY_RABBIT},
    {MiniGameToyGiftBox, C::FLY_MINI_GAME_TOY_GIFT_BOX}, {BubbleMachine, C::FLY_BUBBLE_MACHINE}, {Fish, C::FLY_FISH},
    {Shell, C::FLY_SHELL}, {Acorn, C::FLY_ACORN}, {Popcorn, C::FLY_POPCORN}, {FishBiscuit, C::FLY_FISH_BISCUIT},
    {FishBiscuitBoxHorizon, C::FLY_FISH_BISCUIT_BOX_HORIZON},
    {FishBiscuitBoxVertical, C::FLY_FISH_BISCUIT_BOX_VERTICAL},
};

// Icons stand for goals rather than single pieces, so several kinds may share one: Linker,
// LinkListener1 and LinkListener2 all give TARGET_LINKER. Some rows are for kinds that the piece
// tables lack, such as the Combine kinds and Prop. ObstacleColor, CandyStripeHard and
// CandyStripeSoft are listed as whole groups, so ask with the group: ObstacleColorRed1 or
// CandyStripeHardUp has no row of its own here.
constexpr Naming kIcons[] = {
    {Match1, C::TARGET_MATCH1}, {Match2, C::TARGET_MATCH2}, {Match3, C::TARGET_MATCH3}, {Match4, C::TARGET_MATCH4},
    {Match5, C::TARGET_MATCH5}, {Match6, C::TARGET_MATCH6}, {Missle, C::TARGET_MISSLE}, {Vertical, C::TARGET_VERTICAL},
    {Horizon, C::TARGET_HORIZON}, {Bomb, C::TARGET_BOMB}, {Exchange, C::TARGET_EXCHANGE},
    {Scallop, C::TARGET_DIAMOND_RING}, {Train, C::TARGET_TRAIN}, {DoughNut, C::TARGET_DOUGHNUT},
    {Cookie2, C::TARGET_COOKIE}, {Cookie1, C::TARGET_COOKIE}, {Letter, C::TARGET_JELLY_BEAR},
    {Linker, C::TARGET_LINKER}, {LinkListener2, C::TARGET_LINKER}, {LinkListener1, C::TARGET_LINKER},
    {ObstacleFive, C::TARGET_OBSTACLES, ObstacleOne}, {CoverIce1, C::TARGET_COVERICE}, {CoverIce2, C::TARGET_COVERICE},
    {CoverGrass, C::TARGET_COVERGRASS}, {CoverGrass2, C::TARGET_COVERGRASS},
    {CombineExchangeExchange, C::TARGET_COMBINE_EXCHANGE_EXCHANGE},
    {CombineExchangeBomb, C::TARGET_COMBINE_EXCHANGE_BOMB}, {CombineExchangeLine, C::TARGET_COMBINE_EXCHANGE_LINE},
    {CombineExchangeMissle, C::TARGET_COMBINE_EXCHANGE_MISSLE}, {CombineBombBomb, C::TARGET_COMBINE_BOMB_BOMB},
    {CombineBombLine, C::TARGET_COMBINE_BOMB_LINE}, {CombineBombMissle, C::TARGET_COMBINE_BOMB_MISSLE},
    {CombineLineLine, C::TARGET_COMBINE_LINE_LINE}, {CombineLineMissle, C::TARGET_COMBINE_LINE_MISSLE},
    {CombineMissleMissle, C::TARGET_COMBINE_MISSLE_MISSLE}, {Prop, C::TARGET_COMBINE_ALL}, {UFO, C::TARGET_UFO},
    {Icecream, C::TARGET_ICECREAM}, {GemStone1, C::TARGET_GEMSTONE}, {GemStone2, C::TARGET_GEMSTONE},
    {Bottles, C::TARGET_BOTTLES}, {PiggyBank, C::TARGET_PIGGYBANK}, {Coin, C::TARGET_COIN},
    {ObstacleColor, C::TARGET_COLOR_BOX}, {UnderGrass1, C::TARGET_UNDER_GRASS}, {UnderGrass2, C::TARGET_UNDER_GRASS},
    {Coconut1, C::TARGET_COCONUT}, {Coconut2, C::TARGET_COCONUT}, {HardBottles, C::TARGET_HARD_BOTTLES},
    {Shell, C::TARGET_SHELL}, {IceGenerator, C::TARGET_ICE_GENERATOR}, {JamJar, C::TARGET_JAM_JAR},
    {Jam, C::TARGET_JAM}, {BearGenerator, C::TARGET_BEAR_GENERATOR}, {Acorn, C::TARGET_ACORN},
    {WaferBiscuits, C::TARGET_WAFER_BISCUITS}, {Bulb, C::TARGET_BULB}, {CandyStripeHard, C::TARGET_CANDY_STRIPE_HARD},
    {CandyStripeSoft, C::TARGET_CANDY_STRIPE_SOFT}, {Popcorn, C::TARGET_POPCORN}, {Flower, C::TARGET_FLOWER},
    {Coke, C::TARGET_COKE}, {FishBiscuit, C::TARGET_FISH_BISCUIT},
};

// The kinds whose every hit looks the same.
constexpr Naming kPlainEffects[] = {
    {Match1, C::PARTICLE_MATCH1}, {Match2, C::PARTICLE_MATCH2}, {Match3, C::PARTICLE_MATCH3},
    {Match4, C::PARTICLE_MATCH4}, {Match5, C::PARTICLE_MATCH5}, {Match6, C::PARTICLE_MATCH6},
    {ClapBoard, C::PARTICLE_OB_PILLAR}, {Virus, C::PARTICLE_VIRUS}, {DyeBag, C::PARTICLE_OB_FLUID},
    {CoverIce1, C::PARTICLE_CICE}, {CoverIce2, C::PARTICLE_CICE}, {CoverGrass, C::PARTICLE_CGRASS1},
    {DyeOnlyBag, C::PARTICLE_OB_FLUID, DyeOnlyBag6}, {WaterBalloon, C::PARTICLE_WBALL}, {Diaper1, C::PARTICLE_DIAPER1},
    {Diaper2, C::PARTICLE_DIAPER2}, {Diaper4, C::PARTICLE_DIAPER4}, {Plasticine, C::PARTICLE_PLAST},
    {MysteryBag1, C::PARTICLE_MBAG1}, {MysteryBag2, C::PARTICLE_MBAG2}, {MysteryBag3, C::PARTICLE_MBAG3},
    {MysteryBag4, C::PARTICLE_MBAG4}, {MysteryBag5, C::PARTICLE_MBAG5}, {Jam, C::PARTICLE_JAM},
    {Acorn, C::PARTICLE_ACORN2}, {FishBiscuit, C::PARTICLE_FB},
};
// clang-format on

constexpr HitEffect kStagedEffects[] = {
    {Cookie1, Cookie1, C::PARTICLE_COOK1, C::PARTICLE_COOK2, {C::PARTICLE_COOK3}},
    {Cookie2, Cookie2, C::PARTICLE_COOK1, C::PARTICLE_COOK2, {C::PARTICLE_COOK3}},
    {Cookie3, Cookie3, C::PARTICLE_COOK1, C::PARTICLE_COOK2, {C::PARTICLE_COOK3}},
    {UnderIce, UnderIce, C::PARTICLE_WATER, C::PARTICLE_ICE},
    {UnderIce1, UnderIce1, C::PARTICLE_WATER, C::PARTICLE_ICE},
    {LinkListener2, LinkListener2, "", C::PARTICLE_LINK_CUP},
    {Generator5, Generator5, C::PARTICLE_GENERATOR, ""},
    {Generator1, Generator4, C::PARTICLE_GENERATOR, ""},
    {ObstacleFive,
     ObstacleOne,
     C::PARTICLE_OB51,
     C::PARTICLE_OB52,
     {C::PARTICLE_OB53, C::PARTICLE_OB54, C::PARTICLE_OB55}},
    {Locker1, Locker1, C::PARTICLE_ROPE1, C::PARTICLE_ROPE2},
    {Locker2, Locker2, C::PARTICLE_ROPE1, C::PARTICLE_ROPE2},
    {MoveBox1,
     DogBox5,
     C::PARTICLE_DOGBOX0,
     C::PARTICLE_DOGBOX2,
     {C::PARTICLE_DOGBOX4, C::PARTICLE_DOGBOX4, C::PARTICLE_DOGBOX5}},
    {CoverGrass2, CoverGrass2, C::PARTICLE_CGRASS1, C::PARTICLE_CGRASS2},
    {GemStone1, GemStone2, C::PARTICLE_GEM1, C::PARTICLE_GEM2},
    {Diaper3, Diaper3, C::PARTICLE_DIAPER2, C::PARTICLE_DIAPER3},
    {Diaper5, Diaper5, C::PARTICLE_DIAPER4, C::PARTICLE_DIAPER5},
    {Diaper6, Diaper6, C::PARTICLE_DIAPER4, C::PARTICLE_DIAPER5, {C::PARTICLE_DIAPER6}},
    {MagicBottle, MagicBottle, "", C::PARTICLE_MBOTTLE},
    {FishBowlEmpty1, FishBowlWithFish5, C::PARTICLE_FISHBOWL, ""},
    {ObstacleColorRed1, ObstacleColorRed3, C::PARTICLE_CBOX_RED1, C::PARTICLE_CBOX_RED2, {C::PARTICLE_CBOX_RED3}},
    {ObstacleColorCyan1, ObstacleColorCyan3, C::PARTICLE_CBOX_BLUE1, C::PARTICLE_CBOX_BLUE2, {C::PARTICLE_CBOX_BLUE3}},
    {ObstacleColorGreen1,
     ObstacleColorGreen3,
     C::PARTICLE_CBOX_GREEN1,
     C::PARTICLE_CBOX_GREEN2,
     {C::PARTICLE_CBOX_GREEN3}},
    {ObstacleColorYellow1,
     ObstacleColorYellow3,
     C::PARTICLE_CBOX_YELLOW1,
     C::PARTICLE_CBOX_YELLOW2,
     {C::PARTICLE_CBOX_YELLOW3}},
    {ObstacleColorPupple1,
     ObstacleColorPupple3,
     C::PARTICLE_CBOX_PUPPLE1,
     C::PARTICLE_CBOX_PUPPLE2,
     {C::PARTICLE_CBOX_PUPPLE3}},
    {UnderGrass1, UnderGrass2, C::PARTICLE_UGRASS1, C::PARTICLE_UGRASS2},
    {Coconut1, Coconut2, C::PARTICLE_COCO1, C::PARTICLE_COCO2},
    {Shell, Shell, C::PARTICLE_SHELL, C::PARTICLE_SHELL1, {C::PARTICLE_SHELL2}},
    {JamJar, JamJar, C::PARTICLE_JAM_JAR1, C::PARTICLE_JAM_JAR2},
    {WaferBiscuitsListener, WaferBiscuitsListener, "", C::PARTICLE_WAFERBREAK},
    {CookieBox, CookieBox, C::PARTICLE_COOBOX1, C::PARTICLE_COOBOX2, {C::PARTICLE_COOBOX3}, true},
    {Flower, Flower, C::PARTICLE_FLOWERD, C::PARTICLE_FLOWERU},
};

// A linear search in which the first covering row wins, so where two ranges overlap the narrower
// row has to come first. The span lets one function serve tables of different lengths, as it takes
// the length from the array and copies no rows.
std::string_view NameIn(std::span<const Naming> table, EliminateItemType type) {
  for (const Naming& entry : table) {
    // Both ends count as inside, otherwise a row for one kind, whose ends are equal, could match
    // nothing. In kFlyItems, ShooterUp3 has no row of its own but lies between ShooterUp1 and
    // ShooterUp5, so it gets FLY_SHOOTER_UP.
    if (InRange(type, entry.first, entry.last)) return entry.name;
  }
  // A default view has a length of zero and a null data(), so test the result with empty() and
  // don't pass its data() on as a C string. This is the quiet outcome for a kind that no row
  // covers; there is no assertion or log.
  return {};
}

}  // namespace

// The baby flag counts only together with a colour. A kind that IsColor rejects is looked up in
// kItems whatever the flag says, and so is a colour without the flag: Match2 then gives
// ITEM_MATCH2.
std::string_view EliminateConstant::GetItemAssetName(EliminateItemType itemType, bool isBabyTarget) {
  // Nothing checks the index, so this relies on IsColor accepting just Match1 to Match6 and on
  // those six having consecutive values. Match3 gives index 2 and so ITEM_MATCH3_V.
  return isBabyTarget && IsColor(itemType) ? kBabyItems[int(itemType) - int(Match1)] : NameIn(kItems, itemType);
}

// The second kind is left unnamed because it plays no part in the result: the same `itemType` and
// flag give the same name whatever is passed there.
std::string_view EliminateConstant::GetFlyItemName(EliminateItemType itemType, EliminateItemType, bool isBabyTarget) {
  // Match6 gives index 5, the last entry. Before IsColor may accept a seventh colour, both baby
  // arrays need a name for it, or the index would run past their end.
  return isBabyTarget && IsColor(itemType) ? kBabyFlyItems[int(itemType) - int(Match1)] : NameIn(kFlyItems, itemType);
}

// Works in three steps: one exception for DyeBag, then the staged rows, then the plain ones.
// `isDying` matters only in a staged row, and there only at life 0 or when the row has no effects
// for higher lives. In the other cases the kind, or the kind and its life, decides alone.
std::string_view EliminateConstant::GetParticleName(EliminateItemType itemType, bool isDying, int lifeCount) {
  // Has to come before the tables, since the row for DyeBag in kPlainEffects knows nothing of
  // lives and would give PARTICLE_OB_FLUID here as well. At life 0 or 2 the bag goes on to the
  // tables and gets that plain effect.
  if (itemType == DyeBag && lifeCount == 1) return C::PARTICLE_DYE_BOW;
  // Searched ahead of kPlainEffects, so for a kind entered in both tables the plain row would
  // never be read.
  for (const HitEffect& effect : kStagedEffects) {
    // Every path below returns, so one matching row settles the answer even when its text is
    // empty. A dying LinkListener2 gets "" and is not looked up again among the plain effects.
    if (!InRange(itemType, effect.first, effect.last)) continue;
    // This array has three elements in each row, and a row that names fewer leaves the rest as
    // empty views. Cookie1 fills just the first, for life 1.
    const auto& higher = effect.ofHigherLives;
    // An empty first entry marks a row that doesn't tell lives apart, so `isDying` decides at any
    // life: GemStone1 at life 2 gives PARTICLE_GEM1 when dying and PARTICLE_GEM2 otherwise. For
    // this reason a row can't leave life 1 empty and still name effects for lives 2 and 3, as
    // those would be ignored. A row with a filled first entry, such as Cookie1, comes through here
    // only at life 0.
    if (lifeCount == 0 || higher.front().empty()) return isDying ? effect.whenDying : effect.whenHit;
    // Must precede the bounds test, which would turn high lives into an empty name. CookieBox at
    // life 7 gives PARTICLE_COOBOX3, the same as at life 1.
    if (effect.isOpenEnded) return higher.front();
    // Life 1 is entry 0, so ObstacleFive at life 3 reads entry 2 and gives PARTICLE_OB55, while
    // life 4 would be entry 3 and gives "". The cast also covers negative lives: -1 becomes -2 and
    // then a huge unsigned number, which fails the same test. A life inside the array can still
    // give an empty name, as Cookie1 does at life 2.
    return size_t(lifeCount - 1) < higher.size() ? higher[size_t(lifeCount - 1)] : "";
  }
  // Neither the life nor `isDying` counts from here on, so Virus gives PARTICLE_VIRUS for every
  // hit. A kind that is in neither table ends with an empty view.
  return NameIn(kPlainEffects, itemType);
}

// The unnamed flag changes nothing, so a baby target has the same icon as an ordinary one. Unlike
// the other three lookups this one returns a string of its own, which the caller may keep or
// alter.
std::string EliminateConstant::TargetPath(EliminateItemType itemType, bool) {
  // The conversion is spelled out because std::string can be built from a view only explicitly. An
  // empty view is fine here and becomes an empty string, so a missing icon is still found with
  // empty().
  return std::string(NameIn(kIcons, itemType));
}

}  // namespace EliminateModule
