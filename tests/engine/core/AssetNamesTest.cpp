/*
 * Holds the asset names the engine must answer as plain text tables and compares the lookups of
 * EliminateConstant with them. Catalogue turns a table into a map from kind to words; Entry then
 * picks a word by position and EffectOf picks one by life and dying state, and both give an empty
 * name for a kind without a row. The first test walks a range of enum values through these helpers
 * and the real lookups. The other two pin constants, one by comparing their values and one by
 * searching the text of the header.
 */
#include "engine/core/EliminateConstant.h"
#include "platform/base/Parsing.h"
#include "platform/io/Files.h"

namespace EliminateModule {
namespace {

using C = EliminateConstant;

// The catalogue of the engine's assets, one line for a kind or a run of kinds ("first..last"), several of them where
// they share the answer: the names of a kind's template, and of that of a baby target where it has one of its own.
constexpr std::string_view kTemplates = R"(
Match1: e_match1 e_match1_l
Match2: e_match2 e_match2_h
Match3: e_match3 e_match3_v
Match4: e_match4 e_match4_v
Match5: e_match5 e_match5_v
Match6: e_match6 e_match6_v
Missle: e_missle
Vertical: e_vertical
Horizon: e_horizon
Bomb: e_bomb
Exchange: e_exchange
Grass: e_grass
ClapBoard: e_clapd
Virus: e_virus
Shooter: e_shoot
Scallop: e_diam_ring
VirusSpawner: e_viruss
DevilAngel: e_devil
Filth: e_filth
Train: e_train
TrainTail: e_place
DoughNut: e_dnut
Cookie2: e_cook2
UnderIce: e_uice
Letter: e_jellyb
Locker: e_lock
Linker: e_link
LinkListener2: e_linkl2
Step1: e_step1
Step2: e_step2
Step3: e_step3
Step4: e_step4
Step5: e_step5
Collector: e_collector
PlaceHolder: e_place
DoughNut1: e_dnut1
TrainTarget: e_place
ObstacleFive: e_ob5
ObstacleFour: e_ob4
ObstacleThree: e_ob3
ObstacleTwo: e_ob2
ObstacleOne: e_ob1
Cookie1: e_cook1
UnderIce1: e_uice1
Locker1: e_rope1
Letter1x2..Letter6x3: e_jellyb
Generator3: e_generator
MoveBox1: e_mbox1
MoveBox2: e_mbox2
MoveBox3: e_mbox3
MoveBox4: e_mbox4
MoveBox5: e_mbox5
DogBox1: e_dbox1
DogBox2: e_dbox2
DogBox3: e_dbox3
DogBox4: e_dbox4
DogBox5: e_dbox5
DyeBag: e_dyebag
CoverIce1: e_cice1
CoverIce2: e_cice2
CoverGrass: e_cgrass1
DyeOnlyBag: e_dyeobag
ShooterUp4: e_sho_up4
ShooterDown4: e_sho_down4
ShooterLeft4: e_sho_left4
ShooterRight4: e_sho_right4
CoverGrass2: e_cgrass2
UFO: e_ufo
UFOListener: e_ufol
Icecream: e_icecream
IcecreamListener: e_icecreaml
GemStone1: e_gem1
GemStone2: e_gem2
Slots: e_slots
SlotsListener: e_slotsl
WaterBalloon: e_wball
GrassPackHorizon1: e_grassph1
GrassPackHorizon2: e_grassph2
GrassPackHorizon3: e_grassph3
GrassPackHorizon4: e_grassph4
GrassPackHorizon5: e_grassph5
GrassPackVertical1: e_grasspv1
GrassPackVertical2: e_grasspv2
GrassPackVertical3: e_grasspv3
GrassPackVertical4: e_grasspv4
GrassPackVertical5: e_grasspv5
GrassPackListener: e_grasspl
Bottles: e_bottles
BottlesListener: e_bottlesl
PiggyBank: e_pbank
ScallopFold: e_diam_ringf
Phonograph: e_phono
PhonographLeft: e_phonol
Diaper1: e_diaper1
Diaper2: e_diaper2
Diaper3: e_diaper3
Diaper4: e_diaper4
Diaper5: e_diaper5
Diaper6: e_diaper6
DiaperListener: e_diaper_l
Plasticine: e_plast
Coin: e_coin
Cookie3: e_cook3
ConveyerBelt: e_conb
MiniGameSoap: em_soap
MiniGameTowel: em_towel
MiniGameCloth: em_cloth
MiniGameUnicorn: em_unicorn
MiniGameDiaper: em_diaper
MiniGameBottle: em_bottle
MiniGameClothBearHat: em_cb_hat
MiniGameClothBearBody: em_cb_body
MiniGameClothBearSocks: em_cb_socks
MiniGameToyBear: em_t_bear
MiniGameToyPanda: em_t_panda
MiniGameToyCar: em_t_car
MiniGameToyDoughnut: em_t_doughnut
MiniGameToyRabbit: em_t_rabbit
MiniGameToyGiftBox: em_t_giftbox
MagicBottle: e_mbottle
BubbleMachine: e_bubblem
LinkListener1: e_linkl2
JigsawListener: e_jigsawli
JigsawMatch1: e_jigsawm1
JigsawMatch2: e_jigsawm2
JigsawMatch3: e_jigsawm3
JigsawMatch4: e_jigsawm4
JigsawMatch5: e_jigsawm5
JigsawMatch6: e_jigsawm6
Locker2: e_rope2
PhonographUp: e_phonou
PhonographDown: e_phonod
FishBowlEmpty1: e_fishbowl1
FishBowlEmpty2: e_fishbowl2
FishBowlEmpty3: e_fishbowl3
FishBowlEmpty4: e_fishbowl4
FishBowlEmpty5: e_fishbowl5
FishBowlWithFish1: e_fishbowl1
FishBowlWithFish2: e_fishbowl2
FishBowlWithFish3: e_fishbowl3
FishBowlWithFish4: e_fishbowl4
FishBowlWithFish5: e_fishbowl5
ObstacleColorRed1: e_cbox_red1
ObstacleColorRed2: e_cbox_red2
ObstacleColorRed3: e_cbox_red3
ObstacleColorCyan1: e_cbox_blue1
ObstacleColorCyan2: e_cbox_blue2
ObstacleColorCyan3: e_cbox_blue3
ObstacleColorGreen1: e_cbox_green1
ObstacleColorGreen2: e_cbox_green2
ObstacleColorGreen3: e_cbox_green3
ObstacleColorYellow1: e_cbox_yellow1
ObstacleColorYellow2: e_cbox_yellow2
ObstacleColorYellow3: e_cbox_yellow3
ObstacleColorPupple1: e_cbox_pupple1
ObstacleColorPupple2: e_cbox_pupple2
ObstacleColorPupple3: e_cbox_pupple3
UnderGrass1: e_ugrass1
UnderGrass2: e_ugrass2
MysteryBag1: e_mbag1
MysteryBag2: e_mbag2
MysteryBag3: e_mbag3
MysteryBag4: e_mbag4
MysteryBag5: e_mbag5
Coconut1: e_coco1
Coconut2: e_coco2
TrainPathListener: e_trainpl
HardBottles: e_hbottles
HardBottleListener: e_hbottlesl
Shell: e_shell
CollectorPlaceHoder: e_coll_lis
IceGenerator: e_icege
IceGeneratorListener: e_icegel
JamJar: e_jam_jar
Jam: e_jam
BearGenerator: e_bearge
BearGeneratorListener: e_beargel
Acorn: e_acorn
WaferBiscuits: e_waferb
WaferBiscuitsListener: e_waferbl
CollectRocketRedUp..CollectRocketPuppleRight: e_crocket
CollectRocketListener: e_crocketl
CookieBox: e_coobox
Bulb: e_bulb
BulbListener: e_bulbl
CandyStripeHardUp: e_candyh_up
CandyStripeHardDown: e_candyh_down
CandyStripeHardLeft: e_candyh_left
CandyStripeHardRight: e_candyh_right
CandyStripeHardListener: e_candyh_l
CandyStripeSoftUp: e_candys_up
CandyStripeSoftDown: e_candys_down
CandyStripeSoftLeft: e_candys_left
CandyStripeSoftRight: e_candys_right
CandyStripeSoftListener: e_candys_l
Popcorn: e_popcorn
Flower: e_flower
Coke: e_coke
CokeListener: e_cokel
FishBiscuit: e_fbiscuit
FishBiscuitBox: e_fbbox
FishBiscuitBoxHorizon: e_fbboxh
FishBiscuitBoxVertical: e_fbboxv
FishBiscuitBoxListener: e_fbl
FishBiscuitBoxMoveListener: e_fbml
)";

// The flying copies, in the same form.
constexpr std::string_view kFlyingCopies = R"(
Match1: e_m1_fly eb_match1
Match2: e_m2_fly eb_match2
Match3: e_m3_fly eb_match3
Match4: e_m4_fly eb_match4
Match5: e_m5_fly eb_match5
Match6: e_m6_fly eb_match6
Missle: e_mis_fly
Vertical: e_ver_fly
Horizon: e_hor_fly
Bomb: e_bomb_fly
Exchange: e_exch_fly
Virus: e_virus_fly
Shooter: e_shooter_fly
Scallop: e_diam_ring_fly
Train: e_trainfly
DoughNut: e_dnut_fly
Cookie2: e_coofly
UnderIce: e_uicefly
Letter: e_jelly_fly
Step1: e_step1_fly
Step2: e_step2_fly
Step3: e_step3_fly
Step4: e_step4_fly
Step5: e_step5_fly
DoughNut1: e_dnut1_fly
ObstacleFive..ObstacleOne: e_ob5fly
Cookie1: e_coofly
UnderIce1: e_uicefly
TargetDog: e_dog_fly
DyeBag: e_deggfly
CoverIce1..CoverIce2: e_cicefly
CoverGrass: e_cgrssfly
DyeOnlyBag: e_doeggfly
DyeOnlyBag1: e_doegg1fly
DyeOnlyBag2: e_doegg2fly
DyeOnlyBag3: e_doegg3fly
DyeOnlyBag4: e_doegg4fly
DyeOnlyBag5: e_doegg5fly
DyeOnlyBag6: e_doegg6fly
ShooterUp1..ShooterUp5: e_sho_up_fly
ShooterDown1..ShooterDown5: e_sho_down_fly
ShooterLeft1..ShooterLeft5: e_sho_left_fly
ShooterRight1..ShooterRight5: e_sho_right_fly
CoverGrass2: e_cgrssfly
UFO: e_ufo_fly
GemStone1..GemStone2: e_gem_fly
WaterBalloon: e_wball_fly
GrassPackHorizon1..GrassPackVertical5: e_grassp_fly
Bottles: e_bottles_fly
PiggyBank: e_pbank_fly
Cherry: e_cherry_fly
Diaper1: e_diaper_fly
Diaper3: e_diaper3_fly
Plasticine: e_plast_fly
Coin: e_coinfly
Cookie3: e_coofly
MiniGameSoap: em_soapfly
MiniGameTowel: em_towelfly
MiniGameCloth: em_clothfly
MiniGameUnicorn: em_unicornfly
MiniGameDiaper: em_diaperfly
MiniGameBottle: em_bottlefly
MiniGameClothBearHat: em_cb_hatfly
MiniGameClothBearBody: em_cb_bodyfly
MiniGameClothBearSocks: em_cb_socksfly
MiniGameToyBear: em_t_bearfly
MiniGameToyPanda: em_t_pandafly
MiniGameToyCar: em_t_carfly
MiniGameToyDoughnut: em_t_doughnutfly
MiniGameToyRabbit: em_t_rabbitfly
MiniGameToyGiftBox: em_t_giftboxfly
BubbleMachine: e_bubblemfly
Fish: e_fishfly
Shell: e_shellfly
Acorn: e_acorn_fly
Popcorn: e_popcorn_fly
FishBiscuit: e_fbis_fly
FishBiscuitBoxHorizon: e_fbh_fly
FishBiscuitBoxVertical: e_fbv_fly
)";

