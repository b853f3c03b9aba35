/*
 * Plays out a colour ball, whether it works on a colour alone or was paired with another prop.
 * ExchangeBallReaction sets up one ColorBall, removes the prop and waits for ShootColor, which
 * picks pieces one by one and starts a flight for each. A flight ends in LandShot, which breaks a
 * cover, marks the piece or swaps it for a prop; the last two add to the ball's list of hits. The
 * list is used only once no shot is in the air, by DestroyShiningItems for a plain ball or
 * FireConvertedProps for a pair.
 */
#include "engine/reactions/ReactionSupport.h"

namespace EliminateModule {

// One colour ball at work.
struct EliminateReact::ColorBall {
  // A piece that a shot has reached or, when the ball was paired with a prop, the prop that replaced it.
  struct Hit {
    HeldItem item;
    Ref<Node> mark;
    std::optional<FlyInfo> flight;  // Of the piece that was replaced; it leaves when the prop fires.
  };

  EliminateReactInfo react;
  Ref<EliminateGrid> grid;
  // One index for the whole ball: broken covers, destroyed pieces and fired props all carry it.
  int reactionIndex = kNoReaction;
  bool existGrass = false;

  // Shots still in the air. It goes up before a shot's routine starts and down as the shot lands,
  // and ShootColor ends only at zero.
  int shineCount = 0;
  std::vector<Hit> shineItems;  // In the order of landing.
};

namespace {

using enum EliminateItemType;

// The wait between shots is .06 give or take a tenth, so between .054 and .066 seconds.
constexpr float kShotGap = .06f, kShotGapJitter = .1f;
constexpr float kShotFadeTime = 3;
constexpr float kCellRelease = .02f;
constexpr float kLongestWaitForProps = 50;
constexpr float kGlowShrinkSpeed = 3.6f, kGlowFadeTime = 1;

// The line pair draws anew for each piece, so one ball can leave both horizontal and vertical
// props. Whatever is neither a line nor a bomb pair becomes a Missle; a plain exchangeBall never
// gets here, as LandShot converts only for pairs.
EliminateItemType ConvertedKind(EliminateReactType pair) {
  if (pair == EliminateReactType::lineBall) return Random::Range(0, 2) == 0 ? Horizon : Vertical;
  return pair == EliminateReactType::bombBall ? Bomb : Missle;
}

}  // namespace

// Shoots every piece of one colour; when the last shot has landed, destroys them or fires the props they became.
Routine EliminateReact::ExchangeBallReaction(EliminateReactInfo reactInfo, Action onShineComplete, Action onComplete) {
  // The cell is taken from the prop here, before the prop is destroyed. The state is shared
  // because each shot keeps using it in a routine of its own, whose fade may outlast this one.
  const auto ball = std::make_shared<ColorBall>(ColorBall{reactInfo, reactInfo.propItem->parentGrid, ReactionCount()});
  const Vec3 position = ball->grid->Position();
  isReactionForDynamicStrategy = true;
  manager_->PlaySound(EliminateSoundType::Exhange, position);
  const bool isDestroyPropSucceed = DestroyPropItem(reactInfo.propItem, ball->reactionIndex, false, kHitDelay);
  const Ref<Node> glow = PlaceEffect(EliminateConstant::PARTICLE_EX, position);
  ball->existGrass = ball->grid->ExistGrass();

  co_await ShootColor(ball);

  // Replaces the endless hold with a very short one, so that the cell can take part in falling
  // again. Without it the hold of ShootColor would stay in force.
  ball->grid->FallLockCountDown(kCellRelease);
  manager_->CheckFresh();
  if (isDestroyPropSucceed) AddBonusCountAfterPropReact(Exchange, position);
  // Started but not awaited, so the glow shrinks while the hits are already being destroyed or
  // fired.
  StartRoutine(DelayHideExchangeSelfEffect(glow, position));
  Report(onShineComplete);

  if (reactInfo.reactType == EliminateReactType::exchangeBall) {
    DestroyShiningItems(*ball);
    Report(onComplete);
  } else {
    co_await FireConvertedProps(ball, onComplete);
  }
}

// Any other lock on the ball's cell replaces the hold, so it is renewed on every frame.
Routine EliminateReact::ShootColor(std::shared_ptr<ColorBall> ball) {
  ball->grid->FallLockCountDown(kEndlessHold);
  // The board is searched afresh for each shot, so pieces that came into reach meanwhile are found
  // too. Shooting stops at the first search that finds none.
  while (EliminateItem* item = RandomGetExchangeShineItem(ball->react.exchangeType)) {
    isReactionForDynamicStrategy = true;
    // One frame's worth of waiting: the loop below takes it off again, suspends once and lets the
    // next pick happen.
    float shineTimeLeft = Time::Delta();  // A falling piece is left for a later pick.
    if (!item->falling) {
      item->ExchangeShine();
      ++ball->shineCount;
      StartRoutine(ExchangeBallShootReaction(ball, item));
      shineTimeLeft = kShotGap * Random::Range(1 - kShotGapJitter, 1 + kShotGapJitter);
    }
    do {
      ball->grid->FallLockCountDown(kEndlessHold);
      shineTimeLeft -= Time::Delta();
      co_await NextFrame();
    } while (shineTimeLeft > 0);
  }
  // A shot counts only until it lands; its fading effect does not keep the ball waiting here.
  while (ball->shineCount > 0) {
    ball->grid->FallLockCountDown(kEndlessHold);
    co_await NextFrame();
  }
}

// A piece whose shot left it standing may be picked again, which is how a covered piece is reached.
EliminateItem* EliminateReact::RandomGetExchangeShineItem(EliminateItemType itemType) const {
  const GridTable* grids = CurrentGrids();
  if (!grids) return nullptr;
  std::vector<EliminateItem*> candidates;
  for (const EliminateGrid* grid : *grids) {
    if (EliminateItem* item = grid->TryExchangeShine(itemType)) candidates.push_back(item);
  }
  return candidates.empty() ? nullptr : PickAtRandom(candidates);
}

// The piece must be present when this starts, since its cell is read at once. The end point is
// fixed at launch, so the shot flies to where the piece was then.
Routine EliminateReact::ExchangeBallShootReaction(std::shared_ptr<ColorBall> ball, HeldItem shineItem) {
  const Vec3 start = ball->grid->Position(), end = shineItem.Get()->parentGrid->Position();
  manager_->PlaySound(EliminateSoundType::ExchangeShoot, start);
  const Ref<Node> shot = PlaceEffect(EliminateConstant::PARTICLE_EX_SHOOT, start);
  for (float progress = 0; progress < 1;) {
    // The speed is in whole flights per second, not in distance: at 2, near and far pieces alike
    // are reached in half a second.
    progress += Time::Delta() * MoveConfig().exchangeBallShootSpeed;
    if (shot) shot->SetPosition(Lerp(start, end, progress));
    somethingFlying = isReactionForDynamicStrategy = true;
    co_await NextFrame();
  }
  // Counted down even if the piece has gone, or ShootColor would wait for ever. Nothing is awaited
  // between this and LandShot, so the hit is on the list before the ball can move on.
  --ball->shineCount;
  if (EliminateItem* item = shineItem.Alive()) LandShot(*ball, item);
  co_await CountDown(kShotFadeTime);
  ReleaseEffect(shot);
}

// The cases go from the outside in: a cover takes the shot first, and the piece beneath is left
// for another one. Only a piece that is converted, or that accepts the shine again, gets onto the
// list of hits.
void EliminateReact::LandShot(ColorBall& ball, EliminateItem* item) {
  item->ExchangeShineOver();
  const EliminateGrid* grid = item->parentGrid;
  if (EliminateItem* cover = grid->GetTopCoverItem()) return BreakCoverByShot(cover, ball.reactionIndex);
  // Checked again on landing, because the cell or the piece's colour may have changed during the
  // flight.
  if (grid->enableInDisableOut || item->GetItemType() != ball.react.exchangeType) return;
  if (ball.react.reactType != EliminateReactType::exchangeBall) return ConvertToProp(ball, item);
  if (!item->ExchangeShine()) return;
  item->PlayExchangeShineHitAnimation();
  ball.shineItems.push_back({item, PlaceHitMark(item->Position())});
}

void EliminateReact::BreakCoverByShot(EliminateItem* cover, int reactionIndex) {
  // Appraised before the blow, since the credit, the sound and the cell effect below work from
  // this record and not from the cover.
  const Bounty bounty = Appraise(cover);
  if (!cover->ExchangeDestroy(bounty.isTarget, reactionIndex)) return;
  Credit(bounty, {.effect = CreditStyle::Effect::Still});
  PlayHitSound(bounty);
  bounty.grid->ShowGridEffect();
}

void EliminateReact::ConvertToProp(ColorBall& ball, EliminateItem* item) {
  EliminateGrid* grid = item->parentGrid;
  const Vec3 position = item->Position();
  EliminateItem* prop = TakeItem(ConvertedKind(ball.react.reactType));
  CountAndShowSyntheticPop(prop->itemType, grid->Position());
  item->SetPop();
  // The old piece is not touched after this, which is why its cell and position were read above. A
  // flight that comes back is kept with the hit and starts in FireConvertedProps.
  const std::optional<FlyInfo> flight = ExchangeDestroyItem(item, ball.reactionIndex);

  Displace(grid, prop->layer);
  grid->ReplaceItem(prop, true, false, true);
  prop->Born(false, false, false);
  prop->PlayExchangeShineHitAnimation();
  prop->ExchangeShine();
  ball.shineItems.push_back({prop, PlaceHitMark(position), flight});
  if (ball.existGrass) grid->SpreadGrass();
}

// Removes a piece for good. It is credited at once, unless it has a flight to make, which is answered instead.
std::optional<EliminateReact::FlyInfo> EliminateReact::ExchangeDestroyItem(EliminateItem* destroyItem,
                                                                           int reactionIndex) {
  Bounty bounty = Appraise(destroyItem);
  bounty.flight.delay = MoveConfig().exchangeBallTargetFlyDelay;
  // An empty answer therefore has two meanings, a piece that refused to be destroyed and one
  // already credited; in both there is no flight left to start.
  if (!destroyItem->ForceDestroy(reactionIndex, kNoDelay)) return std::nullopt;
  if (bounty.collector || bounty.hasFlight) return bounty.flight;
  Credit(bounty, {.effect = CreditStyle::Effect::None});
  return std::nullopt;
}

void EliminateReact::DestroyShiningItems(ColorBall& ball) {
  const EliminateItemType color = ball.react.exchangeType;
  const float fallLock = MoveConfig().itemDestroyLockGridFall;
  FlyList flyList;
  Grids destroyGrids;
  for (const ColorBall::Hit& hit : ball.shineItems) {
    EliminateItem* item = hit.item.Alive();
    // The piece may have gone since its shot landed. It is skipped here, but its mark is still
    // ended by the second loop.
    if (!item) continue;
    item->ExchangeShineOver();
    const Bounty bounty = Appraise(item);
    if (!item->ExchangeDestroy(bounty.isTarget, ball.reactionIndex)) continue;
    // The handle is asked again, because the destruction above may already have done away with the
    // piece and left the raw pointer stale.
    if (hit.item.Get()) item->SetPop();
    Credit(bounty, {.batch = &flyList, .effect = CreditStyle::Effect::Still});
    SecondDestroy(bounty, ball.reactionIndex);
    ReportGridHit(bounty.grid->Place());
    if (ball.existGrass) bounty.grid->SpreadGrass();
    bounty.grid->ShowGridEffect();
    bounty.grid->FallLockCountDown(fallLock);
    // Only pieces really destroyed are listed, and the count shown comes from this list: of 12
    // hits with 2 refused, it shows 10.
    destroyGrids.push_back(bounty.grid);
  }
  for (const ColorBall::Hit& hit : ball.shineItems) EndHitMark(hit.mark, color);
  TargetFlyReaction(flyList, false);
  if (!destroyGrids.empty()) DestroyInfluenceItems(destroyGrids, ball.react, fallLock, color);
  ShowCountPop(color, int(destroyGrids.size()), ball.grid->Position());
}

// The bombs share the ball's reaction index, so that together they take one life from an obstacle.
Routine EliminateReact::FireConvertedProps(std::shared_ptr<ColorBall> ball, Action onComplete) {
  const bool firesBombs = ball->react.reactType == EliminateReactType::bombBall;
  const float shineTimeGap = firesBombs ? MoveConfig().exchangeBallBombTriggerGap : kShotGap;
  if (firesBombs) manager_->ShakeScreen(EliminateConstant::CameraShakeAnimaName);
  ShowCountPop(ball->react.exchangeType, int(ball->shineItems.size()), ball->grid->Position());

  // Shared with the callbacks, because one may still arrive after the wait below has run out and
  // this routine has ended.
  const auto completeLeft = std::make_shared<int>(0);
  // The list can be walked across the waits because no shot is left in the air to add to it.
  for (const ColorBall::Hit& hit : ball->shineItems) {
    if (EliminateItem* prop = hit.item.Alive()) {
      prop->ExchangeShineOver();
      if (const EliminateReactInfo react = manager_->Combine(prop, nullptr);
          react.reactType != EliminateReactType::none) {
        // Read before the reaction starts, as the prop may be gone once it has. The count is
        // likewise raised first, so that a reaction that completes at once finds itself counted.
        const GridPosition place = prop->parentGrid->Place();
        const PropTrigger trigger{.isExchangeReact = true, .reactionIndex = ball->reactionIndex};
        ++*completeLeft;
        // It shines until its reaction takes it over.
        prop->ExchangeShine();
        StartRoutine(DelayPropReaction(kNoDelay, react, trigger, [completeLeft] { --*completeLeft; }));
        ReportGridHit(place);
      }
    }
    EndHitMark(hit.mark, ball->react.exchangeType);
    // The collector is looked up now and not at conversion, since earlier flights may have
    // satisfied it by this time. With no collector the piece flies to the target display.
    if (EliminateItem* collector = hit.flight ? GetTypeCollector(hit.flight->targetType) : nullptr) {
      CollectFlyReaction(*hit.flight, collector);
    } else if (hit.flight) {
      TargetFlyReaction({*hit.flight}, false);
    }
    // Compares addresses, so there is no gap after the last hit; this needs the loop to go by
    // reference.
    if (&hit != &ball->shineItems.back()) co_await CountDown(shineTimeGap);
  }

  for (float maxWaitTime = kLongestWaitForProps; *completeLeft > 0 && maxWaitTime > 0; maxWaitTime -= Time::Delta()) {
    co_await NextFrame();
  }
  if (*completeLeft == 0) Report(onComplete);
}

Node* EliminateReact::PlaceHitMark(Vec3 position) const {
  return IsLowEndDevice() ? nullptr : PlaceEffect(EliminateConstant::PARTICLE_EX_HIT, position);
}

void EliminateReact::EndHitMark(Node* mark, EliminateItemType color) {
  if (!mark) return;
  constexpr std::array kEnds{EliminateConstant::PARTICLE_EX_HITEND1, EliminateConstant::PARTICLE_EX_HITEND2,
                             EliminateConstant::PARTICLE_EX_HITEND3, EliminateConstant::PARTICLE_EX_HITEND4,
                             EliminateConstant::PARTICLE_EX_HITEND5, EliminateConstant::PARTICLE_EX_HITEND6};
  // The colour's distance from Match1 picks the effect: Match3 gives index 2, the third entry.
  // IsColor keeps other kinds from indexing outside the array.
  if (IsColor(color)) ShowBaseParticle(kEnds[size_t(color) - size_t(Match1)], mark->Position());
  ReleaseEffect(mark);
}

Routine EliminateReact::DelayHideExchangeSelfEffect(Ref<Node> exchangeSelf, Vec3 position) {
  manager_->PlaySound(EliminateSoundType::ExhangeFade, position);
  manager_->StopSound(EliminateSoundType::Exhange);
  const Ref<Node> fade = PlaceEffect(EliminateConstant::PARTICLE_EXFADE, position);
  // The scales are noted before shrinking, as each frame sets a share of the original scale. At
  // 3.6 a second, a part is at .64 of its size after .1 seconds and gone after about .28.
  std::vector<std::pair<Ref<Node>, Vec3>> parts;
  if (exchangeSelf) {
    for (Node* part : exchangeSelf->Children()) parts.emplace_back(part, part->LocalScale());
  }
  for (float rate = 1; rate > 0; rate -= kGlowShrinkSpeed * Time::Delta()) {
    for (const auto& [part, scale] : parts) part->SetLocalScale(scale * rate);
    somethingFlying = true;
    co_await NextFrame();
  }
  ReleaseEffect(exchangeSelf);
  co_await CountDown(kGlowFadeTime, &somethingFlying);
  ReleaseEffect(fade);
}

}  // namespace EliminateModule
