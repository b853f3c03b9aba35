#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board/GridTable.h"
#include "engine/core/EliminateEnums.h"
#include "engine/core/EliminateFlights.h"
#include "engine/core/EliminateReactInfo.h"
#include "platform/scene/Component.h"

struct Sprite;

namespace EliminateModule {

class EliminateFish;
class EliminateGrid;
class EliminateItem;
class EliminateManager;
class EliminateParticle;
class HeldItem;
struct AreaCell;
struct EliminateGenerateData;
struct EliminateLevelData;

// How an effect is shown, beyond its name and place.
struct EffectOptions {
  Node* hook = nullptr;                        // Followed while the effect plays.
  float distance = -1, oppositeDistance = -1;  // The lengths of two beams; -1 for no limit.
  int syntheticCount = 0;                      // With a kind, shows that kind's count pop-up.
  EliminateItemType syntheticType = EliminateItemType::None;
  bool rightNowPlay = false;  // Its delayed part does not wait.
  bool showAdditional = false;
  int lifeIndex = -1;
};

// Plays out on the board whatever a move or a cascade has decided: it animates, destroys, credits and reports. It makes
// no rulings of its own. There is one for each run of a level.
//
// Chains of reactions recurse within the call that sets them off, and the scores depend on that order. An `onComplete`
// may be null, and is called at most once. A reaction index is the number of one sweep, blast or match; a piece takes
// only one hit from each.
class EliminateReact : public Component {
 public:
  using Grids = std::vector<EliminateGrid*>;
  using ItemTypes = std::vector<EliminateItemType>;
  using Reactions = std::vector<EliminateReactInfo>;
  using Area = std::vector<AreaCell>;
  using DestroyedCallback = std::function<void(const ItemTypes& destroyed)>;

  // One copy that flies from the board to a target or a collector.
  struct FlyInfo {
    FlyInfo& SetFlyInfo(const EliminateItem* flyItem, EliminateItemType target, float flyDelay,
                        EliminateItemType variant = EliminateItemType::None);
    FlyInfo& SetFlyInfo(Vec3 start, Vec3 startScale, float angle, EliminateItemType target, EliminateFlyType kind,
                        float flyDelay);

    EliminateItemType targetType = EliminateItemType::None;
    EliminateItemType subType = EliminateItemType::None;  // Such as the colour of a scoop.
    Vec3 position{}, scale{1};
    float eulerAngle = 0;
    float delay = -1;
    EliminateFlyType flyType = EliminateFlyType::None;
    const Sprite* sprite = nullptr;  // Replaces the copy's own picture.
  };
  using FlyList = std::vector<FlyInfo>;

  EliminateReact* InitialReact(EliminateManager* manager);

  // Busy flags. A routine raises its flag on every frame it runs and a poll lowers it, so a poll answers whether the
  // routine has run since the poll before.

  bool IsSomethingFlying() { return std::exchange(somethingFlying, false); }
  bool IsSwitching() { return std::exchange(switching, false); }
  // A match is played within one call, so nothing raises this one.
  bool IsSomthetingSynthetic() { return std::exchange(somethingSynthetic, false); }
  bool IsWinPropReact() { return std::exchange(isWinPropReact, false); }
  bool IsRefreshing(bool shouldReset) { return shouldReset ? std::exchange(isRefreshing, false) : isRefreshing; }
  // True once after each stretch of a move's reactions. It serves the dynamic difficulty and is no busy flag.
  bool IsReactingEnd();

  int ReactionCount();
  int GetFlySortingOrder();
  // Null for an empty name and for an effect that cannot be made. The effect releases itself.
  EliminateParticle* ShowBaseParticle(std::string_view effectResName, Vec3 pos, const EffectOptions& options = {});

  // Swaps and shuffles.

  // Moves only the pictures; `onComplete` exchanges the pieces. It is not called when one of them dies on the way.
  void Switch(EliminateGrid* fromG, EliminateGrid* toG, bool isUniDirection, float delay, bool isSwitchBack,
              Action onComplete);
  void RefreshGrids(std::vector<EliminateRefreshInfo> refreshList);

  // Matches.

  void SyntheticReactions(const Reactions& reacts, bool isAutoFall, const Action& onComplete);
  void SyntheticAndPropReactions(const EliminateReactInfo& propReact, const EliminateReactInfo& syntheticReact);
  // Credits one life of a multi-cell piece, which has taken the hit already.
  void OnItemControllerDestroy(EliminateItem* itemController, EliminateItemType targetType, EliminateItemType subType,
                               EliminateFlyType flyType, int lifeCount);