// The destroy effects. A rule is "life:name", "*:name" for every life, or either with "d" for a dying piece only;
// the first rule that fits a hit names its effect, and a hit that no rule fits has none.
constexpr std::string_view kDestroyEffects = R"(
Match1: *:ef_match1
Match2: *:ef_match2
Match3: *:ef_match3
Match4: *:ef_match4
Match5: *:ef_match5
Match6: *:ef_match6
ClapBoard: *:ef_ob_pillar
Virus: *:ef_virus
Cookie2 Cookie1 Cookie3: 1:ef_cook3 0d:ef_cook1 0:ef_cook2
UnderIce UnderIce1: *d:ef_water *:ef_ice
LinkListener2: *d: *:ef_link_cup
Generator5 Generator1..Generator4: *d:ef_generator
ObstacleFive..ObstacleOne: 0d:ef_ob51 0:ef_ob52 1:ef_ob53 2:ef_ob54 3:ef_ob55
Locker1 Locker2: *d:ef_rope1 *:ef_rope2
MoveBox1..DogBox5: 1:ef_dogbox4 2:ef_dogbox4 3:ef_dogbox5 0d:ef_dogbox0 0:ef_dogbox2
DyeBag: 1:ef_dye_bow *:ef_ob_fluid
CoverIce1..CoverIce2: *:ef_cice
CoverGrass: *:ef_cgrass1
DyeOnlyBag..DyeOnlyBag6: *:ef_ob_fluid
CoverGrass2: *d:ef_cgrass1 *:ef_cgrass2
GemStone1..GemStone2: *d:ef_gem1 *:ef_gem2
WaterBalloon: *:ef_wball
Diaper1: *:ef_diaper1
Diaper2: *:ef_diaper2
Diaper3: *d:ef_diaper2 *:ef_diaper3
Diaper4: *:ef_diaper4
Diaper5: *d:ef_diaper4 *:ef_diaper5
Diaper6: 1:ef_diaper6 0d:ef_diaper4 0:ef_diaper5
Plasticine: *:ef_plast
MagicBottle: *d: *:ef_mbottle
FishBowlEmpty1..FishBowlWithFish5: *d:ef_fishbowl
ObstacleColorRed1..ObstacleColorRed3: 1:ef_cbox_red3 0d:ef_cbox_red1 0:ef_cbox_red2
ObstacleColorCyan1..ObstacleColorCyan3: 1:ef_cbox_blue3 0d:ef_cbox_blue1 0:ef_cbox_blue2
ObstacleColorGreen1..ObstacleColorGreen3: 1:ef_cbox_green3 0d:ef_cbox_green1 0:ef_cbox_green2
ObstacleColorYellow1..ObstacleColorYellow3: 1:ef_cbox_yellow3 0d:ef_cbox_yellow1 0:ef_cbox_yellow2
ObstacleColorPupple1..ObstacleColorPupple3: 1:ef_cbox_pupple3 0d:ef_cbox_pupple1 0:ef_cbox_pupple2
UnderGrass1..UnderGrass2: *d:ef_ugrass1 *:ef_ugrass2
MysteryBag1: *:ef_mbag1
MysteryBag2: *:ef_mbag2
MysteryBag3: *:ef_mbag3
MysteryBag4: *:ef_mbag4
MysteryBag5: *:ef_mbag5
Coconut1..Coconut2: *d:ef_coco1 *:ef_coco2
Shell: 1:ef_shell2 0d:ef_shell 0:ef_shell1
JamJar: *d:ef_jam_jar1 *:ef_jam_jar2
Jam: *:ef_jam
Acorn: *:ef_acorn2
WaferBiscuitsListener: *d: *:ef_waferbreak
CookieBox: 0d:ef_coobox1 0:ef_coobox2 *:ef_coobox3
Flower: *d:ef_flowerd *:ef_floweru
FishBiscuit: *:ef_fb
)";

