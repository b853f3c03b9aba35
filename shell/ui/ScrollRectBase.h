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
  int CurrentPage() const { return currentPage_; }
  static int GetNextPage(int currentIndex, bool left) { return left ? currentIndex - 1 : currentIndex + 1; }

  // Told of the page by `SetPage`; of each drag event; of the page after a drag or `SetPage`; of each frame of a glide.
  void SetDragPageEvent(Handler<int> handler) { dragPage_ = std::move(handler); }
  void SetDragEvent(Handler<const PointerEvent&> handler) { drag_ = std::move(handler); }
  void SetEndDragItem(Handler<int> handler) { endDragItem_ = std::move(handler); }
  void SetUpdataPage(Handler<> handler) { updataPage_ = std::move(handler); }

  bool UseDrag() const { return useDrag_; }
  void SetUseDrag(bool use);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override { return !usePage_ && ScrollArea::OnWheel(notches); }
  // For a scroll area inside that hands its drags over; these work even while `UseDrag` is off.
  void OnBeginDragInternal(const PointerEvent& event);
  void OnDragInternal(const PointerEvent& event);
  void OnEndDragInternal(const PointerEvent& event);

 private:
  void Update() override;
  void OnEndDragPage(const PointerEvent& event);
  float ScrollEndPos() const { return pageCount_ > 1 ? float(currentPage_) / float(pageCount_ - 1) : 0; }

  Handler<int> dragPage_, endDragItem_;
  Handler<const PointerEvent&> drag_;
  Handler<> updataPage_, pageAniFinish_;
  int pageCount_ = 0, currentPage_ = 0;
  float speed_ = 0, beginDragPos_ = 0;
  bool usePage_ = false, useDrag_ = true, isDraggingPage_ = false, isGlideFinished_ = false;
};
