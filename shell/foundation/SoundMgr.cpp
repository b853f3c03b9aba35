/*
 * Plays one looping tune on a source of its own node, and short sounds on players borrowed from
 * the object pool. Both switches come from saved data at creation and default to on. A borrowed
 * player stays in `audioSourceEffect` until `Update` finds it silent or `SetSound` turns sounds
 * off, and then goes back through `GiveBack`.
 */
#include "shell/foundation/SoundMgr.h"

#include "shell/foundation/DataMgr.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ObjectPoolMgr.h"
#include "shell/foundation/ProConst.h"

namespace ShellKit {
namespace {

const AudioClip* FindClip(std::string_view name) { return Assets::FindSound(fmt::format("shell/{}", name)); }

void GiveBack(AudioSource& player) {
  player.Stop();
  ObjectPoolMgr::GetInstance()->SavePrefab(ProConst::SOUND, player.GetNode());
}

}  // namespace

void SoundMgr::OnCreate() {
  _SettingMusic = DataMgr::GetObjectData(ProConst::SETTING_MUSIC, true);
  _SettingVoice = DataMgr::GetObjectData(ProConst::SETTING_VOICE, true);
  bgAudioSource = GetNode()->AddComponent<AudioSource>();
  bgAudioSource->loop = true;
}

// From the last to the first, so that players that finish together go back to the pool newest first.
void SoundMgr::Update() {
  // The test comes before the decrement, so an empty list ends at once and index 0 is still
  // visited. Erasing entry 1 of three moves only entry 2, which has had its turn.
  for (size_t i = audioSourceEffect.size(); i-- > 0;) {
    if (audioSourceEffect[i]->IsPlaying()) continue;
    GiveBack(*audioSourceEffect[i]);
    audioSourceEffect.erase(audioSourceEffect.begin() + ptrdiff_t(i));
  }
}

void SoundMgr::PlayAudioEffect(std::string_view audioEffectName) {
  const AudioClip* clip = _SettingVoice ? FindClip(audioEffectName) : nullptr;
  Node* node = clip ? ObjectPoolMgr::GetInstance()->TakePrefab(ProConst::SOUND, GetNode(), Vec3(1)) : nullptr;
  if (!node) return;
  node->SetActive(true);
  AudioSource* player = audioSourceEffect.emplace_back(node->Require<AudioSource>());
  player->clip = clip;
  player->Play();
}

void SoundMgr::PlayBGAudio(std::string_view audioName) {
  const AudioClip* clip = FindClip(audioName);
  if (!clip) return;
  // Kept even with music off, so that `SetMusic` has a tune to start.
  bgAudioSource->clip = clip;
  if (_SettingMusic) bgAudioSource->Play();
}

void SoundMgr::StopSound() {
  bgAudioSource->Stop();
  bgAudioSource->clip = nullptr;
}

void SoundMgr::SetMusic(bool on) {
  _SettingMusic = on;
  DataMgr::SaveObjectData(ProConst::SETTING_MUSIC, on);
  on ? bgAudioSource->Play() : bgAudioSource->Stop();
  MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_MUSIC);
}

void SoundMgr::SetSound(bool on) {
  _SettingVoice = on;
  DataMgr::SaveObjectData(ProConst::SETTING_VOICE, on);
  for (const auto& player : audioSourceEffect) on ? player->Play() : GiveBack(*player);
  // Emptied only after the loop, which would otherwise walk a list that changes under it.
  if (!on) audioSourceEffect.clear();
  MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_SOUND);
}

}  // namespace ShellKit