// The icon paths, in the same row form, with a single path to a row because a baby target shows
// the same icon. Some kinds here, such as Prop, ObstacleColor and the Combine kinds, have an icon
// but no row in kTemplates, so a kind missing from one table says nothing about the others.
constexpr std::string_view kTargetIcons = R"(
Match1: eliminate/items/base/match_target/target_match1
Match2: eliminate/items/base/match_target/target_match2
Match3: eliminate/items/base/match_target/target_match3
Match4: eliminate/items/base/match_target/target_match4
Match5: eliminate/items/base/match_target/target_match5
Match6: eliminate/items/base/match_target/target_match6
Missle: eliminate/items/base/prop_target/target_missle
Vertical: eliminate/items/base/prop_target/target_vertical
Horizon: eliminate/items/base/prop_target/target_horizon
Bomb: eliminate/items/base/prop_target/target_bomb
Exchange: eliminate/items/base/prop_target/target_exchange
Scallop: eliminate/items/middle/27diamond_ring/target_diamond_ring
Train: eliminate/items/middle/09train/target_train
DoughNut: eliminate/items/middle/07doughnut/target_doughnut
Cookie2: eliminate/items/middle/05cookie/target_cookie
Letter: eliminate/items/bottom/03jelly_bear/target_jelly_bear
Linker..LinkListener2: eliminate/items/middle/16linker/target_linker
ObstacleFive..ObstacleOne: eliminate/items/middle/12obstacles/target_obstacles
Cookie1: eliminate/items/middle/05cookie/target_cookie
CoverIce1..CoverIce2: eliminate/items/top/02cover_ice/target_coverice
CoverGrass: eliminate/items/top/01cover_grass/target_covergrass
CombineExchangeExchange: eliminate/items/base/prop_target/target_combine_exchange_exchange
CombineExchangeBomb: eliminate/items/base/prop_target/target_combine_exchange_bomb
CombineExchangeLine: eliminate/items/base/prop_target/target_combine_exchange_line
CombineExchangeMissle: eliminate/items/base/prop_target/target_combine_exchange_missle
CombineBombBomb: eliminate/items/base/prop_target/target_combine_bomb_bomb
CombineBombLine: eliminate/items/base/prop_target/target_combine_bomb_line
CombineBombMissle: eliminate/items/base/prop_target/target_combine_bomb_missle
CombineLineLine: eliminate/items/base/prop_target/target_combine_line_line
CombineLineMissle: eliminate/items/base/prop_target/target_combine_line_missle
CombineMissleMissle: eliminate/items/base/prop_target/target_combine_missle_missle
CoverGrass2: eliminate/items/top/01cover_grass/target_covergrass
UFO: eliminate/items/middle/15ufo/target_ufo
Icecream: eliminate/items/middle/03icecream/target_icecream
GemStone1..GemStone2: eliminate/items/middle/10gemstone/target_gemstone
Bottles: eliminate/items/middle/01bottles/target_bottles
PiggyBank: eliminate/items/middle/08piggybank/target_piggybank
Prop: eliminate/items/base/prop_target/target_combine_all
Coin: eliminate/items/middle/06coin/target_coin
LinkListener1: eliminate/items/middle/16linker/target_linker
ObstacleColor: eliminate/items/middle/31color_box/target_color_box
UnderGrass1..UnderGrass2: eliminate/items/bottom/01under_grass/target_under_grass
Coconut1..Coconut2: eliminate/items/middle/04coconut/target_coconut
HardBottles: eliminate/items/middle/02hard_bottles/target_hard_bottles
Shell: eliminate/items/middle/14shell/target_shell
IceGenerator: eliminate/items/middle/17ice_generator/target_ice_generator
JamJar: eliminate/items/middle/18jam_jar/target_jam_jar
Jam: eliminate/items/bottom/02jam/target_jam
BearGenerator: eliminate/items/middle/19bear_generator/target_bear_generator
Acorn: eliminate/items/middle/20acorn/target_acorn
WaferBiscuits: eliminate/items/middle/21wafer_biscuits/target_wafer_biscuits
Bulb: eliminate/items/middle/24bulb/target_bulb
CandyStripeHard: eliminate/items/middle/25candy_stripe/target_candy_stripe_hard
CandyStripeSoft: eliminate/items/middle/25candy_stripe/target_candy_stripe_soft
Popcorn: eliminate/items/middle/26popcorn/target_popcorn
Flower: eliminate/items/middle/29flower/target_flower
Coke: eliminate/items/middle/30coke/target_coke
FishBiscuit: eliminate/items/middle/32fish_biscuit/target_fish_biscuit
)";

