#pragma once

#include <map>
#include "engine/level/EliminateTypes.h"
#include "engine/presentation/EliminateSoundType.h"
#include "platform/audio/AudioSource.h"

namespace EliminateModule {

// Plays the level's sounds from pooled sources, and its music.
class EliminateSound : public Component {
 public:
  // The sources of one sound. It refuses a repeat within a tenth of a second, and a twelfth voice.
  class OneSound {
   public:
    OneSound(const AudioClip* clip, Node* hook) : originSound(clip), instanceHook(hook) {}

    void ResetTime() { lastTime = kLongAgo; }
    void PlaySound(float currentTime, Vec3 position);
    void StopSound();
    void Clear();

   private:
    static constexpr float kLongAgo = -100;
    // The shortest time between two requests that are heard.
    static constexpr float timeControlThreshold = .1f;

    const AudioClip* originSound;
    Ref<Node> instanceHook;
    float lastTime = kLongAgo;
    std::vector<Ref<AudioSource>> soundList;
  };

  // At every level start: takes the next music, without starting it, and empties the registry's pools.
  void InitialSound();
  void AddOneSoundType(EliminateSoundType soundType, std::span<const AudioClip* const> soundGOs);
  // Without `timeControl` the request is not throttled.
  void PlaySound(EliminateSoundType soundType, Vec3 position, bool timeControl = true, int index = 0);
  // `lifeCount` is the piece's life index before the hit, or -1.
  void PlaySound(EliminateItemType itemType, Vec3 position, bool timeControl, int lifeCount);
  void StopSound(EliminateSoundType soundType, int index = 0);
  void PlayBackground();
  void MuteBackground();
  void ClearBackground();
  void Clear();

  // `None` when that hit makes no sound.
  static EliminateSoundType ObstacleSound(EliminateItemType itemType, int lifeCount);

  // Templates with one audio source each, taken in turn.
  std::vector<TemplateName> backgrounds;
  // A type plays the recipe of its own name in this folder, unless it is given a list of variants.
  std::string soundFolder;
  std::map<EliminateSoundType, std::vector<const AudioClip*>> variants;
  Ref<Node> instanceHook;
  FIELDS_OF(Component, backgrounds, soundFolder, variants, instanceHook)

  int backgroundIndex = -1;
  Ref<AudioSource> currentBackgroundAudioSource;

 private:
  void Update() override;
  OneSound* FindEntry(EliminateSoundType soundType, int index);

  std::map<EliminateSoundType, std::vector<OneSound>> sounds;
  float soundCurrentTime = 0;
};

}  // namespace EliminateModule
