#include "shell/online/SdkUtils.h"

#include "platform/base/Log.h"

REGISTER_COMPONENT(SdkUtils);

namespace {

constexpr AgentKind kAgent = AgentKind::Utility;

Ref<SdkUtils> instance;

}  // namespace

Ref<SdkUtils> SdkUtils::This() { return instance; }

void SdkUtils::OnCreate() {
  if (instance) return;
  instance = this;
  Agents::Get(kAgent);  // Starts it.
}

void SdkUtils::WhenInitialized(Handler<> action) { isInitialized_ ? action() : OnInitialized.Add(std::move(action)); }

std::string SdkUtils::GetOnlineParameters(const std::string& key) {
  return Agents::Call(kAgent, "getOnlineParameters", {key});
}
std::string SdkUtils::GetGeo() { return Agents::Call(kAgent, "getGeo"); }
bool SdkUtils::IsEu() { return Agents::Ask(kAgent, "isEu"); }
void SdkUtils::SetPolicyResult(bool result) { Agents::Call(kAgent, "setPolicyResult", {Agents::FlagText(result)}); }
std::string SdkUtils::GetDeviceUniqueID() { return Agents::Call(kAgent, "getGAID"); }
void SdkUtils::OpenInAppReview() { Agents::Call(kAgent, "rateUs"); }
std::string SdkUtils::GetPlayerSourceNetwork() { return Agents::Call(kAgent, "getPlayerSourceNetwork"); }
std::string SdkUtils::GetPlayerSourceCampaign() { return Agents::Call(kAgent, "getPlayerSourceCampaign"); }

void SdkUtils::OnAgentCallback(std::string_view method, const std::string& /*text*/) {
  if (method == "OnInitializedEvent") {
    Log::Info("SdkUtils初始化成功回调");
    isInitialized_ = true;
    OnInitialized();
  } else if (method == "OnBackButtonClickCallBack") {
    Log::Info("back按钮点击回调");
    OnBackButtonClick();
  }
}