// Each kind in at most one row.
std::map<EliminateItemType, std::vector<std::string_view>> Catalogue(std::string_view table) {
  // The words are stored as views and the map owns no text, so the table passed in has to outlive
  // the map. The constexpr tables above last as long as the program.
  std::map<EliminateItemType, std::vector<std::string_view>> rows;
  for (std::string_view line : Split(table, '\n')) {
    // The raw strings open with a line break, so the first piece can be empty. Without this skip
    // the search below would find nothing, npos + 2 would wrap round to 1, and substr(1) on an
    // empty line would throw.
    if (line.empty()) continue;
    // The first colon followed by a space ends the kinds. Later ones belong to the answer: in
    // "LinkListener2: *d: *:ef_link_cup" the split falls at 13, and the words "*d:" and
    // "*:ef_link_cup" remain.
    const size_t colon = line.find(": ");
    std::vector<std::string_view> answer;
    // The order of the words is kept, and both readers depend on it: Entry takes the second word
    // for a baby target, and EffectOf takes the first rule that fits.
    for (std::string_view word : Split(line.substr(colon + 2), ' ')) answer.push_back(word);
    // One row may name several kinds or runs, as in "Generator5 Generator1..Generator4". They then
    // share the same answer, and each of them is entered in the map separately.
    for (std::string_view run : Split(line.substr(0, colon), ' ')) {
      // For a single kind this is npos, and substr(0, npos) below then takes the whole word.
      const size_t dots = run.find("..");
      const auto first = ItemTypeFromName(run.substr(0, dots));
      // A single kind is treated as a run of length one. The + 2 steps over the two dots.
      const auto last = dots == run.npos ? first : ItemTypeFromName(run.substr(dots + 2));
      // A misspelt kind fails here with its row in the message. It is an EXPECT because the fatal
      // ASSERT macros of GoogleTest can't be used in a function that returns a value.
      EXPECT_TRUE(first && last) << line;
      // An unknown name leaves an empty optional, which must not be dereferenced below. The rest
      // of the row and of the table is still read, so one run shows several mistakes.
      if (!first || !last) continue;
      // A run goes by enum value and not by the number in the name: "ObstacleFive..ObstacleOne"
      // counts down in words but up in value. The lower value has to stand first, as a run written
      // backwards adds no kind. A new enumerator placed between the two ends joins the run and
      // takes over its answer without any change to the table.
      for (auto type = *first; type <= *last; type = Offset(type, 1)) {
        // emplace leaves an existing entry alone and returns false, so a kind listed twice fails
        // the test and keeps its first answer, whether it was named alone or covered by a run.
        EXPECT_TRUE(rows.emplace(type, answer).second) << ItemTypeName(type) << " twice";
      }
    }
  }
  return rows;
}

