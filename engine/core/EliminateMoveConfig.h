#pragma once

namespace EliminateModule {

// The timing of falls, swaps, flights and reactions. Times are seconds and speeds world units a second.
struct EliminateMoveConfig {
  static const EliminateMoveConfig& Instance() {
    static const EliminateMoveConfig _instance;
    return _instance;
  }

  float fallStartSpeed = 4.33f, spawnStartSpeed = 4.33f, fallMaxSpeed = 13.33f;
  float fallSpeedAcceleration = .67f;  // Per frame.
  float fallLockCountDown = .03f;      // Of the cell that a piece leaves.
  float fallStartFollowSpeedMinus = 67;
  float fallFinishShake = .33f, fallPortalLock = .1f;  // Nothing reads these.

  // Shares of the whole way per second.
  float switchSpeed = 5, syntheticSpeed = 6.5f, exchangeBallShootSpeed = 1.67f, trainMoveSpeed = 1.5f;
  float waveScale = 0, waveSpeed = 0;

  float missleFlyDelay = .25f;
  // Nothing reads these: flights take their shapes from their curves.
  float missleCornerWidthScale = 2, missleCornerHeightScale = 4, missleFlySpeed = 20, trippleMissleFlySpeed = 3.333f;
  float targetCornerWidthScale = 3.33f, targetCornerHeightScale = 1.33f, bonusTimeCoinFlyTimeCost = .1f;
  float targetFlyTimeCost = 1.8f, targetShakeTimeCost = 1, targetPopTimeCost = .8f;
  float targetCornerScale = 1.6f, targetCornerAngle = -5, targetShadowCornerScale = .3f;
  float stepAddCornerHeightScale = 2, stepAddFlyTimeCost = 1, stepAddFlyDelayTime = .1f;
  float generateFlyTimeCost = 3;
  float stepToPropFlyTimeCost = .03f;  // Per world unit.

  // How long nothing falls into a cell after a plain match or hit, a prop, and a match that makes a prop.
  float itemDestroyLockGridFall = .2f, propReactLockGridFall = .5f, itemSyntheticLockGridFall = 0;

  float exchangeBallStagger = .08f, exchangeBallTargetFlyDelay = -1, exchangeBallBombTriggerGap = .03f;
  float matchDestroyTimeGap = 0, matchDelayTime = .1f;
  float bonusTimeInteractionDelay = 1.8f;
};

}  // namespace EliminateModule
