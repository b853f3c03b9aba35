/*
 * Keeps one agent per kind for each world and passes calls by name on to it, while callbacks
 * travel back through the world's queue.
 */
#include "platform/agents/Agents.h"

#include "platform/agents/DesktopAgents.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace Agents {
namespace {

struct Installed : std::map<AgentKind, std::unique_ptr<Agent>> {};

}  // namespace

// Replacing an agent destroys the former one, and references from Get die with it.
void Set(AgentKind kind, std::unique_ptr<Agent> agent) { PerWorld<Installed>()[kind] = std::move(agent); }

Agent& Get(AgentKind kind) {
  std::unique_ptr<Agent>& agent = PerWorld<Installed>()[kind];
  if (!agent) agent = MakeDesktopAgent(kind);
  return *agent;
}

std::string Call(AgentKind kind, std::string_view method, std::initializer_list<std::string> arguments) {
  return Get(kind).Call(method, arguments);
}

// Any answer but "true" counts as no, an empty one included.
bool Ask(AgentKind kind, std::string_view method) { return Call(kind, method) == FlagText(true); }

void SendCallback(std::string nodeName, std::string method, std::string text) {
  World::Current().Post([nodeName = std::move(nodeName), method = std::move(method), text = std::move(text)] {
    // Looked up on delivery, since the node may have gone by then.
    const Node* node = Node::FindByName(nodeName);
    if (AgentListener* listener = node ? node->GetComponent<AgentListener>() : nullptr)
      listener->OnAgentCallback(method, text);
  });
}

}  // namespace Agents
