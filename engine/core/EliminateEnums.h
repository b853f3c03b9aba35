#pragma once

#include "engine/level/EliminateTypes.h"

// The words that the engine and its caller share.
namespace EliminateModule {

enum class LoadingState { OK, LEVEL_DATA_ERROR, RESOURCE_NOT_READY, AREADY_SHOWING };
// A prop that is put on the board before play, or as a reward.
enum class PrePropType { Bomb, Line, Missle, Exchange, None };
// Which carrier brings an activity's props.
enum class ActivityPropSendShowStyle { None, Three1, Three2, Three3 };
// A group of players with level variants of its own.
enum class PlayerType { None, A, B, C, D, E, F, G };
enum class DynamicStrategy { None, Hard, Easy, AlmostWin };
enum class LevelDifficulty { Normal, Hard, SuperHard };
enum class DevicePerformanceLevel { Low, Middle, High };
enum class VibrateType { None, Short, Normal, Long };

}  // namespace EliminateModule
