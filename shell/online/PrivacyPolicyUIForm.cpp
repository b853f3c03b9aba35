#include "shell/online/PrivacyPolicyUIForm.h"

#include "platform/scene/World.h"
#include "shell/meta/PopUpServices.h"
#include "shell/online/PrivacyPolicy.h"

REGISTER_COMPONENT(PrivacyPolicyUIForm);

void PrivacyPolicyUIForm::Start() {
  OnTap(_TermsOfService, &PrivacyPolicyUIForm::OpenPage);
  OnTap(_PrivacyPolicy, &PrivacyPolicyUIForm::OpenPage);
  OnTap(_Accept, &PrivacyPolicyUIForm::Accept);
}

void PrivacyPolicyUIForm::OpenPage() { World::Current().OpenUrl(pageUrl); }

void PrivacyPolicyUIForm::Accept() {
  PrivacyPolicy::Agree();
  CloseUIForm();
  ServiceMgr::Get<PopUpServices>()->NextPopUp();
}
