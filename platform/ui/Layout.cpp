/*
 * Sizes and places nodes through layouts kept in one live list, sorted from the deepest node
 * outwards. Enabling a layout inserts it at its depth, and `ApplyAll` walks the list, so an inner
 * node has its final size before the layout around it measures it. `ApplyNow` does the same for
 * one subtree without the list.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/LiveList.h"
#include "platform/ui/Controls.h"

REGISTER_COMPONENT(LayoutGroup);
REGISTER_COMPONENT(SizeFitter);
REGISTER_COMPONENT(ScaleToParent);

namespace {

int DepthOf(const Node* node) { return node ? 1 + DepthOf(node->Parent()) : 0; }

// A pressed button keeps its room, or its neighbours would slide about.
Vec2 RoomOf(const Node& node) {
  const auto* button = node.GetComponent<Button>();
  // A button 100 wide, pressed to .92, measures 92 and is divided back to 100.
  return node.Size() * glm::abs(Vec2(node.LocalScale())) / (button ? button->Squeeze() : 1);
}

Vec2 RowSize(std::span<Node* const> row, float spacing) {
  // Starting one spacing short leaves gaps only between children: widths 30 and 50 with spacing 10
  // give 90.
  Vec2 size(-spacing, 0);
  for (const Node* node : row) size = {size.x + RoomOf(*node).x + spacing, std::max(size.y, RoomOf(*node).y)};
  return size;
}

void FitSize(Node& node, Vec2 wanted, bool width, bool height) {
  const Vec2 size = node.Size();
  node.SetSize({width ? wanted.x : size.x, height ? wanted.y : size.y});
}

}  // namespace

void Layout::ApplyNow(Node& node) {
  const std::vector<Layout*> layouts = node.GetComponentsInChildren<Layout>(Inactive::Skip);
  for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
    if ((*layout)->IsEnabled()) (*layout)->Apply();
  }
}

void Layout::ApplyAll() {
  // `Apply` must not enable or disable a layout, as that would change the list during this walk.
  for (Layout* layout : LiveList<Layout>()) layout->Apply();
}

void Layout::OnEnable() {
  std::vector<Layout*>& live = LiveList<Layout>();
  const int depth = DepthOf(GetNode());
  const auto isFurtherOut = [depth](const Layout* other) { return DepthOf(other->GetNode()) < depth; };
  // Goes before the first layout that is further out: into depths 5, 3, 2 a new 3 goes just before
  // the 2.
  live.insert(std::find_if(live.begin(), live.end(), isFurtherOut), this);
}

void Layout::OnDisable() { std::erase(LiveList<Layout>(), this); }

void LayoutGroup::Apply() {
  Node& node = *GetNode();
  placed_.clear();
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i)->IsActiveSelf() && !node.Child(i)->IsDestroyed()) placed_.push_back(node.Child(i));
  }
  // Without children this may be 0, but then the loops that step by it do not run.
  const size_t perRow = columns > 0 ? size_t(columns) : placed_.size();
  const auto rowAt = [&](size_t first) {
    return std::span(placed_).subspan(first, std::min(perRow, placed_.size() - first));
  };

  Vec2 block{};
  for (size_t first = 0; first < placed_.size(); first += perRow) {
    const Vec2 row = RowSize(rowAt(first), spacing.x);
    block = {std::max(block.x, row.x), block.y + row.y + (first > 0 ? spacing.y : 0)};
  }
  const Vec2 low(padding.x, padding.y), high(padding.z, padding.w);
  // The node is fitted before its rectangle is read below, so the children are placed in the new
  // size.
  FitSize(node, block + low + high, fitWidth, fitHeight);

  const Rect inner{node.LocalRect().min + low, node.LocalRect().max - high};
  const Vec2 lean = PivotOf(align), anchor = inner.min + inner.Size() * lean;
  // y grows upwards and rows are laid from the top down. With a lean of .5, an anchor at 50 and a
  // block 40 high, the top is 70 and the block spans 30 to 70.
  float top = anchor.y + block.y * (1 - lean.y);
  for (size_t first = 0; first < placed_.size(); first += perRow) {
    const Vec2 row = RowSize(rowAt(first), spacing.x);
    float left = anchor.x - row.x * lean.x;
    for (Node* child : rowAt(first)) {
      const Vec2 room = RoomOf(*child), corner(left, top - row.y + (row.y - room.y) * lean.y);
      // A node's position is that of its pivot, so the pivot's share of the room is added to the
      // lower left corner.
      const Vec2 position = corner + room * child->Pivot();
      if (position != Vec2(child->LocalPosition())) child->SetLocalPosition(position);
      left += room.x + spacing.x;
    }
    top -= row.y + spacing.y;
  }
}

void SizeFitter::Apply() {
  if (auto* graphic = GetComponent<Graphic>()) FitSize(*GetNode(), graphic->PreferredSize(), fitWidth, fitHeight);
}

void ScaleToParent::Apply() {
  Node& node = *GetNode();
  // An empty rectangle would make the ratio below divide by zero.
  if (!node.Parent() || node.LocalRect().IsEmpty()) return;
  const Vec2 ratio = node.Parent()->Size() / node.Size();
  // For a node 1080 by 960 in a parent 540 by 960 the ratios are .5 and 1: covering takes 1,
  // fitting takes .5. The 1 in the list keeps fitting from enlarging a small node.
  node.SetLocalScale(cover ? std::max(ratio.x, ratio.y) : std::min({ratio.x, ratio.y, 1.f}));
}
