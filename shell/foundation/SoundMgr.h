#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "shell/foundation/Manager.h"

namespace ShellKit {

// The music and sounds outside a level, by their names under data/sounds/shell, and the player's two switches. A name
// that is no sound is ignored.
class SoundMgr : public Manager<SoundMgr> {
 public:
  static constexpr char kNodeName[] = "_SoundManager";
  static constexpr char kButton[] = "UI_Btn", kPopUp[] = "UI_PopUp";

  void PlayAudioEffect(std::string_view audioEffectName);
  // With music off, the tune waits for `SetMusic`.
  void PlayBGAudio(std::string_view audioName);
  // Stops the music and forgets its tune.
  void StopSound();

  // These save the switch and announce it.
  void SetMusic(bool on);
  void SetSound(bool on);
  bool GetMusic() const { return _SettingMusic; }
  bool GetVoice() const { return _SettingVoice; }

 protected:
  void OnCreate() override;

 private:
  void Update() override;

  Ref<AudioSource> bgAudioSource;
  std::vector<Ref<AudioSource>> audioSourceEffect;
  bool _SettingVoice = true, _SettingMusic = true;
};

}  // namespace ShellKit

using ShellKit::SoundMgr;
