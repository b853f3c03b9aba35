#pragma once

// The player's answer to the consent dialog, which the pop-up queue shows in the European Union until there is one.
namespace PrivacyPolicy {

enum class State { UnDefine, Agree, DisAgree };

bool IsEu();
State PrivacyPolicyState();
void SetPrivacyPolicyState(State state);
// Both save the answer and tell the utility agent.
void Agree();
void DisAgree();

}  // namespace PrivacyPolicy
