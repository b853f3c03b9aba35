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
  settingMusic_ = DataMgr::GetObjectData(ProConst::SETTING_MUSIC, true);
  settingVoice_ = DataMgr::GetObjectData(ProConst::SETTING_VOICE, true);
  bgAudioSource_ = GetNode()->AddComponent<AudioSource>();
  bgAudioSource_->loop = true;
}

// From the last to the first, so that players that finish together go back to the pool newest first.
void SoundMgr::Update() {
  for (size_t i = audioSourceEffect_.size(); i-- > 0;) {
    if (audioSourceEffect_[i]->IsPlaying()) continue;
    GiveBack(*audioSourceEffect_[i]);
    audioSourceEffect_.erase(audioSourceEffect_.begin() + ptrdiff_t(i));
  }
}

void SoundMgr::PlayAudioEffect(std::string_view audioEffectName) {
  const AudioClip* clip = settingVoice_ ? FindClip(audioEffectName) : nullptr;
  Node* node = clip ? ObjectPoolMgr::GetInstance()->TakePrefab(ProConst::SOUND, GetNode(), Vec3(1)) : nullptr;
  if (!node) return;
  node->SetActive(true);
  AudioSource* player = audioSourceEffect_.emplace_back(node->Require<AudioSource>());
  player->clip = clip;
  player->Play();
}

void SoundMgr::PlayBGAudio(std::string_view audioName) {
  const AudioClip* clip = FindClip(audioName);
  if (!clip) return;
  bgAudioSource_->clip = clip;
  if (settingMusic_) bgAudioSource_->Play();
}

void SoundMgr::StopSound() {
  bgAudioSource_->Stop();
  bgAudioSource_->clip = nullptr;
}

void SoundMgr::SetMusic(bool on) {
  settingMusic_ = on;
  DataMgr::SaveObjectData(ProConst::SETTING_MUSIC, on);
  on ? bgAudioSource_->Play() : bgAudioSource_->Stop();
  MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_MUSIC);
}

void SoundMgr::SetSound(bool on) {
  settingVoice_ = on;
  DataMgr::SaveObjectData(ProConst::SETTING_VOICE, on);
  for (const auto& player : audioSourceEffect_) on ? player->Play() : GiveBack(*player);
  if (!on) audioSourceEffect_.clear();
  MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_SOUND);
}

}  // namespace ShellKit
