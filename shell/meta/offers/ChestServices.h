#pragma once

#include "platform/base/Fields.h"
#include "shell/foundation/ServiceMgr.h"

struct ChestData {
  // Collected, and not yet spent on a chest.
  int num = 0;
  // The slots of the latest opening and of the one before.
  int recordReward1 = 0, recordReward2 = 0;
  FIELDS(num, recordReward1, recordReward2)
};
using StarChestData = ChestData;
using LevelChestData = ChestData;

// A chest that fills up as levels are won and holds one of five gifts.
class ChestServices : public Service {
 public:
  void Init() override;

  virtual bool IsOpen() const = 0;
  int GetLevelChestNum() const { return Record().num; }
  // What fills one chest.
  int MaxLevel() const;
  // A slot from 1 to 5, by weight.
  virtual int Random() const;
  // Opens one chest.
  void ReceiveReward();

 protected:
  struct Names {
    const char *saveKey, *capacityRow, *rewardRows;
  };

  explicit ChestServices(Names names) : names_(names) {}
  virtual void Present(int gift) const = 0;
  virtual ChestData& Record() = 0;
  const ChestData& Record() const { return const_cast<ChestServices*>(this)->Record(); }
  void Save() const;

 private:
  Names names_;
};

class StarChestServices : public ChestServices {
 public:
  StarChestServices();

  bool IsOpen() const override;
  // After a win: the level's best stars before it, and the stars of this win.
  void AddLevelChestNum(int initNum, int endNum);

  // Those of the last win, which the map animates.
  int initNum = 0, endNum = 0;

 private:
  void Present(int gift) const override;
  ChestData& Record() override { return _StarChestData; }

  StarChestData _StarChestData;
};

// Switched off: it never opens, and wins add nothing to it.
class LevelChestServices : public ChestServices {
 public:
  LevelChestServices();

  bool IsOpen() const override { return false; }
  void AddLevelChestNum() {}
  // Avoids a slot that came out at both of the last two openings.
  int Random() const override;

 private:
  void Present(int gift) const override;
  ChestData& Record() override { return _LevelChestData; }

  LevelChestData _LevelChestData;
};
