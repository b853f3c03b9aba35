#pragma once

#include "platform/ui/ScrollArea.h"
#include "shell/ui/UIBehaviour.h"

// The content of a `ScrollArea` that holds only a screenful of rows and a few spare ones, and moves them from one end
// to the other as it scrolls. Its pivot and its parent's are the corner at which item 0 lies, on the left.
class RecyclingList : public Component {
 public:
  // The way in which the indices grow.
  enum class Direction { Left, Right, Up, Down };
  friend ENUM_NAMES(Direction, Left, Right, Up, Down)

      // An inactive row whose size gives the pitch.
      Ref<Node> Item;
  Direction Dir = Direction::Down;
  int mCount = 0;
  // The gap between two rows.
  float mItemInterval = 0;
  FIELDS_OF(Component, Item, Dir, mCount, mItemInterval)

  // Builds the list again, scrolled to its start.
  void SetCount(int count);
  // In item order; the first shows item `FirstIndex()`.
  const std::vector<Ref<BaseSliderItem>>& Rows() const { return mList; }
  int FirstIndex() const { return mMinIndex; }
  float Pitch() const { return mInterval; }

 protected:
  struct Tuning {
    int spareRows = 0;
    // The first row is kept between this many rows behind the scroll position.
    float leastBehind = 0, mostBehind = 0;
  };

  explicit RecyclingList(Tuning tuning) : tuning_(tuning) {}
  // A new child row, or null.
  virtual Node* TakeRow() = 0;
  virtual void ReleaseRow(Node* row) = 0;
  void OnCreate() override { SetCount(mCount); }

 private:
  void Update() override;
  void Measure();
  int Axis() const { return Dir == Direction::Left || Dir == Direction::Right ? 0 : 1; }
  float ScrollPosition() const;
  void ShowItem(BaseSliderItem& row, int index, int maxIndex) const;
  void JumpTo(int firstIndex);
  void StepForward();
  void StepBack();

  Tuning tuning_;
  // The view, and the list's own node, which is the view's content.
  Ref<Node> mScrollRect, mRect;
  std::vector<Ref<BaseSliderItem>> mList;
  float mInterval = 0;
  // The items held are those from `mMinIndex` up to, but not including, `mMaxIndex`.
  int mMinIndex = 0, mMaxIndex = 0, mMaxShowCount = 0;
  bool mCalcul = false;
};

// Its rows are copies of `Item`.
class SlideList : public RecyclingList {
 public:
  SlideList() : RecyclingList({.spareRows = 4, .leastBehind = 2, .mostBehind = 3}) {}

 private:
  Node* TakeRow() override { return Item->CloneInactive(GetNode()); }
  void ReleaseRow(Node* row) override { row->Destroy(); }
};

// Its rows come from the pool "LeaderboardItem".
class SlideItemBase : public RecyclingList {
 public:
  SlideItemBase() : RecyclingList({.spareRows = 10, .leastBehind = 3, .mostBehind = 5}) {}

 private:
  Node* TakeRow() override;
  void ReleaseRow(Node* row) override;
};
