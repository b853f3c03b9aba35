#pragma once

#include "platform/assets/Assets.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

// An area flowing into one cell, or out of it. Its parts are the children named as `PartName` says, each with an
// animator that has a state of the same name.
class EliminateLiquidAnimation : public Component {
 public:
  // A bubble for each corner of the cell: [below, above][left, right].
  using BubbleIndexes = std::array<std::array<int, 2>, 2>;

  // Stands an empty node in for every part that the template leaves out.
  void Initialize();
  // `state` has a bit for each neighbour in the area: 256 128 64 above, 32 and 8 beside, 4 2 1 below, left to right.
  void PlayAnimation(Vec3 position, int state, const std::optional<BubbleIndexes>& bubbleIndexes,
                     Action onAnimationComplete);
  void HideAll();
  void OnAnimationDone();

  // Empty for a neighbourhood that has no part.
  static std::string_view PartName(int state);

  std::vector<TemplateName> bubbles;
  Ref<Node> bubbleRoot, single;
  FIELDS_OF(Component, bubbles, bubbleRoot, single)

 private:
  void OnCreate() override;
  Node* PartOf(int state) const;
  void MakeBubbleGroups();

  std::vector<Ref<Node>> parts_;
  // Row by row from below.
  std::vector<Ref<Node>> bubblesList;
  Action onAnimationComplete_;
};

}  // namespace EliminateModule
