/*
 * Runs the home screen, where a pager and a bar of tabs move together, and splits drags between
 * the pager and a scroll area inside a page. The first display wires the pager's callbacks: a drag
 * slides the highlight, and its end settles the highlight and selects the tab. Both then tell the
 * pages which of them are near the view. Later displays skip that wiring and just play the music
 * and send the refresh messages.
 */
#include "shell/level/main/MainUIForm.h"

#include "shell/ui/UGUIScreen.h"

REGISTER_COMPONENT(NavigationBtn);
REGISTER_COMPONENT(Navigation);
REGISTER_COMPONENT(MainUIForm);
REGISTER_COMPONENT(MainUIScrollRectInsideCtrl);
REGISTER_COMPONENT(NullUIForm);

using namespace ProConst;

namespace {

constexpr float kPagePitch = 730;
constexpr float kDragSmoothing = 6;
constexpr float kSelectedIconScale = 1.5f, kSelectedIconLift = 40;

float CanvasWidth() { return UGUIScreen::GetInstance()->UGUIScreenSize().x; }

// Five tabs share the bar, and the selected one is twice as wide.
float TabWidth(bool isSelected) { return CanvasWidth() / 6 * (isSelected ? 2.f : 1.f); }

}  // namespace

void NavigationBtn::SetSelected(bool isSelected) {
  GetNode()->SetSize({TabWidth(isSelected), GetNode()->Size().y});
  _Image->SetLocalScale(isSelected ? kSelectedIconScale : 1);
  _Image->SetLocalPosition(Vec2(_Image->LocalPosition().x, isSelected ? kSelectedIconLift : 0));
  _Text->SetActive(isSelected);
}

void Navigation::Init() {
  for (int page = 1; const auto& tab : btnIconList) {
    // The number is captured by value, so each tab keeps its own. It starts at 1 because page 0 is
    // an empty end.
    OnTap(tab, [this, page] { scrollRectBase->SetPage(page, true); });
    ++page;
  }
  dragBar->SetSize({TabWidth(true), dragBar->Size().y});
}

void Navigation::Drag(const PointerEvent& event) {
  // Damps the drag: from rest, two moves of 60 shift the bar by 10 and then by about 11.7,
  // opposite to the pointer.
  moverdelta = (moverdelta + event.delta.x) / kDragSmoothing;
  MoveBarTo(dragBar->LocalPosition().x - moverdelta);
}

void Navigation::EndDragItem(int page) {
  // Measured from the middle of the bar: page - 1 narrow tabs and half of the double one make page
  // sixths of the canvas. Page 3 gives 3/6 - 1/2 = 0, the centre.
  MoveBarTo(float(page) * TabWidth(false) - CanvasWidth() / 2);
  for (int tabPage = 1; const auto& tab : btnIconList) tab->SetSelected(tabPage++ == page);
  SendMessage(MESSAGE_MAIN_END_DRAG_ITEM, page - 1);
}

void Navigation::MoveBarTo(float x) const { dragBar->SetLocalPosition(Vec2(x, dragBar->LocalPosition().y)); }

void MainUIForm::Display() {
  BaseUIForm::Display();
  if (!std::exchange(isSetUp_, true)) SetUp();
  SoundMgr::GetInstance()->PlayBGAudio("sound_main");
  SendMessage(MAIN_UI_FORM_DISPKAY);
  SendMessage(MESSAGE_UPDATE_LEADERBOARD);
}

void MainUIForm::SetUp() {
  _Navigation->Init();
  _scrollRectBase->SetDragEvent({this, [this](const PointerEvent& event) {
                                   _Navigation->Drag(event);
                                   ReportVisiblePages();
                                 }});
  _scrollRectBase->SetEndDragItem({this, [this](int page) {
                                     _Navigation->EndDragItem(page);
                                     ReportVisiblePages();
                                   }});
  _scrollRectBase->SetPageGrid(_content, kPageCount);
  _scrollRectBase->SetPage(kMapPage, false);
  _scrollRectBase->SetUpdataPage({this, &MainUIForm::ReportVisiblePages});
  _LogonUIForm->Init();
  ReceiveMessage(MESSAGE_MAP_SHOP, [this] { _scrollRectBase->SetPage(kShopPage, false); });
  ReceiveMessage(MESSAGE_REVISE_SORT_ORDER, &MainUIForm::UpdateSortingLayer);
}

