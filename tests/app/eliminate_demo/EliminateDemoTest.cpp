#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/eliminate_demo/EliminateDemo.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

class Demo : public testing::Test {
 protected:
  Demo() {
    world.AddContent("notes.json", R"({"loose": {}})");
    scene = Assets::Instantiate("demo/scene");
    scene->AddComponent<EliminateDemo>();
  }

  // How many times the record has been read, after one more use of it that nobody keeps.
  static int ReadLooseRecord() {
    static int reads = 0;
    const Json name = "notes/loose";
    Assets::ReadShared(JsonIn(name, "test", JsonIn::Mode::Authored), typeid(Demo),
                       [](const JsonIn&) -> std::shared_ptr<void> {
                         ++reads;
                         return std::make_shared<int>(0);
                       });
    return reads;
  }

  InputField* Input(std::string_view name) const { return scene->Require<InputField>(name); }
  std::string Info() const { return scene->Require<Text>("info")->text; }
  static bool IsPlaying() { return Eliminate::Instance().GetCurrentStepCount() > 0; }

  TestWorld world;
  Node* scene = nullptr;
};

TEST_F(Demo, TheArrowsMoveTheTypedLevelByOneWithoutABound) {
  world.Step();
  Input("level")->SetValue("0");
  scene->GetComponent<EliminateDemo>()->OnSignal("Previous");
  EXPECT_EQ(Input("level")->Value(), "-1");
  scene->GetComponent<EliminateDemo>()->OnSignal("Next");
  scene->GetComponent<EliminateDemo>()->OnSignal("Next");
  EXPECT_EQ(Input("level")->Value(), "1");
  Input("times")->SetValue("");
  scene->GetComponent<EliminateDemo>()->OnSignal("Next");
  EXPECT_EQ(Input("level")->Value(), "2");
}

// Play waits for the rest of the engine's art, also when the first part is still on its way, and lets go of
// what nothing holds when it starts and again before the level is built.
TEST_F(Demo, PlayDuringTheFirstLoadShowsTheLevelOnceEverythingIsLoaded) {
  const int before = ReadLooseRecord();
  world.Step();
  EXPECT_EQ(ReadLooseRecord(), before + 1);
  scene->GetComponent<EliminateDemo>()->OnSignal("Show");
  EXPECT_EQ(Info(), "");
  EXPECT_FALSE(IsPlaying());
  ASSERT_TRUE(world.RunUntil(&Demo::IsPlaying));
  EXPECT_EQ(Info(), "");
  EXPECT_EQ(ReadLooseRecord(), before + 2);
}

}  // namespace
