#pragma once

#include "platform/assets/Assets.h"
#include "platform/scene/Component.h"

// Plays one clip at a time. It keeps time itself, so `IsPlaying` is the same with and without a sound device.
// Deactivating its node stops it.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1;
  bool loop = false, mute = false, playOnEnable = false;
  FIELDS_OF(Component, clip, volume, loop, mute, playOnEnable)

  // From the start.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const { return state_ == State::Playing; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  void Animate() override;
  float Loudness() const { return mute ? 0 : volume; }

  State state_ = State::Stopped;
  float remaining_ = 0, sentLoudness_ = 0;
  int voice_ = 0;
};
