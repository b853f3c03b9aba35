#include "shell/foundation/MessageCenter.h"

#include <map>

#include "platform/scene/World.h"

namespace ShellKit {
namespace {

struct Topic {
  Event<const Payload&> all, lasting;
};

// Topics are never erased, so a handler may do anything to the bus during a send.
struct Topics : std::map<std::string, Topic, std::less<>> {};

// Each world has a table of its own, so that a world built again starts with none.
Topics& _dicMessages() { return PerWorld<Topics>(); }

Topic* FindTopic(std::string_view key) {
  Topics& topics = _dicMessages();
  const auto found = topics.find(key);
  return found == topics.end() ? nullptr : &found->second;
}

Topic& TopicOf(std::string_view key) { return _dicMessages()[std::string(key)]; }

}  // namespace

void MessageCenter::AddMsgListener(std::string_view messageType, DelMessageDelivery handler) {
  TopicOf(messageType).all.Add(std::move(handler));
}

void MessageCenter::AddLastingListener(std::string_view messageType, DelMessageDelivery handler) {
  TopicOf(messageType).lasting.Add(handler);
  AddMsgListener(messageType, std::move(handler));
}

void MessageCenter::RemoveMsgListener(std::string_view messageType, const DelMessageDelivery& handele) {
  if (Topic* topic = FindTopic(messageType)) {
    topic->all.Remove(handele);
    topic->lasting.Remove(handele);
  }
}

void MessageCenter::RemoveListenersOf(std::string_view messageType, const Object* owner) {
  if (Topic* topic = FindTopic(messageType)) {
    topic->all.RemoveAll(owner);
    topic->lasting.RemoveAll(owner);
  }
}

void MessageCenter::SendMessage(std::string_view messageType, const Payload& payload) {
  if (const Topic* topic = FindTopic(messageType)) topic->all(payload);
}

void MessageCenter::ClearALLMsgListener() {
  for (auto& [key, topic] : _dicMessages()) topic.all = topic.lasting;
}

}  // namespace ShellKit
