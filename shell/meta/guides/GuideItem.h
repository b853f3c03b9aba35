#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/Sheets.h"
#include "shell/ui/UIBehaviour.h"

// One step of a guide. Its graphics swallow every tap but those on its targets, which do their own work and end it.
class GuideItem : public BaseItem, public PointerFilter {
 public:
  // The form that the step points at.
  std::string _GuideWindowName;
  std::vector<Ref<Node>> _Tagrget;
  // A tap on the overlay ends the step too.
  bool _clickNext = false;
  FIELDS_OF(BaseItem, _GuideWindowName, _Tagrget, _clickNext)

  // `action` runs when the step is done.
  virtual void EnableGuideStep(Handler<> action, const Guide::Sheet1& sheet);
  void Next();

  // Whether the overlay takes a tap there.
  bool IsRaycastLocationValid(Vec2 screenPoint) const;
  bool StopsPointerAt(Vec2 screenPoint) override { return IsRaycastLocationValid(screenPoint); }

 private:
  void ListenTo(Node& target);

  Handler<> _Action;
  Guide::Sheet1 _GuideSheet;
  std::vector<Ref<Component>> listeners_;
};

// A step that darkens the screen but for a hole over a part of the form.
class GuideItemSpotlight : public GuideItem {
 public:
  // Names within the form: of the targets, and of what the hole is centred on.
  std::vector<std::string> _GuideGameObj;
  std::string _GuideMask;
  Ref<Image> _Mask;
  // Both follow the hole: the arrow's parent at its centre, the text its own height below that.
  Ref<Node> _ArrowParent, _Text;
  FIELDS_OF(GuideItem, _GuideGameObj, _GuideMask, _Mask, _ArrowParent, _Text)

  void EnableGuideStep(Handler<> action, const Guide::Sheet1& sheet) override;

 protected:
  // A material of its own, with the hole's size set.
  virtual MaterialPtr MakeMaterial() const = 0;

 private:
  // The form may still be scaling in or laying itself out.
  void LateUpdate() override { FollowTarget(); }
  void FindTargets();
  void FollowTarget();

  Ref<Node> _MaskTagrget;
};

class GuideItemCircle : public GuideItemSpotlight {
 public:
  float _CircleDiameter = 0, _CircleFadeBorder = 33.3f;
  MaterialPtr _CircleMaterial;
  FIELDS_OF(GuideItemSpotlight, _CircleDiameter, _CircleFadeBorder, _CircleMaterial)

 protected:
  MaterialPtr MakeMaterial() const override;
};

class GuideItemRectangle : public GuideItemSpotlight {
 public:
  float _RectWidth = 0, _RectHeight = 0, _RectFadeBorder = 15;
  MaterialPtr _RectMaterial;
  FIELDS_OF(GuideItemSpotlight, _RectWidth, _RectHeight, _RectFadeBorder, _RectMaterial)

 protected:
  MaterialPtr MakeMaterial() const override;
};

// A step that presents a prop, and the guide's gift, in the prop form.
class GuideItemPopup : public GuideItem {
 public:
  GameDataEnum _gameDataEnum = GameDataEnum::NORMAL;
  FIELDS_OF(GuideItem, _gameDataEnum)

  void EnableGuideStep(Handler<> action, const Guide::Sheet1& sheet) override;
};
