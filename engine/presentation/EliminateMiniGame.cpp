/*
 * Runs the baby care game: an item made on the board gathers, shakes, flies to the baby and sets
 * off its care. GenerateAndFly starts the chain MoveToCenter, ShakeDelayToFly and Flying, each
 * awaiting the next, and Flying hands over to the item's care method or to ReceiveToy. These end
 * in FinishCare, whose countdown gives back the manager's enableInteraction that GenerateAndFly
 * took away. The table in FindCareItem holds what differs between the items. While the routines
 * wait they raise isBusy anew each frame.
 */
#include "engine/presentation/EliminateMiniGame.h"

#include "engine/board/EliminateGrid.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateUtility.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Input.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Whole ways per second, so gathering takes a fifth of a second whatever the distance.
constexpr float kGatherSpeed = 5;

void PlayCopyState(const Node& copy, std::string_view state) { copy.Require<Animator>("show")->Play(state); }

}  // namespace

REGISTER_COMPONENT(EliminateMiniGame);

// One row for each item. The sound, target and care are pointers to members, so a single static
// table serves any instance and is resolved through this at the time of use.
struct EliminateMiniGame::CareItem {
  EliminateItemType type;
  // The effect that it leaves on each cell it is gathered from.
  std::string_view gathering;
  Ref<AudioSource> EliminateMiniGame::*flySound;
  Ref<Node> EliminateMiniGame::*target;
  // Null for a toy, which shows its target.
  void (EliminateMiniGame::*care)(Node*) = nullptr;
};

const EliminateMiniGame::CareItem* EliminateMiniGame::FindCareItem(EliminateItemType itemType) {
  using Game = EliminateMiniGame;
  using C = EliminateConstant;
  constexpr auto kClothes = &Game::audioItemFly, kThing = &Game::audioItemFly1;
  static constexpr CareItem kItems[] = {
      {MiniGameSoap, C::SYNTHETIC_MINIGAME_SOAP, kThing, &Game::babyBodyPositoin, &Game::BathWithSoap},
      {MiniGameTowel, C::SYNTHETIC_MINIGAME_TOWEL, kThing, &Game::babyBodyPositoin, &Game::TowelOff},
      {MiniGameCloth, C::SYNTHETIC_MINIGAME_CLOTH, kClothes, &Game::clothFlyTargetPosition, &Game::ChangeCloth},
      {MiniGameUnicorn, C::SYNTHETIC_MINIGAME_UNICORN, kThing, &Game::unicornFlyTargetPosition, &Game::PlayUnicorn},
      {MiniGameDiaper, C::SYNTHETIC_MINIGAME_DIAPER, kClothes, &Game::diaperFlyTargetPosition, &Game::ChangeDiaper},
      {MiniGameBottle, C::SYNTHETIC_MINIGAME_BOTTLE, kThing, &Game::bottleFlyTargetPosition, &Game::DrinkMilk},
      {MiniGameClothBearHat, C::SYNTHETIC_MINIGAME_CLOTH_BEAR_HAT, kClothes, &Game::bearHatFlyTargetPosition,
       &Game::WearBearHat},
      {MiniGameClothBearBody, C::SYNTHETIC_MINIGAME_CLOTH_BEAR_BODY, kClothes, &Game::bearClothFlyTargetPosition,
       &Game::WearBearCloth},
      {MiniGameClothBearSocks, C::SYNTHETIC_MINIGAME_CLOTH_BEAR_SOCKS, kClothes, &Game::bearSocksFlyTargetPosition,
       &Game::WearBearSocks},
      {MiniGameToyBear, C::SYNTHETIC_MINIGAME_TOY_BEAR, kThing, &Game::toyBearAnimaGO},
      {MiniGameToyPanda, C::SYNTHETIC_MINIGAME_TOY_PANDA, kThing, &Game::toyPandaAnimaGO},
      {MiniGameToyCar, C::SYNTHETIC_MINIGAME_TOY_CAR, kThing, &Game::toyCarAnimaGO},
      {MiniGameToyDoughnut, C::SYNTHETIC_MINIGAME_TOY_DOUGHNUT, kThing, &Game::toyDoughnutAnimaGO},
      {MiniGameToyRabbit, C::SYNTHETIC_MINIGAME_TOY_RABBIT, kThing, &Game::toyRabbitAnimaGO},
      {MiniGameToyGiftBox, C::SYNTHETIC_MINIGAME_TOY_GIFT_BOX, kThing, &Game::toyGiftBoxAnimaGO}};
  // The table is static, so the pointer stays good for the routines that hold it across frames. An
  // item without a row gives null.
  const CareItem* item = std::ranges::find(kItems, itemType, &CareItem::type);
  return item == std::end(kItems) ? nullptr : item;
}

