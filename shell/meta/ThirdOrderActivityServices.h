#pragma once

#include "shell/foundation/GameData.h"
#include "shell/foundation/ServiceMgr.h"

enum class ThirdOrderActivityStageEnum { NoStage, OneStage, TwoStage, ThreeStage };

struct ThirdOrderActivityData {
  int Start = 0;       // 1 once the activity is on.
  int VictoryNum = 0;  // New levels won in a row.
  ThirdOrderActivityStageEnum Stage = ThirdOrderActivityStageEnum::NoStage;
  FIELDS(Start, VictoryNum, Stage)
};

// The win streak. Each attempt sets it aside and saves it as lost, so that only a win brings it back.
class ThirdOrderActivityServices : public Service {
 public:
  void Init() override;

  bool IsStart() const { return data_.Start != 0; }
  // Whether it is due to be switched on.
  bool OpenStart() const;
  bool SetOpenActivity();

  // Before a level starts.
  void Fail();
  // `isNewLevel` advances the streak; otherwise it is only restored.
  void Victory(bool isNewLevel);

  ThirdOrderActivityStageEnum GetStage() const { return data_.Stage; }
  // The stage that giving up the level in play would lose.
  ThirdOrderActivityStageEnum StageAtStake() const {
    return RecordThirdOrderActivityData.value_or(ThirdOrderActivityData()).Stage;
  }
  // The boosters of the present stage, each as often as it is given.
  std::vector<GameDataEnum> GetReward() const;

  std::optional<ThirdOrderActivityData> RecordThirdOrderActivityData;
  // Before the last win that advanced it.
  ThirdOrderActivityStageEnum OldThirdOrderActivityStageEnum = ThirdOrderActivityStageEnum::NoStage;

 private:
  void Store(const ThirdOrderActivityData& data);

  ThirdOrderActivityData data_;
};
