#include "shell/level/dialogs/CommentUIForm.h"

#include "shell/meta/PopUpServices.h"
#include "shell/online/SdkUtils.h"
#include "shell/ui/Forms.h"

REGISTER_COMPONENT(CommentUIForm);

namespace {

constexpr int kStarsForStoreReview = 4;

}  // namespace

void CommentUIForm::OnCreate() {
  LightStars(0);
  for (int count = 1; const Ref<Image>& star : _LestStar) {
    RigisterButtonObjectEvent(star->GetNode(), [this, count] { Choose(count); });
    ++count;
  }
  RigisterButtonObjectEvent(_close, &CommentUIForm::OnClose);
  PutGrey::SetImagesToGray(_5star);
}

void CommentUIForm::LightStars(int count) {
  for (const Ref<Image>& star : _LestStar)
    SetSprite(star, count-- > 0 ? "Texture/PopUpUI/star1" : "Texture/PopUpUI/star2");
}

void CommentUIForm::Choose(int count) {
  LightStars(count);
  PutGrey::SetImagesToNormal(_5star);
  RigisterButtonObjectEvent(_5star, [this, count] { Submit(count); });
}

void CommentUIForm::Submit(int count) {
  if (count >= kStarsForStoreReview) SdkUtils::OpenInAppReview();
  DataMgr::SaveObjectData(ProConst::DATA_RECENTLY_RATE_US_LEVEL, TemporaryData::InLevel);
  OnClose();
}

void CommentUIForm::OnClose() {
  CloseUIForm();
  ServiceMgr::Get<PopUpServices>()->NextPopUp();
}
