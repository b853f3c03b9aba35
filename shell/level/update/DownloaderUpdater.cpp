#include "shell/level/update/DownloaderUpdater.h"

#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/level/update/Downloader.h"

namespace MatchGame {
namespace {

constexpr float kReachabilitySampleSeconds = .5f;

struct Batches : std::vector<std::shared_ptr<Downloader>> {};

}  // namespace

REGISTER_COMPONENT(DownloaderUpdater);

NetworkMonitor& NetworkMonitor::Instance() {
  static Ref<NetworkMonitor> instance;
  if (!instance) instance = Node::Create("NetworkMonitor")->AddComponent<NetworkMonitor>();
  return *instance;
}

void NetworkMonitor::UnPause() {
  paused_ = false;
  time_ = Time::Elapsed();
}

void NetworkMonitor::Start() { reachability_ = World::Current().IsNetworkReachable(); }

void NetworkMonitor::Update() {
  if (paused_ || Time::Elapsed() - time_ < kReachabilitySampleSeconds) return;
  time_ = Time::Elapsed();
  const bool isReachable = World::Current().IsNetworkReachable();
  if (std::exchange(reachability_, isReachable) != isReachable) onReachabilityChanged(isReachable);
}

void DownloaderUpdater::AddDownloader(std::shared_ptr<Downloader> downloader) {
  if (downloader) PerWorld<Batches>().push_back(std::move(downloader));
}

void DownloaderUpdater::Pause() {
  for (const auto& batch : PerWorld<Batches>()) batch->Pause();
}

void DownloaderUpdater::UnPause() {
  for (const auto& batch : PerWorld<Batches>()) batch->UnPause();
}

void DownloaderUpdater::OnCreate() {
  NetworkMonitor::Instance().onReachabilityChanged.Add(this, &DownloaderUpdater::OnReachablityChanged);
}

void DownloaderUpdater::Update() {
  Batches& batches = PerWorld<Batches>();
  for (size_t i = 0; i < batches.size();) {
    const std::shared_ptr<Downloader> batch = batches[i];  // Its callbacks may register another.
    batch->Step();
    if (batch->isDone) {
      batches.erase(batches.begin() + std::ptrdiff_t(i));
      Log::Info("[Downloader] RemoveDownloader {}", i);
    } else {
      ++i;
    }
  }
}

void DownloaderUpdater::OnReachablityChanged(bool isReachable) {
  Pause();
  if (isReachable) UnPause();
}

}  // namespace MatchGame
