#pragma once

#include "engine/level/EliminateTypes.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

// One arrow's way through a belt cell: in at the start, resting at the stay point between moves, out at the end.
class EliminateConveyerBeltSegment : public Component {
 public:
  bool besier = false;
  Ref<Node> startPoint, stayPoint, endPoint, arrow;
  float startToStayDistance = 1, stayToEndDistance = 1;
  float startAngle = 0, endAngle = 0;
  FIELDS_OF(Component, besier, startPoint, stayPoint, endPoint, arrow, startToStayDistance, stayToEndDistance,
            startAngle, endAngle)

  // The share of the way at which the arrow rests, and the way and the turn from start to end.
  float startToStayRate = .5f;
  Vec3 startToEndVector{};
  float startToEndAngle = 0;

  void Initialize();
  void Place(Node& anyArrow, float rate) const;
  void Rest(Node& anyArrow) const;
};

// The scenery of one belt cell. It holds the arrows' ways for every shape a belt can take there.
class EliminateConveyerBeltMove : public Component {
 public:
  using Segments = std::vector<Ref<EliminateConveyerBeltSegment>>;

  // A corner is named by its way in and its way out, but a sideways way in by the side that it comes from.
  Segments moveSegments, move_line_up, move_line_down, move_line_left, move_line_right, move_corner_up_left,
      move_corner_up_right, move_corner_down_left, move_corner_down_right, move_corner_left_up, move_corner_left_down,
      move_corner_right_up, move_corner_right_down;
  FIELDS_OF(Component, moveSegments, move_line_up, move_line_down, move_line_left, move_line_right, move_corner_up_left,
            move_corner_up_right, move_corner_down_left, move_corner_down_right, move_corner_left_up,
            move_corner_left_down, move_corner_right_up, move_corner_right_down)

  // Chooses `moveSegments` by how the belt moves into the cell and out of it, and shows their arrows.
  void SetMoveSegments(EliminateDirection motionIn, EliminateDirection motionOut);
};

}  // namespace EliminateModule
