#pragma once

#include "shell/level/main/LogonUIForm.h"
#include "shell/ui/Forms.h"
#include "shell/ui/ScrollRectBase.h"

// A tab of the navigation bar.
class NavigationBtn : public BaseItem {
 public:
  Ref<Node> _Image, _Text;
  FIELDS_OF(BaseItem, _Image, _Text)

  void SetSelected(bool isSelected);
};

// The bar of tabs, kept in step with the pager. Tab i leads to page i + 1.
class Navigation : public BaseItem {
 public:
  Ref<ScrollRectBase> scrollRectBase;
  // The highlight behind the selected tab.
  Ref<Node> dragBar;
  std::vector<Ref<NavigationBtn>> btnIconList;
  FIELDS_OF(BaseItem, scrollRectBase, dragBar, btnIconList)

  void Init() override;
  void Drag(const PointerEvent& event);
  void EndDragItem(int page);

 private:
  void MoveBarTo(float x) const;

  // The drag, smoothed.
  float moverdelta = 0;
};

// The home screen: pages side by side, of which the map is the middle one. Pages count from 0, and the two at the ends
// are empty.
class MainUIForm : public BaseUIForm {
 public:
  static constexpr int kPageCount = 7, kShopPage = 1, kMapPage = 3;

  Ref<Node> _content;
  Ref<ScrollRectBase> _scrollRectBase;
  Ref<LogonUIForm> _LogonUIForm;
  Ref<Navigation> _Navigation;
  FIELDS_OF(BaseUIForm, _content, _scrollRectBase, _LogonUIForm, _Navigation)

  void Display() override;
  // It is never closed this way: the player is asked about leaving the game.
  void OnClose() override;

 private:
  void SetUp();
  // Tells each page, by its number plus 1, whether it is near the view.
  void ReportVisiblePages() const;

  bool isSetUp_ = false;
};

// Shares the drags of a scroll area inside a page with the pager: the first move of a drag decides which of the two
// takes it. The inner area takes drags only from here.
class MainUIScrollRectInsideCtrl : public Component, public DragHandler, public PressHandler {
 public:
  // The pager; by default the nearest above.
  Ref<ScrollRectBase> anotherScrollRect;
  bool thisIsUpAndDown = true;
  Event<> Event_OnClick;
  // The inner area; by default the one on the same node.
  Ref<ScrollRectBase> thisScrollRect;
  bool bFirstDrag = true;
  FIELDS_OF(Component, anotherScrollRect, thisIsUpAndDown, thisScrollRect)

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnClick(const PointerEvent&) override { Event_OnClick(); }

 private:
  void OnCreate() override;
  bool SharesWithPager() const { return anotherScrollRect && anotherScrollRect->UseDrag(); }
  // Each drag event goes to whichever of the two is on, the inner area first.
  template <class Step>
  void ToEnabled(const Step& step) const;
};

// A page with nothing on it.
class NullUIForm : public BaseItem {
 public:
  int _MainUIID = 0;
  FIELDS_OF(BaseItem, _MainUIID)
};
