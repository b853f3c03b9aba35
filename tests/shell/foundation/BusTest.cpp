/*
 * Pins down how MessageCenter delivers by key: order, duplicates, changes during a send, a
 * throwing handler and clearing. Ears write what they hear into one shared list, and TakeHeard
 * empties it, so an expectation covers just the sends since the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ProConst.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Heard = std::vector<std::string>;

class Ear : public Component {
 public:
  void Hear(const Payload& payload) {
    // The entry is the node's name and, if the payload is an int, its number: "a" hearing 1 gives
    // "a1", and without a payload "a".
    PerWorld<Heard>().push_back(GetNode()->name + (payload.As<int>() ? std::to_string(*payload.As<int>()) : ""));
  }
  void Shout(const Payload&) { throw std::runtime_error("shouted"); }
  // Builds a new delivery on each call, so a removal has to match by target and method and not by
  // identity.
  DelMessageDelivery Hearing() { return {this, &Ear::Hear}; }
};

class Bus : public testing::Test {
 protected:
  static Ear* NewEar(std::string name) { return Node::Create(std::move(name))->AddComponent<Ear>(); }
  static Heard TakeHeard() { return std::exchange(PerWorld<Heard>(), {}); }
  TestWorld world;
};

TEST_F(Bus, AHandlerSubscribedTwiceRunsTwiceAndOneRemovalLeavesOne) {
  Ear* a = NewEar("a");
  Ear* b = NewEar("b");
  MessageCenter::SendMessage("Nobody");
  MessageCenter::AddMsgListener("Key", a->Hearing());
  MessageCenter::AddMsgListener("Key", b->Hearing());
  MessageCenter::AddMsgListener("Key", a->Hearing());
  MessageCenter::SendMessage("Key", 1);
  EXPECT_THAT(TakeHeard(), ElementsAre("a1", "b1", "a1"));

  // The last equal one goes.
  MessageCenter::RemoveMsgListener("Key", a->Hearing());
  MessageCenter::SendMessage("Key", 2);
  EXPECT_THAT(TakeHeard(), ElementsAre("a2", "b2"));
  // The chain holds a and b by now, so the third removal finds nothing and must do no harm, like
  // the one for "Never" below.
  for (Ear* ear : {a, b, a}) MessageCenter::RemoveMsgListener("Key", ear->Hearing());
  MessageCenter::RemoveMsgListener("Never", a->Hearing());
  MessageCenter::SendMessage("Key", 3);
  // Keys differ by case, so this reaches nobody.
  MessageCenter::SendMessage("key", 3);
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Bus, ASendCallsTheChainAsItStoodWhenItBegan) {
  Ear* a = NewEar("a");
  Ear* b = NewEar("b");
  Ear* late = NewEar("late");
  // The first send still calls b, which was removed during it, and does not call late, which was
  // added during it. The second send starts from the changed chain and gives "a", "late".
  MessageCenter::AddMsgListener("Key", {a, [a, b, late](const Payload& payload) {
                                          a->Hear(payload);
                                          MessageCenter::RemoveMsgListener("Key", b->Hearing());
                                          MessageCenter::AddMsgListener("Key", late->Hearing());
                                        }});
  MessageCenter::AddMsgListener("Key", b->Hearing());
  MessageCenter::SendMessage("Key");
  EXPECT_THAT(TakeHeard(), ElementsAre("a", "b"));
  MessageCenter::SendMessage("Key");
  EXPECT_THAT(TakeHeard(), ElementsAre("a", "late"));
}

TEST_F(Bus, AHandlerThatFailsStopsTheSendAndTheSenderHearsOfIt) {
  Ear* a = NewEar("a");
  Ear* b = NewEar("b");
  MessageCenter::AddMsgListener("Key", a->Hearing());
  MessageCenter::AddMsgListener("Key", {b, &Ear::Shout});
  MessageCenter::AddMsgListener("Key", b->Hearing());
  // The exception passes through SendMessage to the caller. Ear b's second handler comes after the
  // throwing one and is not reached, so just "a" is heard.
  EXPECT_THROW(MessageCenter::SendMessage("Key"), std::runtime_error);
  EXPECT_THAT(TakeHeard(), ElementsAre("a"));
}

TEST_F(Bus, ALevelButtonHearsOnlyTheKeyOfItsOwnLevel) {
  Ear* one = NewEar("one");
  Ear* twelve = NewEar("twelve");
  MessageCenter::AddMsgListener(ProConst::MESSAGE_MAP_REFRESH_BYTTEN + std::string("1"), one->Hearing());
  MessageCenter::AddMsgListener(ProConst::MESSAGE_MAP_REFRESH_BYTTEN + std::string("12"), twelve->Hearing());
  // The key is spelled out to pin the constant's text. The key of level 1 is a prefix of this one,
  // so matching by prefix would wake "one" too.
  MessageCenter::SendMessage("Message_Map_Refresh_Butten12", 12);
  EXPECT_THAT(TakeHeard(), ElementsAre("twelve12"));
}

TEST_F(Bus, ClearingForgetsEveryHandlerAndALaterRemovalFindsNothing) {
  Ear* a = NewEar("a");
  MessageCenter::AddMsgListener("Key", a->Hearing());
  MessageCenter::AddMsgListener("Other", a->Hearing());
  MessageCenter::ClearALLMsgListener();
  MessageCenter::RemoveMsgListener("Key", a->Hearing());
  MessageCenter::SendMessage("Key");
  MessageCenter::SendMessage("Other");
  EXPECT_THAT(TakeHeard(), IsEmpty());
  // Clearing drops the handlers but leaves the center usable for new ones.
  MessageCenter::AddMsgListener("Key", a->Hearing());
  MessageCenter::SendMessage("Key");
  EXPECT_THAT(TakeHeard(), ElementsAre("a"));
}

}  // namespace
