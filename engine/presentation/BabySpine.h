#pragma once

#include "platform/animation/Skeleton.h"
#include "platform/render/Renderer.h"

namespace EliminateModule {

// Dresses and animates the baby's skeleton. A wear slot is the renderer on the node of that name.
class BabySpine : public Component {
 public:
  // In the order of the skeleton's clips.
  enum class BabyExpression {
    BlowBubble,
    DrinkMilk,
    Sad,
    HappyGood,
    HappyClap,
    HappyLaugh,
    IdleCupid,
    IdleLook,
    IdleLookButterfly,
    IdleNormal,
    IdleStay,
    NervousStart,
    NervousContinue,
    NervousEnd,
    DozeOffStart,
    DozeOffContinue,
    DozeOffEnd,
    None
  };
  // The last step of a picture's name is the slot it goes to.
  using Outfit = std::vector<const Sprite*>;

  static std::vector<std::string_view> GetAllWearPartNames();

  // False without a skeleton that has clips.
  bool Initialize(int sortingOrder, bool isEliminateModule);
  void ChangeCloth(std::optional<Outfit> outfit);
  // Takes the clothing's materials away.
  void DestroyBabyCloth();
  void CheckCloth();
  void SetScreenMask(const TexturePtr& screenMask);

  // One clip after another on track 0.
  void Play(const std::vector<int>& indexes, const std::vector<bool>& enableLoop);
  bool IsPlaying(BabyExpression expression) const;
  const std::vector<float>& GetAnimateDelays() const { return animateDelays; }

 private:
  struct WearPart {
    std::string_view name;
    Ref<Renderer> slot;
    // The undressed look.
    const Sprite* attachment = nullptr;
  };

  void Update() override { CheckCloth(); }
  void OnDestroy() override;
  void ReadSlot(WearPart& part) const;
  void Undress();
  Routine SetSortingOrderLater(int sortingOrder);

  Ref<Skeleton> spine;
  std::vector<float> animateDelays;
  std::vector<WearPart> NAMEtoATTACHMENT;
  MaterialPtr clothMaterial;
  std::vector<Ref<Renderer>> lastAttachments;
  std::optional<Outfit> clothSprites;
  float CD = 0;
};

}  // namespace EliminateModule
