/*
 * Runs a playback state machine on a constant time step and passes its changes on to the world's
 * mixer, if there is one. Play starts a countdown from the clip's duration, Animate shortens it,
 * and voice_ names the sound to the mixer.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(AudioSource);

namespace {

Mixer* CurrentMixer() { return World::Current().Settings().mixer; }

}  // namespace

void AudioSource::Play() {
  Stop();
  // Checked after Stop, so a call without a clip still ends the previous sound.
  if (!clip || !IsLive()) return;
  state_ = State::Playing;
  remaining_ = clip->duration;
  sentLoudness_ = Loudness();
  if (Mixer* mixer = CurrentMixer()) voice_ = mixer->Play(*clip, loop, sentLoudness_);
}

void AudioSource::Stop() {
  if (std::exchange(state_, State::Stopped) != State::Stopped && CurrentMixer()) CurrentMixer()->Stop(voice_);
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (Mixer* mixer = CurrentMixer()) mixer->SetPaused(voice_, true);
}

void AudioSource::Resume() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (Mixer* mixer = CurrentMixer()) mixer->SetPaused(voice_, false);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Animate() {
  if (state_ != State::Playing) return;
  // Stores the new loudness while comparing the old one, so the mixer hears only of changes.
  if (std::exchange(sentLoudness_, Loudness()) != Loudness() && CurrentMixer())
    CurrentMixer()->SetVolume(voice_, Loudness());
  remaining_ -= Time::kStep;
  // The voice ends by itself, a little later if the device lags.
  if (!loop && remaining_ <= 0) state_ = State::Stopped;
}
