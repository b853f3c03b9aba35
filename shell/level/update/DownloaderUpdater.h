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

  void Pause() { paused_ = true; }
  void UnPause();

 private:
  void Start() override;
  void Update() override;

  bool reachability_ = true;
  bool paused_ = false;
  float time_ = 0;
};

// Steps the registered batches every frame, and holds them while the network is gone.
class DownloaderUpdater : public Component {
 public:
  static void AddDownloader(std::shared_ptr<Downloader> downloader);
  static void Pause();
  static void UnPause();

 private:
  void OnCreate() override;
  void Update() override;
  void OnReachablityChanged(bool isReachable);
};

}  // namespace MatchGame
