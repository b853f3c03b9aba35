#pragma once

#include "shell/ui/BaseUIForm.h"

// The consent dialog. Accepting is the only way out of it.
class PrivacyPolicyUIForm : public BaseUIForm {
 public:
  Ref<Node> _TermsOfService, _PrivacyPolicy, _Accept;
  std::string pageUrl;  // One page serves both links.
  FIELDS_OF(BaseUIForm, _TermsOfService, _PrivacyPolicy, _Accept, pageUrl)

 private:
  void Start() override;
  void OpenPage();
  void Accept();
};
