/*
 * Holds what the pop-ups around a level share: the skins by difficulty, the goal slots, the advert
 * buttons and the win streak pictures. Display() stops input to the board, and Hiding() gives it
 * back once no other pop-up of this kind is shown. A form calls OfferAdvert() when it lays out its
 * buttons and WatchAdvert() from the tap, with the same page for both, so that showing and
 * clicking are tracked under one name.
 */
#include "shell/level/play/LevelPopUp.h"

#include "shell/level/LevelKinds.h"
#include "shell/level/Lives.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/TrackerExtension.h"

REGISTER_COMPONENT(CollectionTarget);

namespace {

// The pictures and colours of one kind of level.
struct Skin {
  const char *panel, *panelTitle, *content, *background;
  // Each has to be a string that Color::Parse() accepts, as the setters use its result directly.
  const char *outline, *caption;
};

constexpr Skin kNormalSkin{"Texture/PopUpUI/UI_commonpanel",
                           "Texture/PopUpUI/UI_commonpanelTitle",
                           "Texture/PopUpUI/UI_contentbg",
                           "Texture/PopUpUI/CSS_js_ui",
                           "#1d4cbf",
                           "#0348b3"};
constexpr Skin kHardSkin{"Texture/PopUpUI/UI_commonpanel2",
                         "Texture/PopUpUI/UI_commonpanelTitle2",
                         "Texture/PopUpUI/UI_contentbg2",
                         "Texture/PopUpUI/CSS_js_ui2",
                         "#98171d",
                         "#a01c21"};
constexpr Skin kSuperHardSkin{"Texture/PopUpUI/UI_commonpanel3",
                              "Texture/PopUpUI/UI_commonpanelTitle3",
                              "Texture/PopUpUI/UI_contentbg3",
                              "Texture/PopUpUI/CSS_js_ui3",
                              "#6806aa",
                              "#7500cc"};

const Skin* SkinOf(LevelBtnEnum kind) {
  switch (kind) {
    case LevelBtnEnum::Normal:
    case LevelBtnEnum::GoldLevels: return &kNormalSkin;
    case LevelBtnEnum::Hard: return &kHardSkin;
    case LevelBtnEnum::SuperHard: return &kSuperHardSkin;
  }
  // Reached by a value outside the enumerators above; the setters then return before they touch a
  // node.
  return nullptr;
}

void Paint(Node* node, const char* picture) { BaseItem::SetSprite(node->Require<Image>(), picture); }

bool IsAnyLevelPopUpOpen() {
  const UIMgr& forms = *UIMgr::GetInstance();
  // Counts only the shown names under which a LevelPopUp is found.
  return std::ranges::any_of(forms.ShownFormNames(), [&forms](const std::string& name) {
    return forms.GetCurrentShowUIForm<LevelPopUp>(name);
  });
}

}  // namespace

void DifficultyPanel::SetDifficultyPopup(Node* panel, Node* titleImage, Node* common, Node* title, Node* goal,
                                         Node* selectBoosters, LevelBtnEnum btnEnum) {
  const Skin* skin = SkinOf(btnEnum);
  if (!skin) return;
  Paint(panel, skin->panel);
  Paint(titleImage, skin->panelTitle);
  Paint(common, skin->content);
  title->Require<Text>()->outlineColor = *Color::Parse(skin->outline);
  for (Node* caption : {goal, selectBoosters}) {
    if (caption) caption->Require<Text>()->color = *Color::Parse(skin->caption);
  }
}

void DifficultyPanel::SetDifficulty(Node* title, Node* bg, Node* common, LevelBtnEnum btnEnum) {
  const Skin* skin = SkinOf(btnEnum);
  if (!skin) return;
  title->Require<Text>()->outlineColor = *Color::Parse(skin->outline);
  Paint(bg, skin->background);
  Paint(common, skin->content);
}

