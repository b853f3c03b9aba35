#pragma once

#include "platform/agents/Agents.h"
#include "platform/base/Fields.h"

// What the desktop's agents answer, from data/settings/DesktopAgents.json. Nothing they are told leaves the machine.
struct DesktopAgentSettings {
  struct Profile {
    std::string name, id, pictureUri, channel;
    FIELDS(name, id, pictureUri, channel)
  };

  std::map<std::string, std::string> onlineParameters;
  std::string country;
  bool isEu = false;
  std::string sourceNetwork, sourceCampaign;
  Profile profile;
  std::vector<std::string> friendIds;
  bool advertsHaveNoFill = false;
  float videoSeconds = 0, interstitialSeconds = 0;
  FIELDS(onlineParameters, country, isEu, sourceNetwork, sourceCampaign, profile, friendIds, advertsHaveNoFill,
         videoSeconds, interstitialSeconds)

  // The world's own copy. The agents read it at every call, so a test may change it.
  static DesktopAgentSettings& Current();
};

std::unique_ptr<Agent> MakeDesktopAgent(AgentKind kind);
