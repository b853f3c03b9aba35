#pragma once

#include <functional>
#include <vector>

#include "platform/base/Math.h"

class Curve;

// What a flight is asked to do. Positions are in the world, and a delay of 0 or less is none.
namespace EliminateModule {

// Called with (false, 0, 0) while a flight waits, (false, rate, speed) while it moves and (true, 1, 0) at its end.
using FlightProgress = std::function<void(bool isFinished, float rate, float speed)>;
using FlightDone = std::function<void(bool isFinished)>;

inline FlightProgress ProgressOf(FlightDone done) {
  if (!done) return nullptr;
  return [done = std::move(done)](bool isFinished, float, float) { done(isFinished); };
}

// An arc over one corner point. Its clock runs at `speedScale`, which changes by `speedAccelerate` a second.
struct BezierFlight {
  Vec3 start{}, corner{}, end{};
  float timeCost = 1, delay = -1;
  float cornerScale = 1;
  float speedScale = 1, speedAccelerate = 0;
  bool shouldRotate = false;  // Its nose points the way it flies.
  bool needCurve = false;     // Eased.
  bool shouldPlayTargetCollectSound = false;
  bool shouldResetSortingOrder = true;
  const Curve* animaCurve = nullptr;  // Its angle, when it does not point the way.
};

// An arc over any number of points.
struct BezierPathFlight {
  std::vector<Vec2> points;
  float timeCost = 1, delay = -1;
  bool shouldRotate = false;
  float cornerScale = 1;
  const Curve* moveCurve = nullptr;
  bool shouldResetSortingOrder = true;
};

enum class SegmentMoveType { Normal, Coin };

// Straight legs. The three lists have an entry for each point of the path.
struct SegmentFlight {
  std::vector<Vec3> path;
  SegmentMoveType moveType = SegmentMoveType::Normal;
  std::vector<float> angles, scales;
  std::vector<Vec3> shadowOffsets;
  float delay = -1;
  bool shouldResetSortingOrder = true, shouldPlayTargetCollectSound = false;
};

// A shake or a hop on the spot, then an arc.
struct WindUpFlight {
  float delay = -1, windUpTimeCost = 1;
  float originAngle = 0;
  Vec3 originScale{1};
  float moveTimeCost = 1;
  Vec3 start{}, corner{}, end{};
};

}  // namespace EliminateModule
