#pragma once

#include "platform/assets/Assets.h"

// Makes clips heard. A voice that has ended is forgotten, and naming it does nothing.
class Mixer {
 public:
  using Voice = int;

  virtual ~Mixer() = default;
  virtual Voice Play(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
};