void EliminateMiniGame::Initialize(EliminateManager* owner) {
  manager = owner;
  const auto upset = [this](std::string_view skin, std::string_view clip) {
    ChangeSkin(skin);
    babySpine->SetClip(0, clip, true);
    PlayAudio(audioBabySob);
  };
  // The order decides when a level has several of these targets: the first match sets the look, so
  // soap wins over a diaper, and a diaper over a toy.
  if (manager->IsTarget(MiniGameSoap)) {
    upset(babySkinDirtyWholeBody, babyAnimaNervous);
  } else if (manager->IsTarget(MiniGameDiaper)) {
    upset(babySkinDirtyOnlyDiaper, babyAnimaUnhappyTear);
    // ChangeDiaper turns this off again.
    diaperGasEffectGO->SetActive(true);
  } else if (manager->IsTarget(MiniGameToyBear)) {
    upset(babySkinClothBearHat, babyAnimaUnhappy);
  } else {
    ChangeSkin(manager->IsTarget(MiniGameClothBearBody) ? babySkinClothNighty : babySkinOnlyDiaper);
    babySpine->SetClip(0, babyAnimaNormal, true);
  }
}

void EliminateMiniGame::StartPage() {
  if (manager->IsCurrentPageTarget(MiniGameBottle)) WantToDrinkMilk();
}

void EliminateMiniGame::WantToDrinkMilk() {
  bottlePopHintGO->SetActive(true);
  wantToDrinkMilkTearsGO->SetActive(true);
  babySpine->SetClip(0, babyAnimaCry, true);
  PlayAudio(audioBabyCry, true);
}

bool EliminateMiniGame::GetInteractInfo(const Node* clickGO) const {
  for (const Touch& touch : Input::Current().Touches()) {
    // Only the frame in which a finger goes down counts, so a touch that is held or dragged onto
    // the node doesn't.
    if (touch.phase != TouchPhase::Began) continue;
    const BoxCollider* hit =
        BoxCollider::OverlapPoint(manager->baseCamera->ScreenToWorld(touch.position), LayerMask::Named("EUI"));
    if (hit && hit->GetNode() == clickGO) return true;
  }
  return false;
}

// The way from the board to the baby.

void EliminateMiniGame::GenerateAndFly(EliminateItemType itemType, Vec3 position,
                                       std::vector<Ref<EliminateGrid>> itemGrids, float delay) {
  const CareItem* item = FindCareItem(itemType);
  // The insert doubles as the test for a repeat: a kind already in the set ends here, before input
  // is locked, since no countdown would follow to unlock it.
  if (!item || !generatedItemType.insert(itemType).second) return;
  manager->enableInteraction = false;
  std::vector<Vec3> cells;
  // The positions are copied now, so the routine doesn't need the grids after the delay.
  for (const auto& grid : itemGrids) cells.push_back(grid->Position());
  StartRoutine(MoveToCenter(item, position, std::move(cells), delay));
}

// Waits while marking the game busy. With frames of .02, a time of .05 takes three of them; 0 or
// less returns without waiting for a frame or touching isBusy.
Routine EliminateMiniGame::BusyFor(float seconds) {
  for (; seconds > 0; seconds -= Time::Delta()) {
    isBusy = true;
    co_await NextFrame();
  }
}

