#include "engine/core/EliminateConstant.h"

#include <span>

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// One name for a kind, or for all kinds from `first` to `last`.
struct Naming {
  EliminateItemType first;
  std::string_view name;
  EliminateItemType last = first;
};

// The effect of a hit: one for every life, or else by the life that it leaves.
struct HitEffect {
  EliminateItemType first, last;
  std::string_view whenDying, whenHit;
  // For a kind that tells its lives apart, the effects of lives 1 to 3; the two above are then those of life 0.
  std::array<std::string_view, 3> ofHigherLives{};
  // Whether lives beyond that table take its first entry.
  bool isOpenEnded = false;
};

constexpr std::string_view kBabyItems[] = {"e_match1_l", "e_match2_h", "e_match3_v",
                                           "e_match4_v", "e_match5_v", "e_match6_v"};
constexpr std::string_view kBabyFlyItems[] = {"eb_match1", "eb_match2", "eb_match3",
                                              "eb_match4", "eb_match5", "eb_match6"};

// clang-format off
constexpr Naming kItems[] = {
    {Match1, "e_match1"}, {Match2, "e_match2"}, {Match3, "e_match3"}, {Match4, "e_match4"}, {Match5, "e_match5"},
    {Match6, "e_match6"}, {Missle, "e_missle"}, {Vertical, "e_vertical"}, {Horizon, "e_horizon"}, {Bomb, "e_bomb"},
    {Exchange, "e_exchange"}, {Grass, "e_grass"}, {ClapBoard, "e_clapd"}, {Virus, "e_virus"}, {Shooter, "e_shoot"},
    {Scallop, "e_diam_ring"}, {VirusSpawner, "e_viruss"}, {DevilAngel, "e_devil"}, {Filth, "e_filth"},
    {Train, "e_train"}, {TrainTail, "e_place"}, {DoughNut, "e_dnut"}, {Cookie2, "e_cook2"}, {UnderIce, "e_uice"},
    {Letter, "e_jellyb"}, {Locker, "e_lock"}, {Linker, "e_link"}, {LinkListener2, "e_linkl2"}, {Step1, "e_step1"},
    {Step2, "e_step2"}, {Step3, "e_step3"}, {Step4, "e_step4"}, {Step5, "e_step5"}, {Collector, "e_collector"},
    {PlaceHolder, "e_place"}, {DoughNut1, "e_dnut1"}, {TrainTarget, "e_place"}, {ObstacleFive, "e_ob5"},
    {ObstacleFour, "e_ob4"}, {ObstacleThree, "e_ob3"}, {ObstacleTwo, "e_ob2"}, {ObstacleOne, "e_ob1"},
    {Cookie1, "e_cook1"}, {UnderIce1, "e_uice1"}, {Locker1, "e_rope1"}, {Letter1x2, "e_jellyb", Letter6x3},
    {Generator3, "e_generator"}, {MoveBox1, "e_mbox1"}, {MoveBox2, "e_mbox2"}, {MoveBox3, "e_mbox3"},
    {MoveBox4, "e_mbox4"}, {MoveBox5, "e_mbox5"}, {DogBox1, "e_dbox1"}, {DogBox2, "e_dbox2"}, {DogBox3, "e_dbox3"},
    {DogBox4, "e_dbox4"}, {DogBox5, "e_dbox5"}, {DyeBag, "e_dyebag"}, {CoverIce1, "e_cice1"}, {CoverIce2, "e_cice2"},
    {CoverGrass, "e_cgrass1"}, {DyeOnlyBag, "e_dyeobag"}, {ShooterUp4, "e_sho_up4"}, {ShooterDown4, "e_sho_down4"},
    {ShooterLeft4, "e_sho_left4"}, {ShooterRight4, "e_sho_right4"}, {CoverGrass2, "e_cgrass2"}, {UFO, "e_ufo"},
    {UFOListener, "e_ufol"}, {Icecream, "e_icecream"}, {IcecreamListener, "e_icecreaml"}, {GemStone1, "e_gem1"},
    {GemStone2, "e_gem2"}, {Slots, "e_slots"}, {SlotsListener, "e_slotsl"}, {WaterBalloon, "e_wball"},
    {GrassPackHorizon1, "e_grassph1"}, {GrassPackHorizon2, "e_grassph2"}, {GrassPackHorizon3, "e_grassph3"},
    {GrassPackHorizon4, "e_grassph4"}, {GrassPackHorizon5, "e_grassph5"}, {GrassPackVertical1, "e_grasspv1"},
    {GrassPackVertical2, "e_grasspv2"}, {GrassPackVertical3, "e_grasspv3"}, {GrassPackVertical4, "e_grasspv4"},
    {GrassPackVertical5, "e_grasspv5"}, {GrassPackListener, "e_grasspl"}, {Bottles, "e_bottles"},
    {BottlesListener, "e_bottlesl"}, {PiggyBank, "e_pbank"}, {ScallopFold, "e_diam_ringf"}, {Phonograph, "e_phono"},
    {PhonographLeft, "e_phonol"}, {Diaper1, "e_diaper1"}, {Diaper2, "e_diaper2"}, {Diaper3, "e_diaper3"},
    {Diaper4, "e_diaper4"}, {Diaper5, "e_diaper5"}, {Diaper6, "e_diaper6"}, {DiaperListener, "e_diaper_l"},
    {Plasticine, "e_plast"}, {Coin, "e_coin"}, {Cookie3, "e_cook3"}, {ConveyerBelt, "e_conb"},
    {MiniGameSoap, "em_soap"}, {MiniGameTowel, "em_towel"}, {MiniGameCloth, "em_cloth"},
    {MiniGameUnicorn, "em_unicorn"}, {MiniGameDiaper, "em_diaper"}, {MiniGameBottle, "em_bottle"},
    {MiniGameClothBearHat, "em_cb_hat"}, {MiniGameClothBearBody, "em_cb_body"}, {MiniGameClothBearSocks, "em_cb_socks"},
    {MiniGameToyBear, "em_t_bear"}, {MiniGameToyPanda, "em_t_panda"}, {MiniGameToyCar, "em_t_car"},
    {MiniGameToyDoughnut, "em_t_doughnut"}, {MiniGameToyRabbit, "em_t_rabbit"}, {MiniGameToyGiftBox, "em_t_giftbox"},
    {MagicBottle, "e_mbottle"}, {BubbleMachine, "e_bubblem"}, {LinkListener1, "e_linkl2"},
    {JigsawListener, "e_jigsawli"}, {JigsawMatch1, "e_jigsawm1"}, {JigsawMatch2, "e_jigsawm2"},
    {JigsawMatch3, "e_jigsawm3"}, {JigsawMatch4, "e_jigsawm4"}, {JigsawMatch5, "e_jigsawm5"},
    {JigsawMatch6, "e_jigsawm6"}, {Locker2, "e_rope2"}, {PhonographUp, "e_phonou"}, {PhonographDown, "e_phonod"},
    {FishBowlEmpty1, "e_fishbowl1"}, {FishBowlEmpty2, "e_fishbowl2"}, {FishBowlEmpty3, "e_fishbowl3"},
    {FishBowlEmpty4, "e_fishbowl4"}, {FishBowlEmpty5, "e_fishbowl5"}, {FishBowlWithFish1, "e_fishbowl1"},
    {FishBowlWithFish2, "e_fishbowl2"}, {FishBowlWithFish3, "e_fishbowl3"}, {FishBowlWithFish4, "e_fishbowl4"},
    {FishBowlWithFish5, "e_fishbowl5"}, {ObstacleColorRed1, "e_cbox_red1"}, {ObstacleColorRed2, "e_cbox_red2"},
    {ObstacleColorRed3, "e_cbox_red3"}, {ObstacleColorCyan1, "e_cbox_blue1"}, {ObstacleColorCyan2, "e_cbox_blue2"},
    {ObstacleColorCyan3, "e_cbox_blue3"}, {ObstacleColorGreen1, "e_cbox_green1"},
    {ObstacleColorGreen2, "e_cbox_green2"}, {ObstacleColorGreen3, "e_cbox_green3"},
    {ObstacleColorYellow1, "e_cbox_yellow1"}, {ObstacleColorYellow2, "e_cbox_yellow2"},
    {ObstacleColorYellow3, "e_cbox_yellow3"}, {ObstacleColorPupple1, "e_cbox_pupple1"},
    {ObstacleColorPupple2, "e_cbox_pupple2"}, {ObstacleColorPupple3, "e_cbox_pupple3"}, {UnderGrass1, "e_ugrass1"},
    {UnderGrass2, "e_ugrass2"}, {MysteryBag1, "e_mbag1"}, {MysteryBag2, "e_mbag2"}, {MysteryBag3, "e_mbag3"},
    {MysteryBag4, "e_mbag4"}, {MysteryBag5, "e_mbag5"}, {Coconut1, "e_coco1"}, {Coconut2, "e_coco2"},
    {TrainPathListener, "e_trainpl"}, {HardBottles, "e_hbottles"}, {HardBottleListener, "e_hbottlesl"},
    {Shell, "e_shell"}, {CollectorPlaceHoder, "e_coll_lis"}, {IceGenerator, "e_icege"},
    {IceGeneratorListener, "e_icegel"}, {JamJar, "e_jam_jar"}, {Jam, "e_jam"}, {BearGenerator, "e_bearge"},
    {BearGeneratorListener, "e_beargel"}, {Acorn, "e_acorn"}, {WaferBiscuits, "e_waferb"},
    {WaferBiscuitsListener, "e_waferbl"}, {CollectRocketRedUp, "e_crocket", CollectRocketPuppleRight},
    {CollectRocketListener, "e_crocketl"}, {CookieBox, "e_coobox"}, {Bulb, "e_bulb"}, {BulbListener, "e_bulbl"},
    {CandyStripeHardUp, "e_candyh_up"}, {CandyStripeHardDown, "e_candyh_down"}, {CandyStripeHardLeft, "e_candyh_left"},
    {CandyStripeHardRight, "e_candyh_right"}, {CandyStripeHardListener, "e_candyh_l"},
    {CandyStripeSoftUp, "e_candys_up"}, {CandyStripeSoftDown, "e_candys_down"}, {CandyStripeSoftLeft, "e_candys_left"},
    {CandyStripeSoftRight, "e_candys_right"}, {CandyStripeSoftListener, "e_candys_l"}, {Popcorn, "e_popcorn"},
    {Flower, "e_flower"}, {Coke, "e_coke"}, {CokeListener, "e_cokel"}, {FishBiscuit, "e_fbiscuit"},
    {FishBiscuitBox, "e_fbbox"}, {FishBiscuitBoxHorizon, "e_fbboxh"}, {FishBiscuitBoxVertical, "e_fbboxv"},
    {FishBiscuitBoxListener, "e_fbl"}, {FishBiscuitBoxMoveListener, "e_fbml"},
};

