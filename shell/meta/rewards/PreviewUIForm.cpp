/*
 * Lays out a gift's lines as half-size cells in a bubble and puts the bubble beside a point. Init
 * keeps a fixed order: Fill sizes the bubble, the placement moves it, and only then is its
 * overhang measured and corrected. The cells are borrowed from a pool and listed in ObjectPoolList
 * until OnClose or the next Fill gives them back.
 */
#include "shell/meta/rewards/PreviewUIForm.h"

#include "shell/meta/rewards/ItemData.h"
#include "shell/ui/Forms.h"
#include "shell/ui/UGUIScreen.h"

namespace {

constexpr float kPitch = 100, kCellScale = .5f;
constexpr int kMostInOneRow = 4;
constexpr float kOnlyRowY = 55, kUpperRowY = 150, kLowerRowY = 70;
constexpr float kBubbleGap = 50, kPointerGap = 55;

struct Placement {
  Vec2 pivot;
  float side;  // 1 above the point, -1 below.
  float pointerRotation;
};
// By `PreviewDirection`.
constexpr std::array<Placement, 4> kPlacements = {
    {{{.5f, 0}, 1, 0}, {{.5f, 1}, -1, 180}, {{0, .5f}, -1, 270}, {{1, .5f}, 1, 90}}};

// Up to four share one row; five or six make 3 columns, seven or eight make 4.
int ColumnsFor(int count) { return count > kMostInOneRow ? (count + 1) / 2 : count; }

// From the middle of the bubble's lower edge.
Vec2 CellPosition(int index, int count) {
  const int columns = ColumnsFor(count);
  // Centres the columns on 0: three of them lie at -100, 0 and 100.
  const float x = (float(index % columns) - float(columns - 1) / 2) * kPitch;
  if (count <= kMostInOneRow) return {x, kOnlyRowY};
  if (index < columns) return {x, kUpperRowY};
  return {(count - columns) % 2 == 0 ? x + kPitch / 2 : x, kLowerRowY};
}

}  // namespace

REGISTER_COMPONENT(PreviewUIForm);

void PreviewUIForm::Init(PreviewDirection previewDirection, int id, Vec3 position) {
  RigisterButtonObjectEvent(_Btn, &PreviewUIForm::OnClose);
  Fill(id);

  // A direction it does not know leaves the bubble where it was.
  if (const size_t way = size_t(previewDirection); way < kPlacements.size()) {
    // For Up the pivot is the middle of the bubble's lower edge, which lands 50 above the point.
    const Placement& placement = kPlacements[way];
    _dialoguebg->SetPivot(placement.pivot);
    _dialoguebg->SetLocalPosition(position + Vec3(0, placement.side * kBubbleGap, 0));
    _dialogue->SetLocalPosition(position + Vec3(0, placement.side * kPointerGap, 0));
    _dialogue->SetLocalRotation(placement.pointerRotation);
  }

  // Only the bubble is shifted sideways; the pointer stays at its point.
  const float overhang = CoordinateTransformation::DeviationOutView(_dialoguebg, this);
  _dialoguebg->SetLocalPosition(_dialoguebg->LocalPosition() + Vec3(overhang, 0, 0));
}

void PreviewUIForm::Init(PreviewDirection previewDirection, int id, AnyNode at) {
  Init(previewDirection, id, Vec3(CoordinateTransformation::CalPositionAt(at, this), 0));
}

void PreviewUIForm::Fill(int id) {
  ReturnCells();
  const std::vector<GiftItemType> lines = ServiceMgr::Get<GiftConfigureData>()->LinesOf(id);
  const int count = int(lines.size());
  // Five lines make 300 by 200; a gift without lines makes a width of 0 and no cells.
  _dialoguebg->SetSize(Vec2(ColumnsFor(count), count > kMostInOneRow ? 2 : 1) * kPitch);
  for (int i = 0; i < count; ++i) {
    ItemData* cell = ItemData::Take(ProConst::PreviewRewardItem, _dialoguebg);
    cell->ShowLine(lines[size_t(i)]);
    cell->GetNode()->SetLocalScale(Vec3(kCellScale, kCellScale, 1));
    cell->GetNode()->SetAnchoredPosition(CellPosition(i, count));
    ObjectPoolList.emplace_back(cell->GetNode());
  }
}

void PreviewUIForm::OnClose() {
  CloseUIForm();
  ReturnCells();
}

void PreviewUIForm::ReturnCells() {
  // The list is emptied before the loop, so a second call finds nothing to return twice.
  for (const Ref<Node>& cell : std::exchange(ObjectPoolList, {}))
    ObjectPoolMgr::GetInstance()->SavePrefab(ProConst::PreviewRewardItem, cell);
}