// Gives the word at the index, or the last one if the row is shorter. For the templates, Match1
// has two words, so index 1 gives "e_match1_l"; Missle has one, so index 1 is cut to 0 and gives
// "e_missle" for a baby target as well.
std::string_view Entry(const std::map<EliminateItemType, std::vector<std::string_view>>& table, EliminateItemType type,
                       size_t index) {
  const auto row = table.find(type);
  // The empty text is itself an expected answer: the lookup under test has to return it for a kind
  // that the table leaves out.
  if (row == table.end()) return "";
  // A row needs at least one word. With none, size() - 1 would wrap to the largest value, the
  // index would pass unchanged, and at() would throw.
  return row->second.at(std::min(index, row->second.size() - 1));
}

// Walks the rules of a kind from left to right and returns the name of the first that fits. For
// Cookie2 the rules are "1:ef_cook3 0d:ef_cook1 0:ef_cook2": at life 0 a dying piece stops at the
// second and gets ef_cook1, a piece that survives passes over it and gets ef_cook2, and at life 1
// both get ef_cook3. Rules with a narrower condition therefore have to stand before wider ones.
std::string_view EffectOf(const std::map<EliminateItemType, std::vector<std::string_view>>& table,
                          EliminateItemType type, bool isDying, int life) {
  const auto row = table.find(type);
  // A kind without a row has no effect at any life, whether it is dying or not.
  if (row == table.end()) return "";
  for (std::string_view rule : row->second) {
    // The first colon ends the condition, and what follows it is the name.
    const size_t colon = rule.find(':');
    std::string_view when = rule.substr(0, colon);
    // The trailing d is cut off once it has been noted, so that "0d" compares as life "0" and "*d"
    // as the wildcard.
    const bool forDying = when.ends_with('d');
    if (forDying) when.remove_suffix(1);
    // A rule is passed over if it wants a dying piece and this one survives, or if its life
    // differs. A rule without the d fits dying pieces too, which is why "0d" stands before "0" in
    // the rows that have both. Lives are compared as text, so a life of -1 fits the wildcard but
    // none of the numbers in the table.
    if ((forDying && !isDying) || (when != "*" && when != std::to_string(life))) continue;
    // The name may be empty, and that still ends the search. For LinkListener2 the rule "*d:"
    // gives a dying piece no effect; without it the next rule, "*:ef_link_cup", would fit the
    // dying piece as well.
    return rule.substr(colon + 1);
  }
  // Reached when the row has rules but none fits, for example for Generator1 when it is hit
  // without dying, as its one rule is "*d:ef_generator".
  return "";
}