constexpr Naming kFlyItems[] = {
    {Match1, "e_m1_fly"}, {Match2, "e_m2_fly"}, {Match3, "e_m3_fly"}, {Match4, "e_m4_fly"}, {Match5, "e_m5_fly"},
    {Match6, "e_m6_fly"}, {Missle, "e_mis_fly"}, {Vertical, "e_ver_fly"}, {Horizon, "e_hor_fly"}, {Bomb, "e_bomb_fly"},
    {Exchange, "e_exch_fly"}, {Virus, "e_virus_fly"}, {Shooter, "e_shooter_fly"}, {Scallop, "e_diam_ring_fly"},
    {Train, "e_trainfly"}, {DoughNut, "e_dnut_fly"}, {Cookie2, "e_coofly"}, {UnderIce, "e_uicefly"},
    {Letter, "e_jelly_fly"}, {Step1, "e_step1_fly"}, {Step2, "e_step2_fly"}, {Step3, "e_step3_fly"},
    {Step4, "e_step4_fly"}, {Step5, "e_step5_fly"}, {DoughNut1, "e_dnut1_fly"}, {ObstacleFive, "e_ob5fly", ObstacleOne},
    {Cookie1, "e_coofly"}, {UnderIce1, "e_uicefly"}, {TargetDog, "e_dog_fly"}, {DyeBag, "e_deggfly"},
    {CoverIce1, "e_cicefly"}, {CoverIce2, "e_cicefly"}, {CoverGrass, "e_cgrssfly"}, {DyeOnlyBag, "e_doeggfly"},
    {DyeOnlyBag1, "e_doegg1fly"}, {DyeOnlyBag2, "e_doegg2fly"}, {DyeOnlyBag3, "e_doegg3fly"},
    {DyeOnlyBag4, "e_doegg4fly"}, {DyeOnlyBag5, "e_doegg5fly"}, {DyeOnlyBag6, "e_doegg6fly"},
    {ShooterUp1, "e_sho_up_fly", ShooterUp5}, {ShooterDown1, "e_sho_down_fly", ShooterDown5},
    {ShooterLeft1, "e_sho_left_fly", ShooterLeft5}, {ShooterRight1, "e_sho_right_fly", ShooterRight5},
    {CoverGrass2, "e_cgrssfly"}, {UFO, "e_ufo_fly"}, {GemStone1, "e_gem_fly"}, {GemStone2, "e_gem_fly"},
    {WaterBalloon, "e_wball_fly"}, {GrassPackHorizon1, "e_grassp_fly", GrassPackVertical5}, {Bottles, "e_bottles_fly"},
    {PiggyBank, "e_pbank_fly"}, {Cherry, "e_cherry_fly"}, {Diaper1, "e_diaper_fly"}, {Diaper3, "e_diaper3_fly"},
    {Plasticine, "e_plast_fly"}, {Coin, "e_coinfly"}, {Cookie3, "e_coofly"}, {MiniGameSoap, "em_soapfly"},
    {MiniGameTowel, "em_towelfly"}, {MiniGameCloth, "em_clothfly"}, {MiniGameUnicorn, "em_unicornfly"},
    {MiniGameDiaper, "em_diaperfly"}, {MiniGameBottle, "em_bottlefly"}, {MiniGameClothBearHat, "em_cb_hatfly"},
    {MiniGameClothBearBody, "em_cb_bodyfly"}, {MiniGameClothBearSocks, "em_cb_socksfly"},
    {MiniGameToyBear, "em_t_bearfly"}, {MiniGameToyPanda, "em_t_pandafly"}, {MiniGameToyCar, "em_t_carfly"},
    {MiniGameToyDoughnut, "em_t_doughnutfly"}, {MiniGameToyRabbit, "em_t_rabbitfly"},
    {MiniGameToyGiftBox, "em_t_giftboxfly"}, {BubbleMachine, "e_bubblemfly"}, {Fish, "e_fishfly"},
    {Shell, "e_shellfly"}, {Acorn, "e_acorn_fly"}, {Popcorn, "e_popcorn_fly"}, {FishBiscuit, "e_fbis_fly"},
    {FishBiscuitBoxHorizon, "e_fbh_fly"}, {FishBiscuitBoxVertical, "e_fbv_fly"},
};

