/*
 * Builds the groups of jigsaw slots, flies a copy of each collected piece to an empty slot, and
 * lets a group go once all its pieces have landed. A slot goes from Empty to Token when it is
 * chosen and to Collected when the piece arrives. Flights and animations refer to groups by their
 * index in groups_, so sorting has to be over before the first piece flies. What the player sees
 * of the groups is captured into the textures of quads, and a group's root is active only while
 * such a capture is made.
 */
#include "engine/rules/EliminateJigsaw.h"

#include <algorithm>

#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMessager.h"
#include "engine/core/EliminateUtility.h"
#include "engine/presentation/AreaTiles.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/rules/RuleHelpers.h"

namespace EliminateModule {
namespace {

// Indexed by numberColorIndex, so the order has to match that of blockCubes.
constexpr std::string_view kFlyNames[] = {EliminateConstant::FLY_JIGSAW_BLUE, EliminateConstant::FLY_JIGSAW_GREEN,
                                          EliminateConstant::FLY_JIGSAW_PUPPLE, EliminateConstant::FLY_JIGSAW_RED,
                                          EliminateConstant::FLY_JIGSAW_YELLOW};
constexpr float kPopTime = 1, kMoveTime = 2;

// The children of a block and of a group's flash.
constexpr std::string_view BlockCubeName = "cube", BlockNumberName = "number";
constexpr std::string_view OneJigsawLightName = "light", OneJigsawBackgroundName = "background";

// The neighbours of a slot: above, below, to the right and to the left. Each sets a bit of the block's state across
// (1 to the right, 2 to the left) or upright (1 below, 2 above).
constexpr int neighborLength = 4;
constexpr GridPosition neighbors[neighborLength] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int neighborBlockStateIndexX[neighborLength] = {0, 0, 1, 2};
constexpr int neighborBlockStateIndexY[neighborLength] = {2, 1, 0, 0};

// A block grows toward its neighbours, by its states across and upright.
constexpr float blockFixPositionX[] = {-.015f, .05f, -.06f, 0}, blockFixScaleX[] = {.97f, 1.06f, 1.035f, 1.13f};
// With a neighbour to the right and one above, across is 1 and upright is 2: the cube shifts by
// (.05, .055) and is scaled by 1.06 and 1.013. State 3, with neighbours on both sides, is the
// largest and needs no shift.
constexpr float blockFixPositionY[] = {-.01f, -.064f, .055f, 0}, blockFixScaleY[] = {.92f, 1, 1.013f, 1.1f};

Node* CreateInactive(std::string name, Node* parent) {
  Node* node = Node::Create(std::move(name), parent);
  node->SetActive(false);
  return node;
}

}  // namespace

REGISTER_COMPONENT(EliminateJigsaw);

int EliminateJigsaw::Group::Count(StateType state) const {
  return int(std::count_if(slots.begin(), slots.end(), [state](const Slot& slot) { return slot.state == state; }));
}

const EliminateJigsaw::Slot* EliminateJigsaw::Group::SlotAt(GridPosition place) const {
  const auto found =
      std::find_if(slots.begin(), slots.end(), [place](const Slot& slot) { return slot.place == place; });
  // Null where the group has no slot. The pointer goes into the slots vector, so it is good only
  // until a slot is added.
  return found == slots.end() ? nullptr : &*found;
}

void EliminateJigsaw::Initialize(EliminateManager* manager, EliminatePage* page, Node* root) {
  manager_ = manager;
  page_ = page;
  root_ = root;
}

void EliminateJigsaw::InitializeOneJigsaw(const EliminateItemData& jigsawData, const GridTable& grids) {
  // Slots are numbered in reading order.
  std::vector<EliminateItemData> records = jigsawData.itemListeners;
  // Rows count upward, so negating gridH puts the upper row first: (3, 1) comes before (2, 0)
  // because -3 < -2.
  std::sort(records.begin(), records.end(), [](const EliminateItemData& a, const EliminateItemData& b) {
    return std::pair(-a.gridH, a.gridW) < std::pair(-b.gridH, b.gridW);
  });

  Group group;
  for (const EliminateItemData& record : records) {
    EliminateGrid& grid = grids.Require(record.gridH, record.gridW);
    EliminateItem* listener = page_->TakeItem(record.itemType, grid.Place());
    // A record without an item makes no slot, so a group may end up with fewer slots than records.
    if (!listener) continue;
    if (EliminateItem* standing = grid.GetItemInLayer(listener->layer)) {
      grid.RemoveItem(standing, false);
      manager_->ReleaseItemInstance(standing->GetNode(), standing, standing->itemType);
    }
    grid.ReplaceItem(listener, true, true, true);
    // The use count is taken now so that FlashGroup can later tell whether the listener is still
    // in the same use.
    group.slots.push_back({grid.Place(), listener, listener->UseCount()});
    group.weight = std::max(group.weight, grid.weight);
    group.minW = std::min(group.minW, grid.wIndex);
    group.minH = std::min(group.minH, grid.hIndex);
  }

  // A group whose slots could not be placed takes nothing.
  group.isAllCollected = group.slots.empty();
  // This is the order of creation. SortGroups may move the group to another index, but the node
  // names stay.
  const std::string number = std::to_string(groups_.size());
  group.root = CreateInactive("group" + number, root_);
  group.lightRoot = CreateInactive("light" + number, group.root);
  SetOneGroupPieceShow(group);
  group.numberRoot = Node::Create("number" + number, group.root);
  for (size_t i = 0; i < group.slots.size(); ++i) MakeBlock(group, i);
  groups_.push_back(std::move(group));
}

// The outline is laid in corner tiles, captured onto the group's panel and thrown away. The glow tiles stay.
void EliminateJigsaw::SetOneGroupPieceShow(Group& group) {
  std::vector<Node*> outline;
  // There is one more corner than cells in each direction, hence <=. Places off the board match no
  // slot and add no bit.
  for (int h = 0; h <= kMaxGridHeight; ++h) {
    for (int w = 0; w <= kMaxGridWidth; ++w) {
      const auto bit = [&](int row, int column, int value) { return group.SlotAt({row, column}) ? value : 0; };
      // Each of the four cells that meet at the corner sets one bit. A lone slot at (2, 3) gives 4
      // at corner (2, 3), 8 at (2, 4), 2 at (3, 3) and 1 at (3, 4).
      const int state = bit(h, w - 1, 8) | bit(h, w, 4) | bit(h - 1, w, 2) | bit(h - 1, w - 1, 1);
      if (state == 0) continue;
      const auto lay = [&](std::string_view asset, std::string_view name, Node* parent) {
        Node* tile = manager_->GetInstance(asset, false);
        tile->name = fmt::format("{}{}_{}", name, h, w);
        tile->SetParent(parent);
        tile->SetPosition(page_->GetGridPosition(h, w) - Vec3(kGridSideSize / 2, kGridSideSize / 2, 0));
        tile->Require<EliminateVirusShow>()->SetVirus(state);
        return tile;
      };
      outline.push_back(lay(EliminateConstant::JIGSAW_SHOW, "jigsaw_", group.root));
      lay(EliminateConstant::JIGSAW_LIGHT_SHOW, "light_", group.lightRoot);
    }
  }

  // The root has to be active for the tiles to be drawn. The light root below it is still
  // inactive, which keeps the glow out of this picture.
  group.root->SetActive(true);
  group.pieceMergeGO = panelGO->CloneInactive(group.root);
  CaptureInto(*group.pieceMergeGO);
  group.pieceMergeGO->SetActive(true);
  group.root->SetActive(false);
  for (Node* tile : outline) {
    tile->SetActive(false);
    tile->Destroy();
  }
}

// A block takes a colour that none of its neighbours has.
void EliminateJigsaw::MakeBlock(Group& group, size_t slotIndex) {
  Slot& slot = group.slots[slotIndex];
  std::vector<int> colors;
  for (int color = int(blockCubes.size()) - 1; color >= 0; --color) colors.push_back(color);
  int across = 0, upright = 0;
  for (int k = 0; k < neighborLength; ++k) {
    const Slot* neighbor = group.SlotAt(slot.place + neighbors[k]);
    if (!neighbor) continue;
    // A neighbour whose block is not made yet has colour -1, which erases nothing. Blocks are made
    // in reading order, so at most the upper and the left neighbour have colours, and three cubes
    // are enough to leave a choice.
    std::erase(colors, neighbor->numberColorIndex);
    across |= neighborBlockStateIndexX[k];
    upright |= neighborBlockStateIndexY[k];
  }
  slot.numberColorIndex = PickAtRandom(colors);

  // The block stays inactive until its piece lands.
  slot.numberBlock = block->CloneInactive(group.numberRoot);
  slot.numberBlock->SetPosition(PositionOf(slot));
  SpriteRenderer& cube = *slot.numberBlock->Require<SpriteRenderer>(BlockCubeName);
  cube.GetNode()->SetLocalPosition(Vec2(blockFixPositionX[across], blockFixPositionY[upright]));
  cube.GetNode()->SetLocalScale({blockFixScaleX[across], blockFixScaleY[upright], 1});
  cube.sprite = blockCubes.at(slot.numberColorIndex);
  SpriteRenderer& number = *slot.numberBlock->Require<SpriteRenderer>(BlockNumberName);
  number.sprite = blockNumbers.at(slotIndex % blockNumbers.size());
  number.color = blockNumberColors.at(slot.numberColorIndex);
  // Grown cubes overlap their neighbours, so each cell gets an offset of its own, by row and then
  // by column. Cube and number get the same one and keep their order within the block.
  for (SpriteRenderer* part : {&cube, &number}) part->sortingOrder += slot.place.h * kMaxGridWidth + slot.place.w;
}

Vec3 EliminateJigsaw::PositionOf(const Slot& slot) const { return page_->GetGridPosition(slot.place.h, slot.place.w); }

// Heaviest first, then upper groups, then left ones. CollectOneJigsawPiece depends on equal
// weights standing together.
void EliminateJigsaw::SortGroups() {
  std::stable_sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
    return std::tuple(-a.weight, -a.minH, a.minW) < std::tuple(-b.weight, -b.minH, b.minW);
  });
}