Routine EliminateMiniGame::MoveToCenter(const CareItem* item, Vec3 position, std::vector<Vec3> cells, float delay) {
  std::vector<std::pair<Ref<Node>, Vec3>> effects;
  for (const Vec3 cell : cells) {
    // A cell for which there is no effect is skipped, and the item is still made.
    Node* effect = manager->GetEffect(item->gathering, false);
    if (!effect) continue;
    effect->SetPosition(cell);
    effect->SetActive(true);
    effects.emplace_back(effect, cell);
  }
  co_await BusyFor(delay);
  for (float progress = 0; progress < 1; progress += Time::Delta() * kGatherSpeed) {
    // The start cell is kept beside each effect because the blend runs from there; blending from
    // the current position would bend the pace.
    for (const auto& [effect, cell] : effects) effect->SetPosition(Lerp(cell, position, progress));
    isBusy = true;
    co_await NextFrame();
  }
  // The effects are handed back before the copy appears in their place.
  for (const auto& [effect, cell] : effects) manager->ReleaseEffect(effect);
  co_await ShakeDelayToFly(item, position);
}

Routine EliminateMiniGame::ShakeDelayToFly(const CareItem* item, Vec3 position) {
  const Ref<Node> copy = manager->GetInstance(EliminateConstant::GetFlyItemName(item->type, None, false), true);
  copy->SetParent(GetNode());
  // The position is set after the parent, so the copy stands at the given point whatever the
  // change of parent did to it.
  copy->SetPosition(position);
  PlayAudio(audioMatchSynthetic);
  co_await BusyFor(shakeToFlyTime);
  co_await Flying(item, copy);
}

Routine EliminateMiniGame::Flying(const CareItem* item, Ref<Node> copy) {
  PlayAudio(this->*item->flySound);
  PlayCopyState(*copy, "fly");
  // The target is read once at take-off, so the copy flies to where it stood then, even if it
  // moves meanwhile.
  const Vec2 from = copy->Position(), to = (this->*item->target)->Position();
  // The middle point lifts the path: it lies 30% of the way across and two cells above the start.
  // From (0, 0) to (10, 4) that is x = 3 at a height of two cell sides.
  const std::vector<Vec2> arc{from, {Lerp(from.x, to.x, .3f), from.y + 2 * kGridSideSize}, to};
  const std::vector<int> pascalTriangle = EliminateUtility::CountPascalTriangle(int(arc.size()));
  for (float rate = 0; rate < 1; rate += Time::Delta() * flySpeed) {
    // The curve bends the timing and not the path: rate runs evenly for 1 / flySpeed seconds, and
    // the curve says how far along the arc the copy is by then.
    const Vec2 point = EliminateUtility::GetBesierPoint(pascalTriangle, arc, flyPositionRateCurve.Evaluate(rate));
    copy->SetPosition(Vec3(point, 0));
    isBusy = true;
    co_await NextFrame();
  }
  // Toys have no care method. ReceiveToy also needs the kind, which a care method's signature has
  // no room for.
  if (item->care) {
    (this->*item->care)(copy);
  } else {
    ReceiveToy(copy, item->type);
  }
}

// The care actions.

void EliminateMiniGame::BathWithSoap(Node* go) {
  soapBubbleEffectGO->SetActive(true);
  PlayAudio(audioSoapBubble);
  // The skin change runs beside the countdown that FinishCare starts, so each of the two times
  // counts from the start of the bath.
  StartRoutine(DelayChangeSkin(soapChangeCleanSkinTime));
  FinishCare(go, "wipe", soapTime);
}

Routine EliminateMiniGame::DelayChangeSkin(float delayTime) {
  co_await BusyFor(delayTime);
  // The clean skin arrives midway through the care, and the calm loop replaces the upset one that
  // Initialize set.
  ChangeSkin(babySkinOnlyDiaper);
  babySpine->SetClip(0, babyAnimaNormal, true);
  StopAudio(audioBabyNervous);
}

