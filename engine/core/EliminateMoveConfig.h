#pragma once

#include "platform/scene/Component.h"

namespace EliminateModule {

// The timing of falls, swaps, flights and reactions. Times are seconds and speeds world units a second. The engine adds
// one to its own object and makes it the instance; nothing changes it during play.
class EliminateMoveConfig : public Component {
 public:
  // The one that was set, or else one of the defaults that belongs to no object, so that whoever asks before the
  // engine is made gets the same values.
  static const EliminateMoveConfig& Instance();
  static void SetInstance(EliminateMoveConfig* instance) { _instance = instance; }

  float fallStartSpeed = 4.33f, spawnStartSpeed = 4.33f;
  float fallSpeedAcceleration = .67f;  // Per frame.
  float fallMaxSpeed = 13.33f;
  float fallLockCountDown = .03f;                      // Of the cell that a piece leaves.
  float fallFinishShake = .33f, fallPortalLock = .1f;  // Nothing reads these.
  float fallStartFollowSpeedMinus = 67;

  float switchSpeed = 5;  // A share of the whole swap per second.
  float waveScale = 0, waveSpeed = 0;

  // Nothing reads the speeds and corners of missiles and targets: flights take their shapes from their curves.
  float missleCornerWidthScale = 2, missleCornerHeightScale = 4, missleFlySpeed = 20;
  float missleFlyDelay = .25f;
  float trippleMissleFlySpeed = 3.333f;
  float targetCornerWidthScale = 3.33f, targetCornerHeightScale = 1.33f;
  float targetFlyTimeCost = 1.8f, targetCornerScale = 1.6f, targetCornerAngle = -5, targetShakeTimeCost = 1;
  float targetPopTimeCost = .8f, targetShadowCornerScale = .3f;
  float stepAddCornerHeightScale = 2, stepAddFlyTimeCost = 1, stepAddFlyDelayTime = .1f;
  float generateFlyTimeCost = 3;
  float syntheticSpeed = 6.5f;  // A share of the whole slide per second.

  // How long nothing falls into a cell after a plain match or hit, a prop, and a match that makes a prop.
  float itemDestroyLockGridFall = .2f, propReactLockGridFall = .5f, itemSyntheticLockGridFall = 0;

  float exchangeBallStagger = .08f;
  float exchangeBallShootSpeed = 1.67f;  // A share of the whole beam per second.
  float exchangeBallTargetFlyDelay = -1, exchangeBallBombTriggerGap = .03f;
  float matchDestroyTimeGap = 0;
  float bonusTimeCoinFlyTimeCost = .1f;  // Nothing reads this.
  float stepToPropFlyTimeCost = .03f;    // Per world unit.
  float trainMoveSpeed = 1.5f;           // A share of one step per second.
  float matchDelayTime = .1f;
  float bonusTimeInteractionDelay = 1.8f;

 private:
  static Ref<const EliminateMoveConfig> _instance;
};

}  // namespace EliminateModule
