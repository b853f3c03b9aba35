#pragma once

#include <functional>
#include <string>

namespace CLI {
class App;
}

// A program that runs a world in a window.
struct DesktopProgram {
  std::string title, description;
  // Fills the new, empty world.
  std::function<void()> start;
  // For options beyond the common ones.
  std::function<void(CLI::App&)> addOptions;
};

// Reads the command line and runs until the window is closed. Answers the exit code.
int RunOnDesktop(int argc, char** argv, const DesktopProgram& program);