// Every kind, and values beyond the last, against the catalogue; a kind that it does not list has no asset.
TEST(AssetNames, EveryKindAnswersTheCatalogueAndAnUnlistedOneNothing) {
  // The tables are parsed once, before the loops, so a misspelt or repeated kind is reported a
  // single time and not again for each value.
  const auto templates = Catalogue(kTemplates), flyingCopies = Catalogue(kFlyingCopies);
  const auto effects = Catalogue(kDestroyEffects), icons = Catalogue(kTargetIcons);
  // The upper bound has to stay above the highest enumerator, or the kinds past it would go
  // unchecked. The cast also makes values that have no enumerator, and for these the maps hold no
  // row, so the expected answer is empty.
  for (int value = -1; value <= 300; ++value) {
    const auto type = EliminateItemType(value);
    // The number is printed beside the name so that a failure can also be traced for a value that
    // has no name of its own.
    SCOPED_TRACE(testing::Message() << value << " " << ItemTypeName(type));
    // The flag doubles as the index into a row: false becomes 0, the usual name, and true becomes
    // 1, the one for a baby target.
    for (const bool isBaby : {false, true}) {
      EXPECT_EQ(C::GetItemAssetName(type, isBaby), Entry(templates, type, isBaby));
      // The expected name does not depend on the second kind, so the three values must give the
      // same answer. For Match3 that includes the case where both arguments are the same kind.
      for (const auto subType : {EliminateItemType::None, EliminateItemType::Match3, EliminateItemType::Coin}) {
        EXPECT_EQ(C::GetFlyItemName(type, subType, isBaby), Entry(flyingCopies, type, isBaby));
      }
      // The index is fixed at 0 while the flag still varies, which checks that the flag makes no
      // difference to the icon.
      EXPECT_EQ(C::TargetPath(type, isBaby), Entry(icons, type, 0));
    }
    // The numbered rules in the table cover lives 0 to 3. Going from -1 to 7 adds lives on both
    // sides of them, where a wildcard must still answer and a row with numbers alone must give
    // nothing. A rule for a life above 7 would need a wider loop to be checked.
    for (int life = -1; life <= 7; ++life) {
      for (const bool isDying : {false, true}) {
        // The trace above names the kind but not the state of the piece, so the message adds
        // whether it was dying and its life. Over the 302 values, 9 lives and 2 states this line
        // makes 5436 comparisons.
        EXPECT_EQ(C::GetParticleName(type, isDying, life), EffectOf(effects, type, isDying, life))
            << (isDying ? "dying" : "hit") << " at life " << life;
      }
    }
  }
}

