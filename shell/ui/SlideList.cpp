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
  for (const auto& row : std::exchange(rows_, {})) ReleaseRow(row->GetNode());
  for (minIndex_ = maxIndex_ = 0; maxIndex_ < std::min(maxShowCount_, mCount); ++maxIndex_) {
    Node* node = TakeRow();
    if (!node) break;
    node->SetLocalRotation(0);
    node->SetLocalScale(1);
    node->SetActive(true);
    ShowItem(*rows_.emplace_back(node->Require<BaseSliderItem>()), maxIndex_, maxIndex_);
  }
}

void RecyclingList::Measure() {
  Node& content = *GetNode();
  view_ = AnyNode(content.GetComponentInParents<ScrollArea>()).Get();
  const int axis = Axis();
  if (Item->SizeDelta()[axis] <= 0) throw DataError(content.Path() + ": the row has no size");
  interval_ = Item->Size()[axis] + mItemInterval;
  maxShowCount_ = int(view_->Size()[axis] / Item->SizeDelta()[axis]) + tuning_.spareRows;

  Vec2 sizeDelta = content.SizeDelta();
  sizeDelta[axis] = interval_ * float(mCount);
  isLongerThanView_ = view_->SizeDelta()[axis] < sizeDelta[axis];
  const Anchors& anchors = kContentAnchors.at(size_t(Dir));
  content.SetAnchors(anchors.min, anchors.max);
  content.SetSizeDelta(sizeDelta);
  content.SetLocalPosition(Vec3(0));
}

float RecyclingList::ScrollPosition() const {
  const int axis = Axis();
  float offset = GetNode()->LocalPosition()[axis];
  if (Dir == Direction::Left || Dir == Direction::Up) offset += view_->Size()[axis] - Item->SizeDelta()[axis];
  return std::abs(offset) / interval_;
}

void RecyclingList::ShowItem(BaseSliderItem& row, int index, int maxIndex) const {
  const bool growsNegative = Dir == Direction::Left || Dir == Direction::Down;
  Vec2 position = GetNode()->Size() / 2.f;
  position[Axis()] = (growsNegative ? -interval_ : interval_) * (float(index) + .5f);
  row.GetNode()->SetLocalPosition(Vec3(position, 0));
  row.Init(index, maxIndex, maxShowCount_);
}

void RecyclingList::Update() {
  if (!isLongerThanView_ || rows_.empty()) return;
  const float position = ScrollPosition(), behind = position - float(minIndex_);
  if (behind - 1 >= float(maxShowCount_) || -behind >= float(maxShowCount_)) {
    JumpTo(std::min(int(position), mCount - int(rows_.size())));
  } else if (behind >= tuning_.mostBehind) {
    StepForward();
  } else if (behind <= tuning_.leastBehind && position - float(minIndex_ - 1) < tuning_.mostBehind) {
    // The second test keeps a list that rests exactly on a row from stepping back and forth.
    StepBack();
  }
}

void RecyclingList::JumpTo(int firstIndex) {
  if (firstIndex == minIndex_) return;
  for (int index = firstIndex; const auto& row : rows_) ShowItem(*row, index++, maxIndex_);
  minIndex_ = firstIndex;
  maxIndex_ = firstIndex + int(rows_.size());
}

void RecyclingList::StepForward() {
  if (maxIndex_ >= mCount) return;
  std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
  ++minIndex_;
  const int index = maxIndex_++;
  ShowItem(*rows_.back(), index, index);
}

void RecyclingList::StepBack() {
  if (minIndex_ == 0) return;
  std::rotate(rows_.begin(), rows_.end() - 1, rows_.end());
  --minIndex_;
  --maxIndex_;
  ShowItem(*rows_.front(), minIndex_, maxIndex_);
}

Node* SlideItemBase::TakeRow() {
  return ObjectPoolMgr::GetInstance()->TakePrefab(ProConst::LeaderboardItem, GetNode());
}

void SlideItemBase::ReleaseRow(Node* row) { ObjectPoolMgr::GetInstance()->SavePrefab(ProConst::LeaderboardItem, row); }
