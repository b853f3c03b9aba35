/*
 * Plays synthesised clips through SDL_mixer. Play only records a voice and, for a clip not yet
 * heard, starts rendering its samples on another thread. The regular Update gives a voice its
 * channel once the samples are ready, passes on volume and pause, and forgets voices that have
 * ended. Samples and chunks are kept by clip name until the mixer is destroyed.
 */
#include "platform/desktop/DesktopMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/assets/AssetStore.h"
#include "platform/base/Log.h"

namespace {

constexpr int kChannels = 48, kBufferSamples = 1024;

}  // namespace

std::unique_ptr<DesktopMixer> DesktopMixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
    Log::Info("No sound: {}", SDL_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<DesktopMixer>(new DesktopMixer);
}

DesktopMixer::~DesktopMixer() {
  // Channels stop before their chunks are freed, and the chunks go before the samples they point
  // into, which are members and so outlive this body.
  Mix_HaltChannel(-1);
  for (auto& [name, sound] : sounds_) Mix_FreeChunk(sound.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Voice DesktopMixer::Play(const AudioClip& clip, bool loop, float volume) {
  Sound& sound = sounds_[clip.name];
  // Only a new entry has no future, so each clip is rendered once however often it is played.
  if (!sound.samples.valid()) {
    const auto folder = AssetStore::Current().FolderOfSound(clip.name);
    sound.samples = std::async(std::launch::async, [folder, name = clip.name] { return folder->sounds.Render(name); });
  }
  // The pointer stays good because map entries do not move and sounds_ never erases one.
  playbacks_.emplace(++lastVoice_, Playback{&sound, loop, volume});
  return lastVoice_;
}

void DesktopMixer::SetVolume(Voice voice, float volume) {
  if (const auto found = playbacks_.find(voice); found != playbacks_.end()) found->second.volume = volume;
}

void DesktopMixer::SetPaused(Voice voice, bool paused) {
  if (const auto found = playbacks_.find(voice); found != playbacks_.end()) found->second.isPaused = paused;
}

void DesktopMixer::Stop(Voice voice) {
  const auto stopped = playbacks_.extract(voice);
  // A voice still waiting for its samples has no channel, and removing its entry is enough to keep
  // it from starting.
  if (stopped && stopped.mapped().channel) Mix_HaltChannel(*stopped.mapped().channel);
}

void DesktopMixer::Suspend(bool suspended) {
  // Acts only on a change, so the frame loop can call it each time round. It updates at once
  // because a minimised loop does not reach its own Update.
  if (std::exchange(isSuspended_, suspended) != suspended) Update();
}

void DesktopMixer::Update() {
  for (auto entry = playbacks_.begin(); entry != playbacks_.end();) {
    entry = Update(entry->second) ? std::next(entry) : playbacks_.erase(entry);
  }
}

bool DesktopMixer::Update(Playback& playback) {
  Sound& sound = *playback.sound;
  if (!playback.channel) {
    // Asks without blocking; the voice stays and is tried again at the next update.
    if (sound.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    const std::vector<int16_t>& samples = sound.samples.get();
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
    // The chunk refers to the samples without copying them, so the future must keep them for as
    // long as the chunk exists.
    if (!sound.chunk) sound.chunk = Mix_QuickLoad_RAW(bytes, Uint32(samples.size() * sizeof(int16_t)));
    playback.channel = FreeChannel();
    // With all 48 channels held, a new voice is dropped, not queued.
    if (!playback.channel) return false;
    // The channel may still have its last voice's volume, so it starts silent until the right one
    // is set below.
    Mix_Volume(*playback.channel, 0);
    Mix_PlayChannel(*playback.channel, sound.chunk, playback.loop ? -1 : 0);
  }
  Mix_Volume(*playback.channel, int(Clamp01(playback.volume) * MIX_MAX_VOLUME));
  playback.isPaused || isSuspended_ ? Mix_Pause(*playback.channel) : Mix_Resume(*playback.channel);
  // A paused channel counts as playing too, so a paused voice is not forgotten.
  return Mix_Playing(*playback.channel);
}

// Goes by the recorded playbacks, so the channel of a finished voice is free again only once
// Update has erased that voice.
std::optional<int> DesktopMixer::FreeChannel() const {
  for (int channel = 0; channel < kChannels; ++channel) {
    const auto holdsIt = [channel](const auto& entry) { return entry.second.channel == channel; };
    if (std::none_of(playbacks_.begin(), playbacks_.end(), holdsIt)) return channel;
  }
  return std::nullopt;
}