// Slots with a piece on its way are not counted as left.
int EliminateJigsaw::GetJigsawLeftCount() const {
  int count = 0;
  for (const Group& group : groups_) count += group.Count(StateType::Empty);
  return count;
}

// To a random empty slot of one of the heaviest groups that still have any.
void EliminateJigsaw::CollectOneJigsawPiece(EliminateItem* jigsawItem) {
  std::vector<size_t> openGroups, emptySlots;
  for (size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].isAllCollected) continue;
    // With weights 5, 5 and 3, the search stops at the 3 while either of the first two is open;
    // the 3 gets pieces once both are full.
    if (!openGroups.empty() && groups_[i].weight != groups_[openGroups.front()].weight) break;
    openGroups.push_back(i);
  }
  if (openGroups.empty()) return;
  const size_t groupIndex = PickAtRandom(openGroups);
  std::vector<Slot>& slots = groups_[groupIndex].slots;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].state == StateType::Empty) emptySlots.push_back(i);
  }
  // An open group has at least one empty slot, because isAllCollected is set as soon as the last
  // one is chosen.
  const size_t slotIndex = PickAtRandom(emptySlots);
  Slot& slot = slots[slotIndex];
  // Reserved before the flight starts, so that another piece collected meanwhile cannot choose the
  // same slot.
  slot.state = StateType::Token;
  // One empty slot before this choice means none after it.
  groups_[groupIndex].isAllCollected = emptySlots.size() == 1;

  const Vec3 start = jigsawItem->Position(), end = PositionOf(slot);
  // Halfway across, and one cell above the higher of the two ends.
  const Vec3 corner{(start.x + end.x) / 2, std::max(start.y, end.y) + kGridSideSize, 0};
  manager_->PlaySound(EliminateSoundType::JigsawStartFly, start);
  // Colours beyond the list fly as the first copy.
  const bool hasOwnCopy = size_t(slot.numberColorIndex) < std::size(kFlyNames);
  const Ref<Node> copy = manager_->GetEffect(kFlyNames[hasOwnCopy ? slot.numberColorIndex : 0], false);
  copy->SetPosition(start);
  copy->SetLocalScale(1);
  const Handler<bool> onFlight(this, [this, copy, groupIndex, slotIndex](bool isFinished) {
    if (!isFinished) return;
    manager_->ReleaseEffect(copy);
    OnPieceLanded(groupIndex, slotIndex);
  });
  manager_->PopFly(
      copy, {.windUpTimeCost = kPopTime, .moveTimeCost = kMoveTime, .start = start, .corner = corner, .end = end},
      onFlight);
}

