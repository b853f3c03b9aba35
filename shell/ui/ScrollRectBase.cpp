#include "shell/ui/ScrollRectBase.h"

#include "platform/scene/Time.h"
#include "shell/ui/UGUIScreen.h"

REGISTER_COMPONENT(ScrollRectBase);

namespace {

constexpr float kPageGap = 10, kTurningDragPixels = 400, kGlideRate = 15, kSnapDistance = 2;

}  // namespace

void ScrollRectBase::SetPageGrid(Node* grid, int count) {
  UsePage = true;
  if (horizontal) Page_PerOne = UGUIScreen::GetInstance()->UGUIScreenSize().x + kPageGap;
  Page_Count = count;
  AllWidth = Page_PerOne * float(count - 1);
  content->SetSizeDelta({AllWidth, 0});
  for (int i = 0; i < grid->ChildCount(); ++i) {
    grid->Child(i)->SetAnchoredPosition({Page_PerOne * float(i) - AllWidth / 2, 0});
    grid->Child(i)->SetSizeDelta({-AllWidth, 0});
  }
}

void ScrollRectBase::SetPage(int page, bool animate, Handler<> onFinish) {
  if (page == currentPage) return;
  mPageAniFinish = std::move(onFinish);
  currentPage = page;
  DragPage(page);
  if (animate) {
    _sendfinish = bUpdateEnd = false;
  } else if (horizontal) {
    SetHorizontalPosition(PagePosition(currentPage));
  }
  UpdateScrollEndPos();
  EndDragItem(currentPage);
}

void ScrollRectBase::SetUseDrag(bool use) {
  _usegrag = use;
  if (use) return;
  _dragging = false;
  if (IsDragging()) ScrollArea::OnEndDrag({});
}

void ScrollRectBase::OnBeginDrag(const PointerEvent& event) {
  if (_usegrag) OnBeginDragInternal(event);
}

void ScrollRectBase::OnDrag(const PointerEvent& event) {
  if (_usegrag) OnDragInternal(event);
}

void ScrollRectBase::OnEndDrag(const PointerEvent& event) {
  if (_usegrag) OnEndDragInternal(event);
}

void ScrollRectBase::OnBeginDragInternal(const PointerEvent& event) {
  ScrollArea::OnBeginDrag(event);
  if (UsePage) OnBeginDragPage(event);
}

void ScrollRectBase::OnDragInternal(const PointerEvent& event) {
  ScrollArea::OnDrag(event);
  if (UsePage) OnDragPage(event);
  Drag(event);
}

void ScrollRectBase::OnEndDragInternal(const PointerEvent& event) {
  ScrollArea::OnEndDrag(event);
  if (UsePage) OnEndDragPage(event);
}

void ScrollRectBase::OnBeginDragPage(const PointerEvent& event) {
  SetDragging(true);
  BeginDragPos = event.position.x;
}

void ScrollRectBase::OnDragPage(const PointerEvent& event) { speed = event.delta.x; }

void ScrollRectBase::OnEndDragPage(const PointerEvent& event) {
  EndDragPos = event.position.x;
  if (std::abs(speed) > SpeedCritical || std::abs(BeginDragPos - EndDragPos) > kTurningDragPixels) {
    // A pointer that went right brings the page on the left.
    currentPage = std::max(1, std::min(GetNextPage(currentPage, BeginDragPos - EndDragPos < 0), Page_Count - 2));
  }
  bUpdateEnd = _dragging = false;
  speed = BeginDragPos = EndDragPos = 0;
  UpdateScrollEndPos();
  StopMovement();
  EndDragItem(currentPage);
}

void ScrollRectBase::Update() {
  // A drag that was cut short, as by hiding the form, never reports its end.
  if (!IsDragging()) _dragging = false;
  if (!UsePage || _dragging || _sendfinish) return;
  if (horizontal) {
    float position = Lerp(NormalizedPosition().x, scrollendpos, Time::Delta() * kGlideRate);
    if (std::abs(position - scrollendpos) * content->SizeDelta().x < kSnapDistance) {
      position = scrollendpos;
      bUpdateEnd = true;
    }
    SetHorizontalPosition(position);
  }
  _UpdataPage();
  if (!bUpdateEnd) return;
  // Settled first, so that the handler may start another glide.
  _sendfinish = true;
  const Handler<> onFinish = mPageAniFinish;
  onFinish();
}
