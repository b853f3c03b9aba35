#pragma once

#include <future>
#include <map>
#include <memory>

#include "platform/audio/Mixer.h"

struct Mix_Chunk;

// Plays through the sound device. A clip is synthesised on a worker when it is first played, and starts when ready.
class DesktopMixer : public Mixer {
 public:
  // Null when there is no sound device.
  static std::unique_ptr<DesktopMixer> Open();
  ~DesktopMixer() override;

  Voice Play(const AudioClip& clip, bool loop, float volume) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPaused(Voice voice, bool paused) override;
  void Stop(Voice voice) override;

  // Once a frame.
  void Update();
  // Silences everything, as while the window is minimised.
  void Suspend(bool suspended);

 private:
  struct Sound {
    std::shared_future<std::vector<int16_t>> samples;
    Mix_Chunk* chunk = nullptr;
  };
  struct Playback {
    Sound* sound;
    bool loop;
    float volume;
    bool isPaused = false;
    std::optional<int> channel;
  };

  DesktopMixer() = default;
  // False when the voice is over.
  bool Update(Playback& playback);
  std::optional<int> FreeChannel() const;

  std::map<std::string, Sound> sounds_;
  std::map<Voice, Playback> playbacks_;
  Voice lastVoice_ = 0;
  bool isSuspended_ = false;
};