// Pins constants that code uses directly instead of asking a lookup for them. The expected values
// are written out a second time, so changing a constant means changing it here too. A few names
// can also be reached through a lookup, such as "e_trainpl" for TrainPathListener and "e_mis_fly"
// for the flying copy of Missle, and the constant and the table have to agree on them.
TEST(AssetNames, TheFixedNamesAndNumbersAreTheCatalogues) {
  EXPECT_EQ(C::MAX_GRID_WIDTH, 9);
  EXPECT_EQ(C::MAX_GRID_HEIGHT, 12);
  EXPECT_EQ(C::MAX_LAYER_NUMBER, 9);
  // The f suffix is needed for an exact comparison: 0.76 as a double is a different number from
  // 0.76f, and the check would fail against it. The same goes for the collider size below.
  EXPECT_EQ(C::GRID_SIDE_SIZE, 0.76f);
  EXPECT_EQ(C::GRID_COLLIDER_SIZE, 0.759f);
  // This is 9 / 16, which a float holds exactly.
  EXPECT_EQ(C::BackgroundAspect, 0.5625f);
  // Half of the largest float, about 3.4028235e38. Two such values can be added and the sum is
  // still finite, while the sum of two full maxima would be infinite.
  EXPECT_EQ(C::FLOAT_MAXVALUE_HALF, 1.7014117e38f);
  EXPECT_EQ(C::ICECREAM_DEFAULT_STATE, 541147266);
  EXPECT_EQ(C::FLY_SORTING_ORDER_BASE, 9000);
  EXPECT_EQ(C::REACTION_MAX_COUNT, 99999);
  // Each pair holds the constant on the left and its expected text on the right. Both become
  // string views, so the later comparison goes by content and not by address. A constant that is
  // removed or renamed stops the test from compiling, while one whose text changes fails when the
  // test runs.
  const std::pair<std::string_view, std::string_view> names[] = {
      {C::LAYER_GRID, "EGrid"},
      {C::LAYER_UI, "EUI"},
      {C::LAYER_HOLE, "EHole"},
      {C::TAG_ELIMINATE, "eliminate"},
      {C::CameraShakeWeakAnimaName, "weak"},
      {C::CameraShakeAnimaName, "normal"},
      {C::CameraShakeStrongAnimaName, "strong"},
      {C::UI_WHOLE, "eui"},
      {C::UI_EFFECT_POP, "e_pop"},
      {C::BaseCamera, "e_camera"},
      {C::FUNCTION_MOVER, "e_mover"},
      {C::FUNCTION_TUTORAL, "e_tuto"},
      {C::FUNCTION_SOUND, "e_sound"},
      {C::FUNCTION_GRAB_PASS, "e_grab"},
      {C::LEVEL_BACKGROUND, "e_bg"},
      {C::LEVEL_BACKGROUND_COVER, "e_bgc"},
      {C::BACKGROUND_GRIDS_STATIC, "e_bgstatic"},
      {C::BACKGROUND_PAGE_GRIDS, "e_bgpage"},
      {C::GRID_BACKGROUND, "e_grid"},
      {C::GRID_PORTALIN, "e_porin"},
      {C::GRID_PORTALOUT, "e_porout"},
      {C::GRID_WIND, "e_wind"},
      {C::GRID_SPAWNER, "e_spawn"},
      {C::GRID_EXIT, "e_exit"},
      {C::GRID_DYE, "e_griddye"},
      {C::TRAIN_PATH, "e_tpath"},
      {C::TRAIN_PATH_MERGE, "e_tpathm"},
      {C::TRAIN_PATH_LISTENER, "e_trainpl"},
      {C::TRAIN_FLOAT, "e_trainf"},
      {C::TRAIN_PATH_SHRINK_ANIMATION, "e_tpath_ani"},
      {C::LINKER_PATH_SHOW, "e_link_path"},
      {C::LINKER_PATH_MERGE, "e_link_merge"},
      {C::JAM_PART_SHOW, "e_jam_show"},
      {C::JAM_MERGE, "e_jam_merge"},
      {C::WAFER_BISCUITS_PART_SHOW, "e_waferb_show"},
      {C::WAFER_BISCUITS_MERGE, "e_waferb_merge"},
      {C::WAFER_BISCUITS_DESTROY_ITEM_MASK, "e_waferbd_show"},
      {C::WAFER_BISCUITS_DESTROY_MERGE, "e_waferbd_merge"},
      {C::WAFER_BISCUITS_DECAL, "e_waferbd_decal"},
      {C::WAFER_BISCUITS_DECAL_MASK, "e_waferbd_mask"},
      {C::GRASS_SHOW, "e_gsss"},
      {C::GRASS_MERGE, "e_grassm"},
      {C::VIRUS_SHOW, "e_virus_show"},
      {C::VIRUS_NERGE_SHOW, "e_virus_mshow"},
      {C::VIRUS_SPREAD_ANIMATION, "e_virus_ani"},
      {C::PLASTICINE_SHOW, "e_plast_show"},
      {C::PLASTICINE_MERGE_SHOW, "e_plast_mshow"},
      {C::CONVEYER_BELT_SHOW, "e_conbs"},
      {C::CONVEYER_BELT_MERGE_SHOW, "e_conbm"},
      {C::CONVEYER_BELT_MOVE_ARROW, "e_conba"},
      {C::JIGSAW_SHOW, "e_jigsawbg"},
      {C::JIGSAW_LIGHT_SHOW, "e_jigsawbgl"},
      {C::ACTIVITY_SEND_PROP, "e_act"},
      {C::ACTIVITY_SEND_RPOP_TAIL, "e_actt"},
      {C::BUBBLE_MACHINE_BUBBLE, "e_bmb"},
      {C::STEP_TO_PROP, "ef_steprop"},
      {C::NORMAL_FLY_MISSLE, "e_mis_fly"},
      {C::BOMB_FLY_MISSLE, "e_misb_fly"},
      {C::LINE_FLY_MISSLE, "e_misl_fly"},
      {C::SEND_FLY_MISSLE, "e_missd_fly"},
      {C::GENERATE_FLY_MISSLE, "e_missg_fly"},
      {C::PreloadList, "epreload"},
      {C::DynamicStrategyData, "e_dynamic"},
  };
  // A failure prints the two texts but not the identifier of the constant, so the pair has to be
  // found by its expected text. The loop goes on after a mismatch and reports the others too.
  for (const auto& [constant, name] : names) EXPECT_EQ(constant, name);
}

