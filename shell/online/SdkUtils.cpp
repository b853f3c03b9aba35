/*
 * Sends named calls to the utility agent and turns two of the agent's callbacks into events. The
 * first component created becomes the shared instance and starts the agent. The initialised
 * callback later sets the flag that decides whether WhenInitialized runs an action at once or
 * queues it.
 */
#include "shell/online/SdkUtils.h"

#include "platform/base/Log.h"

REGISTER_COMPONENT(SdkUtils);

namespace {

Ref<SdkUtils> _This;

}  // namespace

Ref<SdkUtils> SdkUtils::This() { return _This; }

void SdkUtils::OnCreate() {
  if (_This) return;
  _This = this;
  Agents::Get(baseAgent);  // Starts it.
}

void SdkUtils::OnDestroy() {
  // A duplicate that was never registered must not clear the pointer to the live instance when it
  // is destroyed.
  if (_This == this) _This = nullptr;
}

void SdkUtils::WhenInitialized(Handler<> action) { isInitialized ? action() : onInitialized.Add(std::move(action)); }

std::string SdkUtils::GetOnlineParameters(const std::string& key) {
  return Agents::Call(baseAgent, "getOnlineParameters", {key});
}
std::string SdkUtils::GetGeo() { return Agents::Call(baseAgent, "getGeo"); }
bool SdkUtils::IsEu() { return Agents::Ask(baseAgent, "isEu"); }
void SdkUtils::SetPolicyResult(bool result) { Agents::Call(baseAgent, "setPolicyResult", {Agents::FlagText(result)}); }
std::string SdkUtils::GetDeviceUniqueID() { return Agents::Call(baseAgent, "getGAID"); }
void SdkUtils::OpenInAppReview() { Agents::Call(baseAgent, "rateUs"); }
std::string SdkUtils::GetPlayerSourceNetwork() { return Agents::Call(baseAgent, "getPlayerSourceNetwork"); }
std::string SdkUtils::GetPlayerSourceCampaign() { return Agents::Call(baseAgent, "getPlayerSourceCampaign"); }

void SdkUtils::OnAgentCallback(std::string_view method, const std::string& /*text*/) {
  if (method == "OnInitializedEvent") {
    Log::Info("SdkUtils初始化成功回调");
    // Set before the event is raised, so a handler that calls WhenInitialized runs its action
    // immediately and doesn't join an event already under way.
    isInitialized = true;
    onInitialized();
  } else if (method == "OnBackButtonClickCallBack") {
    Log::Info("back按钮点击回调");
    OnBackButtonClick();
  }
}
