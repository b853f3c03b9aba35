#pragma once

#include <functional>
#include <string>

namespace CLI {
class App;
}

// A program that runs a world in a window.
struct DesktopProgram {
  std::string title, description;
  // The folder of its own below the user's data and cache folders, unless the command line names a save folder.
  std::string folderName;
  // Fills the new, empty world.
  std::function<void()> start;
  // For options beyond the common ones.
  std::function<void(CLI::App&)> addOptions;
};

class DesktopMixer;
class Painter;
class Window;
class World;

// The frame loop of a window: steps the world in fixed steps that keep up with real time, or `speed` times as fast, and
// draws what has changed after them, until the world asks to quit or `isDone` holds.
void RunFrames(World& world, Window& window, Painter& painter, DesktopMixer* mixer,
               const std::function<bool()>& isDone = {}, double speed = 1);

// Reads the command line and runs until the window is closed. Answers the exit code.
int RunOnDesktop(int argc, char** argv, const DesktopProgram& program);
