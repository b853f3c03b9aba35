/*
 * Connects both links to one page and the button to Accept, which records the consent, closes the
 * form and then asks the pop-up service for the next one, so that the queue doesn't stop here.
 */
#include "shell/online/PrivacyPolicyUIForm.h"

#include "platform/scene/World.h"
#include "shell/meta/PopUpServices.h"
#include "shell/online/PrivacyPolicy.h"

REGISTER_COMPONENT(PrivacyPolicyUIForm);

void PrivacyPolicyUIForm::Start() {
  // Plain links and a plain button: the dialog makes no click sound.
  RigisterButtonObjectEvent(_TermsOfService, &PrivacyPolicyUIForm::OpenPage);
  RigisterButtonObjectEvent(_PrivacyPolicy, &PrivacyPolicyUIForm::OpenPage);
  RigisterButtonObjectEvent(_Accept, &PrivacyPolicyUIForm::Accept);
}

void PrivacyPolicyUIForm::OpenPage() { World::Current().OpenUrl(pageUrl); }

void PrivacyPolicyUIForm::Accept() {
  PrivacyPolicy::Agree();
  CloseUIForm();
  ServiceMgr::Get<PopUpServices>()->NextPopUp();
}
