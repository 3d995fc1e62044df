#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace ck {
namespace {

// A figure with an arm and a leg, playing the shared test controller.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    Log::SetStderr(false);
    figure.transform().SetPosition({1, 0, 2});
    leg.transform().SetLocalPosition({0, -0.5f, 0});
    animator.controller = "test/figure";
    animator.Awake();
  }
  ~AnimatorTest() override { Log::SetStderr(true); }

  float LegPitch() const { return Transform::ToEuler(leg.transform().localRotation()).x; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
  }

  Engine engine;
  GameObject& figure = engine.world().CreateObject("Figure");
  GameObject& arm = engine.world().CreateObject("Arm", &figure.transform());
  GameObject& leg = engine.world().CreateObject("Leg", &figure.transform());
  Animator& animator = figure.AddComponent<Animator>();
};

TEST_F(AnimatorTest, TriggerPlaysKickThenExitTimeReturnsToIdle) {
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.Advance(0.5f);
  EXPECT_NEAR(Transform::ToEuler(arm.transform().localRotation()).z, 10.0f, 1e-3f);

  animator.SetTrigger("Kick");
  animator.Advance(0.0f);
  EXPECT_EQ(animator.currentState(), "Kick");
  EXPECT_TRUE(animator.inTransition());
  animator.Advance(0.3f);                  // the kick's peak, cross-fade done
  EXPECT_NEAR(LegPitch(), 300.0f, 1e-2f);  // -60 degrees
  EXPECT_NEAR(leg.transform().localPosition().z, 0.2f, 1e-4f);
  EXPECT_NEAR(arm.transform().localEulerAngles().z, 0.0f, 1e-3f);  // not in the kick: back to its bind pose

  animator.Advance(0.31f);
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.Advance(1.0f);
  EXPECT_EQ(animator.currentState(), "Idle");  // the trigger was used up
}

TEST_F(AnimatorTest, UnknownParametersAndWrongTypesAreIgnored) {
  animator.SetTrigger("Jump");
  animator.SetBool("Kick", true);  // a trigger, not a bool
  animator.SetFloat("IsRunning", 3);
  animator.SetBool("Nope", true);
  animator.Advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_FALSE(animator.HasParameter("Jump"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.0f);  // the declared default

  animator.SetBool("IsRunning", true);
  animator.Advance(0.0f);
  EXPECT_EQ(animator.currentState(), "Run");
  animator.SetBool("IsRunning", false);
  animator.Advance(0.0f);
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, DisabledKeepsThePoseAndSpeedScalesTime) {
  animator.speed = 2.0f;
  Frames(15);  // 0.25 s of frames = 0.5 s of animation
  const float z = Transform::ToEuler(arm.transform().localRotation()).z;
  EXPECT_NEAR(z, 10.0f, 0.2f);
  animator.SetEnabled(false);
  animator.SetTrigger("Kick");
  Frames(30);
  EXPECT_FLOAT_EQ(Transform::ToEuler(arm.transform().localRotation()).z, z);
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(animator.currentState(), "Kick");  // the trigger waited
}

TEST_F(AnimatorTest, RootMotionMovesFromWhereTheStateBegan) {
  figure.transform().SetEulerAngles({0, 90, 0});  // facing +x: forward root motion goes along +x
  animator.SetTrigger("Kick");
  animator.Advance(0.0f);
  animator.Advance(0.3f);
  EXPECT_NEAR(figure.transform().position().x, 1.6f, 1e-4f);
  animator.Advance(0.3f);
  EXPECT_NEAR(figure.transform().position().x, 2.2f, 1e-4f);
  animator.Advance(0.5f);  // back in Idle, which has no root motion: stays where the kick left it
  EXPECT_NEAR(figure.transform().position().x, 2.2f, 1e-4f);

  // A looping clip carries on from where each loop ended.
  animator.SetBool("IsRunning", true);
  animator.Advance(0.0f);
  animator.Advance(1.25f);  // two and a half loops of 1 m each
  EXPECT_NEAR(figure.transform().position().x, 4.7f, 1e-3f);
  EXPECT_NEAR(figure.transform().position().z, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, AnyStateTransitionInterruptsAndBlends) {
  animator.SetBool("IsRunning", true);
  animator.Advance(0.1f);
  animator.SetTrigger("Defeated");
  animator.Advance(0.0f);
  EXPECT_EQ(animator.currentState(), "Defeated");
  const float start = LegPitch();
  animator.Advance(0.125f);  // halfway through the fade to the bind pose
  const float pitch = LegPitch() > 180 ? LegPitch() - 360 : LegPitch();
  const float from = start > 180 ? start - 360 : start;
  EXPECT_NEAR(pitch, from / 2, 0.5f);
  animator.Advance(1.0f);
  EXPECT_NEAR(std::fmod(LegPitch() + 360.0f, 360.0f), 0.0f, 1e-2f);
}

TEST(AnimatorControllerTest, BadFilesNameWhereTheyAreWrong) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"states": []})", "c.json: states: expected a non-empty list"},
      {R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})",
       "states[0].transitions[0].to: no state \"B\""},
      {R"({"states": [{"name": "A", "transitions": [{"to": "A", "when": {"X": true}}]}]})",
       "when.X: no parameter \"X\""},
      {R"({"states": [{"name": "A", "clip": "c1"}], "clips": {"c1": {"parts": {"Arm": {"spin": []}}}}})",
       "clips.c1: parts.Arm: unknown property \"spin\""},
      {R"({"states": [{"name": "A", "clip": "c1"}], "clips": {"c1": {"parts": {"Arm": {"position": [[1, [0,0,0]], [0.5, [1,1,1]]]}}}}})",
       "key times must not decrease"},
      {R"({"states": [{"name": "A", "clip": "missing/clip"}]})", "no clip \"missing/clip\""},
      // Found by the fuzzer: a number where a flag goes escaped as the JSON library's exception.
      {R"({"parameters": {}, "default": "IelE", "clips": {"idle": {"loop": 11}}, "states": [{"name": "Idle", "clip": "idle"}]})",
       "c.json: a value of the wrong type: type must be boolean, but is number"},
      {R"({"states": [{"name": "A", "speed": "fast"}]})", "c.json: a value of the wrong type"},
  };
  for (const Case& c : cases) {
    try {
      AnimatorController::FromJson(nlohmann::json::parse(c.json), "c.json");
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ck
