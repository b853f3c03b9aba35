/*
 * Stages the scene beside the board, in which a cleared care item travels to the baby and the baby
 * reacts. GenerateAndFly starts the trip, private routines spread it over many frames, and the
 * public care actions receive the copy once it lands. The routines share a const CareItem record
 * that describes the kind. The board and the scene are coupled through one flag, isBusy, which
 * IsBusy consumes when it is read. Skins, clips, times, sounds and nodes are plain data fields
 * named again in FIELDS_OF, while the run-time state is private.
 */
#pragma once

#include <set>
#include "engine/level/EliminateTypes.h"
#include "platform/animation/Skeleton.h"
#include "platform/audio/AudioSource.h"

namespace EliminateModule {

class EliminateGrid;
class EliminateManager;

// The baby beside the board. Cleared care items gather, fly to it and set off a care action, while the board waits.
class EliminateMiniGame : public Component {
 public:
  void Initialize(EliminateManager* owner);
  void StartPage();
  // Each kind flies once in a level. `position` is the middle of `itemGrids`.
  void GenerateAndFly(EliminateItemType itemType, Vec3 position, std::vector<Ref<EliminateGrid>> itemGrids,
                      float delay);
  // Read and clear.
  bool IsBusy() { return isBusyLastState = std::exchange(isBusy, false); }
  void Release() {}
  // Whether a touch that began in this frame hit `clickGO`.
  bool GetInteractInfo(const Node* clickGO) const;

  // The care actions; `go` is the copy that has arrived.
  void BathWithSoap(Node* go);
  void TowelOff(Node* go);
  void ChangeCloth(Node* go);
  void PlayUnicorn(Node* go);
  void ChangeDiaper(Node* go);
  void DrinkMilk(Node* go);
  void WearBearHat(Node* go);
  void WearBearCloth(Node* go);
  void WearBearSocks(Node* go);
  // The only care action that is told the kind, because one method serves several toys, while each
  // of the others stands for a single action.
  void ReceiveToy(Node* go, EliminateItemType itemType);

  void ChangeSkin(std::string_view skinName);
  // Static, so a sound can be started without an instance. Leaving out `loop` plays it once.
  static void PlayAudio(AudioSource* audio, bool loop = false);
  static void StopAudio(AudioSource* audio);
  void WantToDrinkMilk();

