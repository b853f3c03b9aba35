#pragma once

#include <string>
#include <vector>

#include "engine/core/EliminateEnums.h"
#include "platform/base/Fields.h"

namespace EliminateModule {

// How far a level has come, as the segments ask about it.
struct LevelProgress {
  int movesLeft = 0, movesUsed = 0, movesTotal = 0;
  int targetsLeft = 0;
  float targetRate = -1;    // The share of the targets that is left,
  float oneTargetRate = 0;  // and the share that one of them makes.
};

// The data of the dynamic difficulty. A window's start is its upper end, since moves and targets count down.
struct EliminateDynamicStrategy {
  // The moves in which spawners near the player's move tend to repeat their last colour.
  struct Segment {
    std::string name;
    bool useStepRate = false;
    float stepRateStart = 1, stepRateEnd = 0;
    bool useStepGap = false;  // Not read: the gap holds whenever neither of the other rules is used.
    int stepGap = 1;
    bool useStepLeft = false;
    int stepLeft = 0;
    int radius = 10;
    float rate = 0;
    FIELDS(name, useStepRate, stepRateStart, stepRateEnd, useStepGap, stepGap, useStepLeft, stepLeft, radius, rate)

    bool Holds(const LevelProgress& progress) const;
  };
  struct AlmostWinSegment : Segment {
    float targetRateStart = 1, targetRateEnd = 0;
    FIELDS_OF(Segment, targetRateStart, targetRateEnd)

    bool Holds(const LevelProgress& progress) const;
  };
  template <class SegmentType>
  struct Tier {
    std::string name;
    std::vector<SegmentType> segments;
    FIELDS(name, segments)

    // The first segment that holds decides; -1 for no bias.
    float RateAt(const LevelProgress& progress, int distance) const {
      for (const SegmentType& segment : segments) {
        if (segment.Holds(progress)) return segment.radius >= distance ? segment.rate : -1;
      }
      return -1;
    }
  };
  using Item = Tier<Segment>;
  using AlmostWinItem = Tier<AlmostWinSegment>;

  // The moves in which some props are wanted.
  struct PropSegment {
    // Whether the segment is used in a level at all. The level's random rate must be at most both of its rates.
    struct Qualification {
      float strategyNormalRate = 0, strategyEasyRate = 0, strategyHardRate = 0, strategyAlmostWinRate = 0;
      float branchMainRate = 0, branchARate = 0, branchBRate = 0, branchCRate = 0, branchDRate = 0, branchERate = 0,
            branchFRate = 0, branchGRate = 0;
      bool useIncludeLevelRate = false, useIncludeLevelNumber = false, useExcludeLevelRate = false;
      std::vector<Vec2> includeLevelRates, includeLevelNumbers, excludeLevelRates;
      // Not read.
      bool useExcludeLevelNumber = false;
      std::vector<Vec2> excludeLevelNumbers;
      FIELDS(strategyNormalRate, strategyEasyRate, strategyHardRate, strategyAlmostWinRate, branchMainRate, branchARate,
             branchBRate, branchCRate, branchDRate, branchERate, branchFRate, branchGRate, useIncludeLevelRate,
             useIncludeLevelNumber, useExcludeLevelRate, includeLevelRates, includeLevelNumbers, excludeLevelRates,
             useExcludeLevelNumber, excludeLevelNumbers)
    };
    // Whether it applies to a move. `noGen...Step` is how many moves must have passed without that prop.
    struct Condition {
      bool useTargetRate = false;
      float targetRateStart = 1, targetRateEnd = 0;
      bool useTargetCount = false;  // Not read: the count window holds whenever the rate window is not used.
      int targetCountMin = 0, targetCountMax = 0;
      bool useStepRate = false;
      float stepRateStart = 1, stepRateEnd = 0;
      bool useStepGap = false;  // Not read.
      int stepGap = 1;
      bool useStepLeft = false;
      int stepLeftMin = 0, stepLeftMax = 0;
      bool noGenExchangeUseOR = false, noGenBombUseOR = false, noGenHorizonUseOR = false, noGenVerticalUseOR = false,
           noGenMissleUseOR = false;
      int noGenExchangeStep = 0, noGenBombStep = 0, noGenHorizonStep = 0, noGenVerticalStep = 0, noGenMissleStep = 0;
      FIELDS(useTargetRate, targetRateStart, targetRateEnd, useTargetCount, targetCountMin, targetCountMax, useStepRate,
             stepRateStart, stepRateEnd, useStepGap, stepGap, useStepLeft, stepLeftMin, stepLeftMax, noGenExchangeUseOR,
             noGenBombUseOR, noGenHorizonUseOR, noGenVerticalUseOR, noGenMissleUseOR, noGenExchangeStep, noGenBombStep,
             noGenHorizonStep, noGenVerticalStep, noGenMissleStep)

      // The tests of targets and moves; the props that have not been made are the per-move record's to test.
      bool Holds(const LevelProgress& progress) const;
    };
    // The props that a gather list names.
    enum class PropType { Exchange, Bomb, Horizon, Vertical, Missile };
    // The least and the most that it wants of each. The gather lists are planning data that nothing reads.
    struct Generate {
      Vec2 exchangeRange{};
      std::vector<PropType> exchangeGather;
      Vec2 bombRange{};
      std::vector<PropType> bombGather;
      Vec2 horizonRange{};
      std::vector<PropType> horizonGather;
      Vec2 verticalRange{};
      std::vector<PropType> verticalGather;
      Vec2 missileRange{};
      std::vector<PropType> missileGather;
      Vec2 matchRange{};
      Vec2 interExchangeRange{};
      std::vector<PropType> interExchangeGather;
      Vec2 interBombRange{};
      std::vector<PropType> interBombGather;
      Vec2 interHorizonRange{};
      std::vector<PropType> interHorizonGather;
      Vec2 interVerticalRange{};
      std::vector<PropType> interVerticalGather;
      Vec2 interMissileRange{};
      std::vector<PropType> interMissileGather;
      FIELDS(exchangeRange, exchangeGather, bombRange, bombGather, horizonRange, horizonGather, verticalRange,
             verticalGather, missileRange, missileGather, matchRange, interExchangeRange, interExchangeGather,
             interBombRange, interBombGather, interHorizonRange, interHorizonGather, interVerticalRange,
             interVerticalGather, interMissileRange, interMissileGather)
    };

    std::string name;
    Qualification qualification;
    Condition condition;
    Generate generate;
    FIELDS(name, qualification, condition, generate)

    bool isQualified = false;
  };

  std::vector<Item> hard, easy;
  std::vector<AlmostWinItem> almostWin;
  std::optional<std::vector<PropSegment>> props;  // The first that fits is taken.
  FIELDS(hard, easy, almostWin, props)

  void ResetPropsQualification(float rate, DynamicStrategy strategyType, PlayerType playerType, int levelNumber,
                               int totalLevelNumber);
};

}  // namespace EliminateModule
