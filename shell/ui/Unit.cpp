/*
 * Turns seconds and item amounts into label texts by integer division, so remainders are cut off
 * and not rounded. The functions differ in format and pass shared cases on to each other, and the
 * writing itself goes through Write, which ignores a null label.
 */
#include "shell/ui/Unit.h"

namespace Unit {
namespace {

constexpr int kMinute = 60, kHour = 3600;

void Write(Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

// Shows the largest whole unit: 5400 gives "1h", 90 gives "1m". Zero or less leaves the label as
// it is.
void WriteTimedAmount(Text* text, int seconds) {
  if (seconds >= kHour) return Write(text, fmt::format("{}h", seconds / kHour));
  if (seconds >= kMinute) return Write(text, fmt::format("{}m", seconds / kMinute));
  if (seconds > 0) Write(text, fmt::format("{}s", seconds));
}

}  // namespace

void ShowTime2(Text* text, int seconds) {
  const auto span = TimeSpan::FromSeconds(seconds);
  // Negative values go this way too and come back as "--".
  if (seconds < kHour) return ShowFrontTime(text, seconds);
  Write(text, span.Days() > 0 ? fmt::format("{}d  {}h", span.Days(), span.Hours())
                              : fmt::format("{}h  {}m", span.Hours(), span.Minutes()));
}

void ShowTime(Text* text, int seconds) {
  const auto span = TimeSpan::FromSeconds(seconds);
  if (seconds < 0) return Write(text, "--");
  if (span.Days() > 0) return Write(text, fmt::format("{}D:{}H:{}M", span.Days(), span.Hours(), span.Minutes()));
  if (span.Hours() > 0) return Write(text, fmt::format("{}H:{}M:{}S", span.Hours(), span.Minutes(), span.Seconds()));
  Write(text, fmt::format("{}M:{}S", span.Minutes(), span.Seconds()));
}

void ShowFrontTime(Text* text, int seconds) {
  Write(text, seconds < 0 ? "--" : fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute));
}

void ShopItemUnit(Text* text, GameDataEnum kind, int amount) {
  using enum GameDataEnum;
  // These range checks rely on the order in which GameDataEnum declares its kinds, so a kind
  // inserted there can change its format here.
  if (kind == UNLIMITEDLIFE || (kind >= UNLIMITEDBOMB && kind <= UNLIMITEDPLANES))
    return WriteTimedAmount(text, amount);
  if ((kind >= CION && kind <= DICE) || kind == REMOVEADS) Write(text, fmt::format("X{}", amount));
}

void ShopItemUnit2(Text* text, GameDataEnum kind, int amount) {
  kind == GameDataEnum::CION ? Write(text, std::to_string(amount)) : ShopItemUnit(text, kind, amount);
}

}  // namespace Unit
