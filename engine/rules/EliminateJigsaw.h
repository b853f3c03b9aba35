#pragma once

#include "engine/board/GridTable.h"
#include "engine/level/EliminateItemData.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

class EliminateItem;
class EliminateManager;
class EliminatePage;

// A page's jigsaw: groups of slots that cleared jigsaw sweets fly into. A full group leaves the board.
//
// The page makes it from the template `EliminateConstant::JIGSAW` under its jigsaw root, and calls `Initialize`,
// `InitializeOneJigsaw` for each group, `SortGroups` and `MergePieceShow`.
class EliminateJigsaw : public Component {
 public:
  enum class StateType { Empty, Token, Collected };  // Token: a piece is flying to the slot.

  Ref<Node> block, mergeGO, panelGO, oneJigsawMergeGO, effectGO;
  std::vector<const Sprite*> blockCubes;    // By colour.
  std::vector<const Sprite*> blockNumbers;  // By slot; a larger group starts over.
  std::vector<Color> blockNumberColors;     // By colour.
  FIELDS_OF(Component, block, mergeGO, panelGO, oneJigsawMergeGO, effectGO, blockCubes, blockNumbers, blockNumberColors)

  void Initialize(EliminateManager* manager, EliminatePage* page, Node* root);
  void InitializeOneJigsaw(const EliminateItemData& jigsawData, const GridTable& grids);
  void SortGroups();
  void CollectOneJigsawPiece(EliminateItem* jigsawItem);
  bool ExistJigsawToCollect() const { return GetJigsawLeftCount() > 0; }
  int GetJigsawLeftCount() const;
  void MergePieceShow();
  void OnRelease();

 private:
  struct Slot {
    GridPosition place;
    Ref<EliminateItem> listener;
    int use = 0;
    StateType state = StateType::Empty;
    int numberColorIndex = -1;
    Ref<Node> numberBlock;
  };
  static constexpr int kNoPlace = 100;  // Beyond any row or column.
  struct Group {
    int weight = 0, minW = kNoPlace, minH = kNoPlace;
    // Every slot has its piece, landed or on its way.
    bool isAllCollected = false;
    std::vector<Slot> slots;
    Ref<Node> root, lightRoot, numberRoot, pieceMergeGO;

    int Count(StateType state) const;
    bool IsComplete() const { return Count(StateType::Collected) == int(slots.size()); }
    const Slot* SlotAt(GridPosition place) const;
  };

  void SetOneGroupPieceShow(Group& group);
  void MakeBlock(Group& group, size_t slotIndex);
  void OnPieceLanded(size_t groupIndex, size_t slotIndex);
  void FlashGroup(size_t groupIndex);
  Vec3 PositionOf(const Slot& slot) const;
  void CaptureInto(Node& quad);

  Ref<EliminateManager> manager_;
  Ref<EliminatePage> page_;
  Ref<Node> root_;
  std::vector<Group> groups_;
};

}  // namespace EliminateModule
