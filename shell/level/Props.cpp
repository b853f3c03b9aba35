/*
 * Translates between inventory kinds and engine props: the four HUD props through the `kHud`
 * table, the boosters through switches.
 */
#include "shell/level/Props.h"

#include "engine/core/Eliminate.h"

using namespace ProConst;
using EliminateModule::PrePropType;

// The pointer leads into the constant table, so it stays valid and is not to be freed.
const Props::HudProp* Props::FindHud(EliminateModule::PropType type) {
  const auto found = std::ranges::find(kHud, type, &HudProp::type);
  return found == kHud.end() ? nullptr : &*found;
}

void Props::ShowStock(const HudProp& prop) {
  Eliminate::Instance().ChangePropCount(prop.type, GameData::GetInstance()->GetData(prop.kind), 0);
}

// HUD props are found in the table and have one message. Three boosters have two, for stock and
// for unlimited time. Other kinds, `LINE` among them, give an empty list.
std::vector<const char*> Props::MessagesOf(GameDataEnum kind) {
  if (const auto prop = std::ranges::find(kHud, kind, &HudProp::kind); prop != kHud.end()) return {prop->message};
  switch (kind) {
    case GameDataEnum::BOMB: return {MESSAGE_UPDATE_DATA_LEVEL_FRONT_1, MESSAGE_UPDATE_DATA_LEVEL_FRONT_UNLIMITED_1};
    case GameDataEnum::CUBE: return {MESSAGE_UPDATE_DATA_LEVEL_FRONT_2, MESSAGE_UPDATE_DATA_LEVEL_FRONT_UNLIMITED_2};
    case GameDataEnum::PLANES: return {MESSAGE_UPDATE_DATA_LEVEL_FRONT_3, MESSAGE_UPDATE_DATA_LEVEL_FRONT_UNLIMITED_3};
    default: return {};
  }
}

// `LINE` has an answer here although `MessagesOf` has none for it.
std::optional<PrePropType> Props::OnBoard(GameDataEnum kind) {
  switch (kind) {
    case GameDataEnum::BOMB: return PrePropType::Bomb;
    case GameDataEnum::CUBE: return PrePropType::Exchange;
    case GameDataEnum::PLANES: return PrePropType::Missle;
    case GameDataEnum::LINE: return PrePropType::Line;
    default: return std::nullopt;
  }
}
