#pragma once

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/reactions/EliminateReact.h"
#include "engine/reactions/PropArea.h"
#include "engine/rules/RuleHelpers.h"

// What the source files of `EliminateReact` share. Nothing outside this folder includes it.
namespace EliminateModule {

inline constexpr float kNoDelay = -1;
inline constexpr int kNoReaction = -1;
// How long a piece that was hit lingers, and how long its copy waits before it flies.
inline constexpr float kHitDelay = .1f;
inline constexpr float kHalfCell = kGridSideSize / 2;
// Holds a cell's falls until the next positive lock replaces it.
inline constexpr float kEndlessHold = std::numeric_limits<float>::max();
inline constexpr float kHoldRelease = .01f;
// Whatever looks at a cell's neighbours does so in this order.
inline constexpr std::array kNeighborSides{EliminateDirection::Up, EliminateDirection::Down, EliminateDirection::Right,
                                           EliminateDirection::Left};

inline const EliminateMoveConfig& MoveConfig() { return EliminateMoveConfig::Instance(); }

// One use of a pooled piece. It answers null once the piece has gone back to the pool, even if it is in play again.
class HeldItem {
 public:
  HeldItem(EliminateItem* item = nullptr) : item_(item), use_(item ? item->UseCount() : 0) {}
  EliminateItem* Get() const { return item_ && item_->UseCount() == use_ ? item_.Get() : nullptr; }
  // The same, but also null while the piece is dying or hidden.
  EliminateItem* Alive() const {
    EliminateItem* item = Get();
    return item && !item->dying && item->IsActive() ? item : nullptr;
  }

 private:
  Ref<EliminateItem> item_;
  int use_;
};

// What a hit on a piece is worth. It is read before the hit, which may take the piece back to the pool.
struct EliminateReact::Bounty {
  HeldItem item;
  EliminateItemType itemType, matchType;  // Its own kind, and the colour or kind it acts as.
  EliminateLayer layer;
  EliminateGrid* grid;
  Vec3 position;
  int lifeIndex, stepAdd;
  bool hitsOwnCell, effectFollows;

  FlyInfo flight;
  EliminateItem* collector;
  bool isTarget;  // The level or a collector wants it.
  bool hasFlight;

  bool IsDying() const { return !item.Alive(); }
  std::string EffectName() const;
};

// Where the ways of crediting a piece differ.
struct EliminateReact::CreditStyle {
  enum class Effect { None, Still, Following, Blasted };

  FlyList* batch = nullptr;  // Gathers the target flight; without one the copy leaves alone.
  Effect effect = Effect::Following;
};

// Why a prop fires.
struct EliminateReact::PropTrigger {
  bool isExchangeReact = false;  // A colour ball made it: it scores nothing and does not shake the screen.
  bool isStepToProp = false;     // Bonus time made it: it does not raise the multiplier.
  int reactionIndex = kNoReaction;
};

// Waits while any of `seconds` is left, so not at all for 0 or less. Raises the flag on each frame that it waits.
Routine CountDown(float seconds, bool* busyFlag = nullptr);

inline void Report(const Action& onComplete) {
  if (onComplete) onComplete();
}
// An action that reports on its `count`th call.
Action AfterAll(int count, Action onComplete);

// The colours' and kinds' draw: it rolls from 0 to the total, both included, and passes over what has no weight, so the
// first entry with weight has one chance more than its weight.
inline std::optional<size_t> DrawDye(std::span<const int> weights, int total, std::optional<size_t> avoided = {}) {
  return DrawWeighted(Random::Game(), weights, total + 1, {.skipsEmpty = true, .avoided = avoided});
}

// The undyed bag that a blast on this cell would burst, or null.
EliminateItem* ExposedDyeBag(const EliminateGrid* grid);
// The reaction that a missile, a line or a bomb fires alone.
EliminateReactType SingleReactionOf(EliminateItemType prop);
constexpr size_t ColorIndex(EliminateItemType color) { return size_t(color) - size_t(EliminateItemType::Match1); }
// Indexes the tables that have an entry for each prop: missile, column clearer, row clearer, bomb, colour ball.
constexpr size_t PropIndex(EliminateItemType prop) { return size_t(prop) - size_t(EliminateItemType::Missle); }

}  // namespace EliminateModule