// Names that no lookup answers, which the reactions, the presentation and the mini game use by their constants.
TEST(AssetNames, TheNamesThatNoLookupAnswersAreConstantsToo) {
  // The header is read as text when the test runs, so it has to be present at this place relative
  // to the program folder, and not just when the test is built. A file that can't be read becomes
  // an empty string here.
  const std::string header = ReadFile(ProgramFolder() / "../data/../engine/core/EliminateConstant.h").value_or("");
  // Stops the test at once, since a missing header would otherwise be reported as one failure for
  // each name in the list below.
  ASSERT_FALSE(header.empty());
  // The list gives just the values, because the test does not need to know what the constants are
  // called. The names eb_match1 to eb_match6 also stand in kFlyingCopies as the answers for baby
  // targets; here they have to exist as constants as well.
  for (const std::string_view name : {"eb_match1",
                                      "eb_match2",
                                      "eb_match3",
                                      "eb_match4",
                                      "eb_match5",
                                      "eb_match6",
                                      "eb_tail",
                                      "ems_soap",
                                      "ems_towel",
                                      "ems_cloth",
                                      "ems_unicorn",
                                      "ems_diaper",
                                      "ems_bottle",
                                      "ems_cb_hat",
                                      "ems_cb_body",
                                      "ems_cb_socks",
                                      "ems_t_bear",
                                      "ems_t_doughnut",
                                      "ems_t_car",
                                      "ems_t_panda",
                                      "ems_t_rabbit",
                                      "ems_t_giftbox",
                                      "e_coll_decal",
                                      "e_fish",
                                      "e_jigsawbluefly",
                                      "e_jigsawgreenfly",
                                      "e_jigsawpupplefly",
                                      "e_jigsawredfly",
                                      "e_jigsawyellowfly",
                                      "ef_uip_cannon",
                                      "ef_uip_brush",
                                      "ef_ex",
                                      "ef_extwo",
                                      "ef_exfade",
                                      "ef_ex_shoot",
                                      "ef_ex_hit",
                                      "ef_ex_hitend1",
                                      "ef_ex_hitend2",
                                      "ef_ex_hitend3",
                                      "ef_ex_hitend4",
                                      "ef_ex_hitend5",
                                      "ef_ex_hitend6",
                                      "ef_ex_syn",
                                      "ef_ex_send",
                                      "ef_bomb",
                                      "ef_bomb_a",
                                      "ef_bbomb",
                                      "ef_lbomb",
                                      "ef_bomb_syn",
                                      "ef_bomb_send",
                                      "ef_line_hor",
                                      "ef_line_ver",
                                      "ef_line_hora",
                                      "ef_line_vera",
                                      "ef_ver_syn",
                                      "ef_ver_send",
                                      "ef_hor_syn",
                                      "ef_hor_send",
                                      "ef_missle",
                                      "ef_misslea",
                                      "ef_misst",
                                      "ef_miss_hit",
                                      "ef_miss_syn",
                                      "ef_mis_send",
                                      "ef_mppop",
                                      "ef_synspe",
                                      "ef_generate",
                                      "ef_topp",
                                      "ef_gsgrow",
                                      "ef_switch_u",
                                      "ef_switch_d",
                                      "ef_switch_l",
                                      "ef_switch_r",
                                      "ef_link_path",
                                      "ef_ufo",
                                      "ef_mbottle_open",
                                      "ef_mbottle_tail",
                                      "ef_bmb_blast",
                                      "ef_bottles",
                                      "ef_hbottles",
                                      "ef_icecream",
                                      "ef_icecream1",
                                      "ef_icecream2",
                                      "ef_icecream3",
                                      "ef_icecream4",
                                      "ef_icecream5",
                                      "ef_coll_plate",
                                      "ef_icege_cover1",
                                      "ef_icege_cover2",
                                      "ef_icege_cover3",
                                      "ef_icege_cover4",
                                      "ef_icege_body",
                                      "ef_bearge1",
                                      "ef_bearge2",
                                      "ef_bearge3",
                                      "ef_bearge4",
                                      "ef_bearge5",
                                      "ef_acorn1",
                                      "ef_waferbomb",
                                      "ef_crocket",
                                      "ef_bulb_panel",
                                      "ef_bulb_red",
                                      "ef_bulb_blue",
                                      "ef_bulb_green",
                                      "ef_bulb_pupple",
                                      "ef_bulb_yellow",
                                      "ef_candyh",
                                      "ef_candyh_head",
                                      "ef_candys",
                                      "ef_candys_head",
                                      "ef_popcorn",
                                      "ef_diam_ring",
                                      "ef_coke",
                                      "ef_cokeb",
                                      "ef_cokec",
                                      "ef_fbbox1",
                                      "ef_fbbox2",
                                      "ef_fbbox3",
                                      "ef_fbbox4",
                                      "ef_fbboxh1",
                                      "ef_fbboxh2",
                                      "ef_fbboxv1",
                                      "ef_fbboxv2",
                                      "ef_hammer",
                                      "ef_hammer_l",
                                      "ef_dice"}) {
    // The quotes around the name make the match exact: the search for "ef_bomb" is not met by a
    // constant whose text is "ef_bomb_a". It also ties the test to the layout of the header, which
    // needs one space on either side of the equals sign and a semicolon straight after the closing
    // quote. A declaration broken over two lines after the equals sign would fail here although
    // its value is right. The identifier is not checked, so renaming a constant passes.
    EXPECT_NE(header.find(fmt::format(" = \"{}\";", name)), header.npos) << name;
  }
}

}  // namespace
}  // namespace EliminateModule
