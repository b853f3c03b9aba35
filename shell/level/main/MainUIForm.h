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

// A scroll area inside a page. The first move of a drag decides whether the drag is its own or the pager's.
class MainUIScrollRectInsideCtrl : public ScrollArea, public PressHandler {
 public:
  Event<> Event_OnClick;

  void OnClick(const PointerEvent&) override { Event_OnClick(); }

 private:
  void OnTemplateRead() override { passesCrossDrags = true; }
};

// A page with nothing on it.
class NullUIForm : public BaseItem {
 public:
  int _MainUIID = 0;
  FIELDS_OF(BaseItem, _MainUIID)
};
