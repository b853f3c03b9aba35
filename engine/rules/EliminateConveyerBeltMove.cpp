/*
 * Leads an arrow through one belt cell, on a straight line or a curve, and picks the segments that
 * fit the cell's shape. SetMoveSegments comes first; each chosen segment then needs Initialize
 * before Place or Rest, which use the values it derives.
 */
#include "engine/rules/EliminateConveyerBeltMove.h"

#include "engine/core/EliminateUtility.h"

namespace EliminateModule {

REGISTER_COMPONENT(EliminateConveyerBeltSegment);
REGISTER_COMPONENT(EliminateConveyerBeltMove);

void EliminateConveyerBeltSegment::Initialize() {
  // Distances of 1 and 3 give a rest at .25. They must not both be 0.
  startToStayRate = startToStayDistance / (startToStayDistance + stayToEndDistance);
  startToEndVector = endPoint->Position() - startPoint->Position();
  // A plain difference: from 0 to 270 the arrow turns three quarters forward, not one quarter
  // back.
  startToEndAngle = endAngle - startAngle;
}

// The points are read anew each time, because they move when the page slides.
void EliminateConveyerBeltSegment::Place(Node& anyArrow, float rate) const {
  static constexpr std::array pascalTriangle3{1, 2, 1};
  const std::array<Vec2, 3> points{startPoint->Position(), stayPoint->Position(), endPoint->Position()};
  anyArrow.SetPosition(besier ? EliminateUtility::GetBesierPoint(pascalTriangle3, points, rate)
                              : points.front() + Vec2(startToEndVector) * Clamp01(rate));
  anyArrow.SetRotation(startAngle + startToEndAngle * Clamp01(rate));
}

void EliminateConveyerBeltSegment::Rest(Node& anyArrow) const {
  Place(anyArrow, startToStayRate);
  // The stay point need not lie at that share of the straight line, so the position is set to it
  // exactly. On a curve the stay point is only the control point, and the arrow rests on the curve
  // itself.
  if (!besier) anyArrow.SetPosition(Vec2(stayPoint->Position()));
}

void EliminateConveyerBeltMove::SetMoveSegments(EliminateDirection motionIn, EliminateDirection motionOut) {
  // Rows are the motion in and columns the motion out, both as up, down, left, right, so the
  // enum's values must keep that order. Null marks a belt turning straight back, which leaves
  // moveSegments as it was.
  const Segments* const sets[kSideCount][kSideCount] = {
      {&move_line_up, nullptr, &move_corner_up_left, &move_corner_up_right},
      {nullptr, &move_line_down, &move_corner_down_left, &move_corner_down_right},
      {&move_corner_right_up, &move_corner_right_down, &move_line_left, nullptr},
      {&move_corner_left_up, &move_corner_left_down, nullptr, &move_line_right},
  };
  if (motionIn != EliminateDirection::None && motionOut != EliminateDirection::None) {
    if (const Segments* set = sets[int(motionIn)][int(motionOut)]) moveSegments = *set;
  }
  for (const auto& segment : moveSegments) {
    segment->arrow->SetParent(GetNode());
    segment->arrow->SetActive(true);
  }
}

}  // namespace EliminateModule
