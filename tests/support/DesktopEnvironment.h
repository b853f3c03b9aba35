#pragma once

#include <cstdlib>
#include <map>
#include <string>

#include <stdlib.h>

// Sets the desktop's locale variables for one test and puts the process's own back afterwards.
class DesktopEnvironment {
 public:
  DesktopEnvironment() {
    for (const char* variable : kLocaleVariables) {
      if (const char* value = std::getenv(variable)) saved_[variable] = value;
    }
  }
  ~DesktopEnvironment() {
    for (const char* variable : kLocaleVariables) {
      const auto found = saved_.find(variable);
      found == saved_.end() ? unsetenv(variable) : setenv(variable, found->second.c_str(), 1);
    }
  }
  // Only the variables given are set.
  void Set(const std::map<std::string, std::string>& variables) {
    for (const char* variable : kLocaleVariables) unsetenv(variable);
    for (const auto& [variable, value] : variables) setenv(variable.c_str(), value.c_str(), 1);
  }

 private:
  static constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

  std::map<std::string, std::string> saved_;
};
