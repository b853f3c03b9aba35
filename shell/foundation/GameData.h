#pragma once

#include <concepts>
#include <optional>

#include "platform/base/Fields.h"
#include "shell/foundation/Manager.h"

// The kinds of the inventory. Sheets name them by number.
NAMED_ENUM(GameDataEnum, NORMAL, CION, LIFE, STAR, UNLIMITEDLIFE, BOMB, CUBE, PLANES, UNLIMITEDBOMB, UNLIMITEDCUBE,
           UNLIMITEDPLANES, HAMMER, HORIZ, VERT, DICE, AddSteps, LINE, REMOVEADS)

struct LifeData {
  static constexpr int kFull = 5;

  int num = kFull;
  // When the running recovery began, and when unlimited lives end.
  DateTime tiem, UnlimitedTime;
  FIELDS(num, tiem, UnlimitedTime)
  static constexpr std::string_view kCounts[] = {"num"};
};

// The payload of "MESSAGE_UPDATE_DATA_PROP".
struct GameDataChangedData {
  GameDataEnum Enum = GameDataEnum::NORMAL;
  // The change as it was asked for, and the count before it (0 for a kind that is not counted).
  int Num = 0, OldNum = 0;

  bool IsFrontProp() const { return Enum >= GameDataEnum::BOMB && Enum <= GameDataEnum::PLANES; }
  bool IsLevelProp() const { return Enum >= GameDataEnum::HAMMER && Enum <= GameDataEnum::DICE; }
  bool operator==(const GameDataChangedData&) const = default;
};

// The one gate to the player's inventory. It holds nothing itself: every change is saved at once.
class GameData : public Manager<GameData> {
 public:
  static constexpr char kNodeName[] = "_GameData";

  // `num` is a count, or seconds for an unlimited kind. False, with nothing changed or sent, when a count would go
  // below zero or overflow, when time would be taken away, and when adverts are already removed.
  bool AddData(GameDataEnum kind, int num, bool sendMessage = true);
  // A count, the seconds left of an unlimited booster, or 1 when adverts are removed. 0 for lives: see `GetLifeData`.
  int GetData(GameDataEnum kind) const;
  LifeData GetLifeData() const;
  // The lives' record, for the two kinds kept in it.
  template <std::same_as<LifeData> T>
  std::optional<T> GetData(GameDataEnum kind) const {
    if (kind != GameDataEnum::LIFE && kind != GameDataEnum::UNLIMITEDLIFE) return std::nullopt;
    return GetLifeData();
  }
  static int Coins() { return GetInstance()->GetData(GameDataEnum::CION); }
  // Sends the kind's message with the stored value.
  void UpdatMessage(GameDataEnum kind) const;

  // Whether the player is still within the first levels, which cost no lives and cannot be left.
  static bool IsInMandatoryGame();
};
