#pragma once

#include "platform/base/Fields.h"

namespace EliminateModule {

// Everything that can be heard inside a level. A sound's recipe goes by the same name.
// clang-format off
NAMED_ENUM(EliminateSoundType,
  None, Background,
  // Turn flow and interface.
  Refresh, BonusTime, PrePropSend, Synthetic, FallStart, FallFinish, Eliminate, SwitchFail, ItemSelected, TargetFly,
  BabyTargetFly, Wind, TutoralShow, Bonus, BonusMuch, StepToProp, ButtonClicked, HammerHit, Hammer, SwitchHand, Cross,
  HeartBeat, CoinCollect, TargetCollectDone, AddStep, PromptBannerDownShow, PromptBannerUpHide,
  // Props and prop pairs.
  Bomb, Missle, MissleHit, Exhange, ExchangeShoot, ExhangeFade, ExhangeTwo, Line, BombBomb, LineBomb,
  // Board elements.
  ObstacleFive123, ObstacleFive4, ObstacleFive5, TargetCat, Collector, CollectorCollectItem, Clapboard, Generator,
  GeneratorCreateFly, Linker, LinkerListener, Locker, MysteryBag1, MysteryBag2, MysteryBagCreateProp, StepAdd,
  StepAddFly, Cookie1, Cookie2, Cookie3, Letter, Virus, VirusSpread, TrainForward, TrainCollect, TrainPathCrush,
  Plasticine, PlasticineSpread, UnderIce1, UnderIce2, DogBox123, DogBox4, DogBox5, DogBoxCollect, DyeBag,
  DyeBagDyeing, UnderGrass, CoverIce, Dye, RadarCharge, RadarEmit, GemStone, UFOCharge, UFOExplode, GrassPackSpread,
  DiaperRive, DiaperShow, DiaperCollect, PiggyBank, PiggyBankCollect, ConveyerBelt, Slots, SlotsEmit,
  PhonographSpread, PhotographShrink, Cherry, MagicBottle, BubbleMachine1, BubbleMachine2, BubbleMachineBubbleDrop,
  BubbleMachineBubbleBlast, JigsawStartFly, JigsawLanding, JigsawCollectDone, FishBowDestroy, FishBowFishMove,
  FishBowClear, Icecream, icecreamTable, Bottles, BottleTable, HardBottles, HardBottleTable, UnderGrassIndenpendence,
  CoverGrass, Coconut1, Coconut2, Shell1, Shell2, Shell3, JamJar1, JamJar2, Jam, BearGenerator1, BearGenerator2,
  BearGenerator345, IceGenerator123, IceGenerator45, Acorn, WaferBiscuitsBreak, WaferBiscuitsBomb,
  CollectRocketCollect, CollectRocketLaunch, CookieBox1, CookieBox2, CookieBox3, Bulb, BulbPanel, CandyStripeHard,
  CandyStripeHardHead, CandyStripeSoft, CandyStripeSoftHead, PopcornCollect, PopcornDestroy, DiamondRing,
  FlowerUnfold, FlowerDestroy, Coke, CokeBoxCover, CokeBoxBottom, ColorBox1, ColorBox2, ColorBox3,
  // These three have one variant per life stage.
  FishBiscuit, FishBiscuitBox2x2, FishBiscuitBox1x2,
  // Cascades and praise.
  Combo, Combo1, Combo2, Combo3, Combo4, Combo5, PraiseWOW, PraiseGood, PraiseSuper)
// clang-format on

inline constexpr int kSoundTypeCount = static_cast<int>(EliminateSoundType::PraiseSuper) + 1;

}  // namespace EliminateModule