constexpr Naming kIcons[] = {
    {Match1, "base/match_target/target_match1"}, {Match2, "base/match_target/target_match2"},
    {Match3, "base/match_target/target_match3"}, {Match4, "base/match_target/target_match4"},
    {Match5, "base/match_target/target_match5"}, {Match6, "base/match_target/target_match6"},
    {Missle, "base/prop_target/target_missle"}, {Vertical, "base/prop_target/target_vertical"},
    {Horizon, "base/prop_target/target_horizon"}, {Bomb, "base/prop_target/target_bomb"},
    {Exchange, "base/prop_target/target_exchange"}, {Scallop, "middle/27diamond_ring/target_diamond_ring"},
    {Train, "middle/09train/target_train"}, {DoughNut, "middle/07doughnut/target_doughnut"},
    {Cookie2, "middle/05cookie/target_cookie"}, {Cookie1, "middle/05cookie/target_cookie"},
    {Letter, "bottom/03jelly_bear/target_jelly_bear"}, {Linker, "middle/16linker/target_linker"},
    {LinkListener2, "middle/16linker/target_linker"}, {LinkListener1, "middle/16linker/target_linker"},
    {ObstacleFive, "middle/12obstacles/target_obstacles", ObstacleOne}, {CoverIce1, "top/02cover_ice/target_coverice"},
    {CoverIce2, "top/02cover_ice/target_coverice"}, {CoverGrass, "top/01cover_grass/target_covergrass"},
    {CoverGrass2, "top/01cover_grass/target_covergrass"},
    {CombineExchangeExchange, "base/prop_target/target_combine_exchange_exchange"},
    {CombineExchangeBomb, "base/prop_target/target_combine_exchange_bomb"},
    {CombineExchangeLine, "base/prop_target/target_combine_exchange_line"},
    {CombineExchangeMissle, "base/prop_target/target_combine_exchange_missle"},
    {CombineBombBomb, "base/prop_target/target_combine_bomb_bomb"},
    {CombineBombLine, "base/prop_target/target_combine_bomb_line"},
    {CombineBombMissle, "base/prop_target/target_combine_bomb_missle"},
    {CombineLineLine, "base/prop_target/target_combine_line_line"},
    {CombineLineMissle, "base/prop_target/target_combine_line_missle"},
    {CombineMissleMissle, "base/prop_target/target_combine_missle_missle"},
    {Prop, "base/prop_target/target_combine_all"}, {UFO, "middle/15ufo/target_ufo"},
    {Icecream, "middle/03icecream/target_icecream"}, {GemStone1, "middle/10gemstone/target_gemstone"},
    {GemStone2, "middle/10gemstone/target_gemstone"}, {Bottles, "middle/01bottles/target_bottles"},
    {PiggyBank, "middle/08piggybank/target_piggybank"}, {Coin, "middle/06coin/target_coin"},
    {ObstacleColor, "middle/31color_box/target_color_box"}, {UnderGrass1, "bottom/01under_grass/target_under_grass"},
    {UnderGrass2, "bottom/01under_grass/target_under_grass"}, {Coconut1, "middle/04coconut/target_coconut"},
    {Coconut2, "middle/04coconut/target_coconut"}, {HardBottles, "middle/02hard_bottles/target_hard_bottles"},
    {Shell, "middle/14shell/target_shell"}, {IceGenerator, "middle/17ice_generator/target_ice_generator"},
    {JamJar, "middle/18jam_jar/target_jam_jar"}, {Jam, "bottom/02jam/target_jam"},
    {BearGenerator, "middle/19bear_generator/target_bear_generator"}, {Acorn, "middle/20acorn/target_acorn"},
    {WaferBiscuits, "middle/21wafer_biscuits/target_wafer_biscuits"}, {Bulb, "middle/24bulb/target_bulb"},
    {CandyStripeHard, "middle/25candy_stripe/target_candy_stripe_hard"},
    {CandyStripeSoft, "middle/25candy_stripe/target_candy_stripe_soft"}, {Popcorn, "middle/26popcorn/target_popcorn"},
    {Flower, "middle/29flower/target_flower"}, {Coke, "middle/30coke/target_coke"},
    {FishBiscuit, "middle/32fish_biscuit/target_fish_biscuit"},
};

