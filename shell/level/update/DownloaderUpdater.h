#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace MatchGame {

class Downloader;

// Samples whether the network is reachable, twice a second.
class NetworkMonitor : public Component {
 public:
  static NetworkMonitor& Instance();

  Event<bool> onReachabilityChanged;

  void Pause() { _paused = true; }
  void UnPause();

 private:
  void Start() override;
  void Update() override;

  bool reachability = true;
  bool _paused = false;
  float _time = 0;  // Of the last sample.
};

// Steps the registered batches every frame, and holds them while the network is gone.
class DownloaderUpdater : public Component {
 public:
  static void AddDownloader(std::shared_ptr<Downloader> downloader);
  static void Pause();
  static void UnPause();

 private:
  struct Batches;
  // The registered batches of this world.
  static Batches& _downloaders();

  void OnCreate() override;
  void Update() override;
  void OnReachablityChanged(bool isReachable);
};

}  // namespace MatchGame
