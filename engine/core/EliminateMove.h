#pragma once

#include <map>

#include "engine/board/GridTable.h"
#include "engine/core/ControllerMove.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateFlights.h"
#include "engine/core/EliminateReactInfo.h"
#include "platform/base/Curve.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

class EliminateManager;

struct FallInfor {
  BoardMap<bool> canFallFrom{}, canFallTo{};
  // The cell will be filled from straight above, so nothing may slide into it from the side.
  BoardMap<bool> highWeights{};
};

// All that moves over the board: falling pieces, flights and the swap hint. There is one for each run of a level.
class EliminateMove : public Component {
 public:
  using ControllerMove = EliminateModule::ControllerMove;
  using SegmentMoveType = EliminateModule::SegmentMoveType;

  EliminateMove* InitialMove(EliminateManager* manager);

  // Falling.

  // Once a frame: counts the fall locks down and, when something has changed, starts every fall that can start.
  void CheckFalling();
  // Raised by every step of a fall or of an exit flight.
  bool IsSomethingFalling(bool shouldReset) {
    return shouldReset ? std::exchange(isSomethingFalling, false) : isSomethingFalling;
  }
  // Lets the cell's piece leave the board, if an exit there takes it.
  void TryExitMove(EliminateGrid* grid);

  const FallInfor& FloodSetWeight(const GridTable& grids);

  // Flights. The caller owns what flies. A flight whose object goes or is deactivated ends without its last report.

  Routine BezierMove(Ref<Node> go, BezierFlight flight, FlightProgress OnComplete);
  Routine BezierMoveN(Ref<Node> go, BezierPathFlight flight, FlightProgress OnComplete);
  Routine SegmentMove(Ref<Node> go, SegmentFlight flight, FlightProgress OnComplete);
  Routine ShakeFly(Ref<Node> go, WindUpFlight flight, FlightProgress OnComplete);
  Routine PopFly(Ref<Node> go, WindUpFlight flight, FlightProgress OnComplete);
  Routine StepAddFly(Ref<Node> go, FlightDone OnComplete, Vec3 start, Vec3 corner, Vec3 end, float timeCost,
                     float delay);
  // One turn of a spiral onto `end`, from its present distance and that angle in radians. It takes 1 / `speed` seconds.
  Routine RotateFly(Ref<Node> go, float startRadiunAngle, Vec3 end, float speed, float delay,
                    FlightProgress OnComplete);
  // These two start themselves.
  RoutineHandle MissleFly(const EliminateGrid* missleGrid, Vec3 targetPosition, Node* go, float delay,
                          FlightProgress OnComplete);
  void InteractionToPropFly(Vec2 startP, Vec2 cornerP, Vec2 endP, Node* flyGO, float delay, FlightProgress OnComplete);

  // Draws it under all that has started to fly since the last reset.
  void SetSortingOrder(Node* go);
  void ResetSortingOrderCount() { flyGOSortingOrderCount = EliminateConstant::FLY_SORTING_ORDER_BASE; }
  Vec2 LimitToScreen(Vec2 point) const;
  static Vec3 GetBesierRateValue(Vec3 start, Vec3 corner, Vec3 end, float rate);
  Vec2 GetBesierRateValue(std::span<const Vec2> points, float rate);

  // The swap hint.

  void ShowHint(std::optional<EliminateHintInfo> info, float delay);
  void ReShowHint();
  void HideHint();
  void ResetHintInfo();

  // Each maps a rate from 0 to 1 to an eased rate,
  Curve switchCurve, targetFlyCurve, missleFlyCurve, interToPropCurve, stepAddPositionCurve;
  // a speed, which must stay above 0 (one curve for each leg),
  std::vector<Curve> targetNormalCurves, targetCoinCurves;
  // an angle,
  Curve shakeFlyRotate, shakeFlyRotateToTarget, shakeFlyRotate90, shakeFlyRotateToTarget90, popFlyToTargetRotateCurve;
  // a scale or an opacity,
  Curve shakeFlyScale, stepAddScaleCurve, stepAddShineCurve, hintScale;
  // or a distance in cells.
  Curve popVerticalOffsetCurve, hintMove;
  FIELDS_OF(Component, switchCurve, targetFlyCurve, missleFlyCurve, interToPropCurve, stepAddPositionCurve,
            targetNormalCurves, targetCoinCurves, shakeFlyRotate, shakeFlyRotateToTarget, shakeFlyRotate90,
            shakeFlyRotateToTarget90, popFlyToTargetRotateCurve, shakeFlyScale, stepAddScaleCurve, stepAddShineCurve,
            hintScale, popVerticalOffsetCurve, hintMove)

 private:
  // Where a piece goes next. Through a portal it vanishes at one point and comes out at the other.
  struct NextMove {
    EliminateGrid* grid = nullptr;
    bool existPortal = false;
    Vec3 portalPosition{}, freightPosition{};
  };
  class Fall;

  void StartFallFrom(EliminateGrid& grid);
  void FloodFrom(EliminateGrid& source, BoardMap<bool>& visited);
  void FloodFromBlock(const ControllerMove& block, BoardMap<bool>& visited);
  NextMove NextGridToFall(const EliminateItem& fallItem) const;
  NextMove ControllerNextGrid(const ControllerMove& block) const;
  NextMove ControllerPortalMove(const ControllerMove& block, NextMove next) const;
  std::vector<EliminateItem*> Spawn(EliminateGrid& grid, const GridTable& grids) const;
  // What the neighbour on that side spawns for the cell: nothing unless it falls the same way and is open upstream.
  std::vector<EliminateItem*> NeighborGridSpawn(EliminateGrid& spawnedToGrid, EliminateDirection side,
                                                const GridTable& grids) const;
  Routine OneItemFall(Fall fall, NextMove next, bool isSpawned);
  Routine FallLeg(Fall* fall, Vec3 startPosition, Vec3 end, float headStart);
  void Land(Fall& fall);
  void ExitMove(EliminateItem& exitItem, Vec3 exitPosition);

  Routine WindUp(Ref<Node> go, WindUpFlight flight, bool pops, FlightProgress OnComplete);
  Routine DelayShowMissleFlyGO(float delay, Ref<Node> go);
  Routine PlayHint(float delay);

  Ref<EliminateManager> manager_;
  FallInfor fall_;
  std::vector<EliminateGrid*> oneFloodGrids;
  bool isSomethingFalling = false;
  int flyGOSortingOrderCount = EliminateConstant::FLY_SORTING_ORDER_BASE;
  std::map<size_t, std::vector<int>> pascalTriangleMap;
  std::optional<EliminateHintInfo> hintInfo;
  std::optional<RoutineHandle> hintRoutine_;
  std::vector<Ref<EliminateItem>> hintedItems_;
};

}  // namespace EliminateModule