// The kinds whose every hit looks the same.
constexpr Naming kPlainEffects[] = {
    {Match1, "ef_match1"}, {Match2, "ef_match2"}, {Match3, "ef_match3"}, {Match4, "ef_match4"}, {Match5, "ef_match5"},
    {Match6, "ef_match6"}, {ClapBoard, "ef_ob_pillar"}, {Virus, "ef_virus"}, {DyeBag, "ef_ob_fluid"},
    {CoverIce1, "ef_cice"}, {CoverIce2, "ef_cice"}, {CoverGrass, "ef_cgrass1"},
    {DyeOnlyBag, "ef_ob_fluid", DyeOnlyBag6}, {WaterBalloon, "ef_wball"}, {Diaper1, "ef_diaper1"},
    {Diaper2, "ef_diaper2"}, {Diaper4, "ef_diaper4"}, {Plasticine, "ef_plast"}, {MysteryBag1, "ef_mbag1"},
    {MysteryBag2, "ef_mbag2"}, {MysteryBag3, "ef_mbag3"}, {MysteryBag4, "ef_mbag4"}, {MysteryBag5, "ef_mbag5"},
    {Jam, "ef_jam"}, {Acorn, "ef_acorn2"}, {FishBiscuit, "ef_fb"},
};
// clang-format on

