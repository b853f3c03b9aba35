#pragma once

#include "platform/ui/Text.h"
#include "shell/foundation/GameData.h"

// Writes durations and amounts into a label. A negative duration reads "--".
namespace Unit {

// "05:09", "1h  1m", "2d  3h".
void ShowTime2(Text* text, int seconds);
// "5M:9S", "1H:1M:1S", "2D:3H:4M".
void ShowTime(Text* text, int seconds);
// "121:05".
void ShowFrontTime(Text* text, int seconds);

// "X5", or for an unlimited kind "1h", "30m", "20s". A kind without a format leaves the label as it is.
void ShopItemUnit(Text* text, GameDataEnum kind, int amount);
// The same, but coins are the bare number.
void ShopItemUnit2(Text* text, GameDataEnum kind, int amount);

}  // namespace Unit
