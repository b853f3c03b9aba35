#pragma once

#include "platform/animation/ClipPlayer.h"
#include "platform/base/OrderedMap.h"

struct SkeletonData {
  // The picture of each slot, by the slot's path.
  using Skin = OrderedMap<std::string, const Sprite*>;

  // A clip's or a skin's index is its position here.
  OrderedMap<std::string, AnimationClip> clips;
  OrderedMap<std::string, Skin> skins;
  FIELDS(clips, skins)
};

// Plays clips on numbered tracks, higher ones over lower. Its bones are the nodes below it, and its slots are those
// with a picture: sprite renderers on the board, images in a form. An unknown clip or skin is an error.
class Skeleton : public Component {
 public:
  Shared<SkeletonData> data;
  // What `Reload` sets up, as creation does. Without a clip it shows the rest pose.
  std::string clipName, skinName;
  bool loop = false, flipX = false, flipY = false;
  float timeScale = 1;
  // Off: it moves only by `Advance`.
  bool stepsItself = true;
  FIELDS_OF(Component, data, clipName, skinName, loop, flipX, flipY, timeScale, stepsItself)

  // Raised with the track's number when its clip ends, and after every lap of a loop.
  Event<int> onComplete;

  int ClipCount() const { return data ? int(data->clips.size()) : 0; }
  int SkinCount() const { return data ? int(data->skins.size()) : 0; }
  const std::string& ClipName(int index) const { return data->clips.EntryAt(size_t(index)).first; }
  const std::string& SkinName(int index) const { return data->skins.EntryAt(size_t(index)).first; }
  bool HasClip(std::string_view clip) const { return data && data->clips.contains(clip); }
  float ClipDuration(std::string_view clip) const;
  // Empty when the track plays nothing.
  std::string_view CurrentClip(int track = 0) const;
  // Gives `handler`, as `owner`'s, the name of each clip that ends, and answers what takes it out again.
  Action OnClipEnded(Object* owner, std::function<void(std::string_view clip)> handler);

  // Back to the rest pose with `skinName`, `clipName` on track 0, and no subscriber of `onComplete`.
  void Reload();
  void SetSkin(std::string_view skin);
  // Puts any picture in a slot.
  void SetAttachment(std::string_view slotPath, const Sprite* sprite);

  void SetClip(int track, std::string_view clip, bool looping);
  // Starts `delay` seconds after the start of the clip before it on the track (or from now, on an empty track); with
  // a delay of 0, when that clip ends.
  void QueueClip(int track, std::string_view clip, bool looping, float delay = 0);
  // The pose stays as it is.
  void ClearTracks();
  void Advance(float seconds);

 protected:
  void OnCreate() override { Reload(); }

 private:
  static constexpr float kTimeSlack = 1e-4f;

  struct Entry {
    std::string_view name;
    ClipPlayer::Cursor cursor;
    float delay = 0;
  };
  struct Track {
    Entry current;
    std::vector<Entry> queued;
  };

  void Animate() override;
  Entry MakeEntry(std::string_view clip, bool looping, float delay) const;
  Track& TrackAt(int track);
  void Begin(Track& track, Entry entry);
  void AdvanceTrack(int track, float seconds);
  // How long the first queued clip waits, by the time of the clip before it.
  static float Wait(const Track& track);

  ClipPlayer player_;
  std::vector<Track> tracks_;
  // The clips whose pose still shows.
  std::vector<const AnimationClip*> posed_;
  Vec2 flip_{1};
  int changes_ = 0;
};