void MainUIForm::OnClose() { UIMgr::GetInstance()->ShowUIForms("GameQuitUIForm"); }

void MainUIForm::ReportVisiblePages() const {
  const float x = std::abs(_content->AnchoredPosition().x - _content->SizeDelta().x * _content->Pivot().x);
  for (int id = 1; id <= kPageCount; ++id) {
    // Both tests are strict, so a page that just touches the view counts as near. With x at 2190,
    // ids 3, 4 and 5 are shown and the rest hidden.
    const bool isFar = x + kPagePitch < float(id - 1) * kPagePitch || x > float(id) * kPagePitch;
    SendMessage(isFar ? MESSAGE_MAIN_DRAG_ITEM_HIDE : MESSAGE_MAIN_DRAG_ITEM_SHOW, id);
  }
}

void MainUIScrollRectInsideCtrl::OnCreate() {
  if (!thisScrollRect) thisScrollRect = GetNode()->GetComponent<ScrollRectBase>();
  // The search starts at the parent, as from this node it could find the inner area itself.
  if (!anotherScrollRect && GetNode()->Parent())
    anotherScrollRect = GetNode()->Parent()->GetComponentInParents<ScrollRectBase>();
  thisScrollRect->SetUseDrag(false);
}

template <class Step>
void MainUIScrollRectInsideCtrl::ToEnabled(const Step& step) const {
  if (thisScrollRect->IsEnabled()) step(*thisScrollRect);
  if (SharesWithPager() && anotherScrollRect->IsEnabled()) step(*anotherScrollRect);
}

void MainUIScrollRectInsideCtrl::OnBeginDrag(const PointerEvent& event) {
  if (!SharesWithPager()) return thisScrollRect->OnBeginDragInternal(event);
  // The direction is not known yet, so the begin is passed on only with the first move, in OnDrag.
  anotherScrollRect->SetEnabled(false);
}

void MainUIScrollRectInsideCtrl::OnDrag(const PointerEvent& event) {
  if (!SharesWithPager()) return thisScrollRect->OnDragInternal(event);
  if (std::exchange(bFirstDrag, false)) {
    constexpr float kTiny = 1e-15f;
    const float lengths = Length(event.delta);
    // The angle is measured from straight up, so a move of (10, 2) gives about 79 degrees and
    // counts as sideways; no movement counts as vertical. The clamp keeps rounding from taking
    // acos out of its domain.
    const float angle = lengths < kTiny ? 0 : glm::degrees(std::acos(std::clamp(event.delta.y / lengths, -1.f, 1.f)));
    const bool isSideways = angle > 45 && angle < 135;
    thisScrollRect->SetEnabled(isSideways != thisIsUpAndDown);
    anotherScrollRect->SetEnabled(isSideways == thisIsUpAndDown);
    ToEnabled([&event](ScrollRectBase& area) { area.OnBeginDragInternal(event); });
  }
  ToEnabled([&event](ScrollRectBase& area) { area.OnDragInternal(event); });
}

void MainUIScrollRectInsideCtrl::OnEndDrag(const PointerEvent& event) {
  if (!SharesWithPager()) return thisScrollRect->OnEndDragInternal(event);
  ToEnabled([&event](ScrollRectBase& area) { area.OnEndDragInternal(event); });
  // Both come back on only after the end was passed on, or the area that lost the drag would get
  // the end too.
  thisScrollRect->SetEnabled(true);
  anotherScrollRect->SetEnabled(true);
  bFirstDrag = true;
}
