#pragma once

#include <string>

namespace UIMgrExtension {

// Opens the shop as a form of its own. `enterPage` tells the analytics where the player came from.
void ShowShopUI(const std::string& enterPage, bool inLevelShop);

}  // namespace UIMgrExtension