constexpr HitEffect kStagedEffects[] = {
    {Cookie1, Cookie1, "ef_cook1", "ef_cook2", {"ef_cook3"}},
    {Cookie2, Cookie2, "ef_cook1", "ef_cook2", {"ef_cook3"}},
    {Cookie3, Cookie3, "ef_cook1", "ef_cook2", {"ef_cook3"}},
    {UnderIce, UnderIce, "ef_water", "ef_ice"},
    {UnderIce1, UnderIce1, "ef_water", "ef_ice"},
    {LinkListener2, LinkListener2, "", "ef_link_cup"},
    {Generator5, Generator5, "ef_generator", ""},
    {Generator1, Generator4, "ef_generator", ""},
    {ObstacleFive, ObstacleOne, "ef_ob51", "ef_ob52", {"ef_ob53", "ef_ob54", "ef_ob55"}},
    {Locker1, Locker1, "ef_rope1", "ef_rope2"},
    {Locker2, Locker2, "ef_rope1", "ef_rope2"},
    {MoveBox1, DogBox5, "ef_dogbox0", "ef_dogbox2", {"ef_dogbox4", "ef_dogbox4", "ef_dogbox5"}},
    {CoverGrass2, CoverGrass2, "ef_cgrass1", "ef_cgrass2"},
    {GemStone1, GemStone2, "ef_gem1", "ef_gem2"},
    {Diaper3, Diaper3, "ef_diaper2", "ef_diaper3"},
    {Diaper5, Diaper5, "ef_diaper4", "ef_diaper5"},
    {Diaper6, Diaper6, "ef_diaper4", "ef_diaper5", {"ef_diaper6"}},
    {MagicBottle, MagicBottle, "", "ef_mbottle"},
    {FishBowlEmpty1, FishBowlWithFish5, "ef_fishbowl", ""},
    {ObstacleColorRed1, ObstacleColorRed3, "ef_cbox_red1", "ef_cbox_red2", {"ef_cbox_red3"}},
    {ObstacleColorCyan1, ObstacleColorCyan3, "ef_cbox_blue1", "ef_cbox_blue2", {"ef_cbox_blue3"}},
    {ObstacleColorGreen1, ObstacleColorGreen3, "ef_cbox_green1", "ef_cbox_green2", {"ef_cbox_green3"}},
    {ObstacleColorYellow1, ObstacleColorYellow3, "ef_cbox_yellow1", "ef_cbox_yellow2", {"ef_cbox_yellow3"}},
    {ObstacleColorPupple1, ObstacleColorPupple3, "ef_cbox_pupple1", "ef_cbox_pupple2", {"ef_cbox_pupple3"}},
    {UnderGrass1, UnderGrass2, "ef_ugrass1", "ef_ugrass2"},
    {Coconut1, Coconut2, "ef_coco1", "ef_coco2"},
    {Shell, Shell, "ef_shell", "ef_shell1", {"ef_shell2"}},
    {JamJar, JamJar, "ef_jam_jar1", "ef_jam_jar2"},
    {WaferBiscuitsListener, WaferBiscuitsListener, "", "ef_waferbreak"},
    {CookieBox, CookieBox, "ef_coobox1", "ef_coobox2", {"ef_coobox3"}, true},
    {Flower, Flower, "ef_flowerd", "ef_floweru"},
};