void CollectionTarget::Fill(const std::vector<Ref<CollectionTarget>>& slots,
                            const std::optional<Eliminate::Targets>& targets, bool isWon, bool takesIconSize) {
  for (size_t i = 0; i < slots.size(); ++i) {
    CollectionTarget& slot = *slots[i];
    // With three slots and two targets of counts 5 and 0, the first shows "5", the second its
    // tick, and the third is hidden. Without targets all slots are hidden; targets beyond the last
    // slot are not shown.
    const Eliminate::Target* target = targets && i < targets->size() ? &(*targets)[i] : nullptr;
    slot.GetNode()->SetActive(target != nullptr);
    if (!target) continue;
    // Without an icon the slot keeps the picture it had.
    if (const Image* icon = target->icon ? target->icon->GetComponentInChildren<Image>() : nullptr) {
      if (takesIconSize) {
        slot.SetImage(*icon);
      } else {
        slot.image->sprite = icon->sprite;
      }
    }
    const bool isMet = isWon || target->count <= 0;
    slot.SetText(std::to_string(target->count));
    slot.text->GetNode()->SetActive(!isMet);
    if (slot.tick) slot.tick->SetActive(isMet);
  }
}

void CollectionTarget::SetImage(const Image& icon) {
  image->sprite = icon.sprite;
  image->GetNode()->SetSize(icon.GetNode()->Size());
}

void LevelPopUp::Display() {
  BaseUIForm::Display();
  Eliminate::Instance().SetInteraction(false);
}

void LevelPopUp::Hiding() {
  BaseUIForm::Hiding();
  // Another pop-up may still be up, and it needs the board locked. This form has to be gone from
  // the shown names by now, or its own entry would keep the lock on.
  if (!IsAnyLevelPopUpOpen()) Eliminate::Instance().SetInteraction(true);
}

void LevelPopUp::Difficulty(LevelBtnEnum btnEnum) const {
  DifficultyPanel::SetDifficultyPopup(Child("Panel"), Child("TitleImage"), Child("Common"), Child("Title"),
                                      GetNode()->FindDescendant("Goal"), GetNode()->FindDescendant("SelectBoosters"),
                                      btnEnum);
}

void LevelPopUp::ShowTitle(int id, int level) const {
  Text* title = Child<Text>("Title");
  Show(id, title);
  // Show() sets the text for the id first, so the number is added to a fresh string: level 12
  // appends " 12".
  title->text += fmt::format(" {}", level);
}

bool LevelPopUp::OfferAdvert(Node* button, std::string_view page) {
  const bool hasAdvert = ServiceMgr::Get<AdvertisingServices>()->HasVideo(page);
  button->SetActive(hasAdvert);
  // Only an offer that the player gets to see is tracked.
  if (hasAdvert) TrackerExtension::TrackAdShowButton(page);
  return hasAdvert;
}

void LevelPopUp::WatchAdvert(std::string_view page, const Handler<>& onReward) {
  TrackerExtension::TrackAdClickButton(page);
  const Ref<AdvertisingServices> adverts = ServiceMgr::Get<AdvertisingServices>();
  // The lambda holds its own copy of onReward, so the reward does not depend on the caller's
  // handler still being there.
  adverts->ShowVideo(page, {adverts.Get(), [onReward] { onReward(); }});
}

void LevelPopUp::ShowLifeCost(Text* lifeNum) { lifeNum->text = Lives::AreUnlimited() ? "∞" : "-1"; }

void LevelPopUp::ShowStageAtStake(const std::vector<Ref<Node>>& stages) {
  const int atStake = int(ServiceMgr::Get<ThirdOrderActivityServices>()->StageAtStake());
  // Stages count from 1: a value of 2 shows just the second picture, and one that matches no
  // position hides them all.
  for (int stage = 1; const auto& picture : stages) picture->SetActive(stage++ == atStake);
}

bool LevelPopUp::IsStreakAtStake() {
  return ServiceMgr::Get<ThirdOrderActivityServices>()->StageAtStake() != ThirdOrderActivityStageEnum::NoStage;
}
