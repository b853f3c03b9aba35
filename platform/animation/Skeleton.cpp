/*
 * Plays a queue of clips on each of several tracks through one shared player. Tracks advance in
 * the order of their numbers, so a higher one writes last where two move the same value. `Begin`
 * is where a clip takes over a track: it puts back what no track plays any more and poses the new
 * clip. Each start or clearing raises `changes_`, which tells a running step that a handler has
 * changed the tracks.
 */
#include "platform/animation/Skeleton.h"

#include <fmt/format.h>

#include "platform/render/Renderer.h"

REGISTER_COMPONENT(Skeleton);

float Skeleton::ClipDuration(std::string_view clip) const { return MakeEntry(clip, false, 0).cursor.clip->Duration(); }

// The name is looked up when the event is raised, which happens before a queued clip takes over,
// so it is still the one that ended. The returned action removes all of the owner's handlers from
// `onComplete`, not just this one.
Action Skeleton::OnClipEnded(Object* owner, std::function<void(std::string_view clip)> handler) {
  onComplete.Add(owner, [this, handler = std::move(handler)](int track) { handler(CurrentClip(track)); });
  return [owner, watched = Ref<Skeleton>(this)] {
    if (watched) watched->onComplete.RemoveAll(owner);
  };
}

std::string_view Skeleton::CurrentClip(int track) const {
  // A negative number becomes a huge `size_t` and so gives the empty name too.
  return size_t(track) < tracks_.size() ? tracks_[size_t(track)].current.name : "";
}

void Skeleton::Reload() {
  onComplete.Clear();
  ClearTracks();
  for (const AnimationClip* clip : std::exchange(posed_, {})) player_.Rest(*GetNode(), *clip);
  const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
  // Multiplying by the former flip as well cancels it: the first reload with `flipX` scales x by
  // -1, and a second by -1 * -1 = 1.
  GetNode()->SetLocalScale(GetNode()->LocalScale() * Vec3(flip * std::exchange(flip_, flip), 1));
  // The skin goes first, so that a clip bound by the next line takes the skin's pictures as its
  // rest.
  if (!skinName.empty()) SetSkin(skinName);
  if (!clipName.empty()) SetClip(0, clipName, loop);
}

void Skeleton::SetSkin(std::string_view name) {
  const SkeletonData::Skin* skin = data ? data->skins.Find(name) : nullptr;
  if (!skin) throw DataError(fmt::format("{} has no skin \"{}\"", GetNode()->Path(), name));
  // Slots that the skin does not name keep their pictures.
  for (const auto& [slot, sprite] : *skin) SetAttachment(slot, sprite);
}

void Skeleton::SetAttachment(std::string_view slotPath, const Sprite* sprite) {
  const Sprite** slot = GetNode()->Require<Renderer>(slotPath)->SpriteSlot();
  if (!slot) throw DataError(fmt::format("{} has no slot \"{}\"", GetNode()->Path(), slotPath));
  *slot = sprite;
}

// The entry borrows its name and clip from `data`, not from the caller's string, so `data` has to
// outlive the tracks that hold it.
Skeleton::Entry Skeleton::MakeEntry(std::string_view clip, bool looping, float delay) const {
  for (int i = 0; i < ClipCount(); ++i) {
    const auto& [name, keys] = data->clips.EntryAt(size_t(i));
    if (name == clip) return {name, {&keys, 0, looping}, delay};
  }
  throw DataError(fmt::format("{} has no clip \"{}\"", GetNode()->Path(), clip));
}

// Growing may move the tracks, so a reference from an earlier call must not be used afterwards. A
// negative number makes `at` throw.
Skeleton::Track& Skeleton::TrackAt(int track) {
  if (track >= int(tracks_.size())) tracks_.resize(size_t(track) + 1);
  return tracks_.at(size_t(track));
}

