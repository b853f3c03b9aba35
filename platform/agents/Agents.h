#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"

// A service of the device that is called by method name, with texts. A flag travels as "true" or "false".
class Agent : public Object {
 public:
  // Throws for a method that it does not have.
  virtual std::string Call(std::string_view method, std::span<const std::string> arguments) = 0;
};

// Implemented by components that take an agent's callbacks, which are addressed to their node by its name.
class AgentListener {
 public:
  virtual void OnAgentCallback(std::string_view method, const std::string& text) = 0;

 protected:
  ~AgentListener() = default;
};

enum class AgentKind { Utility, Login, Adverts, Attribution, Analytics };

// The world's agents. One that was not handed in takes its desktop form on first use.
namespace Agents {

void Set(AgentKind kind, std::unique_ptr<Agent> agent);
Agent& Get(AgentKind kind);

std::string Call(AgentKind kind, std::string_view method, std::initializer_list<std::string> arguments = {});
bool Ask(AgentKind kind, std::string_view method);
inline std::string FlagText(bool flag) { return flag ? "true" : "false"; }

// From an agent to the game. It arrives before the next frame, and is dropped when there is no such node.
void SendCallback(std::string nodeName, std::string method, std::string text = "");

}  // namespace Agents
