#pragma once

#include "shell/meta/activities/EndlessTreasureItem.h"
#include "shell/ui/BaseUIForm.h"

// Shows the first items of each chain in a column, which moves up after every claim.
class EndlessTreasureForm : public BaseUIForm {
 public:
  Ref<Node> _Parent;
  Ref<Text> _Timing;
  Ref<Node> _Close;
  FIELDS_OF(BaseUIForm, _Parent, _Timing, _Close)

  void Hiding() override;

 protected:
  struct Column {
    int chain = 0;
    const char* pool = nullptr;
    // From the top.
    std::vector<Ref<Node>> positions;
    size_t most = 0;  // Items shown at once.
    std::vector<Ref<EndlessTreasureItem>> shown;
  };

  void Open(std::vector<Column> columns);
  void Close();
  Column& ColumnAt(size_t index) { return columns_.at(index); }
  Column* FirstColumn() { return columns_.empty() ? nullptr : &columns_.front(); }
  // Puts the cell of the chain's entry at that position. Null when the chain has no entry there, the column no room
  // for it, or the entry is not of a known type.
  EndlessTreasureItem* AddItem(Column& column, size_t position);
  // After a claim: the chain's first cell has gone, and the others move up.
  void Move(Column& column);
  // The column whose top cell a finished flight of that chain takes away, if any.
  virtual Column* ColumnOf(int chain);
  virtual void MoveChain(Column& column) { Move(column); }
  // Called when a cell takes a position.
  virtual void ModifySkie(EndlessTreasureItem& /*cell*/, size_t /*position*/) {}

 private:
  void Receive(const Payload& payload);
  void Refill(int chain);

  std::vector<Column> columns_;
  int countdownId_ = 0;
};

// Line 1.
class EndlessTreasureA : public EndlessTreasureForm {
 public:
  std::vector<Ref<Node>> _ItemPos;
  FIELDS_OF(EndlessTreasureForm, _ItemPos)

  void Init();
  void AddItem(size_t position) { EndlessTreasureForm::AddItem(ColumnAt(0), position); }
  void Move() { EndlessTreasureForm::Move(ColumnAt(0)); }
  void ModifySkie(EndlessTreasureItem& cell, size_t position) override { cell.ModifySkie(int(position) + 1); }

 private:
  // Its one chain takes every flight.
  Column* ColumnOf(int /*chain*/) override { return FirstColumn(); }
  void MoveChain(Column& /*column*/) override { Move(); }
};

// Line 2.
class EndlessTreasureB : public EndlessTreasureForm {
 public:
  std::vector<Ref<Node>> _ItemPos1, _ItemPos2;
  FIELDS_OF(EndlessTreasureForm, _ItemPos1, _ItemPos2)

  void Init();
  void AddItem1(size_t position) { AddItem(ColumnAt(0), position); }
  void AddItem2(size_t position) { AddItem(ColumnAt(1), position); }
  void Move1() { Move(ColumnAt(0)); }
  void Move2() { Move(ColumnAt(1)); }
  void OnClose() override { Close(); }

 private:
  void MoveChain(Column& column) override { column.chain == 1 ? Move1() : Move2(); }
};

// The treasure's button on the map.
class EndlessTreasureEntrance : public BaseItem {
 public:
  Ref<Node> _Entrance;
  Ref<Text> _Timing;
  Ref<Node> _RedDotg;
  FIELDS_OF(BaseItem, _Entrance, _Timing, _RedDotg)

  void Init() override;

 private:
  void OnCreate() override;
  // The countdown to the period's end.
  void Time();
  void RedDotg();
  void OnEntrance();

  int countdownId = 0;
};
