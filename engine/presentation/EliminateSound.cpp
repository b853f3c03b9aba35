/*
 * Plays level sounds through reusable sources and keeps one music track at hand. Each sound type
 * maps to a list of entries, one per variant, and each entry owns its sources and the time of its
 * last accepted request. A request finds its entry, passes the throttle and then takes an idle
 * source or creates one. InitialSound has to run first, as it fills the registry, and Update
 * drives the clock that the throttle compares against.
 */
#include "engine/presentation/EliminateSound.h"

namespace EliminateModule {
namespace {

constexpr int kMostVoices = 11;
// The clock starts again before a float grows too coarse for the threshold.
constexpr float kClockLimit = 100000;

}  // namespace

REGISTER_COMPONENT(EliminateSound);

void EliminateSound::OneSound::PlaySound(float currentTime, Vec3 position) {
  // A request refused here does not move lastTime. After one at 5.00, a request at 5.06 is dropped
  // and one at 5.12 is heard.
  if (currentTime - lastTime < timeControlThreshold) return;
  // A request that the cap refuses still starts the window again.
  lastTime = currentTime;

  AudioSource* idle = nullptr;
  for (AudioSource* source : soundList) {
    if (!source->IsPlaying()) idle = source;
  }
  if (!idle) {
    if (soundList.size() >= kMostVoices) return;
    idle = Node::Create(originSound->name, instanceHook)->AddComponent<AudioSource>();
    idle->clip = originSound;
    soundList.push_back(idle);
  }
  idle->GetNode()->SetPosition(position);
  idle->Play();
}

void EliminateSound::OneSound::StopSound() {
  for (const auto& source : soundList) source->Stop();
}

void EliminateSound::OneSound::Clear() {
  for (const auto& source : soundList) source->GetNode()->Destroy();
  soundList.clear();
}

void EliminateSound::InitialSound() {
  ClearBackground();
  // The index starts at -1, so the first level takes track 0, and with three tracks 2 is followed
  // by 0. At least one track is needed, because `at` throws on an empty list.
  if (++backgroundIndex >= int(backgrounds.size())) backgroundIndex = 0;
  Node* music = backgrounds.at(size_t(backgroundIndex)).Instantiate(instanceHook);
  music->SetPosition(Vec3(0));
  currentBackgroundAudioSource = music->Require<AudioSource>();

  // Must come before the map is emptied, since the entries hold the only list of the source nodes
  // to destroy.
  Clear();
  sounds.clear();
  for (int value = 0; value < kSoundTypeCount; ++value) {
    const auto type = EliminateSoundType(value);
    if (type == EliminateSoundType::None || type == EliminateSoundType::Background) continue;
    if (const auto listed = variants.find(type); listed != variants.end()) {
      AddOneSoundType(type, listed->second);
    } else {
      AddOneSoundType(type, std::array{Assets::LoadSound(soundFolder + std::string(EnumName(type)))});
    }
  }
  // Fits the new entries, whose last time is -100. An entry kept from a clock at 500 would stay
  // silent until the clock got there again.
  soundCurrentTime = 0;
}

void EliminateSound::AddOneSoundType(EliminateSoundType soundType, std::span<const AudioClip* const> soundGOs) {
  std::vector<OneSound>& entries = sounds[soundType];
  // Registering a type again replaces its entries, so their nodes are destroyed first.
  for (OneSound& entry : entries) entry.Clear();
  entries.clear();
  for (const AudioClip* clip : soundGOs) entries.emplace_back(clip, instanceHook);
}

EliminateSound::OneSound* EliminateSound::FindEntry(EliminateSoundType soundType, int index) {
  const auto entries = sounds.find(soundType);
  // A negative index becomes a huge size_t and gives null like one past the end. The pointer is
  // good only until the type is registered again.
  return entries != sounds.end() && size_t(index) < entries->second.size() ? &entries->second[size_t(index)] : nullptr;
}

void EliminateSound::PlaySound(EliminateSoundType soundType, Vec3 position, bool timeControl, int index) {
  OneSound* entry = FindEntry(soundType, index);
  if (!entry) return;
  // Lifts the time limit for this request only. The cap on voices still applies, and the request
  // starts a new window for those that follow.
  if (!timeControl) entry->ResetTime();
  entry->PlaySound(soundCurrentTime, position);
}

void EliminateSound::PlaySound(EliminateItemType itemType, Vec3 position, bool timeControl, int lifeCount) {
  // InitialSound registers nothing for `None`, so a hit without a sound finds no entry and stays
  // silent.
  PlaySound(ObstacleSound(itemType, lifeCount), position, timeControl);
}

void EliminateSound::StopSound(EliminateSoundType soundType, int index) {
  if (OneSound* entry = FindEntry(soundType, index)) entry->StopSound();
}

void EliminateSound::PlayBackground() {
  // Music that is already playing is not started over, so repeated calls do no harm.
  if (currentBackgroundAudioSource && !currentBackgroundAudioSource->IsPlaying()) currentBackgroundAudioSource->Play();
}

void EliminateSound::MuteBackground() {
  if (currentBackgroundAudioSource) currentBackgroundAudioSource->Stop();
}

void EliminateSound::ClearBackground() {
  if (currentBackgroundAudioSource) currentBackgroundAudioSource->GetNode()->Destroy();
  currentBackgroundAudioSource = nullptr;
}

void EliminateSound::Clear() {
  for (auto& [type, entries] : sounds) {
    for (OneSound& entry : entries) entry.Clear();
  }
}

void EliminateSound::Update() {
  soundCurrentTime += Time::Delta();
  if (soundCurrentTime <= kClockLimit) return;
  soundCurrentTime = 0;
  for (auto& [type, entries] : sounds) {
    // Without this, a last time near 100000 would refuse every request for more than a day after
    // the clock returned to 0.
    for (OneSound& entry : entries) entry.ResetTime();
  }
}

}  // namespace EliminateModule
