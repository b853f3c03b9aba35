#include "platform/io/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/base/Log.h"

namespace {

bool LeadsOutside(const ifaddrs& interface) {
  const bool hasAddress =
      interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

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
  std::string name = "en_US";
  SDL_Locale* preferred = SDL_GetPreferredLocales();
  // "C" and "POSIX" say that no language was chosen.
  if (preferred && preferred->language && SDL_islower(preferred->language[0])) {
    name = preferred->language;
    if (preferred->country) name += std::string("_") + preferred->country;
  }
  SDL_free(preferred);
  return name;
}

void OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}: {}", url, SDL_GetError());
}