  // Flights of what was destroyed. A target is credited when its copy lands.

  EliminateItem* GetTypeCollector(EliminateItemType itemType) const;
  void CollectFlyReaction(const FlyInfo& flyItem, EliminateItem* collector);
  void TargetFlyReaction(const FlyList& flyItems, bool gradientCorner);
  void StepAddFlyReaction(Vec3 startPosition, EliminateItemType itemType, int addStep);

  // Props and tools.

  // Each prop waits a random time of up to `stagger`. Reports when all have finished.
  void PropReactions(const Reactions& reacts, float stagger, const Action& onComplete);
  Routine UFOReaction(EliminateItem* item);
  void DestroyOneGridOneLife(EliminateGrid* grid, EliminateItemType destroyType, int reactionIndex);
  Routine UILineReaction(Ref<EliminateGrid> grid, bool isHorizon, Action onComplete);
  // Hits the piece until it is gone, and fires it if it is a prop. Answers whether it gave way; without `shouldReact`,
  // only whether it would.
  bool DestroyOneItemDefinitely(EliminateItem* destroyItem, FlyList& flyList, bool shouldReact, int reactionIndex);

  // Props that reach the board without a match. Each list of kinds has one cell for each entry.

  Routine SetPreProps(Grids replaceGrids, ItemTypes prePropTypes, bool silence);
  // When the cell's piece will not give way, the prop takes another cell. Answers the one it took, or null.
  EliminateGrid* ReplaceOnePropToGrid(EliminateGrid* replaceGrid, EliminateItemType propType, bool silence);
  void ActivitySendProp(ActivityPropSendShowStyle showStyle, const ItemTypes& preProps, const Grids& grids);
  void VideoPropToGrid(const Grids& replaceGrids, const ItemTypes& prePropTypes, Vec2 startScreenPosition);

  // Bonus time.

  void SetInteractionToProps(const BoardMap<bool>& canGenerateMap);
  // The coins that the props still standing would clear.
  int PropCoveredCoinCount() const;
  // Bonus coins that have set off for the bonus counter and not reached it yet. A bonus time cut short by a tap is
  // credited with them, as they still land on the counter.
  int BonusCoinsOnTheWay() const { return bonusCoinsOnTheWay_; }
  void ForgetBonusCoinsOnTheWay() { bonusCoinsOnTheWay_ = 0; }

  // What spreads. The last two answer the cell that was taken, or null.

  void GrassSpread(const Grids& spreadGrids);
  Routine UnpackGrass(std::vector<Ref<EliminateGrid>> grassGrids, bool isHorizon);
  EliminateGrid* VirusSpread();
  EliminateGrid* PlasticineSpread();

  // Dye.

  void SetDyeRates(const EliminateLevelData& levelData);
  // Collects a piece that stands on a cell marked with its kind.
  void GridDye(EliminateItem* item);
  void CheckGridDyeAtFirst();

  // Generators.

  void GenerateItemsOnDestroy(EliminateItem* destroyedItem, std::span<const EliminateGenerateData> generateDatas);
  // Splits a destroyed multi-cell piece into the smaller ones it held.
  void GenerateItemController(EliminateItem* destroyItem);
  void SlotGenerateItems(std::span<const EliminateItemType> itemTypes, std::span<const Vec3> slotPositions);
  // A single piece when `listenerType` is `None`. One that finds its slot blocked counts as destroyed there.
  void GenerateOneItem(EliminateItemType generateType, EliminateItemType listenerType, const Grids& generateGrids);
  // `None` when no rate is positive.
  static EliminateItemType RandomGetItemType(std::span<const EliminateItemType> randomTypes,
                                             std::span<const int> randomRates);
  // Up to three bubbles fly from a machine that was hit to colour pieces.
  void GenerateBubbles(EliminateItem* destroyedItem);
  void GenerateOneBubbleItemFly(EliminateItemType generateType, Vec3 startPosition, EliminateGrid* generateGrid);
  // Bursts a bubble, which counts for the level's bubble target. `bubbleItem` may be null.
  void GenerateBubbleTargetFly(EliminateItem* bubbleItem, Vec3 itemPosition);

  // What board elements set off.

