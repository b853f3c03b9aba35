#pragma once

#include "shell/ui/Forms.h"

// The payload of "Message_Map_Refresh_Page".
struct MessageMapPage {
  int id = 0, mMaxIndex = 0, mMaxShowCount = 0;
  Ref<Node> obj;
};

// Opens the pre-level form, unless the level is locked, beyond the last, or a coin level that was won already.
void OpenLevelFromMap(int level);

// A row of the map's list. It borrows the page that belongs at its place from the pools.
class MapSliderItem : public BaseSliderItem {
 public:
  void Init(int id, int maxIndex, int maxShowCount) override;

 private:
  const char* _crrStr = nullptr;
  Ref<Node> page_;
};

// A page of the map: a stretch of road with level buttons along it.
class MapItem : public BaseSliderItem {
 public:
  Ref<Node> _LevelBtnParent;
  FIELDS_OF(BaseSliderItem, _LevelBtnParent)

  void Init(int minLevel, int maxIndex, int maxShowCount) override;
  int LevelBtnCount() const { return _LevelBtnCount; }
  Node* GetChildObj(int i) const { return _LevelBtnParent->Child(i); }
  Vec3 GetChildVector(int i) const { return GetChildObj(i)->LocalPosition(); }
  float GetChildHigh() const { return GetNode()->Size().y; }

 private:
  void OnCreate() override { _LevelBtnCount = _LevelBtnParent->ChildCount(); }

  int _LevelBtnCount = 0;
};

// One level on the map.
class MapLevelBtn : public BaseSliderItem {
 public:
  Ref<Text> _LvText;
  Ref<Image> _LvBtn;
  std::vector<Ref<Image>> _LvStar;
  // The badge of a coin level that is waiting, and the player's marker.
  Ref<Node> _Coin, avatar;
  // The button's picture by kind of level, open and then locked.
  const Sprite *_Normal = nullptr, *_Hard = nullptr, *_SuperHard = nullptr, *_GoldLevels = nullptr;
  const Sprite *_NotUnlock = nullptr, *_NotHard = nullptr, *_NotSuperHard = nullptr, *_NotGoldLevels = nullptr;
  FIELDS_OF(BaseSliderItem, _LvText, _LvBtn, _LvStar, _Coin, avatar, _Normal, _Hard, _SuperHard, _GoldLevels,
            _NotUnlock, _NotHard, _NotSuperHard, _NotGoldLevels)

  void Init(int level, int maxIndex, int maxShowCount) override;

 private:
  void Refresh();
  void ShowStars(int count) const;
  const Sprite* PictureOf(LevelBtnEnum kind, bool isLocked) const;

  int _lv = 0;
};

// The player's marker.
class MapAvatarBtn : public BaseItem {
 public:
  // How far it rises above its resting place, and back, as it waits.
  static constexpr Vec3 kDrift{0, 20, 0};

  // These two each give it its tap.
  void Init() override;
  void OpenLevel();
  void DriftAnimation();
  void KliiDriftAnimation();

 private:
  void OnCreate() override { OpenLevel(); }
  void OnEnable() override { DriftAnimation(); }
  void OnDisable() override { KliiDriftAnimation(); }

  Sequence sequenceAnimation;
  Vec3 restPosition_{};
};
