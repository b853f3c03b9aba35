#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Math.h"

class Clock;
class HttpClient;
class Mixer;
class Node;
class Painter;
class Preferences;
class Scene;

// Everything a world takes from outside.
struct WorldSettings {
  glm::ivec2 screenSize{540, 960};
  uint64_t seed = 1;
  // A `ManualClock` when absent.
  std::shared_ptr<Clock> clock;
  // Searched before the shipped content, for tests that bring their own.
  std::vector<std::filesystem::path> extraContent;
  // Where saves and downloads go, and where files that may be lost go.
  std::filesystem::path dataFolder, cacheFolder;
  std::string locale = "en_US";
  std::string appVersion = "1.0.0";
  bool isTestMode = false;
  // Always reachable when absent.
  std::function<bool()> isNetworkReachable;
  // Only logged when absent.
  std::function<void(const std::string& url)> openUrl;
  // Where a point of the screen lies in the window, in the window's points from its top left. Absent without a window.
  std::function<Vec2(Vec2 screenPoint)> screenToWindow;
  // Without these the world runs just the same, unseen and unheard. They outlive it.
  Painter* painter = nullptr;
  Mixer* mixer = nullptr;
};

// One run of the game: the scene, its time and its devices. There is one at a time, and another may follow it.
class World {
 public:
  explicit World(WorldSettings settings);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  // One logic frame: posted work and network replies, pointer events, first-frame steps, per-frame steps, routines,
  // animation, late steps, layout, destruction.
  // A display that falls behind passes false for the frames that it will not show.
  void Step(bool willBeShown = true);

  // Runs `work` at the start of the next frame. May be called from any thread, as long as the world exists.
  void Post(Action work);

  // Runs `work`. What it throws is logged and counted as a fault, and the game goes on.
  template <class Work>
  void Guard(Work&& work) {
    try {
      work();
    } catch (const std::exception& error) {
      ReportFault(error.what());
    }
  }
  void ReportFault(std::string_view what);
  int FaultCount() const { return faultCount_; }

  // Minimised (true) and restored (false).
  Event<bool> onPause;
  Event<> onQuit, onLowMemory, onBackKey;
  void SetPaused(bool paused);
  void RequestQuit() { isQuitRequested_ = true; }
  bool IsQuitRequested() const { return isQuitRequested_; }

  // Tests may change the locale and the hooks while it runs.
  WorldSettings& Settings() { return settings_; }
  Vec2 ScreenSize() const { return settings_.screenSize; }
  bool IsNetworkReachable() const;
  void OpenUrl(const std::string& url) const;
  // A desktop has no motor, so the pulse is only logged.
  void Vibrate(int milliseconds) const;

  Clock& GetClock() const { return *settings_.clock; }
  Preferences& GetPreferences();
  HttpClient& Http();
  Scene& GetScene() const { return *scene_; }

  // The world's one `T`, made on first use and deleted, after the scene, with the world. Singletons and all other
  // state that would be static live here, so that the next world starts clean. A singleton that is a component only
  // needs a `static Ref<T>`, which goes null by itself.
  template <class T>
  T& Single() {
    static const size_t slot = NewSlot();
    void* held = slot < singles_.size() ? singles_[slot] : nullptr;
    return *static_cast<T*>(held ? held : Hold(slot, new T(), [](void* value) { delete static_cast<T*>(value); }));
  }

 private:
  static size_t NewSlot();
  void* Hold(size_t slot, void* value, void (*release)(void*));
  void RunPosted();

  WorldSettings settings_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<HttpClient> http_;
  std::vector<void*> singles_;
  std::vector<std::pair<size_t, void (*)(void*)>> releases_;
  std::mutex postMutex_;
  std::vector<Action> posted_;
  int faultCount_ = 0;
  bool isPaused_ = false, isQuitRequested_ = false;
};

template <class T>
T& PerWorld() {
  return World::Current().Single<T>();
}