std::string_view NameIn(std::span<const Naming> table, EliminateItemType type) {
  for (const Naming& entry : table) {
    if (InRange(type, entry.first, entry.last)) return entry.name;
  }
  return {};
}

}  // namespace

std::string_view EliminateConstant::GetItemAssetName(EliminateItemType itemType, bool isBabyTarget) {
  return isBabyTarget && IsColor(itemType) ? kBabyItems[int(itemType) - int(Match1)] : NameIn(kItems, itemType);
}

std::string_view EliminateConstant::GetFlyItemName(EliminateItemType itemType, EliminateItemType, bool isBabyTarget) {
  return isBabyTarget && IsColor(itemType) ? kBabyFlyItems[int(itemType) - int(Match1)] : NameIn(kFlyItems, itemType);
}

std::string_view EliminateConstant::GetParticleName(EliminateItemType itemType, bool isDying, int lifeCount) {
  if (itemType == DyeBag && lifeCount == 1) return "ef_dye_bow";
  for (const HitEffect& effect : kStagedEffects) {
    if (!InRange(itemType, effect.first, effect.last)) continue;
    const auto& higher = effect.ofHigherLives;
    if (lifeCount == 0 || higher.front().empty()) return isDying ? effect.whenDying : effect.whenHit;
    if (effect.isOpenEnded) return higher.front();
    return size_t(lifeCount - 1) < higher.size() ? higher[size_t(lifeCount - 1)] : "";
  }
  return NameIn(kPlainEffects, itemType);
}

std::string EliminateConstant::TargetPath(EliminateItemType itemType, bool) {
  const std::string_view icon = NameIn(kIcons, itemType);
  return icon.empty() ? "" : "eliminate/items/" + std::string(icon);
}

}  // namespace EliminateModule