  void WaterBalloonReaction(EliminateItem* waterBalloon);
  void FishAlarm(EliminateItem* fishBowl, EliminateFish* fish, bool isCollect);
  Routine GenerateIce(Ref<EliminateGrid> generatorGrid, float delay);
  Routine GenerateJam(Ref<EliminateGrid> generatorGrid, float delay);
  void GenerateBears(EliminateGrid* generatorGrid);
  void CookieBoxGenerateCookies(EliminateGrid* generatorGrid);
  void MagicBottleGenerateDrops(EliminateItem* item);
  Routine CollectRocketLaunch(EliminateItem* rocketItem);
  void ItemGenerateTarget(EliminateItem* generateItem, EliminateItemType targetTpye);
  void LetterFly(EliminateItem* letter);

 private:
  struct Bounty;
  struct CreditStyle;
  struct PropTrigger;
  struct Spread;
  struct Missile;
  struct ColorBall;
  struct Ripple;
  struct Creeper;
  struct Split;
  // The cell is null when the missile found nothing to aim at.
  using MissileLanding = std::function<void(EliminateGrid* target, Vec3 point)>;

  // Shared steps.
  const GridTable* CurrentGrids() const;
  bool IsLowEndDevice() const;
  EliminateItem* TakeItem(EliminateItemType type) const;
  Node* TakeFlyCopy(EliminateItemType type, EliminateItemType subType = EliminateItemType::None) const;
  Node* PlaceEffect(std::string_view name, Vec3 position) const;
  void ReleaseEffect(Node* effect) const;
  void ShowCountPop(EliminateItemType type, int count, Vec3 position);
  void ReportGridHit(GridPosition place) const;
  void CollectDyeItem(EliminateGrid* grid);
  void Displace(EliminateGrid* grid, EliminateLayer layer);
  Routine DelayShowBaseParticle(std::string effectResName, Vec3 pos, float delay);
  Routine DelayShakeScreen(float delay, std::string shakeScreenName);

  // Swaps and shuffles.
  Routine SwitchTween(Ref<EliminateGrid> fromG, Ref<EliminateGrid> toG, bool isUniDirection, float delay,
                      bool isSwitchBack, Action onComplete);
  Routine Refreshing(std::vector<EliminateRefreshInfo> shuffleList);
  std::vector<EliminateRefreshInfo> ApplyShuffle(const std::vector<EliminateRefreshInfo>& shuffleList);

  // Hitting one piece and crediting it.
  Bounty Appraise(EliminateItem* item) const;
  Bounty Appraise(EliminateItem* item, EliminateItemType targetType, EliminateFlyType flyType) const;
  void Credit(const Bounty& bounty, const CreditStyle& style);
  void PlayHitSound(const Bounty& bounty) const;
  void FinishHit(const Bounty& bounty, int reactionIndex);
  void SecondDestroy(const Bounty& destroyed, int reactionIndex);
  void CheckBabyTarget(const EliminateItem* item, EliminateItemType itemType, Vec3 startPosition, float delay) const;
  bool NormalDestroyItem(EliminateItem* destroyItem, EliminateItemType destroyType, FlyList& flyList,
                         int reactionIndex);
  bool PropDestroyItem(EliminateItem* destroyItem, EliminateItemType destroyType, FlyList& flyList, int reactionIndex);
  bool DestroyPropItem(EliminateItem* propItem, int reactionIndex, bool destroyDirectly, float destroyDelay);
  bool DestroyMixPropItem(EliminateItem* mixItem);
  bool HitUntilRefused(EliminateItem* item, FlyList& flyList);
  bool ClearSlot(EliminateGrid* grid, EliminateLayer layer, FlyList& flyList);

  // Matches.
  void DelaySyntheticReaction(const EliminateReactInfo& react);
  void CreateSyntheticProp(EliminateItemType propType, EliminateGrid* grid);
  void ShowBirthEffect(std::string_view name, EliminateItem* prop);
  Grids DestroyMatchItems(const EliminateReactInfo& react);
  bool HitMatchedItem(Bounty& bounty, const EliminateReactInfo& react, EliminateItemType color, int order,
                      int reactionIndex, FlyList& flyList);
  void DestroyInfluenceItems(const Grids& destroyGrids, const EliminateReactInfo& reactInfo, float lockDelay,
                             EliminateItemType reactItemType);
  void CountAndShowSyntheticPop(EliminateItemType propType, Vec3 position);

  // Flights.
  FlightProgress WhileFlying(Action onLanded);
  FlightDone UntilLanded(Action onLanded);
  static BezierFlight ThrowArc(Vec3 start, Vec3 end);
  void FlyAlongCurve(Node* copy, BezierFlight arc, Action onLanded, Action eachFrame = {});
  Vec3 TargetFlyCorner(Vec3 start, float cellsBelow) const;
  void OneTargetFlyReaction(Node* flyGO, const FlyInfo& flight, Vec3 corner, Vec3 end, Action onLanded);
  void OnCollectorReached(EliminateItem* collector);