void EliminateJigsaw::OnPieceLanded(size_t groupIndex, size_t slotIndex) {
  Group& group = groups_[groupIndex];
  Slot& slot = group.slots[slotIndex];
  slot.state = StateType::Collected;
  slot.numberBlock->SetActive(true);
  manager_->PlaySound(EliminateSoundType::JigsawLanding, PositionOf(slot));
  // Only landed pieces count here, so a group does not flash while its last piece is still in the
  // air, although isAllCollected is already true.
  if (group.IsComplete()) {
    FlashGroup(groupIndex);
    manager_->PlaySound(EliminateSoundType::JigsawCollectDone, PositionOf(slot));
  }
  // Comes last because the block must be visible to be captured, and because FlashGroup has by
  // then hidden the blocks and panel of a full group, which drops it from the new picture.
  MergePieceShow();
}

// The flash takes over the group's picture, and its animation tells when the slots go.
void EliminateJigsaw::FlashGroup(size_t groupIndex) {
  const Group& group = groups_[groupIndex];
  Vec3 centre{};
  for (const Slot& slot : group.slots) centre += PositionOf(slot) / float(group.slots.size());
  const Ref<Node> flash = oneJigsawMergeGO->CloneInactive(root_);
  // Placed before the captures, since CaptureInto sets the positions of the child quads and moving
  // their parent afterwards would carry them along.
  flash->SetPosition(centre);

  // The first capture takes the panel and the numbered blocks. These are then hidden and the glow
  // is shown, so that the second capture holds the glow alone.
  group.root->SetActive(true);
  CaptureInto(*flash->Require(OneJigsawBackgroundName));
  group.numberRoot->SetActive(false);
  group.pieceMergeGO->SetActive(false);
  group.lightRoot->SetActive(true);
  CaptureInto(*flash->Require(OneJigsawLightName));
  group.lightRoot->SetActive(false);
  group.root->SetActive(false);

  std::vector<Ref<Node>> effects;
  for (const Slot& slot : group.slots) {
    Node* effect = effectGO->CloneInactive(manager_->GetEffectRoot());
    effect->SetPosition(PositionOf(slot));
    effect->SetActive(true);
    effects.push_back(effect);
  }

  EliminateMessager& relay = *flash->Require<EliminateMessager>();
  relay.AddOnAnimationDoneEvent(Handler<>(this, [this, groupIndex] {
    for (const Slot& slot : groups_[groupIndex].slots) {
      // A listener that is gone, or whose use count has changed since it was placed, no longer
      // belongs to this slot and is left alone.
      if (slot.listener && slot.listener->UseCount() == slot.use) slot.listener->FromControllerDestroy();
    }
  }));
  relay.AddOnAnimationDoneEvent2([flash, effects] {
    for (Node* effect : effects) {
      if (effect) effect->Destroy();
    }
    flash->Destroy();
  });
  // Switched on last, when both pictures and both handlers are in place.
  flash->SetActive(true);
}