void EliminateMiniGame::TowelOff(Node* go) {
  // The towel leaves the foam no particles at all, not even those already in the air.
  for (ParticleSystem* foam : soapBubbleEffectGO->GetComponentsInChildren<ParticleSystem>()) foam->Clear();
  PlayAudio(audioTowelWipe);
  // The baby's joy waits for its own time beside the countdown and isn't added to it.
  StartRoutine(DelayPlayTowerlOffAnimation());
  FinishCare(go, "wipe", towelTime);
}

Routine EliminateMiniGame::DelayPlayTowerlOffAnimation() {
  co_await BusyFor(towelBabyHappyTime);
  PlayGesture(babyAnimaHappy, babyAnimaHappyTime, babyAnimaNormal);
  PlayAudio(audioBabyHappy);
  PlayAudio(audioShine);
  towelDoneEffectGO->SetActive(true);
}

void EliminateMiniGame::ChangeCloth(Node* go) {
  // The skin comes before the gesture, as in the other care methods that change both, so that the
  // clip starts on the reloaded spine.
  ChangeSkin(babySkinClothNighty);
  PlayGesture(babyAnimaHappy, babyAnimaHappyTime, babyAnimaNormal);
  PlayAudio(audioBabyHappy);
  PlayAudio(audioShine);
  clothStartEffectGO->SetActive(true);
  FinishCare(go, "hide", clothTime);
}

void EliminateMiniGame::PlayUnicorn(Node* go) {
  PlayGesture(babyAnimaHappyUnicorn, babyAnimaHappyUnicornTime, babyAnimaNormalUnicorn);
  PlayAudio(audioBabyHappy);
  PlayAudio(audioShine);
  unicornDoneEffectGO->SetActive(true);
  FinishCare(go, "hide", unicornTime);
}

void EliminateMiniGame::ChangeDiaper(Node* go) {
  ChangeSkin(babySkinOnlyDiaper);
  Applaud();
  diaperDoneEffectGO->SetActive(true);
  diaperGasEffectGO->SetActive(false);
  FinishCare(go, "hide", diaperTime);
}

void EliminateMiniGame::DrinkMilk(Node* go) {
  PlayGesture(babyAnimaDrink, babyAnimaDrinkTime, babyAnimaNormal);
  // From here on this undoes WantToDrinkMilk: the looping cry would not end by itself, the hint
  // leaves through its animator and the tears go at once.
  StopAudio(audioBabyCry);
  PlayAudio(audioBottleDrop);
  StartRoutine(DelayPlayAudio(audioBabyA, false, .7f));
  bottlePopHintGO->Require<Animator>()->SetBool("hide", true);
  wantToDrinkMilkTearsGO->SetActive(false);
  FinishCare(go, "hide", drinkMilkTime);
}

void EliminateMiniGame::WearBearHat(Node* go) {
  ChangeSkin(babySkinClothBearHat);
  PlayGesture(babyAnimaHappyHandFoot, babyAnimaHappyHandFootTime, babyAnimaNormal);
  PlayAudio(audioBabyHappy);
  bearHatDoneEffectGO->SetActive(true);
  FinishCare(go, "hide", bearHatTime);
}

void EliminateMiniGame::WearBearCloth(Node* go) {
  ChangeSkin(babySkinClothBearCloth);
  PlayGesture(babyAnimaSurprise, babyAnimaSurpriceTime, babyAnimaNormal);
  PlayAudio(audioBabySurprice);
  bearClothDoneEffectGO->SetActive(true);
  FinishCare(go, "hide", bearClothTime);
}

void EliminateMiniGame::WearBearSocks(Node* go) {
  ChangeSkin(babySkinClothBearSocks);
  PlayGesture(babyAnimaBlink, babyAnimaBlinkTime, babyAnimaNormal);
  PlayAudio(audioOneDrop);
  PlayAudio(audioBabyHeHe);
  bearSocksDoneEffectGO->SetActive(true);
  FinishCare(go, "hide", bearSocksTime);
}