  // Firing props, and their areas.
  bool TryFireProp(EliminateItem* item);
  Routine DelayPropReaction(float delay, EliminateReactInfo react, PropTrigger trigger, Action onComplete);
  void PlayPropReaction(const EliminateReactInfo& react, EliminateGrid* partnerGrid, const PropTrigger& trigger,
                        const Action& onComplete);
  void ConsumeProp(EliminateItem* propItem, bool destroyDirectly);
  void Detonate(EliminateItem* prop);
  void SpreadPropEffect(const Area& area, GridPosition center, EliminateItemType propType, int reactionIndex,
                        bool isGatherPop, DestroyedCallback onComplete);
  Routine DelayPropOneGridEffect(std::vector<HeldItem> effectItems, AreaCell cell, Ref<EliminateGrid> effectGrid,
                                 std::shared_ptr<Spread> spread);
  Routine DelaySpreadOneGridGrass(Ref<EliminateGrid> oneGrid, float delay);
  Routine ReactionDyeItem(HeldItem dyeItem, float delay, int reactionIndex);
  void ReactionDyeItem(EliminateItem* dyeItem, int reactionIndex);
  DestroyedCallback PropDestroyItemPop(Vec3 position, Action onComplete = nullptr);
  void DestroyCoveredClapBoards(const Area& area, GridPosition center);
  // The fences of one cell that an area breaks, and when.
  struct FencedGrid {
    Ref<EliminateGrid> grid;
    std::vector<EliminateDirection> sides;
    float delay;
  };
  Routine DelayDestroyClapboard(std::vector<FencedGrid> fenced);
  void OnOneClapboardDestroyed(Node* clapboard);

  // Lines and bombs.
  void HorizonReaction(GridPosition center, bool shouldPlaySound, const Action& onComplete);
  void VerticalReaction(GridPosition center, bool shouldPlaySound, const Action& onComplete);
  void SweepLine(EliminateItemType lineType, GridPosition center, bool shouldPlaySound, const Action& onComplete);
  Routine LineBombReaction(Ref<EliminateItem> propItem, bool isInOneRow, Action onComplete);
  void BombReaction(const EliminateReactInfo& reactInfo, bool shouldShakeScreen, int reactionIndex,
                    const Action& onComplete);
  void BombReaction(int centerH, int centerW, Vec3 position, bool shouldShakeScreen, int reactionIndex,
                    const Action& onComplete);
  void BombBombReaction(EliminateItem* propItem, const Action& onComplete);

  // Missiles.
  // The missile prop itself fires: it goes, then its area and its flight follow from its cell.
  void MissleReaction(const EliminateReactInfo& reactInfo, bool isExchangeReact, const Action& onComplete);
  void MissleReaction(EliminateGrid* reactGrid, EliminateReactType reactType, bool isExchangeReact,
                      const Action& onComplete);
  void TrippleMissleReaction(EliminateItem* propItem, EliminateGrid* partnerGrid, const Action& onComplete);
  void MisslesFlyReaction(EliminateGrid* fromG, EliminateReactType missleType, bool isExchangeReact,
                          bool shouldMissleSpreadGrass, const Action& onComplete);
  void OneMissleFlyReaction(EliminateGrid* fromG, Node* flyMissle, EliminateItemType combineType,
                            MissileLanding onLanded);
  void OneMissleChangeLaneFlyReaction(const std::shared_ptr<Missile>& missile, float startSpeed);
  void DeliverPayload(EliminateItemType payload, EliminateGrid* target, Vec3 point, bool spreadsGrass,
                      const Action& onComplete);
  bool AimMissile(Missile& missile);
  void LandMissile(Missile& missile);
  Routine DelayReleaseMissleFlyGO(Ref<Node> missleFlyGO);
  void OnOneMissleFlyComplete(EliminateGrid* toG, Vec3 targetPosition, bool shouldSpreadGrass);

