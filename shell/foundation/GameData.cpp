/*
 * Changes and reads the player's inventory, with one table of rules deciding how a kind is stored
 * and announced. AddData looks up the rule, has Store check and save the change through DataMgr,
 * and then sends messages built from what Store answers. GetData and UpdatMessage use the same
 * rules to read a value back or announce it again. Nothing is cached here, so the calls work on
 * the saved values.
 */
#include "shell/foundation/GameData.h"

#include <limits>

#include "shell/foundation/DataMgr.h"
#include "shell/foundation/ExcelMgr.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/ServiceMgr.h"
#include "shell/foundation/TimeMgr.h"
#include "shell/level/AllLevelData.h"

namespace {

using enum GameDataEnum;
using namespace ProConst;

// Lives and UnlimitedLives are two fields of one LifeData record, EndTime is the moment a booster
// runs out, and Flag can be set but not cleared here.
enum class Storage { None, Count, Lives, UnlimitedLives, EndTime, Flag };

struct Rule {
  GameDataEnum kind = NORMAL;
  Storage storage = Storage::None;
  std::string_view saveKey, message;
};

constexpr Rule kRules[] = {
    {CION, Storage::Count, GAME_DATA_GOLD, MESSAGE_UPDATE_DATA_GOLD},
    {LIFE, Storage::Lives, GAME_DATA_Life, MESSAGE_UPDATE_DATA_LIFE},
    {UNLIMITEDLIFE, Storage::UnlimitedLives, GAME_DATA_Life, MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD},
    {BOMB, Storage::Count, DATA_LEVEL_FRONT_1, MESSAGE_UPDATE_DATA_LEVEL_FRONT_1},
    {CUBE, Storage::Count, DATA_LEVEL_FRONT_2, MESSAGE_UPDATE_DATA_LEVEL_FRONT_2},
    {PLANES, Storage::Count, DATA_LEVEL_FRONT_3, MESSAGE_UPDATE_DATA_LEVEL_FRONT_3},
    {UNLIMITEDBOMB, Storage::EndTime, DATA_LEVEL_FRONT_UNLIMITED_1, MESSAGE_UPDATE_DATA_LEVEL_FRONT_UNLIMITED_1},
    {UNLIMITEDCUBE, Storage::EndTime, DATA_LEVEL_FRONT_UNLIMITED_2, MESSAGE_UPDATE_DATA_LEVEL_FRONT_UNLIMITED_2},
    {UNLIMITEDPLANES, Storage::EndTime, DATA_LEVEL_FRONT_UNLIMITED_3, MESSAGE_UPDATE_DATA_LEVEL_FRONT_UNLIMITED_3},
    {HAMMER, Storage::Count, DATA_LEVEL_HAMMER, MESSAGE_UPDATE_DATA_HAMMER},
    {HORIZ, Storage::Count, DATA_LEVEL_HORIZ, MESSAGE_UPDATE_DATA_HORIZ},
    {VERT, Storage::Count, DATA_LEVEL_VERT, MESSAGE_UPDATE_DATA_VERT},
    {DICE, Storage::Count, DATA_LEVEL_DICE, MESSAGE_UPDATE_DATA_DICE},
    {REMOVEADS, Storage::Flag, DATA_REMOVE_ADS, MESSAGE_UPDATE_REMOVE_ADS},
};

// A kind without a rule, such as STAR, gets the default one with Storage::None, so callers need no
// separate check.
Rule RuleOf(GameDataEnum kind) {
  const auto found = std::ranges::find(kRules, kind, &Rule::kind);
  return found == std::end(kRules) ? Rule{} : *found;
}

// Time adds up while some is left and otherwise starts from now. At 12:00, 600 seconds turn an end
// of 12:10 into 12:20, and a past end of 11:00 into 12:10.
DateTime Extended(DateTime end, int seconds) { return std::max(end, TimeMgr::Now()).AddSeconds(seconds); }

bool IsValidSum(int count, int change) {
  // Summed in 64 bits, since an int overflow would be undefined. 2147483647 + 1 is refused as too
  // large, and 3 - 5 as below zero.
  const int64_t sum = int64_t(count) + change;
  return sum >= 0 && sum <= std::numeric_limits<int>::max();
}

struct Change {
  int oldNum = 0;
  Payload payload;
};

// Saves the change, unless it is refused.
std::optional<Change> Store(const Rule& rule, int num) {
  switch (rule.storage) {
    case Storage::Count: {
      const int old = DataMgr::GetObjectData<int>(rule.saveKey);
      if (!IsValidSum(old, num)) return std::nullopt;
      DataMgr::SaveObjectData(rule.saveKey, old + num);
      return Change{old, old + num};
    }
    case Storage::Lives: {
      auto lives = DataMgr::GetObjectData<LifeData>(rule.saveKey);
      if (!IsValidSum(lives.num, num)) return std::nullopt;
      // Capped at kFull: 4 lives and 3 more are stored as 5, with 4 as the old number. IsValidSum
      // has already ruled out an overflow in the sum.
      const int old = std::exchange(lives.num, std::min(lives.num + num, LifeData::kFull));
      DataMgr::SaveObjectData(rule.saveKey, lives);
      return Change{old, num};
    }
    case Storage::UnlimitedLives: {
      if (num < 0) return std::nullopt;
      // The whole record is read and written back, which keeps the lives and the recovery time
      // under the same key.
      auto lives = DataMgr::GetObjectData<LifeData>(rule.saveKey);
      lives.UnlimitedTime = Extended(lives.UnlimitedTime, num);
      DataMgr::SaveObjectData(rule.saveKey, lives);
      return Change{};
    }
    case Storage::EndTime: {
      if (num < 0) return std::nullopt;
      const DateTime end = Extended(DataMgr::GetObjectData<DateTime>(rule.saveKey), num);
      DataMgr::SaveObjectData(rule.saveKey, end);
      return Change{0, end};
    }
    case Storage::Flag:
      if (DataMgr::GetObjectData<bool>(rule.saveKey)) return std::nullopt;
      DataMgr::SaveObjectData(rule.saveKey, true);
      return Change{0, true};
    case Storage::None: break;
  }
  return Change{};
}

}  // namespace

