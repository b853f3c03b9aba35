#pragma once

#include <string>

#include "platform/base/Fields.h"

// How a build is set up. The defaults reach nothing outside the process, which is what tests and tools want.
struct ProjectSettings {
  bool EnableServer = false, EnableFacebook = false, TestMode = false;
  // Without a host the device's clock is trusted.
  std::string TimeServerHost;
  int TimeServerPort = 123;
  FIELDS(EnableServer, EnableFacebook, TestMode, TimeServerHost, TimeServerPort)

  // What the game ships with: data/settings/ProjectConfig.json.
  static ProjectSettings Load();
};

// The switches of the running game, set when the start scene is built.
struct ProjectConfig {
  static inline bool EnableServer = false, EnableFacebook = false;
};
