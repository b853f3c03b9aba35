/*
 * Keeps a win streak whose stage decides which boosters are given. Fail, called before a level,
 * sets the streak aside in a record and saves an empty one, so quitting in the middle loses it.
 * Victory takes the record back, advances it for a new level and saves it. Each change goes
 * through Store, which keeps memory and saved data alike.
 */
#include "shell/meta/ThirdOrderActivityServices.h"

#include <fmt/format.h>

#include "shell/foundation/DataMgr.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/Sheets.h"
#include "shell/level/AllLevelData.h"
#include "shell/meta/GiftConfigureData.h"

void ThirdOrderActivityServices::Init() {
  data_ = DataMgr::GetObjectData<ThirdOrderActivityData>(ProConst::THIRD_ORDER_ACTIVITY);
  OldThirdOrderActivityStageEnum = data_.Stage;
  RecordThirdOrderActivityData.reset();
}

bool ThirdOrderActivityServices::OpenStart() const {
  // The comparison is strict: with a start level of 20, the streak is first due at 21.
  return !IsStart() && Common::Row("ThirdOrderActivityStart").Consume < PlayerLevel();
}

bool ThirdOrderActivityServices::SetOpenActivity() {
  Store({.Start = 1});
  return true;
}

void ThirdOrderActivityServices::Fail() {
  if (!IsStart()) return;
  RecordThirdOrderActivityData = data_;
  // `Start` is kept, so the activity stays on while victories and stage fall back to zero.
  Store({.Start = data_.Start});
}

void ThirdOrderActivityServices::Victory(bool isNewLevel) {
  if (!IsStart() || !RecordThirdOrderActivityData) return;
  // Emptying the record means that a second Victory without a Fail between them changes nothing.
  ThirdOrderActivityData data = *std::exchange(RecordThirdOrderActivityData, std::nullopt);
  if (isNewLevel) {
    OldThirdOrderActivityStageEnum = data.Stage;
    // One earlier win becomes 2 and gives TwoStage; a fourth win counts on, but the stage stays at
    // ThreeStage.
    data.Stage = std::min(ThirdOrderActivityStageEnum(++data.VictoryNum), ThirdOrderActivityStageEnum::ThreeStage);
  }
  Store(data);
}

std::vector<GameDataEnum> ThirdOrderActivityServices::GetReward() const {
  if (data_.Stage == ThirdOrderActivityStageEnum::NoStage) return {};
  const int giftId = Common::Row(fmt::format("ThirdOrderActivityReward{0}", int(data_.Stage))).Reward;
  const GiftData* gift = ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(giftId);
  if (!gift) return {};
  std::vector<GameDataEnum> kinds;
  // A line with a count of 3 adds its kind three times. A negative count is raised to 0, as the
  // cast to size_t would make it huge.
  for (const auto& [itemId, line] : gift->Content)
    kinds.insert(kinds.end(), size_t(std::max(line.num, 0)), line.typeID);
  return kinds;
}

void ThirdOrderActivityServices::Store(const ThirdOrderActivityData& data) {
  data_ = data;
  DataMgr::SaveObjectData(ProConst::THIRD_ORDER_ACTIVITY, data_);
}
