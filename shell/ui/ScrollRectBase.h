#pragma once

#include "platform/ui/ScrollArea.h"

// A scroll area that can turn pages sideways. Drags reach the pages from the second to the last but one; the two at the
// ends only give a drag something to pull against.
class ScrollRectBase : public ScrollArea {
 public:
  // A drag whose last move was longer than this many pixels is a flick.
  float SpeedCritical = 20;
  float Page_PerOne = 0;
  FIELDS_OF(ScrollArea, SpeedCritical, Page_PerOne)

  // Turns paging on and sets the children of `grid` side by side. They and the content are anchored to fill.
  void SetPageGrid(Node* grid, int count);
  // Does nothing on that page already. `onFinish` runs at the end of the glide.
  void SetPage(int page, bool animate, Handler<> onFinish = {});
  int CurrentPage() const { return currentPage; }
  static int GetNextPage(int currentindex, bool left) { return left ? currentindex - 1 : currentindex + 1; }

  // Told of the page by `SetPage`; of each drag event; of the page after a drag or `SetPage`; of each frame of a glide.
  void SetDragPageEvent(Handler<int> handler) { DragPage = std::move(handler); }
  void SetDragEvent(Handler<const PointerEvent&> handler) { Drag = std::move(handler); }
  void SetEndDragItem(Handler<int> handler) { EndDragItem = std::move(handler); }
  void SetUpdataPage(Handler<> handler) { _UpdataPage = std::move(handler); }
  // Puts `scrollendpos` on the current page.
  void UpdateScrollEndPos() { scrollendpos = PagePosition(currentPage); }

  bool UseDrag() const { return _usegrag; }
  void SetUseDrag(bool use);
  bool bDragging() const { return _dragging; }
  // A drag that starts also restarts the glide.
  void SetDragging(bool dragging) {
    _dragging = dragging;
    if (dragging) _sendfinish = false;
  }
  // The glide has reached its page and said so.
  bool bSendFinish() const { return _sendfinish; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override { return !UsePage && ScrollArea::OnWheel(notches); }
  // For a scroll area inside that hands its drags over; these work even while `UseDrag` is off.
  void OnBeginDragInternal(const PointerEvent& event);
  void OnDragInternal(const PointerEvent& event);
  void OnEndDragInternal(const PointerEvent& event);
  // Only the paging part of each.
  void OnBeginDragPage(const PointerEvent& event);
  void OnDragPage(const PointerEvent& event);
  void OnEndDragPage(const PointerEvent& event);

 private:
  void Update() override;
  // The normalised horizontal position of a page: 0 at the left end, 1 at the right.
  float PagePosition(int page) const { return Page_Count > 1 ? float(page) / float(Page_Count - 1) : 0; }

  Handler<int> DragPage, EndDragItem;
  Handler<const PointerEvent&> Drag;
  Handler<> _UpdataPage, mPageAniFinish;
  int Page_Count = 0, currentPage = 0;
  float AllWidth = 0, speed = 0, scrollendpos = 0, BeginDragPos = 0, EndDragPos = 0;
  bool UsePage = false, _usegrag = true, _dragging = false, _sendfinish = false, bUpdateEnd = false;
};
