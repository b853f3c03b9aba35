/*
 * Holds the one world of the process and runs its frames. Step() advances the counters and clocks,
 * then handles posted work, network and input, then the scene's steps, layout and destruction.
 * Post() queues work under a lock for the next step to run. Services held in numbered slots live
 * as long as the world and are released in reverse order.
 */
#include "platform/scene/World.h"

#include "platform/assets/AssetStore.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/io/Http.h"
#include "platform/io/Preferences.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Pointer.h"

namespace {
World* current = nullptr;
}

World::World(WorldSettings settings) : settings_(std::move(settings)) {
  if (current) throw std::logic_error("there is a world already");
  if (!settings_.clock) settings_.clock = std::make_shared<ManualClock>();
  scene_ = std::make_unique<Scene>(settings_.seed);
  // Set last, so that a constructor that throws leaves no current world behind; the scene's
  // constructor therefore cannot use Current().
  current = this;
}

// `current` stays set to the very end, because destroy notices and destructors may call Current().
World::~World() {
  scene_->DestroyEverything();
  // Pending work may own things whose destructors still need the world.
  posted_.clear();
  http_.reset();
  while (!releases_.empty()) {
    const auto [slot, release] = releases_.back();
    // Removed before it is released, since a release may hold a new value, which this loop then
    // picks up as well.
    releases_.pop_back();
    release(singles_[slot]);
    singles_[slot] = nullptr;
  }
  scene_.reset();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Step(bool willBeShown) {
  // Counted first, as routines compare this number with the frame of their last step.
  ++scene_->frame;
  scene_->drawnFrames += willBeShown;
  // Game time follows the scale, whereas the clock below moves by the full step even at scale 0.
  scene_->elapsed += Time::Delta();
  settings_.clock->Step(Time::kStep);

  RunPosted();
  if (http_) Guard([this] { http_->Poll(); });
  AssetStore::Current().RunDueLoads();

  Input::Current().BeginFrame();
  Guard([] { Pointer::Current().Dispatch(); });
  if (Input::Current().WasKeyPressed(Key::kEscape)) Guard(onBackKey);

  scene_->RunSteps();
  Guard(Layout::ApplyAll);
  // Last, so that nodes destroyed during the frame remain in memory until its other work is done.
  scene_->RunDestruction();
}

void World::Post(Action work) {
  const std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(work));
}

void World::RunPosted() {
  std::vector<Action> due;
  {
    const std::lock_guard lock(postMutex_);
    due.swap(posted_);
  }
  // Run outside the lock, so that work may post more; that lands in the emptied posted_ and waits
  // for the next frame.
  for (const Action& work : due) Guard(work);
}

void World::ReportFault(std::string_view what) {
  // A fault in a per-frame step comes back sixty times a second.
  constexpr int kFaultsAllLogged = 20, kLogEvery = 300;
  ++faultCount_;
  // Faults 1 to 20 are logged, then number 300, 600 and so on.
  if (faultCount_ <= kFaultsAllLogged || faultCount_ % kLogEvery == 0) Log::Error("fault {}: {}", faultCount_, what);
}

void World::SetPaused(bool paused) {
  if (std::exchange(isPaused_, paused) != paused) Guard([this, paused] { onPause(paused); });
}

// Without a function to ask, the network counts as reachable.
bool World::IsNetworkReachable() const { return !settings_.isNetworkReachable || settings_.isNetworkReachable(); }

void World::OpenUrl(const std::string& url) const {
  Log::Info("Opening {}", url);
  if (settings_.openUrl) settings_.openUrl(url);
}

void World::Vibrate(int milliseconds) const { Log::Info("Vibrating for {} ms", milliseconds); }

Preferences& World::GetPreferences() {
  if (!preferences_) preferences_ = std::make_unique<Preferences>(settings_.dataFolder / "preferences.json");
  return *preferences_;
}

HttpClient& World::Http() {
  // Made on first use; until then Step() has nothing to poll.
  if (!http_) http_ = std::make_unique<HttpClient>();
  return *http_;
}

size_t World::NewSlot() {
  // Shared by all worlds, so a slot number stays valid when one world follows another.
  static size_t count = 0;
  return count++;
}

void* World::Hold(size_t slot, void* value, void (*release)(void*)) {
  // Grows but never shrinks: with 2 entries, slot 5 makes it 6.
  singles_.resize(std::max(singles_.size(), slot + 1));
  releases_.emplace_back(slot, release);
  return singles_[slot] = value;
}
