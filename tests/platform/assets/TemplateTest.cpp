/*
 * Registers small JSON templates as content of a test world and checks what the loader makes of
 * them: merged nodes, error messages, delayed loads and shared records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(Templates, ExtendWithParametersDeepChangesAndRemovals) {
  TestWorld world;
  world.AddContent("toys.json", R"({
    "label": {"params": {"word": "hi", "size": 10, "line": "${word}!"}, "Text": {"text": "$line", "fontSize": "$size"}},
    "box": {"params": {"word": "box"}, "layer": "Toys", "children": {
      "lid": {"children": {"tag": {"extends": "label", "params": {"word": "$word"}}}}, "bow": {}}},
    "gift": {"extends": "box", "params": {"word": "$$5"}, "children": {"bow": null, "lid/tag": {"Text": {"wrap": false}}}}
  })");
  // The word passes from `gift` through `box` to `label`: `$$5` stands for a literal `$5`, and
  // `line` adds the exclamation mark. The size is given by nobody and keeps its default of 10.
  const Node* gift = Assets::Instantiate("toys/gift");
  const Text* text = gift->Require<Text>("tag");
  EXPECT_EQ(text->text, "$5!");
  EXPECT_EQ(text->fontSize, 10);
  // The key `lid/tag` is a path, so the change reaches a grandchild and leaves its other fields
  // alone.
  EXPECT_FALSE(text->wrap);
  // The layer is set on `box` alone and passes down to the nodes inside.
  EXPECT_EQ(text->GetNode()->layer, LayerMask::Named("Toys"));
  EXPECT_FALSE(gift->Find("bow"));
  EXPECT_THAT(Assets::ListJson("toys/"), testing::ElementsAre("toys/box", "toys/gift", "toys/label"));
}

TEST(Templates, AnErrorNamesTheFileAndTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": {"a": {"Text": {"fontsize": 3}}}})", "built1: children.a.Text.fontsize: there is no such field"},
      {R"({"Txt": {}})", "built1: Txt: there is no such component"},
      {R"({"positon": [1, 2]})", "built1: positon"},
      {R"({"Image": {"sprite": "no/such"}})", "built1: Image.sprite: there is no picture \"no/such\""},
      {R"({"AudioSource": {"clip": "no/such"}})", "built1: AudioSource.clip: there is no sound"},
      {R"({"Slider": {"fill": "nobody"}})", "built1: Slider.fill: there is no node \"nobody\""},
      {R"({"tag": "$x"})", "built1: there is no parameter \"x\""},
      {R"({"extends": "plain", "params": {"typo": 1}})", "built1: nothing takes the parameter \"typo\""},
      {R"({"children": {"a": {"extends": "built1"}}})", "built1: it extends itself"},
      {R"({"size": [1, 2)", "built1.json: "}};
  for (const auto& [json, message] : cases) {
    // Each case needs a world of its own, so that the template built in it is called `built1`; the
    // case that extends itself relies on that name.
    TestWorld world;
    // A template that takes no parameters, for the case that passes it one.
    world.AddContent("plain.json", "{}");
    EXPECT_THAT([&] { world.Build(json); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
  }
}

TEST(Assets, LaterLoadsKeepTheirOrderAndSkipOwnersThatAreGone) {
  TestWorld world;
  Node *kept = Node::Create("kept"), *lost = Node::Create("lost");
  const Ref<Node> owners[] = {kept, lost, kept};
  std::string order;
  lost->Destroy();
  Handler<> loads[3];
  // Each load adds its own letter. The second belongs to the destroyed node, so "ac" shows both
  // the order and the gap.
  for (int i = 0; i < 3; ++i) loads[i] = {owners[i].Get(), [&order, i] { order += char('a' + i); }};
  world.Step();
  for (const Handler<>& load : loads) Assets::LoadLater(load);
  // Queuing runs nothing by itself; the loads wait for the next step.
  EXPECT_EQ(order, "");
  world.Step();
  EXPECT_EQ(order, "ac");
}

// A named record is read once and shared; let go by everyone, it is read afresh.
TEST(Templates, UnloadUnusedLetsGoOnlyOfRecordsThatNothingHolds) {
  TestWorld world;
  world.AddContent("notes.json", R"({"kept": {}, "loose": {}})");
  static int reads = 0;
  // The counter is static so that the reader can use it without a capture, and it is cleared in
  // case the test runs more than once in a process.
  reads = 0;
  const auto read = [](std::string_view name) {
    const Json json = name;
    return Assets::ReadShared(JsonIn(json, "test", JsonIn::Mode::Authored), typeid(int),
                              [](const JsonIn&) -> std::shared_ptr<void> {
                                ++reads;
                                return std::make_shared<int>(reads);
                              });
  };
  const auto kept = read("notes/kept");
  // The result is dropped at once, so nothing outside the store holds this record, and it is the
  // one that `UnloadUnused` counts.
  read("notes/loose");
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(Assets::UnloadUnused(), 1u);
  // The same pointer comes back and the count stays at 2: the record that is still held was not
  // read again.
  EXPECT_EQ(read("notes/kept"), kept);
  EXPECT_EQ(reads, 2);
  read("notes/loose");
  EXPECT_EQ(reads, 3);
}

}  // namespace
