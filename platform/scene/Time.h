#pragma once

#include <cstdint>

#include "platform/base/DateTime.h"
#include "platform/base/Random.h"

// The current world's time.
namespace Time {

inline constexpr float kStep = 1.f / 60;

// The game time of one frame: `kStep` times the scale.
float Delta();
float Scale();
void SetScale(float scale);
// Game seconds and logic frames since the world began.
float Elapsed();
int64_t Frame();
// The frames that were shown; on a slow display fewer than `Frame()`. Without a display, every frame counts.
int64_t DrawnFrames();

// The device's clock.
double Real();
DateTime LocalNow();
DateTime UtcNow();

}  // namespace Time

// The current world's random numbers.
namespace Random {

// The stream that decides the game.
RandomStream& Game();
// The stream for whatever only changes the look, so that it cannot disturb a replay.
RandomStream& Effects();

inline int Range(int min, int max) { return Game().Range(min, max); }
inline float Range(float min, float max) { return Game().Range(min, max); }

}  // namespace Random
