#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/EliminateEnums.h"
#include "engine/level/EliminateTypes.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/ProConst.h"

using PrePropTypes = std::vector<EliminateModule::PrePropType>;

// How the kinds of the inventory answer to the engine's props.
namespace Props {

// One of the four under the board.
struct HudProp {
  EliminateModule::PropType type;
  GameDataEnum kind;
  const char *unlockKey, *message;
};

inline constexpr std::array<HudProp, 4> kHud = {{
    {EliminateModule::PropType::Hammer, GameDataEnum::HAMMER, ProConst::HAMMER_UNLOCK,
     ProConst::MESSAGE_UPDATE_DATA_HAMMER},
    {EliminateModule::PropType::Horizon, GameDataEnum::HORIZ, ProConst::HORIZR_UNLOCK,
     ProConst::MESSAGE_UPDATE_DATA_HORIZ},
    {EliminateModule::PropType::Vertical, GameDataEnum::VERT, ProConst::VERT_UNLOCK,
     ProConst::MESSAGE_UPDATE_DATA_VERT},
    {EliminateModule::PropType::Shuffle, GameDataEnum::DICE, ProConst::DICER_UNLOCK,
     ProConst::MESSAGE_UPDATE_DATA_DICE},
}};

// Null for any other type.
const HudProp* FindHud(EliminateModule::PropType type);
// Tells the engine the stock.
void ShowStock(const HudProp& prop);
// The messages that announce a change in the stock or the unlimited time of a prop or booster.
std::vector<const char*> MessagesOf(GameDataEnum kind);
// What one item of a kind puts on the board, if anything.
std::optional<EliminateModule::PrePropType> OnBoard(GameDataEnum kind);

}  // namespace Props
