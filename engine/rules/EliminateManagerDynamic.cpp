
/*
 * Keeps the manager's dynamic difficulty and answers from it how strongly a spawner should repeat
 * its last colour and which props a move wants. PrepareDynamicStrategy draws one random rate for
 * the level, and Requalify uses it to mark the prop segments that the level may use, again when
 * new data, another player type or another level count arrives. BeginDynamicStrategyMove then
 * takes the first marked segment that fits the move. Both answers rest on the moves and targets
 * that ProgressOf reads at that moment. The outcome of rounds is kept by strategy name until the
 * next level is prepared.
 */
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateResource.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/rules/EliminateSpawn.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace EliminateModule {
namespace {

using PropSegment = EliminateDynamicStrategy::PropSegment;

// RateAt returns the same -1, so a missing tier and a tier in which no segment holds look alike to
// the caller.
constexpr float kNoBias = -1;
constexpr int kNoDataState = -2;

LevelProgress ProgressOf(const EliminateManager& manager) {
  LevelProgress progress{manager.interactionLeftCount, manager.interactionUsedCount, manager.interactionTotalCount};
  // Without the HUD the targets keep their defaults, a rate of -1 and none left. With 3 of 12
  // left, targetRate is .25 and oneTargetRate about .083.
  if (const EliminateGamingUI* hud = manager.gamingUI) {
    progress.targetsLeft = hud->TargetCurrentCount();
    progress.targetRate = float(progress.targetsLeft) / float(hud->TargetTotalCount());
    progress.oneTargetRate = 1 / float(hud->TargetTotalCount());
  }
  return progress;
}

// The marks are stored in the data's own segments, so they have to be set anew when an input
// changes. Without data this does nothing, which lets the setters run before any are loaded.
void Requalify(EliminateManager& manager) {
  if (!manager.dynamicStrategyData) return;
  manager.dynamicStrategyData->ResetPropsQualification(manager.dynamicStrategyPropGenerateRate,
                                                       manager.dynamicStrategyType, manager.playerType,
                                                       manager.currentLevel, manager.totalLevelNumber);
}

void LogQualification(std::span<const PropSegment> segments, float rate) {
  std::string line = fmt::format("道具生成策略资格列表(此次关卡随机概率={0})：", rate) + "\n";
  for (const PropSegment& segment : segments) {
    line += segment.isQualified ? fmt::format("<color=green>{}</color> 有资格\n", segment.name)
                                : fmt::format("<color=red>{}</color> 没资格\n", segment.name);
  }
  Log::Info("{}", line);
}

// What the log says when a tier lies beyond its list, and once it has been brought back.
struct TierLines {
  std::string_view outOfRange, reset;
};
constexpr TierLines kHardLines{
    "<color=red>【消除关卡内】升难设置失败，升难档次下标越界 升难档{0} 升难总数{1}</color> （档位需要小于总数值）",
    "<color=red>【消除关卡内】升难档被自动调回{0}</color>"};
constexpr TierLines kEasyLines{
    "<color=red>【消除关卡内】降难设置失败，降难档次下标越界 降难档{0} 降难总数{1}</color>（档位需要小于总数值）",
    "<color=red>【消除关卡内】降难档被自动调回{0}</color>"};
constexpr TierLines kAlmostWinLines{
    "<color=red>【消除关卡内】惜败设置失败，惜败档次下标越界 惜败档{0} 惜败总数{1}</color>（档位需要小于总数值）",
    "<color=red>【消除关卡内】惜败档被自动调回{0}</color>"};

void ClampTier(int& tier, const auto& tiers, const TierLines& lines) {
  // The cast turns a negative tier into a huge one, so it fails this test too. With 3 tiers, both
  // 5 and -1 become 2. An empty list leaves -1, which the spawn rate reads as no bias.
  if (size_t(tier) < tiers.size()) {
    return Log::Info("<color=orange>【消除关卡内】设置动态难度：</color>{}", tiers[tier].name);
  }
  // The text is chosen at run time, so fmt cannot check it when compiling: outOfRange may use the
  // tier and the count, reset only the tier.
  Log::Info("{}", fmt::format(fmt::runtime(lines.outOfRange), tier, tiers.size()));
  tier = int(tiers.size()) - 1;
  Log::Info("{}", fmt::format(fmt::runtime(lines.reset), tier));
}

}  // namespace

bool EliminateManager::SetDynamicStrategy(DynamicStrategy type, int level, const EliminateDynamicStrategy* data) {
  dynamicStrategyType = type;
  dynamicStrategyLevel = level;
  // Null keeps whatever data the manager already holds.
  if (data) {
    dynamicStrategyData = *data;
    Requalify(*this);
  } else {
    Log::Info("<color=orange>【消除关卡内】设置动态难度：</color>未设置热更数据，用本地数据");
  }
  if (dynamicStrategyData) {
    // This may also change dynamicStrategyLevel, so GetDynamicStratrgyInfo can report another tier
    // than the one passed in.
    DynamicLog();
  } else {
    Log::Info("<color=red>【消除关卡内】设置动态难度：</color> 当前无动态策略数据，可能处在非关卡运行状态!!!");
  }
  return true;
}

void EliminateManager::SetPlayerType(PlayerType type) {
  playerType = type;
  Requalify(*this);
}

void EliminateManager::SetTotalLevelNumber(int number) {
  totalLevelNumber = number;
  Requalify(*this);
}

void EliminateManager::GetDynamicStratrgyInfo(DynamicStrategy& type, int& level) const {
  type = dynamicStrategyType;
  level = dynamicStrategyLevel;
}

void EliminateManager::AddOnDynamicStrategyPropInforChangeListener(
    std::function<void(const std::string&, bool, int)> callback) {
  // There is room for one listener, and a second call replaces the first.
  OnDynamicStrategyPropInforChanged = std::move(callback);
}

void EliminateManager::PrepareDynamicStrategy() {
  dynamicStrategyPropExecuteInforMap.clear();
  // Drawn before the qualification below, which compares it with each segment's rates. Later
  // requalifications use the same value, so a new player type does not roll again.
  dynamicStrategyPropGenerateRate = Random::Range(0.f, 1.f);
  // Data handed in through SetDynamicStrategy take precedence over the local record.
  if (!dynamicStrategyData) {
    dynamicStrategyData =
        Assets::FindRecord<EliminateDynamicStrategy>(resources->PathOf(EliminateConstant::DynamicStrategyData));
  }
  DynamicLog();
  // With true the call marks the segments and returns null, so the level starts without a wanted
  // prop segment.
  dynamicStrategyGeneratePropInfor.ResetInfor(GetOneDynamicStrategyPropSegment(true));
}

void EliminateManager::BeginDynamicStrategyMove() {
  // The segment is chosen before ResetInfor runs, since the choice asks this same record whether
  // enough moves have passed without a prop.
  dynamicStrategyGeneratePropInfor.ResetInfor(GetOneDynamicStrategyPropSegment(false));
}

float EliminateManager::GetDynamicStrategySpawnSameTypeRate(const EliminateSpawn* spawner) {
  if (!dynamicStrategyData) return kNoBias;
  const auto rateOf = [&](const auto& tiers) {
    if (size_t(dynamicStrategyLevel) >= tiers.size()) return kNoBias;
    // Without a spawner the distance is 0, which lies within any radius of 0 or more.
    return GetOneDynamicStrategyOneSegmentRate(tiers[dynamicStrategyLevel],
                                               spawner ? spawner->DistanceToInteractionLine() : 0);
  };
  switch (dynamicStrategyType) {
    case DynamicStrategy::Hard: return rateOf(dynamicStrategyData->hard);
    case DynamicStrategy::Easy: return rateOf(dynamicStrategyData->easy);
    case DynamicStrategy::AlmostWin: return rateOf(dynamicStrategyData->almostWin);
    default: return kNoBias;
  }
}

float EliminateManager::GetOneDynamicStrategyOneSegmentRate(const EliminateDynamicStrategy::Item& item,
                                                            int distance) const {
  return item.RateAt(ProgressOf(*this), distance);
}

float EliminateManager::GetOneDynamicStrategyOneSegmentRate(const EliminateDynamicStrategy::AlmostWinItem& item,
                                                            int distance) const {
  return item.RateAt(ProgressOf(*this), distance);
}

const PropSegment* EliminateManager::GetOneDynamicStrategyPropSegment(bool isLevelStart) {
  if (!dynamicStrategyData || !dynamicStrategyData->props) {
    Raise(OnDynamicStrategyPropInforChanged, std::string(), false, kNoDataState);
    return nullptr;
  }
  if (isLevelStart) {
    Requalify(*this);
    if (enableLog) LogQualification(*dynamicStrategyData->props, dynamicStrategyPropGenerateRate);
    return nullptr;
  }
  const LevelProgress progress = ProgressOf(*this);
  // The order in the data is the priority: a later segment gets its turn only when each earlier
  // one fails a test. The pointer returned goes into dynamicStrategyData and is good until the
  // data are replaced.
  for (const PropSegment& segment : *dynamicStrategyData->props) {
    if (!segment.isQualified || !segment.condition.Holds(progress)) continue;
    if (!dynamicStrategyGeneratePropInfor.IsEnoughStepNotGenerateProp(segment)) continue;
    Raise(OnDynamicStrategyPropInforChanged, segment.name, false, 0);
    return &segment;
  }
  // When nothing fits, the listener is not told.
  return nullptr;
}

std::vector<std::string> EliminateManager::GetDynamicStrategyPropExcuteState() const {
  std::vector<std::string> states;
  for (const auto& [name, item] : dynamicStrategyPropExecuteInforMap)
    states.push_back(fmt::format("{0}={1}", name, item.state));
  return states;
}

void EliminateManager::AddCurrentRoundDynamicStrategyPropExecuteInfor() {
  int state = 0;
  std::string strategyName;
  dynamicStrategyGeneratePropInfor.GetRoundExecuteState(state, strategyName);
  AddDynamicStrategyPropExecuteInfor(state, strategyName);
}

void EliminateManager::AddDynamicStrategyPropExecuteInfor(int state, const std::string& strategyName) {
  // A round without a strategy name leaves no record.
  if (strategyName.empty()) return;
  if (auto* known = dynamicStrategyPropExecuteInforMap.Find(strategyName)) {
    // The highest state of the level is kept, so rounds ending in 0, 1 and 0 leave 1.
    known->state = std::max(known->state, state);
  } else {
    dynamicStrategyPropExecuteInforMap[strategyName] = {state, strategyName};
  }
}

// Also brings a tier that the data lacks back to its last one.
void EliminateManager::DynamicLog() {
  // Missing data count as None, so the cases below can read the data without a test.
  switch (dynamicStrategyData ? dynamicStrategyType : DynamicStrategy::None) {
    case DynamicStrategy::Hard: return ClampTier(dynamicStrategyLevel, dynamicStrategyData->hard, kHardLines);
    case DynamicStrategy::Easy: return ClampTier(dynamicStrategyLevel, dynamicStrategyData->easy, kEasyLines);
    case DynamicStrategy::AlmostWin:
      return ClampTier(dynamicStrategyLevel, dynamicStrategyData->almostWin, kAlmostWinLines);
    default: return Log::Info("<color=red>【消除关卡内】默认难度，无升降难</color>");
  }
}

}  // namespace EliminateModule
