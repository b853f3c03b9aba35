#include "platform/io/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace {

bool LeadsOutside(const ifaddrs& interface) {
  const bool hasAddress =
      interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

// "de_DE.UTF-8" and "de_DE@euro" name the language "de_DE".
std::string_view WithoutCodeset(std::string_view locale) { return locale.substr(0, locale.find_first_of(".@")); }

}  // namespace

bool IsNetworkReachable() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  const ifaddrs* interface = interfaces;
  while (interface && !LeadsOutside(*interface)) interface = interface->ifa_next;
  const bool isReachable = interface != nullptr;
  freeifaddrs(interfaces);
  return isReachable;
}

std::string DesktopLocale() {
  // Messages follow the first of these that is set, as in the desktop's own programs; a list in LANGUAGE comes before
  // them all unless they ask for no language at all.
  const char* messages = "";
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) {
      messages = value;
      break;
    }
  }
  const std::string_view locale = WithoutCodeset(messages);
  if (locale.empty() || locale == "C" || locale == "POSIX") return "en_US";
  if (const char* list = std::getenv("LANGUAGE")) {
    for (std::string_view rest = list; !rest.empty();) {
      if (const std::string_view entry = WithoutCodeset(TakeUntil(rest, ':')); !entry.empty())
        return std::string(entry);
    }
  }
  return std::string(locale);
}

void OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}: {}", url, SDL_GetError());
}
