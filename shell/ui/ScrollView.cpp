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
constexpr float kSmoothTime = .2f, kSettledWithin = .01f;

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

Span SpanOf(const Node& node, ScrollbarType type) {
  const Rect rect = node.WorldRect();
  return type == ScrollbarType::Horizontal ? Span{rect.min.x, rect.max.x} : Span{-rect.max.y, -rect.min.y};
}

}  // namespace

const BaseScrollData* ScrollData::GetHeadData() {
  if (first_ == end_) return GetEndData();
  return first_ > 0 ? &allDatas_.at(--first_) : nullptr;
}

const BaseScrollData* ScrollData::GetEndData() { return end_ < allDatas_.size() ? &allDatas_.at(end_++) : nullptr; }

bool ScrollData::RemoveHeadData() {
  if (end_ - first_ <= 1) return false;
  ++first_;
  return true;
}

bool ScrollData::RemoveEndData() {
  if (end_ - first_ <= 1) return false;
  --end_;
  return true;
}

void ScrollData::AddData(const BaseScrollData& record) {
  allDatas_.push_front(record);
  if (first_ > 0) ++first_;
  ++end_;
}

void ScrollViewItem::RefreshData(const BaseScrollData& data) {
  data.SetNativeSize ? GetNode()->Require<Image>()->SetNativeSize() : GetNode()->SetSizeDelta(data.SizeDelta);
}

bool ScrollViewItem::IsFirst() const { return FirstActiveChild(*GetNode()->Parent()) == GetNode(); }

bool ScrollViewItem::IsLast() const { return LastActiveChild(*GetNode()->Parent()) == GetNode(); }

void ScrollViewItem::Update() {
  const Span view = SpanOf(*GetNode()->Require("../.."), scrollbarType), item = SpanOf(*GetNode(), scrollbarType);
  if (IsFirst()) {
    if (item.end < view.start) onRemoveHead();
    if (item.start > view.start) onAddHead();
  }
  if (IsLast()) {
    if (item.end < view.end) onAddEnd();
    if (item.start > view.end) onRemoveEnd();
  }
}

void ScrollView::Start() {
  scroll_ = GetNode()->Require<ScrollArea>();
  content_ = scroll_->content;
  Init();
  OnAddHead();
}

bool ScrollView::OnSignal(std::string_view name) {
  if (name != "OnGoHead" && name != "OnGoLast") return false;
  name == "OnGoHead" ? OnGoHead() : OnGoLast();
  return true;
}

void ScrollView::Update() {
  if (isGoHead_) isGoHead_ = CreepTo(1);
  if (isGoLast_) isGoLast_ = CreepTo(0);
}

bool ScrollView::CreepTo(float position) {
  const float next = MoveTowards(scroll_->NormalizedPosition().y, position, kCreepPerFrame);
  scroll_->SetVerticalPosition(next);
  return next != position;
}

void ScrollView::OnAddHead() {
  const BaseScrollData* data = scrollData.GetHeadData();
  if (!data) return;
  const Node* first = FirstActiveChild(*content_);
  Node* item = GetChildItem(*data);
  item->SetAsFirstSibling();
  if (first) item->SetLocalPosition(Vec2(first->LocalPosition()) - StepOver(*item));
  if (std::exchange(isStart_, false)) GrowContentBy(*item);
}

void ScrollView::OnAddEnd() {
  const Node* last = LastActiveChild(*content_);
  const BaseScrollData* data = last ? scrollData.GetEndData() : nullptr;
  if (!data) return;
  Node* item = GetChildItem(*data);
  item->SetAsLastSibling();
  item->SetLocalPosition(Vec2(last->LocalPosition()) + StepOver(*last));
  if (SpanOf(*item, scrollbarType).end > SpanOf(*content_, scrollbarType).end) GrowContentBy(*item);
}

void ScrollView::OnRemoveHead() {
  if (scrollData.RemoveHeadData()) FirstActiveChild(*content_)->SetActive(false);
}

void ScrollView::OnRemoveEnd() {
  if (scrollData.RemoveEndData()) LastActiveChild(*content_)->SetActive(false);
}

Node* ScrollView::GetChildItem(const BaseScrollData& data) {
  const std::vector<Node*> children = content_->Children();
  const auto spare = std::ranges::find(children, false, &Node::IsActiveSelf);
  Node* node = spare != children.end() ? *spare : scrollItemGo->CloneInactive(content_);
  auto* item = node->GetOrAddComponent<ScrollViewItem>();
  if (spare == children.end()) {
    item->scrollbarType = scrollbarType;
    item->onAddHead.Add(this, &ScrollView::OnAddHead);
    item->onRemoveHead.Add(this, &ScrollView::OnRemoveHead);
    item->onAddEnd.Add(this, &ScrollView::OnAddEnd);
    item->onRemoveEnd.Add(this, &ScrollView::OnRemoveEnd);
    node->SetAnchors({.5f, 1}, {.5f, 1});
    node->SetPivot({0, 1});
    node->SetLocalScale(1);
    node->SetLocalPosition(Vec3(0));
  }
  node->SetActive(true);
  item->RefreshData(data);
  return node;
}

Vec2 ScrollView::StepOver(const Node& item) const {
  return (item.Size() + kSpacing) * (scrollbarType == ScrollbarType::Horizontal ? Vec2(1, 0) : Vec2(0, -1));
}

void ScrollView::GrowContentBy(const Node& item) {
  // The items hang from the middle of the content's top edge, which moves when it widens.
  const Vec2 growth = glm::abs(StepOver(item));
  content_->SetSizeDelta(content_->SizeDelta() + growth);
  const Vec2 drift = growth * (Vec2(.5f, 1) - content_->Pivot());
  for (Node* child : content_->Children()) child->SetAnchoredPosition(child->AnchoredPosition() - drift);
}

void SliderControl::OnPointerUp(const PointerEvent&) {
  // Halfway between two stops belongs to the lower.
  OnButtonClick(std::clamp(int(std::ceil(m_Scrollbar->Value() * kLastStop - .5f)), 0, kLastStop));
  moveSpeed_ = 0;
}

void SliderControl::OnButtonClick(int value) {
  needMove_ = true;
  if (value < 0 || value > kLastStop) return Log::Error("!!!!!");
  targetValue_ = float(value) / kLastStop;
}

void SliderControl::Update() {
  if (!needMove_) return;
  const float offset = m_Scrollbar->Value() - targetValue_;
  if (std::abs(offset) < kSettledWithin) {
    needMove_ = false;
    return m_Scrollbar->SetValue(targetValue_);
  }
  // One step of a critically damped spring.
  const float omega = 2 / kSmoothTime, decay = std::exp(-omega * Time::Delta());
  const float pull = (moveSpeed_ + omega * offset) * Time::Delta();
  moveSpeed_ = (moveSpeed_ - omega * pull) * decay;
  m_Scrollbar->SetValue(targetValue_ + (offset + pull) * decay);
}
