#pragma once

#include "platform/agents/Agents.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

using SdkUtilsEvent = Event<>;

// The bridge to the device's utility agent. Its node must be called "SdkUtils" for the agent's callbacks to find it.
class SdkUtils : public Component, public AgentListener {
 public:
  // The one in the start scene.
  static Ref<SdkUtils> This();

  SdkUtilsEvent OnBackButtonClick;
  // Raised once. Code that needs the agent asks `IsInitialized` first, or calls `WhenInitialized`.
  SdkUtilsEvent& OnInitialized() { return onInitialized; }

  bool IsInitialized() const { return isInitialized; }
  // Runs `action` now if the agent is ready, and otherwise when it says so.
  void WhenInitialized(Handler<> action);

  static std::string GetOnlineParameters(const std::string& key);
  static std::string GetGeo();
  static bool IsEu();
  static void SetPolicyResult(bool result);
  // The advertising id.
  static std::string GetDeviceUniqueID();
  static void OpenInAppReview();
  static std::string GetPlayerSourceNetwork();
  static std::string GetPlayerSourceCampaign();

  void OnAgentCallback(std::string_view method, const std::string& text) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static constexpr AgentKind baseAgent = AgentKind::Utility;

  SdkUtilsEvent onInitialized;
  bool isInitialized = false;
};