  // The colour ball.
  Routine ExchangeBallReaction(EliminateReactInfo reactInfo, Action onShineComplete, Action onComplete);
  Routine ShootColor(std::shared_ptr<ColorBall> ball);
  EliminateItem* RandomGetExchangeShineItem(EliminateItemType itemType) const;
  Routine ExchangeBallShootReaction(std::shared_ptr<ColorBall> ball, HeldItem shineItem);
  void LandShot(ColorBall& ball, EliminateItem* item);
  void BreakCoverByShot(EliminateItem* cover, int reactionIndex);
  void ConvertToProp(ColorBall& ball, EliminateItem* item);
  std::optional<FlyInfo> ExchangeDestroyItem(EliminateItem* destroyItem, int reactionIndex);
  void DestroyShiningItems(ColorBall& ball);
  Routine FireConvertedProps(std::shared_ptr<ColorBall> ball, Action onComplete);
  Node* PlaceHitMark(Vec3 position) const;
  void EndHitMark(Node* mark, EliminateItemType color);
  Routine DelayHideExchangeSelfEffect(Ref<Node> exchangeSelf, Vec3 position);

  // Ripples that clear the whole board.
  Routine RuinBallReaction(Ref<EliminateItem> propItem, Ref<EliminateGrid> partnerGrid, Action onComplete);
  Routine ChargeRipple(float seconds);
  void RuinItemsAndDelay(Ripple& ripple, Vec3 centerPosition);
  Routine RunRipple(Ripple ripple);
  bool RuinItemsDestroy(Ripple& ripple);
  void RuinGridDestroy() const;
  void RuinOneGrid(EliminateGrid* grid, const Ripple& ripple, FlyList& flyList);

  // Placed props and bonus time.
  EliminateGrid* MakeRoomForProp(EliminateGrid* wanted);
  Routine MovePropToGrid(ItemTypes preProps, Grids targetGrids, Vec2 startPosition);
  void OneVideoPropToGrid(EliminateGrid* replaceGrid, EliminateItemType propType, Vec2 startScreenPosition);
  Routine DelayChangePropAndReaction(float preDelay, float delay, EliminateItemType propType,
                                     Ref<EliminateGrid> replaceGrid);
  void LandMoveProp(EliminateItemType propType, EliminateGrid* grid, float delay);
  void AddBonusCountAfterPropReact(EliminateItemType propType, Vec3 position);
  Routine DelayOneBonusCoinFly(Ref<Node> flyGO, float delay, Vec3 start, Vec3 corner, Vec3 end);

  // Spreading, generators, bubbles and elements.
  EliminateGrid* Creep(const Creeper& creeper);
  Grids FreeGrids() const;
  bool TakeMatch6Quota();
  void ApplyGenerateRule(const EliminateItem* generator, const EliminateGenerateData& rule);
  void ThrowSplit(const EliminateItem* whole, const Split& split);
  void GenerateOneItemFly(EliminateItemType generatorType, EliminateItemType generateType,
                          EliminateItemType listenerType, Vec3 startPosition, const Grids& generateGrids, Node* flyGO);
  void PlaceSingleItem(EliminateItem* item, EliminateGrid* grid, FlyList& flyList);
  void PlaceMultiCellItem(EliminateItem* controller, EliminateItemType listenerType, const Grids& grids,
                          FlyList& flyList);
  void CreditUnplaced(EliminateItem* item, EliminateGrid* grid, bool flies, FlyList& flyList);
  EliminateItemType DrawBubbleColor(EliminateItemType avoided) const;
  static void HoldForBubble(EliminateGrid* grid);
  void AttachBubble(EliminateItemType generateType, EliminateGrid* grid);
  void CollectOneFish(EliminateFish* fish);
  void ThrowThree(EliminateItemType generatorType, EliminateItemType type, std::string_view flyName, Vec3 start,
                  Grids candidates);
  void OneMagicBottleDropFlyReaction(Vec3 startPosition, bool shouldSpreadGrass);

  Ref<EliminateManager> manager_;

  bool somethingFlying = false, switching = false, somethingSynthetic = false, isRefreshing = false;
  bool isWinPropReact = false;
  bool isReactionForDynamicStrategy = false, isReactionForDynamicStrategyLastState = false;

  int flySortingOrder = 2000;
  int reactionCount = 0;
  int bonusCoinsOnTheWay_ = 0;

  std::array<int, 6> dyeRates{};  // By colour; none is negative.
  int dyeRateTotalCount = 0;
  // The `Match6` pieces that the generators still owe; worked out when the first of them is set off.
  std::optional<int> generatorGenerateMatch6LeftCount;
  // What a creeping obstacle holds, and what it could take, as of its last spread.
  BoardMap<bool> virusRounds{}, virusCovers{}, plasticineRounds{}, plasticineCovers{};
};

}  // namespace EliminateModule
