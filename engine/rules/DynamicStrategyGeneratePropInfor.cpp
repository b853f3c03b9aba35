/*
 * Holds what the leading segment wants of the current move and how long each prop has gone unmade.
 * ResetInfor draws the wanted counts when a move begins, and ChangePropCount adjusts them while it
 * runs. The counters of unmade steps outlive the move: ResetInfor raises them, ChangePropCount
 * zeroes them, and IsEnoughStepNotGenerateProp holds them against a segment's thresholds.
 * ResetInfor therefore has to run once per move, or the counters no longer measure moves.
 */
#include "engine/rules/DynamicStrategyGeneratePropInfor.h"

#include <limits>

#include "engine/rules/RuleHelpers.h"

namespace EliminateModule {
namespace {

using Type = EliminateItemType;
using Condition = EliminateDynamicStrategy::PropSegment::Condition;
using Generate = EliminateDynamicStrategy::PropSegment::Generate;
using Infor = DynamicStrategyGeneratePropInfor;

// Where a segment says what of each prop and where the move keeps it, in the order in which the counts are drawn.
struct PropFields {
  Type type;
  bool Condition::*useOr;
  int Condition::*step;
  Vec2 Generate::*range, Generate::*interRange;
  int Infor::*count, Infor::*interCount, Infor::*notGenerateStep;
};
// Reordering the rows changes which random number each prop receives. A prop without a row has no
// count and no counter here.
constexpr PropFields kPropFields[] = {
    {Type::Exchange, &Condition::noGenExchangeUseOR, &Condition::noGenExchangeStep, &Generate::exchangeRange,
     &Generate::interExchangeRange, &Infor::exchangeCount, &Infor::interExchangeCount, &Infor::exchangeNotGenerateStep},
    {Type::Bomb, &Condition::noGenBombUseOR, &Condition::noGenBombStep, &Generate::bombRange, &Generate::interBombRange,
     &Infor::bombCount, &Infor::interBombCount, &Infor::bombNotGenerateStep},
    {Type::Horizon, &Condition::noGenHorizonUseOR, &Condition::noGenHorizonStep, &Generate::horizonRange,
     &Generate::interHorizonRange, &Infor::horizonCount, &Infor::interHorizonCount, &Infor::horizonNotGenerateStep},
    {Type::Vertical, &Condition::noGenVerticalUseOR, &Condition::noGenVerticalStep, &Generate::verticalRange,
     &Generate::interVerticalRange, &Infor::verticalCount, &Infor::interVerticalCount, &Infor::verticalNotGenerateStep},
    {Type::Missle, &Condition::noGenMissleUseOR, &Condition::noGenMissleStep, &Generate::missileRange,
     &Generate::interMissileRange, &Infor::missileCount, &Infor::interMissileCount, &Infor::missleNotGenerateStep},
};

const PropFields* FieldsOf(Type prop) {
  for (const PropFields& fields : kPropFields) {
    if (fields.type == prop) return &fields;
  }
  return nullptr;
}

}  // namespace

void DynamicStrategyGeneratePropInfor::ResetInfor(const PropSegment* segment) {
  const auto draw = [segment](Vec2 Generate::*field) {
    // Without a segment nothing is drawn: the counts become 0 and the random sequence does not
    // advance.
    if (!segment) return 0;
    const Vec2 range = segment->generate.*field;
    return Random::Range(FloatToInt(range.x), FloatToInt(range.y) + 1);
  };
  enable = segment != nullptr;
  for (const PropFields& fields : kPropFields) this->*fields.count = draw(fields.range);
  matchCount = draw(&Generate::matchRange);
  for (const PropFields& fields : kPropFields) this->*fields.interCount = draw(fields.interRange);
  interMatchCount = 0;

  // This runs under no segment too, so the wait goes on through moves that none leads. A prop made
  // during the last move stands at 1 from here on.
  for (const PropFields& fields : kPropFields) ++(this->*fields.notGenerateStep);
  segmentName = segment ? segment->name : "";
  roundExecuteState = 0;
}

// Any one of the OR terms is enough; without one, all the other terms must hold.
bool DynamicStrategyGeneratePropInfor::IsEnoughStepNotGenerateProp(const PropSegment& segment) const {
  bool allHold = true;
  for (const PropFields& fields : kPropFields) {
    // Suppose only the bomb's term is an OR term, with step 3, and the other four ask for 5. A
    // bomb counter of 3 is enough alone; at 2 it does not block, but the other four must all have
    // reached 5.
    const bool isReached = this->*fields.notGenerateStep >= segment.condition.*fields.step;
    if (!(segment.condition.*fields.useOr)) {
      allHold &= isReached;
    } else if (isReached) {
      return true;
    }
  }
  return allHold;
}

void DynamicStrategyGeneratePropInfor::ChangePropCount(Type propType, int count) {
  const PropFields* fields = FieldsOf(propType);
  if (!fields) return;
  // The argument is a change, not a new total. A count of 2 changed by -3 stops at 0.
  this->*fields->count = std::max(0, this->*fields->count + count);
  // The wait starts again whatever the sign of the change, and even if the count was already 0.
  this->*fields->notGenerateStep = 0;
}

int DynamicStrategyGeneratePropInfor::GetPropCount(Type propType) const {
  const PropFields* fields = FieldsOf(propType);
  return fields ? this->*fields->count : 0;
}

void DynamicStrategyGeneratePropInfor::GetRoundExecuteState(int& state, std::string& strategyName) const {
  state = enable ? roundExecuteState : 0;
  strategyName = enable ? segmentName : "";
}

void DynamicStrategyGeneratePropInfor::ClearDestroyedItemID(const EliminateItem* destroyedItem,
                                                            const GridTable& grids) {
  if (destroyedItem->layer != EliminateLayer::Middle) return;
  for (EliminateGrid* grid : grids) grid->RemoveDynamicStrategyItemID(destroyedItem->dynamicStrategyID);
}

int DynamicStrategyGeneratePropInfor::FloatToInt(float value) {
  constexpr float kTolerance = .01f;
  // Converting a float that does not fit an int is undefined, so the range is tested before the
  // cast. NaN fails the comparison and gives the lowest int as well.
  const bool fits = std::abs(value) < float(std::numeric_limits<int>::max());
  // The cast cuts off the fraction, so the tolerance lifts values that fell just short of a whole
  // number: 2.995 becomes 3, while 2.98 stays 2.
  return fits ? int(value + kTolerance) : std::numeric_limits<int>::min();
}

}  // namespace EliminateModule
