#include "shell/ui/ScrollView.h"

#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

REGISTER_COMPONENT(ScrollViewItem);
REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(SliderControl);

namespace {

constexpr float kSpacing = 15, kCreepPerFrame = .01f;
constexpr int kLastStop = 4;
constexpr float kSettledWithin = .01f;

Node* FirstActiveChild(const Node& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (parent.Child(i)->IsActiveSelf()) return parent.Child(i);
  }
  return nullptr;
}

Node* LastActiveChild(const Node& parent) {
  for (int i = parent.ChildCount(); i-- > 0;) {
    if (parent.Child(i)->IsActiveSelf()) return parent.Child(i);
  }
  return nullptr;
}

// What a node covers along the list, in world units that grow from its head to its end.
struct Span {
  float start, end;
};

Span SpanOf(const Rect& rect, ScrollbarType type) {
  return type == ScrollbarType::Horizontal ? Span{rect.min.x, rect.max.x} : Span{-rect.max.y, -rect.min.y};
}

}  // namespace

int ScrollData::IndexOf(const BaseScrollData* record) const {
  for (size_t i = 0; i < allDatas.size(); ++i) {
    if (&allDatas[i] == record) return int(i);
  }
  return -1;
}

const BaseScrollData* ScrollData::GetHeadData() {
  if (allDatas.empty()) return nullptr;
  const int before = curDatas.empty() ? 0 : IndexOf(curDatas.front()) - 1;
  if (before < 0) return nullptr;
  curDatas.push_front(&allDatas[before]);
  return curDatas.front();
}

const BaseScrollData* ScrollData::GetEndData() {
  const size_t after = curDatas.empty() ? 0 : size_t(IndexOf(curDatas.back()) + 1);
  if (after >= allDatas.size()) return nullptr;
  curDatas.push_back(&allDatas[after]);
  return curDatas.back();
}

bool ScrollData::RemoveHeadData() {
  if (curDatas.size() <= 1) return false;
  curDatas.pop_front();
  return true;
}

bool ScrollData::RemoveEndData() {
  if (curDatas.size() <= 1) return false;
  curDatas.pop_back();
  return true;
}

void ScrollData::AddData(const BaseScrollData& record) {
  allDatas.push_front(record);
  curDatas.push_front(&allDatas.front());
}

void ScrollViewItem::Init() {
  viewRect = GetNode()->Require("../..");
  const Rect view = viewRect->WorldRect();
  const bool horizontal = _scrollbarType == ScrollbarType::Horizontal;
  viewStart = horizontal ? view.min.x : view.max.y;
  viewEnd = horizontal ? view.max.x : view.min.y;
}

void ScrollViewItem::OnRecyclingItem() {
  rectCorners = GetNode()->WorldRect();
  // Vertically the list runs down the screen, so both sides turn their y around.
  const float along = _scrollbarType == ScrollbarType::Horizontal ? 1 : -1;
  const Span item = SpanOf(rectCorners, _scrollbarType);
  if (IsFirst()) {
    if (item.end < viewStart * along) onRemoveHead();
    if (item.start > viewStart * along) onAddHead();
  }
  if (IsLast()) {
    if (item.end < viewEnd * along) onAddEnd();
    if (item.start > viewEnd * along) onRemoveEnd();
  }
}

void ScrollViewItem::RefreshData(const BaseScrollData& data) {
  data.SetNativeSize ? GetNode()->Require<Image>()->SetNativeSize() : GetNode()->SetSizeDelta(data.SizeDelta);
}

bool ScrollViewItem::IsFirst() const { return FirstActiveChild(*GetNode()->Parent()) == GetNode(); }

bool ScrollViewItem::IsLast() const { return LastActiveChild(*GetNode()->Parent()) == GetNode(); }

void ScrollView::Start() {
  scroll = GetNode()->Require<ScrollArea>();
  content = scroll->content;
  spacing = kSpacing;
  Init();
  OnAddHead();
}

bool ScrollView::OnSignal(std::string_view name) {
  if (name != "OnGoHead" && name != "OnGoLast") return false;
  name == "OnGoHead" ? OnGoHead() : OnGoLast();
  return true;
}

void ScrollView::Update() {
  GoHead();
  GoLast();
}

void ScrollView::GoHead() {
  const float position = scroll->NormalizedPosition().y;
  if (!isGoHead || position == 1) return;
  const float next = std::min(position + kCreepPerFrame, 1.f);
  scroll->SetVerticalPosition(next);
  if (next == 1) isGoHead = false;
}

void ScrollView::GoLast() {
  const float position = scroll->NormalizedPosition().y;
  if (!isGoLast || position == 0) return;
  const float next = std::max(position - kCreepPerFrame, 0.f);
  scroll->SetVerticalPosition(next);
  if (next == 0) isGoLast = false;
}

