/*
 * Runs the star rating dialog. Choosing a star lights the row up to it and enables the submit
 * button, which starts grey and without a handler. Submitting may open the store review, records
 * the level and closes the form, which calls up the next pop-up.
 */
#include "shell/level/dialogs/CommentUIForm.h"

#include "shell/meta/PopUpServices.h"
#include "shell/online/SdkUtils.h"
#include "shell/ui/Forms.h"

REGISTER_COMPONENT(CommentUIForm);

namespace {

// Four stars or five.
constexpr int kLowestStarForStoreReview = 3;

}  // namespace

void CommentUIForm::OnCreate() {
  LightStars(-1);
  for (int star = 0; const Ref<Image>& image : _LestStar) {
    RigisterButtonObjectEvent(image->GetNode(), [this, star] { Choose(star); });
    ++star;
  }
  RigisterButtonObjectEvent(_close, &CommentUIForm::OnClose);
  PutGrey::SetImagesToGray(_5star);
}

void CommentUIForm::LightStars(int star) {
  // Stars count from 0: a star of 2 lights images 0, 1 and 2, which the player sees as three
  // stars.
  for (int i = 0; const Ref<Image>& image : _LestStar)
    SetSprite(image, i++ <= star ? "Texture/PopUpUI/star1" : "Texture/PopUpUI/star2");
}

void CommentUIForm::Choose(int star) {
  _StarNum = star;
  LightStars(star);
  PutGrey::SetImagesToNormal(_5star);
  RigisterButtonObjectEvent(_5star, [this, star] { Submit(star); });
}

void CommentUIForm::Submit(int star) {
  if (star >= kLowestStarForStoreReview && _StarNum >= kLowestStarForStoreReview) SdkUtils::OpenInAppReview();
  // Saved for low ratings as well, but not when the form is merely closed.
  DataMgr::SaveObjectData(ProConst::DATA_RECENTLY_RATE_US_LEVEL, TemporaryData::InLevel);
  OnClose();
}

void CommentUIForm::OnClose() {
  CloseUIForm();
  ServiceMgr::Get<PopUpServices>()->NextPopUp();
}
