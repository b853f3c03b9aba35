#pragma once

#include <string>

// Whether any interface other than loopback is up and has an address. Nothing is sent.
bool IsNetworkReachable();

// The user's first choice of language and country for messages, like "de_DE" or "fr", from LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG; "en_US" when the desktop names none or the "C" locale.
std::string DesktopLocale();

// Opens the page in the system's browser.
void OpenUrl(const std::string& url);
