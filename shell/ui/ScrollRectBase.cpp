#include "shell/ui/ScrollRectBase.h"

#include "platform/scene/Time.h"
#include "shell/ui/UGUIScreen.h"

REGISTER_COMPONENT(ScrollRectBase);

namespace {

constexpr float kPageGap = 10, kTurningDragPixels = 400, kGlideRate = 15, kSnapDistance = 2;

}  // namespace

void ScrollRectBase::SetPageGrid(Node* grid, int count) {
  usePage_ = true;
  if (horizontal) Page_PerOne = UGUIScreen::GetInstance()->UGUIScreenSize().x + kPageGap;
  pageCount_ = count;
  const float allWidth = Page_PerOne * float(count - 1);
  content->SetSizeDelta({allWidth, 0});
  for (int i = 0; i < grid->ChildCount(); ++i) {
    grid->Child(i)->SetAnchoredPosition({Page_PerOne * float(i) - allWidth / 2, 0});
    grid->Child(i)->SetSizeDelta({-allWidth, 0});
  }
}

void ScrollRectBase::SetPage(int page, bool animate, Handler<> onFinish) {
  if (page == currentPage_) return;
  pageAniFinish_ = std::move(onFinish);
  currentPage_ = page;
  dragPage_(page);
  if (animate) {
    isGlideFinished_ = false;
  } else if (horizontal) {
    SetHorizontalPosition(ScrollEndPos());
  }
  endDragItem_(currentPage_);
}

void ScrollRectBase::SetUseDrag(bool use) {
  useDrag_ = use;
  if (use) return;
  isDraggingPage_ = false;
  if (IsDragging()) ScrollArea::OnEndDrag({});
}

void ScrollRectBase::OnBeginDrag(const PointerEvent& event) {
  if (useDrag_) OnBeginDragInternal(event);
}

void ScrollRectBase::OnDrag(const PointerEvent& event) {
  if (useDrag_) OnDragInternal(event);
}

void ScrollRectBase::OnEndDrag(const PointerEvent& event) {
  if (useDrag_) OnEndDragInternal(event);
}

void ScrollRectBase::OnBeginDragInternal(const PointerEvent& event) {
  ScrollArea::OnBeginDrag(event);
  if (!usePage_) return;
  isDraggingPage_ = true;
  isGlideFinished_ = false;
  beginDragPos_ = event.position.x;
}

void ScrollRectBase::OnDragInternal(const PointerEvent& event) {
  ScrollArea::OnDrag(event);
  speed_ = event.delta.x;
  drag_(event);
}

void ScrollRectBase::OnEndDragInternal(const PointerEvent& event) {
  ScrollArea::OnEndDrag(event);
  if (usePage_) OnEndDragPage(event);
}

void ScrollRectBase::OnEndDragPage(const PointerEvent& event) {
  const float travel = event.position.x - beginDragPos_;
  if (std::abs(speed_) > SpeedCritical || std::abs(travel) > kTurningDragPixels) {
    currentPage_ = std::max(1, std::min(GetNextPage(currentPage_, travel > 0), pageCount_ - 2));
  }
  isDraggingPage_ = false;
  speed_ = beginDragPos_ = 0;
  StopMovement();
  endDragItem_(currentPage_);
}

void ScrollRectBase::Update() {
  // A drag that was cut short, as by hiding the form, never reports its end.
  if (!IsDragging()) isDraggingPage_ = false;
  if (!usePage_ || isDraggingPage_ || isGlideFinished_) return;
  if (horizontal) {
    const float end = ScrollEndPos(), position = Lerp(NormalizedPosition().x, end, Time::Delta() * kGlideRate);
    isGlideFinished_ = std::abs(position - end) * content->SizeDelta().x < kSnapDistance;
    SetHorizontalPosition(isGlideFinished_ ? end : position);
  }
  const bool hasArrived = isGlideFinished_;
  const Handler<> onFinish = pageAniFinish_;
  updataPage_();
  if (hasArrived) onFinish();
}