void EliminateMiniGame::ReceiveToy(Node* go, EliminateItemType itemType) {
  // The kind is looked up again because only the copy and the type are passed on. For a toy the
  // target is both where it flies and the node that then appears.
  if (const CareItem* toy = FindCareItem(itemType); toy && !toy->care) (this->*toy->target)->SetActive(true);
  if (++toyCount == 1) {
    PlayAudio(audioOneShine);
    // Only the first toy gets applause.
    Applaud();
  } else if (babySpine->CurrentClip() != babyAnimaHappy) {
    PlayGesture(babyAnimaHappy, babyAnimaHappyTime, babyAnimaNormal);
    PlayAudio(audioMuchShine);
    PlayAudio(audioBabyHappy);
  }
  FinishCare(go, "hide", toyTime);
}

void EliminateMiniGame::Applaud() {
  PlayGesture(babyAnimaHappyClap, babyAnimaHappyClapTime, babyAnimaNormal);
  PlayAudio(audioBabyHiHiHi);
  PlayAudio(audioBabyClap);
  // The clapping sound is cut when the time of the gesture is up, however long the recording is.
  StartRoutine(DelayStopAudio(audioBabyClap, babyAnimaHappyClapTime));
}

void EliminateMiniGame::FinishCare(Node* go, std::string_view copyState, float hold) {
  PlayCopyState(*go, copyState);
  // Started rather than awaited, so the care method returns at once and the hold runs on its own.
  StartRoutine(AnimatorCountDown(hold));
}

Routine EliminateMiniGame::AnimatorCountDown(float leftTime) {
  // On the last page the hold is longer by endDelayTime: 2 seconds with a delay of 1 make 3.
  co_await BusyFor(manager->IsLastPage() ? leftTime + endDelayTime : leftTime);
  // The counterpart of the lock in GenerateAndFly. A new care method has to end in FinishCare, or
  // the board stays locked after it.
  manager->enableInteraction = true;
}

// The baby's looks and voice.

void EliminateMiniGame::ChangeSkin(std::string_view skinName) {
  babySpine->skinName = skinName;
  babySpine->Reload();
  // Steps the reloaded spine on by one frame's time right away, without waiting for its next
  // regular update.
  babySpine->Advance(Time::Delta());
}

void EliminateMiniGame::PlayGesture(std::string_view clip, float seconds, std::string_view thenLoop) {
  babySpine->SetClip(0, clip, false);
  // The loop is queued behind the gesture with seconds as its delay, so the baby falls back to it
  // without a routine having to watch the clip.
  babySpine->QueueClip(0, thenLoop, true, seconds);
}

void EliminateMiniGame::PlayAudio(AudioSource* audio, bool loop) {
  // A sound that is already playing goes on untouched, and even a different loop setting is
  // ignored until it has stopped.
  if (!audio || audio->IsPlaying()) return;
  // StopAudio leaves the source muted, so a later play has to lift that first.
  audio->mute = false;
  audio->loop = loop;
  audio->Play();
}

void EliminateMiniGame::StopAudio(AudioSource* audio) {
  if (!audio) return;
  audio->mute = true;
  audio->Stop();
}

// Like every routine of the mini game, these two keep the turn from settling while they wait.
Routine EliminateMiniGame::DelayPlayAudio(Ref<AudioSource> audio, bool loop, float delay) {
  co_await BusyFor(delay);
  PlayAudio(audio, loop);
}

Routine EliminateMiniGame::DelayStopAudio(Ref<AudioSource> audio, float delay) {
  // The test includes 0, so unlike BusyFor this waits for at least one frame even without a delay.
  for (; delay >= 0; delay -= Time::Delta()) {
    isBusy = true;
    co_await NextFrame();
  }
  StopAudio(audio);
}

}  // namespace EliminateModule
