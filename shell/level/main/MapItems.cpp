/*
 * Fills the scrolling map with pooled pages of level buttons and opens levels from it. A row
 * borrows its page and announces it by message; the map form answers by calling the page's Init
 * with its first level, and the page numbers its buttons from there. Each button draws itself from
 * the saved progress, and again when a message names its level. The player's marker bobs while it
 * is enabled.
 */
#include "shell/level/main/MapItems.h"

#include "shell/level/AllLevelData.h"
#include "shell/level/LevelKinds.h"
#include "shell/level/play/LevelEntryForms.h"

REGISTER_COMPONENT(MapSliderItem);
REGISTER_COMPONENT(MapItem);
REGISTER_COMPONENT(MapLevelBtn);
REGISTER_COMPONENT(MapAvatarBtn);

using namespace ProConst;

namespace {

constexpr float kDriftSeconds = 1;

LevelData ProgressOf(int level) { return ServiceMgr::Get<AllLevelData>()->GetLevelDic(level).value_or(LevelData()); }

std::string RefreshMessage(int level) { return MESSAGE_MAP_REFRESH_BYTTEN + std::to_string(level); }

}  // namespace

void OpenLevelFromMap(int level) {
  const std::optional<LevelBtnEnum> kind = LevelKinds::Find(level);
  const int state = ProgressOf(level).Type;
  if (!kind || state == LevelData::kLocked || (kind == LevelBtnEnum::GoldLevels && state == LevelData::kWon)) return;
  ShowForm<LevelFrontUIForm>()->Init(level);
}

void MapSliderItem::Init(int id, int maxIndex, int maxShowCount) {
  ObjectPoolMgr& pools = *ObjectPoolMgr::GetInstance();
  // The old page goes back first, while _crrStr still names the pool it came from.
  if (page_) pools.SavePrefab(_crrStr, page_);
  GetNode()->name = std::to_string(id);
  _crrStr = LEVEL_MAP_ITEM[size_t(id) % LEVEL_MAP_ITEM.size()];
  page_ = pools.TakePrefab(_crrStr, GetNode());
  page_->SetActive(true);
  // A page is drawn over the one beyond it, into which its topmost marker may reach.
  if (id == maxIndex) {
    GetNode()->SetAsFirstSibling();
  } else {
    GetNode()->SetAsLastSibling();
  }
  SendMessage(MESSAGE_MAP_REFRESH_PAGE, MessageMapPage{id, maxIndex, maxShowCount, page_});
}

void MapItem::Init(int minLevel, int maxIndex, int maxShowCount) {
  for (int i = 0; i < LevelBtnCount(); ++i) {
    // Levels follow the order of the children: on a page that starts at 13, the fourth child gets
    // 16.
    GetChildObj(i)->Require<MapLevelBtn>()->Init(minLevel + i, maxIndex, maxShowCount);
  }
}

void MapLevelBtn::Init(int level, int /*maxIndex*/, int /*maxShowCount*/) {
  // Pages are reused, so the button must stop listening for its former level before _lv changes.
  // Buttons past the last level are hidden and do not listen.
  RemoveMessage(RefreshMessage(_lv));
  _lv = level;
  _LvText->text = std::to_string(level);
  GetNode()->name = fmt::format("Level{}", level);
  GetNode()->SetActive(LevelKinds::Find(level).has_value());
  if (!GetNode()->IsActiveSelf()) return;
  Refresh();
  ReceiveMessage(RefreshMessage(level), [this](const Payload& payload) {
    if (const int* named = payload.As<int>(); named && *named == _lv) Refresh();
  });
}

void MapLevelBtn::Refresh() {
  const LevelData progress = ProgressOf(_lv);
  // The clamp keeps the kind within the four pictures that PictureOf can index.
  const LevelBtnEnum kind = std::clamp(LevelKinds::Of(_lv), LevelBtnEnum::Normal, LevelBtnEnum::GoldLevels);
  const bool isLocked = progress.Type == LevelData::kLocked, isCoinLevel = kind == LevelBtnEnum::GoldLevels;

  _LvBtn->sprite = PictureOf(kind, isLocked);
  _LvBtn->SetNativeSize();
  _LvText->GetNode()->SetActive(!isCoinLevel && (!isLocked || kind == LevelBtnEnum::Normal));
  _Coin->SetActive(isCoinLevel && progress.Type == LevelData::kUnlocked);
  avatar->SetActive(_lv == PlayerLevel());
  for (const auto& star : _LvStar) star->GetNode()->SetActive(!isCoinLevel && progress.Type == LevelData::kWon);
  ShowStars(progress.Star);

  // The button may have been open under its former level; without this, a locked level could keep
  // that tap.
  RemoveButtonObjectEvent(_LvBtn);
  if (!isLocked) OnTap(_LvBtn, [this] { OpenLevelFromMap(_lv); });
}

const Sprite* MapLevelBtn::PictureOf(LevelBtnEnum kind, bool isLocked) const {
  const std::array open{_Normal, _Hard, _SuperHard, _GoldLevels};
  // Both lists follow the order of LevelBtnEnum, counted from 1, and must change together with it.
  const std::array locked{_NotUnlock, _NotHard, _NotSuperHard, _NotGoldLevels};
  return (isLocked ? locked : open).at(size_t(kind) - 1);
}

// Beyond three, the stars are counted again in rainbow.
void MapLevelBtn::ShowStars(int count) const {
  constexpr std::array kByRound = {"Texture/MapUI/UI_starunfinished", "Texture/MapUI/UI_starcoin",
                                   "Texture/MapUI/UI_starrainbow"};
  const int slots = int(_LvStar.size());
  for (int i = 0; i < slots; ++i) {
    // Round 0 is unfinished, 1 coin and 2 rainbow. With three slots, a count of 2 gives coin,
    // coin, unfinished, and 4 gives rainbow, coin, coin. From 6 on, all three stay rainbow.
    const size_t round = size_t(i < count) + size_t(i < count - slots);
    SetSprite(_LvStar[size_t(i)], kByRound[round]);
  }
}

void MapAvatarBtn::Init() {
  OnTap(GetNode(), [] { SendMessage(MESSAGE_MAP_RETURN_CYRRENT_LEVEL); });
}

void MapAvatarBtn::OpenLevel() {
  OnTap(GetNode(), [] { OpenLevelFromMap(PlayerLevel()); });
}

void MapAvatarBtn::DriftAnimation() {
  // Stops a running drift first, which puts the marker back at rest. Otherwise a restart 12 units
  // up would take that height as the new rest, and the marker would creep upwards.
  KliiDriftAnimation();
  restPosition_ = GetNode()->LocalPosition();
  sequenceAnimation = SequenceAnimation::Create(this);
  sequenceAnimation->Append(ToolsAnimation::DOLocalMove(GetNode(), restPosition_ + kDrift, kDriftSeconds))
      .Append(ToolsAnimation::DOLocalMove(GetNode(), restPosition_, kDriftSeconds))
      .Loop();
}

void MapAvatarBtn::KliiDriftAnimation() {
  // Before the first drift restPosition_ is still zero, so going on would throw the marker to its
  // parent's origin.
  if (!sequenceAnimation) return;
  std::exchange(sequenceAnimation, {})->Kill();
  GetNode()->SetLocalPosition(restPosition_);
}