bool GameData::AddData(GameDataEnum kind, int num, bool sendMessage) {
  // Within the first levels lives are neither taken nor added, and the answer is true although
  // nothing is saved or sent.
  if (kind == LIFE && IsInMandatoryGame()) return true;
  const Rule rule = RuleOf(kind);
  // Saved before any message goes out, so a receiver that asks GetData finds the new value.
  const std::optional<Change> change = Store(rule, num);
  if (!change) return false;
  if (sendMessage && rule.storage != Storage::None) MessageCenter::SendMessage(rule.message, change->payload);
  // sendMessage does not hold this one back. Kinds without a rule send it too, with an old count
  // of 0.
  if (num != 0) MessageCenter::SendMessage(MESSAGE_UPDATE_DATA_PROP, GameDataChangedData{kind, num, change->oldNum});
  return true;
}

int GameData::GetData(GameDataEnum kind) const {
  switch (const Rule rule = RuleOf(kind); rule.storage) {
    case Storage::Count: return DataMgr::GetObjectData<int>(rule.saveKey);
    case Storage::EndTime: return TimeMgr::GetInstance()->SecondsUntil(DataMgr::GetObjectData<DateTime>(rule.saveKey));
    case Storage::Flag: return DataMgr::GetObjectData<bool>(rule.saveKey);
    default: return 0;
  }
}

LifeData GameData::GetLifeData() const { return DataMgr::GetObjectData<LifeData>(GAME_DATA_Life); }

void GameData::UpdatMessage(GameDataEnum kind) const {
  switch (const Rule rule = RuleOf(kind); rule.storage) {
    case Storage::Count: return MessageCenter::SendMessage(rule.message, GetData(kind));
    case Storage::Lives: return MessageCenter::SendMessage(rule.message, GetLifeData().num);
    case Storage::UnlimitedLives: return MessageCenter::SendMessage(rule.message);
    case Storage::EndTime:
      return MessageCenter::SendMessage(rule.message, DataMgr::GetObjectData<DateTime>(rule.saveKey));
    default: return;
  }
}

// The level equal to Consume still belongs: with 3 there, level 3 does and level 4 does not.
bool GameData::IsInMandatoryGame() { return PlayerLevel() <= Common::Row(Common::kMandatoryGame).Consume; }
