#pragma once

#include "platform/animation/Skeleton.h"
#include "shell/meta/offers/ChestServices.h"
#include "shell/ui/UIBehaviour.h"

// A chest on the map, with its progress bar and a badge that counts the full ones.
class ChestEntrance : public BaseItem {
 public:
  Ref<Image> _Schedule;
  Ref<Text> _Text, _DotText;
  Ref<Node> _Entrance, _Image, _Dot;
  Ref<Skeleton> _SkeletonGraphicGiftbox;
  FIELDS_OF(BaseItem, _Schedule, _Text, _Entrance, _Image, _Dot, _DotText, _SkeletonGraphicGiftbox)

  // What fills one chest, and the count last shown.
  float _MaxLevel = 1;
  int _CrrNum = 0;

  void SetText(int num);
  // `handler` is given the name of each clip of `anim` that ends, until `UnRegisterAll`.
  void PlaySpineAddEvent(Skeleton& anim, std::function<void(std::string_view clip)> handler);
  void UnRegisterAll();

 protected:
  void SetUp(std::string_view updateMessage, std::string_view openMessage);
  // Shows the count as it is, and answers taps.
  void Settle();
  // Runs the bar up to the count, and then settles.
  void FillUp();
  // Shown exactly while the chest is open.
  void OnOpen() { _Entrance->SetActive(Chest().IsOpen()); }

 private:
  virtual ChestServices& Chest() const = 0;
  virtual void MessageUpdate() = 0;
  void OnEntrance();
  float Fill() const;

  // Each takes out the handlers that one call of `PlaySpineAddEvent` added.
  std::vector<Action> mUnRegisterEventActions;
};

class StarChestEntrance : public ChestEntrance {
  void OnCreate() override;
  StarChestServices& Chest() const override { return *ServiceMgr::Get<StarChestServices>(); }
  // The stars of the last win fly in.
  void MessageUpdate() override;
};

class LevelChestEntrance : public ChestEntrance {
  void OnCreate() override;
  LevelChestServices& Chest() const override { return *ServiceMgr::Get<LevelChestServices>(); }
  void MessageUpdate() override;
};
