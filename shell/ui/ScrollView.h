#pragma once

#include <deque>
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
  // These lengthen the run by one record and answer it; null when there is no more that way.
  const BaseScrollData* GetHeadData();
  const BaseScrollData* GetEndData();
  // These shorten it, but never below one record.
  bool RemoveHeadData();
  bool RemoveEndData();

  // At the end.
  void AddData(std::span<const BaseScrollData> records) {
    allDatas_.insert(allDatas_.end(), records.begin(), records.end());
  }
  // At the front, where it counts as shown if the run began there or was empty.
  void AddData(const BaseScrollData& record);
  void ClearCurData() { first_ = end_ = 0; }
  int GetFirstIndex() const { return int(first_); }

 private:
  std::deque<BaseScrollData> allDatas_;
  size_t first_ = 0, end_ = 0;
};

// An item of a `ScrollView`. The first and the last watch the edges of the view and ask for a neighbour or to be
// dropped.
class ScrollViewItem : public Component {
 public:
  ScrollbarType scrollbarType = ScrollbarType::Vertical;
  Event<> onAddHead, onRemoveHead, onAddEnd, onRemoveEnd;

  virtual void RefreshData(const BaseScrollData& data);
  // Among the active children of its parent.
  bool IsFirst() const;
  bool IsLast() const;

 private:
  void Update() override;
};

// A list of records of any sizes, beside a `ScrollArea`, that has items only for what is in view. A derived component
// fills `scrollData` in `Init`.
class ScrollView : public Component {
 public:
  ScrollbarType scrollbarType = ScrollbarType::Vertical;
  // An inactive item, outside the content.
  Ref<Node> scrollItemGo;
  FIELDS_OF(Component, scrollbarType, scrollItemGo)

  ScrollData scrollData;

  // Each starts, or stops, a slow scroll to that end. They are also the signals "OnGoHead" and "OnGoLast".
  void OnGoHead() { isGoHead_ = !isGoHead_; }
  void OnGoLast() { isGoLast_ = !isGoLast_; }
  bool OnSignal(std::string_view name) override;

 protected:
  virtual void Init() {}
  void Start() override;

 private:
  void Update() override;
  // False once it is there.
  bool CreepTo(float position);
  void OnAddHead();
  void OnAddEnd();
  void OnRemoveHead();
  void OnRemoveEnd();
  Node* GetChildItem(const BaseScrollData& data);
  // From an item to the one after it.
  Vec2 StepOver(const Node& item) const;
  void GrowContentBy(const Node& item);

  Ref<ScrollArea> scroll_;
  Ref<Node> content_;
  bool isGoHead_ = false, isGoLast_ = false, isStart_ = true;
};

// Makes a scroll bar settle on one of five stops. It sits on the bar's node, to hear its presses.
class SliderControl : public Component, public PressHandler {
 public:
  Ref<Slider> m_Scrollbar;
  FIELDS_OF(Component, m_Scrollbar)

  void OnPointerDown(const PointerEvent&) override { needMove_ = false; }
  void OnPointerUp(const PointerEvent&) override;
  // Goes to a stop, from 0 to 4.
  void OnButtonClick(int value);

 private:
  void Update() override;

  float targetValue_ = 0, moveSpeed_ = 0;
  bool needMove_ = false;
};
