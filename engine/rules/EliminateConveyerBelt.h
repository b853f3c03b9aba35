#pragma once

#include "engine/board/GridTable.h"
#include "engine/level/EliminateItemData.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

class EliminateConveyerBeltSegment;
class EliminateItem;
class EliminateManager;

// A chain of cells whose pieces all move one cell on after every move; those of the last cell go to the first.
class EliminateConveyerBelt : public Component {
 public:
  // Steps per second.
  float speed = 1.5f;
  FIELDS_OF(Component, speed)

  void Initialize(EliminateManager* manager, const EliminateItemData& itemData, const GridTable& grids, Node* root);
  // The pieces belong to their new cells at once, and stay busy until they have been carried there.
  void Convey();

 private:
  struct Rider {
    Ref<EliminateItem> item;
    int use = 0;
    Vec3 start{}, travel{};
    bool jumps = false;  // From the end of an open belt to its head.
  };

  void Update() override;
  void LayArrows(std::span<const GridPosition> places, Node* root);
  void RestArrows();
  void MoveArrows();
  void StartStep();
  void DropLostRiders();
  void MoveRiders();
  void SetDownRiders();
  void Finish();

  Ref<EliminateManager> manager_;
  bool isLoop = false;
  int conveyCount = 0;
  float rate_ = 0;
  std::vector<Ref<EliminateGrid>> moveGrids;
  std::vector<Rider> riders_;
  // Arrow i rests on segment i.
  std::vector<Ref<EliminateConveyerBeltSegment>> moveSegments_;
  std::vector<Ref<Node>> arrowList;
};

}  // namespace EliminateModule
