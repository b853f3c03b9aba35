/*
 * Keeps columns of pooled cells in step with the treasure's chains. A claim shortens the service's
 * list at once, but the column follows only when the reward flight has ended and its message
 * arrives: the top cell shrinks, the others move up, and a new one enters below. The cell puts up
 * a form that blocks taps when its flight starts, so each way through Move and Refill has to end
 * in AllowTaps. Callbacks look their column up again by chain, since Hiding may have emptied the
 * columns meanwhile.
 */
#include "shell/meta/activities/EndlessTreasureForms.h"

#include "shell/meta/PopUpServices.h"
#include "shell/ui/Forms.h"

REGISTER_COMPONENT(EndlessTreasureA);
REGISTER_COMPONENT(EndlessTreasureB);
REGISTER_COMPONENT(EndlessTreasureEntrance);

namespace {

EndlessTreasureServices& Treasure() { return *ServiceMgr::Get<EndlessTreasureServices>(); }

void RestartPeriodCountdown(int& timer, Text* text) {
  TimeMgr& time = *TimeMgr::GetInstance();
  // The old timer goes before the new one takes its variable, so a repeated call leaves one
  // countdown on the text.
  time.ClearTimer(timer);
  timer = time.SetCountdown(Treasure().RemainingTime().TotalSeconds(), text, CountdownEnum::UpperLimitDay);
}

void ReturnCell(EndlessTreasureItem& cell) {
  // The cell first gives back its icons and stops its timer, so that its node enters the pool
  // without them.
  cell.Hiding();
  ObjectPoolMgr::GetInstance()->SavePrefab(cell.GetNode()->name, cell.GetNode());
}

void AllowTaps() { UIMgr::GetInstance()->CloseUIForms(ProConst::OCCLUDE_UI_FROMS); }

}  // namespace

void EndlessTreasureForm::Open(std::vector<Column> columns) {
  ReceiveMessage(ProConst::MESSAGE_ENDLESS_TREASURE_RECEIVE, &EndlessTreasureForm::Receive);
  columns_ = std::move(columns);
  for (Column& column : columns_) {
    // A short chain fills only part of its column: two items left where three fit take positions 0
    // and 1.
    const size_t shown = std::min(Treasure().GetEndlessTreasureDataList(column.chain).size(), column.most);
    for (size_t position = 0; position < shown; ++position) AddItem(column, position);
  }
  RestartPeriodCountdown(countdownId_, _Timing);
  OnTap(_Close, &EndlessTreasureForm::Close);
}

void EndlessTreasureForm::Close() {
  CloseUIForm();
  ServiceMgr::Get<PopUpServices>()->NextPopUp();
  // This may run a period end that was put off while the form was open, and so replace the lists
  // the cells were drawn from.
  Treasure().HideUIFrom();
}

void EndlessTreasureForm::Hiding() {
  BaseUIForm::Hiding();
  // Emptied as it is read, so a second call has no cells to return.
  for (const Column& column : std::exchange(columns_, {})) {
    for (const Ref<EndlessTreasureItem>& cell : column.shown) ReturnCell(*cell);
  }
  RemoveMessage(ProConst::MESSAGE_ENDLESS_TREASURE_RECEIVE);
}

EndlessTreasureForm::Column* EndlessTreasureForm::ColumnOf(int chain) {
  const auto found = std::ranges::find(columns_, chain, &Column::chain);
  return found == columns_.end() ? nullptr : &*found;
}

