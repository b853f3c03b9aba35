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
    // From the top. As many items are shown as there are positions.
    std::vector<Ref<Node>> positions;
    std::vector<Ref<EndlessTreasureItem>> shown;
  };

  void Open(std::vector<Column> columns);
  void Close();
  // Called when a cell takes a position.
  virtual void ModifySkie(EndlessTreasureItem& /*cell*/, size_t /*position*/) {}

 private:
  Column* FindColumn(int chain);
  // Null when there is no further item, or no room for it.
  EndlessTreasureItem* AddItem(Column& column);
  void Receive(const Payload& payload);
  void Move(int chain);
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

 private:
  void ModifySkie(EndlessTreasureItem& cell, size_t position) override { cell.ModifySkie(int(position) + 1); }
};

// Line 2.
class EndlessTreasureB : public EndlessTreasureForm {
 public:
  std::vector<Ref<Node>> _ItemPos1, _ItemPos2;
  FIELDS_OF(EndlessTreasureForm, _ItemPos1, _ItemPos2)

  void Init();
  void OnClose() override { Close(); }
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

  int countdownId = 0;
};