void Skeleton::SetClip(int track, std::string_view clip, bool looping) {
  // The entry is made first, so that an unknown clip throws before the track loses anything.
  const Entry entry = MakeEntry(clip, looping, 0);
  TrackAt(track).queued.clear();
  Begin(TrackAt(track), entry);
}

void Skeleton::QueueClip(int track, std::string_view clip, bool looping, float delay) {
  TrackAt(track).queued.push_back(MakeEntry(clip, looping, delay));
}

void Skeleton::ClearTracks() {
  ++changes_;
  player_.Interrupt();
  tracks_.clear();
}

void Skeleton::Begin(Track& track, Entry entry) {
  ++changes_;
  player_.Interrupt();
  // Emptying the track first makes its old clip count as unused, so it is put back at rest even
  // when the same clip starts again. Clips left showing by `ClearTracks` are put back here too.
  track.current = {};
  std::erase_if(posed_, [this](const AnimationClip* clip) {
    const auto plays = [clip](const Track& each) { return each.current.cursor.clip == clip; };
    if (std::any_of(tracks_.begin(), tracks_.end(), plays)) return false;
    player_.Rest(*GetNode(), *clip);
    return true;
  });
  track.current = entry;
  posed_.push_back(entry.cursor.clip);
  player_.Pose(*GetNode(), entry.cursor);
}

void Skeleton::Animate() {
  if (stepsItself) Advance(Time::Delta());
}

void Skeleton::Advance(float seconds) {
  // The size is read anew on each pass because handlers may add or clear tracks.
  for (int track = 0; track < int(tracks_.size()); ++track) AdvanceTrack(track, seconds * timeScale);
}

// The queue must not be empty. With no delay, the wait is the length of the current clip, or 0 on
// a track that has none.
float Skeleton::Wait(const Track& track) {
  const Entry& next = track.queued.front();
  const ClipPlayer::Cursor& cursor = track.current.cursor;
  return next.delay <= 0 && cursor.clip ? cursor.clip->Duration() : next.delay;
}

void Skeleton::AdvanceTrack(int index, float seconds) {
  Track& track = TrackAt(index);
  ClipPlayer::Cursor& cursor = track.current.cursor;
  // The waiting clip starts in the frame whose time uses its delay up. Frame times summed in float fall short of a
  // whole second by a few millionths, which must not cost a frame, so that frame plays the clip before it a little
  // further: a clip that the next one waits for still completes and sends its last events.
  const float reach = seconds + kTimeSlack;
  const bool startsNext = !track.queued.empty() && cursor.time + reach >= Wait(track);
  const float step = startsNext ? reach : seconds;
  if (!cursor.clip || cursor.IsFinished()) {
    // The clip keeps its last pose while the time still counts: after a clip of 1 second, a delay
    // of 3 needs 2 more. An empty track counts only while something is queued.
    if (cursor.clip || !track.queued.empty()) cursor.time += step;
  } else {
    const float duration = cursor.clip->Duration(), before = cursor.time, after = before + step;
    // A loop of 2 seconds that goes from 3.9 to 4.1 passes from lap 1 to lap 2. Several laps in
    // one step still complete once.
    const bool completes =
        cursor.loop && duration > 0 ? int(after / duration) > int(before / duration) : after >= duration;
    const int changes = changes_;
    player_.Advance(*GetNode(), cursor, step);
    if (completes && changes == changes_) onComplete(index);
  }
  // A handler may have changed the tracks.
  if (!startsNext || size_t(index) >= tracks_.size()) return;
  // Fetched again, since a handler may have moved the tracks and left the references above
  // dangling.
  Track& now = tracks_[size_t(index)];
  // A handler may also have emptied the queue or started another clip, which then has its own wait
  // to serve.
  if (now.queued.empty() || now.current.cursor.time < Wait(now)) return;
  const Entry next = now.queued.front();
  now.queued.erase(now.queued.begin());
  Begin(now, next);
}