EndlessTreasureItem* EndlessTreasureForm::AddItem(Column& column, size_t position) {
  const std::vector<EndlessTreasureData>& items = Treasure().GetEndlessTreasureDataList(column.chain);
  if (position >= std::min(items.size(), column.positions.size())) return nullptr;
  const EndlessTreasure::Sheet1* row = EndlessTreasureServices::Row(items[position].id);
  // The type less one is the index into kDraw below, so a type outside this range has to be
  // refused before a node is taken.
  if (!row || row->Type < int(EndlessTreasureType::Free) || row->Type > int(EndlessTreasureType::Bought))
    return nullptr;

  const Ref<Node> node =
      ObjectPoolMgr::GetInstance()->TakePrefab(column.pool, _Parent, column.positions[position]->LocalPosition());
  node->SetActive(true);
  // A claimed cell went back to its pool shrunk to nothing.
  node->SetLocalScale(1);
  EndlessTreasureItem* cell = node->Require<EndlessTreasureItem>();
  column.shown.emplace_back(cell);
  // In the order of the type numbers, so that type 1 calls InitFree. Only the cell at position 0
  // is not locked by its place.
  constexpr std::array kDraw{&EndlessTreasureItem::InitFree, &EndlessTreasureItem::InitAD,
                             &EndlessTreasureItem::InitBuy};
  (cell->*kDraw.at(size_t(row->Type - 1)))(column.chain, row->id, position != 0, row->OpeningTime);
  ModifySkie(*cell, position);
  return cell;
}

void EndlessTreasureForm::Receive(const Payload& payload) {
  Column* column = ColumnOf(payload.Get<int>());
  if (!column || column->shown.empty()) return;
  const int chain = column->chain;
  // Holds the chain's number and not the column's pointer, which would dangle if the form were
  // hidden during the animation.
  column->shown.front()->RemoveAnimation({this, [this, chain] {
                                            if (Column* shrunk = ColumnOf(chain)) MoveChain(*shrunk);
                                          }});
}

void EndlessTreasureForm::Move(Column& column) {
  std::vector<Ref<EndlessTreasureItem>>& shown = column.shown;
  if (shown.empty()) return AllowTaps();
  ReturnCell(*shown.front());
  shown.erase(shown.begin());

  if (shown.empty()) {
    AllowTaps();
    // The last cell of one column does not close the form while another column still has some.
    if (std::ranges::all_of(columns_, [](const Column& each) { return each.shown.empty(); })) Close();
    return;
  }
  shown.front()->Unlock();
  const int chain = column.chain;
  // Only the first cell carries the refill, so a move adds one cell. The moves all take the same
  // time, so the bottom place is free by then.
  const Handler<> refill{this, [this, chain] { Refill(chain); }};
  for (size_t position = 0; position < shown.size(); ++position) {
    ModifySkie(*shown[position], position);
    shown[position]->MoveAnimation(column.positions[position]->LocalPosition(), position == 0 ? refill : Handler<>());
  }
}

void EndlessTreasureForm::Refill(int chain) {
  Column* column = ColumnOf(chain);
  // The list lost its first entry at the claim, so the number of cells shown is the index of the
  // next item: with two cells left, it is position 2.
  EndlessTreasureItem* cell = column ? AddItem(*column, column->shown.size()) : nullptr;
  if (!cell) return AllowTaps();
  cell->EnterAnimation({this, [] { AllowTaps(); }});
}

void EndlessTreasureA::Init() { Open({{1, ProConst::EndlessTreasureItemA1, _ItemPos, 3}}); }

void EndlessTreasureB::Init() {
  Open({{1, ProConst::EndlessTreasureItemB2, _ItemPos1, 4}, {2, ProConst::EndlessTreasureItemB1, _ItemPos2, 4}});
}

void EndlessTreasureEntrance::OnCreate() {
  ReceiveMessage(ProConst::MESSAGE_ENDLESS_TREASURE_CHANGE_STATE, &EndlessTreasureEntrance::Init);
  ReceiveMessage(ProConst::MESSAGE_ENDLESS_TREASURE_CHANGE_REDDOTG, &EndlessTreasureEntrance::RedDotg);
  OnTap(_Entrance, &EndlessTreasureEntrance::OnEntrance);
  Init();
}

void EndlessTreasureEntrance::Init() {
  // IsRemainingRewards is true when nothing is left to claim, hence the negation.
  const bool isOffered = Treasure().IsOpen() && !Treasure().IsRemainingRewards();
  _Entrance->SetActive(isOffered);
  if (!isOffered) return;
  Time();
  RedDotg();
}

void EndlessTreasureEntrance::OnEntrance() { Treasure().ShowUIFrom(); }

void EndlessTreasureEntrance::Time() { RestartPeriodCountdown(countdownId, _Timing); }

void EndlessTreasureEntrance::RedDotg() { _RedDotg->SetActive(Treasure().RedDotg()); }
