/*
 * Keeps the consent answer in saved object data and passes it to the utility agent through
 * SdkUtils. Until an answer is saved the state reads as UnDefine.
 */
#include "shell/online/PrivacyPolicy.h"

#include "shell/foundation/DataMgr.h"
#include "shell/foundation/ProConst.h"
#include "shell/online/SdkUtils.h"

namespace PrivacyPolicy {

bool IsEu() { return SdkUtils::IsEu(); }

State PrivacyPolicyState() { return DataMgr::GetObjectData<State>(ProConst::PRIVACY_POLICY_STATE, State::UnDefine); }

// Only saves: the agent hears nothing of an answer set this way.
void SetPrivacyPolicyState(State state) { DataMgr::SaveObjectData(ProConst::PRIVACY_POLICY_STATE, state); }

void Agree() {
  SetPrivacyPolicyState(State::Agree);
  SdkUtils::SetPolicyResult(true);
}

void DisAgree() {
  SetPrivacyPolicyState(State::DisAgree);
  SdkUtils::SetPolicyResult(false);
}

}  // namespace PrivacyPolicy