void EliminateJigsaw::MergePieceShow() {
  // A group without slots counts as complete, 0 of 0, and does not keep the quad visible.
  if (std::all_of(groups_.begin(), groups_.end(), std::mem_fn(&Group::IsComplete))) {
    mergeGO->SetActive(false);
    return;
  }
  // All groups are drawn into one texture and hidden again, so a later change to a block shows
  // only after another call.
  for (const Group& group : groups_) group.root->SetActive(true);
  CaptureInto(*mergeGO);
  mergeGO->SetActive(true);
  for (const Group& group : groups_) group.root->SetActive(false);
}

// Makes `quad` fill the screen with what is now on the hole layer. The texture goes with the quad.
void EliminateJigsaw::CaptureInto(Node& quad) {
  Material& material = quad.Require<QuadRenderer>()->OwnMaterial();
  TexturePtr texture = material.textures["_MainTex"];
  EliminateUtility::CreateItemMergeTexture(manager_->baseCamera, manager_->maskCamera, texture);
  material.SetTexture("_MainTex", texture);
  material.SetTexture("_MaskTex", texture);
  quad.SetPosition(Vec3(0));
  quad.SetLocalScale(manager_->ScreenScale());
}

void EliminateJigsaw::OnRelease() {
  const auto release = [](Node* quad) {
    if (quad) quad->Require<QuadRenderer>()->OwnMaterial().textures.clear();
  };
  release(mergeGO);
  for (const Group& group : groups_) release(group.pieceMergeGO);
}

}  // namespace EliminateModule
