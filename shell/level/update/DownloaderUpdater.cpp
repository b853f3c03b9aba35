/*
 * Steps the current world's download batches at each Update and drops those that are done, while a
 * monitor samples the network and reports changes. The batches are kept per world rather than in
 * the component, so the static methods need no instance, but the batches advance only while a
 * DownloaderUpdater is updated.
 */
#include "shell/level/update/DownloaderUpdater.h"

#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/level/update/Downloader.h"

namespace MatchGame {
namespace {

constexpr float kReachabilitySampleSeconds = .5f;

}  // namespace

struct DownloaderUpdater::Batches : std::vector<std::shared_ptr<Downloader>> {};

DownloaderUpdater::Batches& DownloaderUpdater::_downloaders() { return PerWorld<Batches>(); }

REGISTER_COMPONENT(DownloaderUpdater);

NetworkMonitor& NetworkMonitor::Instance() {
  static Ref<NetworkMonitor> instance;
  if (!instance) instance = Node::Create("NetworkMonitor")->AddComponent<NetworkMonitor>();
  return *instance;
}

void NetworkMonitor::UnPause() {
  _paused = false;
  _time = Time::Elapsed();
}

void NetworkMonitor::Start() { reachability = World::Current().IsNetworkReachable(); }

void NetworkMonitor::Update() {
  if (_paused || Time::Elapsed() - _time < kReachabilitySampleSeconds) return;
  _time = Time::Elapsed();
  const bool isReachable = World::Current().IsNetworkReachable();
  // The exchange stores the new reading and yields the old one, so the event fires on a change and
  // not on every sample.
  if (std::exchange(reachability, isReachable) != isReachable) onReachabilityChanged(isReachable);
}

void DownloaderUpdater::AddDownloader(std::shared_ptr<Downloader> downloader) {
  if (downloader) _downloaders().push_back(std::move(downloader));
}

void DownloaderUpdater::Pause() {
  for (const auto& batch : _downloaders()) batch->Pause();
}

void DownloaderUpdater::UnPause() {
  for (const auto& batch : _downloaders()) batch->UnPause();
}

void DownloaderUpdater::OnCreate() {
  NetworkMonitor::Instance().onReachabilityChanged.Add(this, &DownloaderUpdater::OnReachablityChanged);
}

void DownloaderUpdater::Update() {
  Batches& batches = _downloaders();
  for (size_t i = 0; i < batches.size();) {
    const std::shared_ptr<Downloader> batch = batches[i];  // Its callbacks may register another.
    batch->Step();
    if (batch->isDone) {
      // The next batch slides into slot `i`, so the index stays.
      batches.erase(batches.begin() + std::ptrdiff_t(i));
      Log::Info("[Downloader] RemoveDownloader {}", i);
    } else {
      ++i;
    }
  }
}

void DownloaderUpdater::OnReachablityChanged(bool isReachable) {
  // Downloader::UnPause does nothing for a batch that is not paused. Pausing first makes sure that
  // the running downloads are resumed when the network returns.
  Pause();
  if (isReachable) UnPause();
}

}  // namespace MatchGame
