/*
 * Answers for the props of a level from two maps, in which a type without an entry counts as
 * unused.
 */
#include "shell/foundation/TemporaryData.h"

int TemporaryData::GetUseInProCount(EliminateModule::PropType propType) {
  // Looked up with `find`, because `[]` would add an entry for each type asked about.
  const auto found = InPropUseCount.find(propType);
  return found == InPropUseCount.end() ? 0 : found->second;
}

bool TemporaryData::IsUsePrePro(EliminateModule::PrePropType prePropType) {
  const auto found = PrePropUseState.find(prePropType);
  return found != PrePropUseState.end() && found->second;
}

void TemporaryData::UpdatePreProState(std::span<const EliminateModule::PrePropType> prePropTypes) {
  // After {A, B}, a call with {B} leaves A false and B true.
  for (auto& [type, isUsed] : PrePropUseState) isUsed = false;
  for (const auto type : prePropTypes) PrePropUseState[type] = true;
}

void TemporaryData::Reset() {
  IsDebugMode = IsInLevel = IsWatchPreProVideo = false;
  InLevel = CoinResurrec = ADResurrec = DepositLife = CoinCountBeforePay = IsFBLogin = 0;
  LevelEnum = LevelBtnEnum::Normal;
  ShopEnter.clear();
  PurchaseProductId.clear();
  PrePropUseState.clear();
  InPropUseCount.clear();
}