void ScrollView::OnAddHead() {
  const BaseScrollData* data = scrollData.GetHeadData();
  if (!data) return;
  const Node* first = FindFirst();
  Node* item = GetChildItem()->GetNode();
  item->Require<ScrollViewItem>()->RefreshData(*data);
  item->SetAsFirstSibling();
  if (first) item->SetLocalPosition(Vec2(first->LocalPosition()) - StepOver(*item));
  if (std::exchange(isStart, false)) GrowContentBy(*item);
}

void ScrollView::OnAddEnd() {
  const Node* last = FindEnd();
  const BaseScrollData* data = last ? scrollData.GetEndData() : nullptr;
  if (!data) return;
  Node* item = GetChildItem()->GetNode();
  item->SetAsLastSibling();
  item->Require<ScrollViewItem>()->RefreshData(*data);
  item->SetLocalPosition(Vec2(last->LocalPosition()) + StepOver(*last));
  if (_ScrollbarType == ScrollbarType::Horizontal ? IsAddContentW(*item) : IsAddContentH(*item)) GrowContentBy(*item);
}

void ScrollView::OnRemoveHead() {
  if (scrollData.RemoveHeadData()) FindFirst()->SetActive(false);
}

void ScrollView::OnRemoveEnd() {
  if (scrollData.RemoveEndData()) FindEnd()->SetActive(false);
}

ScrollViewItem* ScrollView::GetChildItem() {
  const std::vector<Node*> children = content->Children();
  const auto spare = std::ranges::find(children, false, &Node::IsActiveSelf);
  Node* node = spare != children.end() ? *spare : scrollItemGo->CloneInactive(content);
  auto* item = node->GetOrAddComponent<ScrollViewItem>();
  if (spare == children.end()) {
    item->onAddHead.Add(this, &ScrollView::OnAddHead);
    item->onRemoveHead.Add(this, &ScrollView::OnRemoveHead);
    item->onAddEnd.Add(this, &ScrollView::OnAddEnd);
    item->onRemoveEnd.Add(this, &ScrollView::OnRemoveEnd);
    item->_scrollbarType = _ScrollbarType;
    item->Init();
    node->SetAnchors({.5f, 1}, {.5f, 1});
    node->SetPivot({0, 1});
    node->SetLocalScale(1);
    node->SetLocalPosition(Vec3(0));
  }
  node->SetActive(true);
  return item;
}

Node* ScrollView::FindFirst() const { return FirstActiveChild(*content); }

Node* ScrollView::FindEnd() const { return LastActiveChild(*content); }

bool ScrollView::IsAddContentH(const Node& item) const { return item.WorldRect().min.y < content->WorldRect().min.y; }

bool ScrollView::IsAddContentW(const Node& item) const { return item.WorldRect().max.x > content->WorldRect().max.x; }

Vec2 ScrollView::StepOver(const Node& item) const {
  return (item.Size() + spacing) * (_ScrollbarType == ScrollbarType::Horizontal ? Vec2(1, 0) : Vec2(0, -1));
}

void ScrollView::GrowContentBy(const Node& item) {
  // The items hang from the middle of the content's top edge, which moves when it widens.
  const Vec2 growth = glm::abs(StepOver(item));
  content->SetSizeDelta(content->SizeDelta() + growth);
  const Vec2 drift = growth * (Vec2(.5f, 1) - content->Pivot());
  for (Node* child : content->Children()) child->SetAnchoredPosition(child->AnchoredPosition() - drift);
}

void SliderControl::OnPointerUp(const PointerEvent&) {
  // Halfway between two stops belongs to the lower.
  OnButtonClick(std::clamp(int(std::ceil(m_Scrollbar->Value() * kLastStop - .5f)), 0, kLastStop));
  mMoveSpeed = 0;
}

void SliderControl::OnButtonClick(int value) {
  mNeedMove = true;
  if (value < 0 || value > kLastStop) return Log::Error("!!!!!");
  mTargetValue = float(value) / kLastStop;
}

void SliderControl::Update() {
  if (!mNeedMove) return;
  const float offset = m_Scrollbar->Value() - mTargetValue;
  if (std::abs(offset) < kSettledWithin) {
    mNeedMove = false;
    return m_Scrollbar->SetValue(mTargetValue);
  }
  // One step of a critically damped spring.
  const float omega = 2 / SMOOTH_TIME, decay = std::exp(-omega * Time::Delta());
  const float pull = (mMoveSpeed + omega * offset) * Time::Delta();
  mMoveSpeed = (mMoveSpeed - omega * pull) * decay;
  m_Scrollbar->SetValue(mTargetValue + (offset + pull) * decay);
}
