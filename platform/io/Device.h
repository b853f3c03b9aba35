#pragma once

#include <string>

// Whether any interface other than loopback is up and has an address. Nothing is sent.
bool IsNetworkReachable();

// The user's first choice of language and country, like "en_US" or "fr"; "en_US" when the desktop names none.
std::string DesktopLocale();

// Opens the page in the system's browser.
void OpenUrl(const std::string& url);
