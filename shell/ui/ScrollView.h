#pragma once

#include <deque>
#include <list>
#include <span>

#include "platform/ui/Controls.h"
#include "platform/ui/ScrollArea.h"

NAMED_ENUM(ScrollbarType, Horizontal, Vertical)

struct BaseScrollData {
  int ID = 0;
  // The item takes its picture's size instead of `SizeDelta`.
  bool SetNativeSize = false;
  Vec2 SizeDelta{};
  FIELDS(ID, SetNativeSize, SizeDelta)
};

// The records of a `ScrollView`, and the run of them that is shown.
class ScrollData {
 public:
  // These lengthen the run by one record and answer it; null when there is no more that way. With none shown, both
  // answer the first record.
  const BaseScrollData* GetHeadData();
  const BaseScrollData* GetEndData();
  // These shorten it, but never below one record.
  bool RemoveHeadData();
  bool RemoveEndData();

  // At the end.
  void AddData(std::span<const BaseScrollData> records) {
    allDatas.insert(allDatas.end(), records.begin(), records.end());
  }
  // At the front, and shown at the front of the run.
  void AddData(const BaseScrollData& record);
  void ClearCurData() { curDatas.clear(); }
  // Where the first shown record stands among all of them; -1 with none shown.
  int GetFirstIndex() const { return curDatas.empty() ? -1 : IndexOf(curDatas.front()); }

 private:
  int IndexOf(const BaseScrollData* record) const;

  // Growing at either end leaves a deque's records where they are, so the run can point at them.
  std::deque<BaseScrollData> allDatas;
  std::list<const BaseScrollData*> curDatas;
};

// An item of a `ScrollView`. The first and the last watch the edges of the view, as they were when the item was
// initialised, and ask for a neighbour or to be dropped.
class ScrollViewItem : public Component {
 public:
  ScrollbarType _scrollbarType = ScrollbarType::Vertical;
  Event<> onAddHead, onRemoveHead, onAddEnd, onRemoveEnd;

  // Takes the edges of the view, the node two levels up: its left and right, or its top and bottom.
  void Init();
  // Compares the item with the edges of the view.
  void OnRecyclingItem();
  virtual void RefreshData(const BaseScrollData& data);
  // Among the active children of its parent.
  bool IsFirst() const;
  bool IsLast() const;

 private:
  void Start() override { Init(); }
  void Update() override { OnRecyclingItem(); }

  Ref<Node> viewRect;
  float viewStart = 0, viewEnd = 0;
  // The item's world rectangle in the last frame.
  Rect rectCorners{};
};

// A list of records of any sizes, beside a `ScrollArea`, that has items only for what is in view. A derived component
// fills `scrollData` in `Init`.
class ScrollView : public Component {
 public:
  ScrollbarType _ScrollbarType = ScrollbarType::Vertical;
  // An inactive item, outside the content.
  Ref<Node> scrollItemGo;
  FIELDS_OF(Component, _ScrollbarType, scrollItemGo)

  ScrollData scrollData;

  // Each starts, or stops, a slow scroll to that end. They are also the signals "OnGoHead" and "OnGoLast".
  void OnGoHead() { isGoHead = !isGoHead; }
  void OnGoLast() { isGoLast = !isGoLast; }
  bool OnSignal(std::string_view name) override;
  // One frame of the slow scroll to the top or to the bottom.
  void GoHead();
  void GoLast();

  // Each shows one more record at that end, or one fewer.
  void OnAddHead();
  void OnAddEnd();
  void OnRemoveHead();
  void OnRemoveEnd();
  // A spare item of the content, or a new one.
  ScrollViewItem* GetChildItem();
  // The first and the last active items; null with none.
  Node* FindFirst() const;
  Node* FindEnd() const;
  // Whether an item reaches past the bottom, or the right, of the content.
  bool IsAddContentH(const Node& item) const;
  bool IsAddContentW(const Node& item) const;

 protected:
  virtual void Init() {}
  void Start() override;

 private:
  void Update() override;
  // From an item to the one after it.
  Vec2 StepOver(const Node& item) const;
  void GrowContentBy(const Node& item);

  Ref<ScrollArea> scroll;
  Ref<Node> content;
  float spacing = 15;
  bool isGoHead = false, isGoLast = false, isStart = true;
};

// Makes a scroll bar settle on one of five stops. It sits on the bar's node, to hear its presses.
class SliderControl : public Component, public PressHandler {
 public:
  Ref<Slider> m_Scrollbar;
  FIELDS_OF(Component, m_Scrollbar)

  void OnPointerDown(const PointerEvent&) override { mNeedMove = false; }
  void OnPointerUp(const PointerEvent&) override;
  // Goes to a stop, from 0 to 4.
  void OnButtonClick(int value);

 private:
  void Update() override;

  static constexpr float SMOOTH_TIME = .2f;
  float mTargetValue = 0, mMoveSpeed = 0;
  bool mNeedMove = false;
};
