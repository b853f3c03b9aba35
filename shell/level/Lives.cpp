/*
 * Answers questions about lives from the saved life data and the clock, and moves one life out and
 * back through `Deposit` and `ReturnDeposit`, which share `TemporaryData::DepositLife`.
 */
#include "shell/level/Lives.h"

#include "shell/foundation/ExcelMgr.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/foundation/TimeMgr.h"

int Lives::Count() { return GameData::GetInstance()->GetLifeData().num; }

bool Lives::AreUnlimited() { return GameData::GetInstance()->GetLifeData().UnlimitedTime > TimeMgr::Now(); }

int Lives::UnlimitedSeconds() {
  return TimeMgr::GetInstance()->SecondsUntil(GameData::GetInstance()->GetLifeData().UnlimitedTime);
}

int Lives::SecondsToNextLife() {
  // At least 1, as it divides below. With a period of 1800 and 4000 seconds elapsed, 400 are into
  // the current period and 1400 remain; on an exact multiple the answer is the full 1800.
  const int period = std::max(Common::Row("RecoverLife").Consume, 1);
  const TimeSpan elapsed = TimeMgr::GetSubSeconds(TimeMgr::Now(), GameData::GetInstance()->GetLifeData().tiem);
  return period - int(int64_t(elapsed.TotalSeconds()) % period);
}

bool Lives::CanPlay() { return AreUnlimited() || Count() > 0 || GameData::IsInMandatoryGame(); }

bool Lives::Deposit() {
  const bool isFree = AreUnlimited();
  if (!isFree && !GameData::GetInstance()->AddData(GameDataEnum::LIFE, -1)) return false;
  TemporaryData::DepositLife = isFree ? 0 : 1;
  return true;
}

void Lives::ReturnDeposit() {
  // The mark is not cleared, so call this once per deposit. It is 0 for a level entered on
  // unlimited lives, which gets nothing back.
  if (TemporaryData::DepositLife > 0) GameData::GetInstance()->AddData(GameDataEnum::LIFE, 1);
}
