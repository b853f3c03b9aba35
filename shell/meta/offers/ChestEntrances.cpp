/*
 * Shows a chest's progress on the map and animates what a win adds. SetUp subscribes to two
 * messages: one runs the subclass's MessageUpdate, the other shows or hides the button. Stars play
 * one or two clips before the bar fills, while the level chest fills its bar directly. Both paths
 * take the tap handler away during the animation and end in Settle, which shows the service's
 * count and puts the handler back.
 */
#include "shell/meta/offers/ChestEntrances.h"

#include "shell/ui/Forms.h"

using namespace ProConst;
using namespace ToolsAnimation;

namespace {

constexpr float kFillSeconds = .5f;
// A level's first three stars are gold, and the next three rainbow.
constexpr int kGoldStars = 3, kMaxStars = 6;

std::vector<std::string> StarClips(int starsBefore, int starsNow) {
  std::vector<std::string> clips;
  if (starsNow > kMaxStars) return clips;
  // Splits the gain at the third star. From 2 to 5 stars, gold is 3 - 2 = 1 and rainbow 5 - 3 = 2,
  // which gives "starcoin1" and "starrainbow2". From 4 to 6, gold is -1 and only "starrainbow2" is
  // left. A replay without a gain yields no clip.
  const int gold = std::min(starsNow, kGoldStars) - starsBefore, rainbow = starsNow - std::max(starsBefore, kGoldStars);
  if (gold > 0) clips.push_back(fmt::format("starcoin{}", gold));
  if (rainbow > 0) clips.push_back(fmt::format("starrainbow{}", rainbow));
  return clips;
}

}  // namespace

REGISTER_COMPONENT(StarChestEntrance);
REGISTER_COMPONENT(LevelChestEntrance);

void ChestEntrance::SetUp(std::string_view updateMessage, std::string_view openMessage) {
  // MaxLevel is at least 1, which keeps the divisions in SetText and Fill defined.
  _MaxLevel = float(Chest().MaxLevel());
  Settle();
  ReceiveMessage(updateMessage, &ChestEntrance::MessageUpdate);
  ReceiveMessage(openMessage, &ChestEntrance::OnOpen);
  OnOpen();
}

void ChestEntrance::SetText(int num) {
  const int capacity = int(_MaxLevel);
  const bool isFull = num >= capacity;
  // With a capacity of 10 and 23 collected, the text reads "10/10" and the badge 2.
  _Text->text = fmt::format("{}/{}", std::min(num, capacity), capacity);
  _Dot->SetActive(isFull);
  _DotText->text = std::to_string(num / capacity);
  _SkeletonGraphicGiftbox->clipName = isFull ? "effect_ui_star" : "";
  _SkeletonGraphicGiftbox->loop = true;
  _SkeletonGraphicGiftbox->Reload();
}

void ChestEntrance::PlaySpineAddEvent(Skeleton& anim, std::function<void(std::string_view)> handler) {
  mUnRegisterEventActions.push_back(anim.OnClipEnded(this, std::move(handler)));
}

void ChestEntrance::UnRegisterAll() {
  for (const Action& unRegister : std::exchange(mUnRegisterEventActions, {})) unRegister();
}

void ChestEntrance::Settle() {
  SetText(Chest().GetLevelChestNum());
  _Schedule->fillAmount = Fill();
  RigisterButtonObjectEvent(_Entrance, &ChestEntrance::OnEntrance);
}

void ChestEntrance::FillUp() {
  const Handler<float> setFill{this, [this](float fill) { _Schedule->fillAmount = fill; }};
  // Text, badge and taps wait for Settle, so they change only once the bar has arrived.
  DO(_Schedule, setFill, _Schedule->fillAmount, Fill(), kFillSeconds)->SetCallback(Own<>(&ChestEntrance::Settle));
}

void ChestEntrance::OnEntrance() {
  // Opening takes one chest's worth off the count, and Settle shows the rest, which may fill
  // another chest. Short of a full chest, a tap only makes the picture bounce.
  if (float(Chest().GetLevelChestNum()) >= _MaxLevel) {
    Chest().ReceiveReward();
    return Settle();
  }
  SequenceAnimation::Create(this)
      ->Append(DOLocalScale(_Image, 1.2f, .2f))
      .Append(DOLocalScale(_Image, .9f, .2f))
      .Append(DOLocalScale(_Image, 1.f, .1f));
}

float ChestEntrance::Fill() const { return std::min(float(Chest().GetLevelChestNum()) / _MaxLevel, 1.f); }

void StarChestEntrance::OnCreate() { SetUp(MESSAGE_UPDATE_STAR_CHEST, MESSAGE_STRATR_STAR_CHEST); }

void StarChestEntrance::MessageUpdate() {
  _CrrNum = Chest().GetLevelChestNum();
  // Handlers left from an interrupted flight would otherwise start the bar as well when the new
  // clips end.
  UnRegisterAll();
  // The win that reaches the chest's level counts before that level is unlocked, so the chest opens on the way back to
  // the map, empty.
  const bool wasShown = _Entrance->IsActiveInScene();
  OnOpen();
  const std::vector<std::string> clips = StarClips(Chest().initNum, Chest().endNum);
  // An earlier flight may have been cut short, with the button still waiting for its end.
  if (clips.empty() || !wasShown) return Settle();

  RemoveButtonObjectEvent(_Entrance);
  _SkeletonGraphicGiftbox->SetClip(0, clips.front(), false);
  if (clips.size() > 1) _SkeletonGraphicGiftbox->QueueClip(0, clips.back(), false);
  // With two clips, the end of the first is ignored. The awaited name is captured by value because
  // the list of clips is gone when the handler runs.
  PlaySpineAddEvent(*_SkeletonGraphicGiftbox, [this, awaited = clips.back()](std::string_view clip) {
    if (clip == awaited) FillUp();
  });
}

void LevelChestEntrance::OnCreate() { SetUp(MESSAGE_UPDATE_LEVEL_CHEST, MESSAGE_STRATR_LEVEL_CHEST); }

void LevelChestEntrance::MessageUpdate() {
  RemoveButtonObjectEvent(_Entrance);
  FillUp();
}