  // The skin and clip names below are looked up by text, so a renamed skin or clip has to be
  // changed here too.
  Ref<Skeleton> babySpine;
  // The baby's skins, and its clips with their lengths in seconds.
  std::string babySkinDirtyWholeBody = "stain", babySkinDirtyOnlyDiaper = "clean2", babySkinOnlyDiaper = "clean",
              babySkinClothNighty = "clothing", babySkinClothBearCloth = "bear1", babySkinClothBearSocks = "bear2",
              babySkinClothBearHat = "bear3";
  // Field names and clip names do not run in parallel. "happy" belongs to babyAnimaHappyUnicorn
  // while babyAnimaHappy is "happy2", and "unhappy" is the tearful clip while babyAnimaUnhappy is
  // "bear_unhappy". Pick a clip by its field, not by its text.
  std::string babyAnimaHappyClap = "bear_applaud", babyAnimaHappyHandFoot = "bear_happy1",
              babyAnimaHappyUnicorn = "happy", babyAnimaHappy = "happy2", babyAnimaSurprise = "bear_idle_stay",
              babyAnimaBlink = "bear_single_blink", babyAnimaDrink = "drink_milk", babyAnimaNormal = "idle_normal1",
              babyAnimaNormalUnicorn = "idle_normal2", babyAnimaNervous = "nervous", babyAnimaUnhappy = "bear_unhappy",
              babyAnimaUnhappyTear = "unhappy", babyAnimaCry = "cry";
  // Each length belongs to the clip field with the same stem, such as 2.067 for "bear_applaud".
  // Nothing ties the two together, and PlayGesture takes clip and seconds as separate arguments,
  // so replacing a clip means setting its length as well.
  float babyAnimaHappyClapTime = 2.067f, babyAnimaHappyHandFootTime = 2.5f, babyAnimaHappyUnicornTime = 3.167f,
        babyAnimaHappyTime = 3.167f, babyAnimaSurpriceTime = 1.567f, babyAnimaBlinkTime = 1.333f,
        babyAnimaDrinkTime = 6.967f, babyAnimaNormalTime = 5.333f, babyAnimaNormalUnicornTime = 5.333f,
        babyAnimaNervousTime = 5, babyAnimaUnhappyTime = 1, babyAnimaUnhappyTearTime = 1, babyAnimaCryTime = 1.333f;
  // Unlike the numbers below, the curve is given no shape here, so the shape has to come from the
  // component's data.
  Curve flyPositionRateCurve;
  float flySpeed = 1, shakeToFlyTime = 1, soapChangeCleanSkinTime = 2, towelBabyHappyTime = 1;
  // How long each action holds the board's input, and the extra on the last page.
  float soapTime = 1, towelTime = 1, clothTime = 1, unicornTime = 2, diaperTime = 2, drinkMilkTime = 2, bearHatTime = 2,
        bearSocksTime = 2, bearClothTime = 2, toyTime = 2, endDelayTime = 1;
  Ref<AudioSource> audioBabyHappy, audioBabyNervous, audioMatchSynthetic, audioItemFly, audioItemFly1, audioSoapBubble,
      audioTowelWipe, audioShine, audioBabySob, audioBabyClap, audioBabyHiHiHi, audioBabyCry, audioBottleDrop,
      audioBabyA, audioBabySurprice, audioOneDrop, audioBabyHeHe, audioOneShine, audioMuchShine;
  // Seven kinds of item have a landing place of their own. Soap, towel and toys have no such
  // field.
  Ref<Node> babyBodyPositoin, clothFlyTargetPosition, unicornFlyTargetPosition, diaperFlyTargetPosition,
      bottleFlyTargetPosition, bearHatFlyTargetPosition, bearSocksFlyTargetPosition, bearClothFlyTargetPosition;
  Ref<Node> soapBubbleEffectGO, towelDoneEffectGO, clothStartEffectGO, unicornDoneEffectGO, diaperDoneEffectGO,
      diaperGasEffectGO, bottlePopHintGO, wantToDrinkMilkTearsGO, bearHatDoneEffectGO, bearSocksDoneEffectGO,
      bearClothDoneEffectGO;
  Ref<Node> toyBearAnimaGO, toyCarAnimaGO, toyDoughnutAnimaGO, toyPandaAnimaGO, toyRabbitAnimaGO, toyGiftBoxAnimaGO;
  // Every name must match its declaration letter for letter, odd spellings such as
  // babyBodyPositoin and babyAnimaSurpriceTime included, so a rename has to be made in both
  // places. The private state, such as toyCount and the busy flags, is not listed.
  FIELDS_OF(Component, babySpine, babySkinDirtyWholeBody, babySkinDirtyOnlyDiaper, babySkinOnlyDiaper,
            babySkinClothNighty, babySkinClothBearCloth, babySkinClothBearSocks, babySkinClothBearHat,
            babyAnimaHappyClap, babyAnimaHappyClapTime, babyAnimaHappyHandFoot, babyAnimaHappyHandFootTime,
            babyAnimaHappyUnicorn, babyAnimaHappyUnicornTime, babyAnimaHappy, babyAnimaHappyTime, babyAnimaSurprise,
            babyAnimaSurpriceTime, babyAnimaBlink, babyAnimaBlinkTime, babyAnimaDrink, babyAnimaDrinkTime,
            babyAnimaNormal, babyAnimaNormalTime, babyAnimaNormalUnicorn, babyAnimaNormalUnicornTime, babyAnimaNervous,
            babyAnimaNervousTime, babyAnimaUnhappy, babyAnimaUnhappyTime, babyAnimaUnhappyTear,
            babyAnimaUnhappyTearTime, babyAnimaCry, babyAnimaCryTime, flyPositionRateCurve, flySpeed, shakeToFlyTime,
            soapChangeCleanSkinTime, towelBabyHappyTime, soapTime, towelTime, clothTime, unicornTime, diaperTime,
            drinkMilkTime, bearHatTime, bearSocksTime, bearClothTime, toyTime, endDelayTime, audioBabyHappy,
            audioBabyNervous, audioMatchSynthetic, audioItemFly, audioItemFly1, audioSoapBubble, audioTowelWipe,
            audioShine, audioBabySob, audioBabyClap, audioBabyHiHiHi, audioBabyCry, audioBottleDrop, audioBabyA,
            audioBabySurprice, audioOneDrop, audioBabyHeHe, audioOneShine, audioMuchShine, babyBodyPositoin,
            clothFlyTargetPosition, unicornFlyTargetPosition, diaperFlyTargetPosition, bottleFlyTargetPosition,
            bearHatFlyTargetPosition, bearSocksFlyTargetPosition, bearClothFlyTargetPosition, soapBubbleEffectGO,
            towelDoneEffectGO, clothStartEffectGO, unicornDoneEffectGO, diaperDoneEffectGO, diaperGasEffectGO,
            bottlePopHintGO, wantToDrinkMilkTearsGO, bearHatDoneEffectGO, bearSocksDoneEffectGO, bearClothDoneEffectGO,
            toyBearAnimaGO, toyCarAnimaGO, toyDoughnutAnimaGO, toyPandaAnimaGO, toyRabbitAnimaGO, toyGiftBoxAnimaGO)

 private:
  // Only pointers to this type appear in the header, so its definition can change without touching
  // the code that includes the header.
  struct CareItem;

  // The routines below hold the returned pointer across frames, so the record must outlive each
  // flight.
  static const CareItem* FindCareItem(EliminateItemType itemType);
  // `cells` is taken by value because the routine runs on after its caller has returned, when a
  // reference to a local vector would dangle. It holds bare positions, not grids, so later changes
  // on the board do not move the gathering.
  Routine MoveToCenter(const CareItem* item, Vec3 position, std::vector<Vec3> cells, float delay);
  Routine ShakeDelayToFly(const CareItem* item, Vec3 position);
  Routine Flying(const CareItem* item, Ref<Node> copy);
  Routine DelayChangeSkin(float delayTime);
  Routine DelayPlayTowerlOffAnimation();
  Routine DelayStopAudio(Ref<AudioSource> audio, float delay);
  Routine DelayPlayAudio(Ref<AudioSource> audio, bool loop, float delay);
  Routine AnimatorCountDown(float leftTime);
  // A single read through IsBusy clears the flag, so a hold of several seconds lasts only while
  // the flag is raised again between reads.
  Routine BusyFor(float seconds);
  void PlayGesture(std::string_view clip, float seconds, std::string_view thenLoop);
  void Applaud();
  void FinishCare(Node* go, std::string_view copyState, float hold);

  Ref<EliminateManager> manager;
  // The memory behind the rule of one flight per kind. It has to be empty when a level begins, or
  // kinds seen in the level before would not fly again.
  std::set<EliminateItemType> generatedItemType;
  int toyCount = 0;
  // After isBusy is raised, the first IsBusy call returns true and the second returns false unless
  // it was raised again in between. isBusyLastState keeps the result of the latest call, so it can
  // be looked at without consuming the flag.
  bool isBusy = false, isBusyLastState = false;
};

}  // namespace EliminateModule
