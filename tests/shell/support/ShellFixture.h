#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "shell/foundation/StartGame.h"
#include "shell/ui/Forms.h"
#include "tests/support/TestWorld.h"

// The shell in a world without a window. Content that a test brings is added to `world` before `Boot`.
class ShellFixture : public testing::Test {
 protected:
  explicit ShellFixture(TestWorld::Options options = {});
  ~ShellFixture() override;

  // Starts the game as the app does, and runs its first frame. The loading form takes it from there.
  void Boot();
  // Starts it without the loading form: managers, services and the pool "Sound" are up, and nothing is on screen.
  void BootBare();
  // Ends the process, so to speak; then `Boot` or `BootBare` starts the next on the same save folder and clock.
  void Quit() { world.Restart(); }
  void Relaunch();

  // Makes a form of the test's own known, from the text of its template. After booting.
  void AddForm(const std::string& name, std::string_view json);
  // Unlocks every level up to this one. The guides of earlier levels count as seen, but their gifts are not granted.
  static void ReachLevel(int level);
  // Moves the device's clock on and lets the game's clock tick.
  void PassTime(TimeSpan span);

  // Null unless that form is open.
  template <class T>
  static T* Shown() {
    return UIMgr::GetInstance()->GetCurrentShowUIForm<T>();
  }
  // The name of the topmost open form, or "".
  static std::string TopForm();
  // Steps until the form is the topmost.
  bool WaitForForm(std::string_view name, float seconds = 30);
  // "FormName/node", where the node may lie at any depth. Throws when there is none.
  static Node* Find(std::string_view path);
  static std::string TextOf(std::string_view path) { return Find(path)->Require<Text>()->text; }
  static bool IsVisible(std::string_view path) { return Find(path)->IsActiveInScene(); }
  // A real touch. The test fails when something else would take it.
  void Tap(std::string_view path);
  void PressBack();
  // Waits for the advert that was asked for, sits through it and closes it.
  void WatchAdvert();

  // With TUMBLESWEET_DRAW set, lets the form settle and writes <folder>/<name>.png, where the folder is
  // TUMBLESWEET_SHOTS or else the system's temporary one. Without, it only lets the same time pass.
  void Snapshot(std::string_view name);
  // Whether a line holding this text was logged.
  bool WasLogged(std::string_view text) const;
  // The errors logged. Unless asked for, those that the shipped build logs in the course of things are left out: with
  // the backend switched off every save of the player's data is refused for want of a login, and without an online
  // advert strategy the sheet's stays in force.
  std::vector<std::string> LoggedErrors(bool withRoutine = false) const;

  ProjectSettings settings;
  TestWorld world;

 private:
  mutable std::mutex logMutex_;
  std::vector<std::pair<Log::Level, std::string>> log_;
};
