/*
 * Shows a long list with a small set of rows. `SetCount` measures the list and fills it with the
 * first items; after that `Update` turns the scroll position into an item index and moves rows
 * from one end to the other to follow it. `mList` stays in item order, so every move has to keep
 * the rows and the two indices in agreement.
 */
#include "shell/ui/SlideList.h"

#include "shell/foundation/ObjectPoolMgr.h"
#include "shell/foundation/ProConst.h"

REGISTER_COMPONENT(SlideList);
REGISTER_COMPONENT(SlideItemBase);

namespace {

struct Anchors {
  Vec2 min, max;
};

// By direction.
constexpr std::array<Anchors, 4> kContentAnchors = {
    {{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}}};

}  // namespace

void RecyclingList::SetCount(int count) {
  mCount = std::max(count, 0);
  Measure();
  for (const auto& row : std::exchange(mList, {})) ReleaseRow(row->GetNode());
  for (mMinIndex = mMaxIndex = 0; mMaxIndex < std::min(mMaxShowCount, mCount); ++mMaxIndex) {
    Node* node = TakeRow();
    // Stopping here leaves `mMaxIndex` equal to the number of rows held.
    if (!node) break;
    node->SetLocalRotation(0);
    node->SetLocalScale(1);
    node->SetActive(true);
    ShowItem(*mList.emplace_back(node->Require<BaseSliderItem>()), mMaxIndex, mMaxIndex);
  }
}

void RecyclingList::Measure() {
  mRect = GetNode();
  Node& content = *mRect;
  mScrollRect = AnyNode(content.GetComponentInParents<ScrollArea>()).Get();
  const int axis = Axis();
  if (Item->SizeDelta()[axis] <= 0) throw DataError(content.Path() + ": the row has no size");
  mInterval = Item->Size()[axis] + mItemInterval;
  // A view 600 high with rows of 100 and 4 spare ones gets 10 rows.
  mMaxShowCount = int(mScrollRect->Size()[axis] / Item->SizeDelta()[axis]) + tuning_.spareRows;

  Vec2 sizeDelta = content.SizeDelta();
  sizeDelta[axis] = mInterval * float(mCount);
  mCalcul = mScrollRect->SizeDelta()[axis] < sizeDelta[axis];
  // The direction's value is the index, so the table has to keep the order of the enum.
  const Anchors& anchors = kContentAnchors.at(size_t(Dir));
  content.SetAnchors(anchors.min, anchors.max);
  content.SetSizeDelta(sizeDelta);
  content.SetLocalPosition(Vec3(0));
}

float RecyclingList::ScrollPosition() const {
  const int axis = Axis();
  float offset = mRect->LocalPosition()[axis];
  if (Dir == Direction::Left || Dir == Direction::Up) offset += mScrollRect->Size()[axis] - Item->SizeDelta()[axis];
  return std::abs(offset) / mInterval;
}

void RecyclingList::ShowItem(BaseSliderItem& row, int index, int maxIndex) const {
  const bool growsNegative = Dir == Direction::Left || Dir == Direction::Down;
  Vec2 position = mRect->Size() / 2.f;
  // The half centres the row in its pitch: going down with a pitch of 120, item 2 lies at -300.
  position[Axis()] = (growsNegative ? -mInterval : mInterval) * (float(index) + .5f);
  row.GetNode()->SetLocalPosition(Vec3(position, 0));
  row.Init(index, maxIndex, mMaxShowCount);
}

void RecyclingList::Update() {
  if (!mCalcul || mList.empty()) return;
  const float position = ScrollPosition(), behind = position - float(mMinIndex);
  if (behind - 1 >= float(mMaxShowCount) || -behind >= float(mMaxShowCount)) {
    // The limit keeps the last row within the list: with 50 items and 10 rows the run starts at 40
    // at most.
    JumpTo(std::min(int(position), mCount - int(mList.size())));
  } else if (behind >= tuning_.mostBehind) {
    // One row moves per frame. With bounds of 2 and 3, position 3 takes the first row from item 0
    // to item 1, now 2 behind; stepping back would make it 3 again, so the test below refuses.
    StepForward();
  } else if (behind <= tuning_.leastBehind && position - float(mMinIndex - 1) < tuning_.mostBehind) {
    // The second test keeps a list that rests exactly on a row from stepping back and forth.
    StepBack();
  }
}

void RecyclingList::JumpTo(int firstIndex) {
  if (firstIndex == mMinIndex) return;
  for (int index = firstIndex; const auto& row : mList) ShowItem(*row, index++, mMaxIndex);
  mMinIndex = firstIndex;
  mMaxIndex = firstIndex + int(mList.size());
}

void RecyclingList::StepForward() {
  if (mMaxIndex >= mCount) return;
  std::rotate(mList.begin(), mList.begin() + 1, mList.end());
  ++mMinIndex;
  const int index = mMaxIndex++;
  ShowItem(*mList.back(), index, index);
}

void RecyclingList::StepBack() {
  if (mMinIndex == 0) return;
  std::rotate(mList.begin(), mList.end() - 1, mList.end());
  --mMinIndex;
  --mMaxIndex;
  ShowItem(*mList.front(), mMinIndex, mMaxIndex);
}

Node* SlideItemBase::TakeRow() {
  return ObjectPoolMgr::GetInstance()->TakePrefab(ProConst::LeaderboardItem, GetNode());
}

// The pool name has to match the one in `TakeRow`, so that rows return to where they came from.
void SlideItemBase::ReleaseRow(Node* row) { ObjectPoolMgr::GetInstance()->SavePrefab(ProConst::LeaderboardItem, row); }
