// App activations through the desktop social SDK: at start once the SDK has initialised (the next
// frame), and at every resume; a pause alone sends nothing.

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/SocialSdk.h"
#include "engine/platform/SocialSdkPump.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"
#include "game/services/FacebookScript.h"

namespace curvekick {
namespace {

class FacebookScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllComponents();  // with the services' reset of the SDK
    ProcessState::Reset();
    ck::EventStream::Open([this](const std::string& line) {
      if (line.find("\"app_activated\"") != std::string::npos) ++activations_;
    });
    engine_.AddSubsystem(std::make_unique<ck::SocialSdkPump>());
  }
  void TearDown() override {
    ck::EventStream::Close();
    ProcessState::Reset();
  }
  void Frame() { engine_.Frame(1.0 / 60); }

  ck::Engine engine_;
  int activations_ = 0;
};

TEST_F(FacebookScriptTest, ActivatesOnceInitialisedThenOnEveryResume) {
  engine_.world().CreateObject("FacebookScript").AddComponent<FacebookScript>();
  EXPECT_FALSE(ck::SocialSdk::Current().IsInitialized());
  EXPECT_EQ(activations_, 0);  // nothing before the initialisation completes
  Frame();
  EXPECT_TRUE(ck::SocialSdk::Current().IsInitialized());
  EXPECT_EQ(activations_, 1);
  Frame();
  EXPECT_EQ(activations_, 1);

  ck::Application::SetPaused(true);
  EXPECT_EQ(activations_, 1);
  ck::Application::SetPaused(false);
  EXPECT_EQ(activations_, 2);
}

TEST_F(FacebookScriptTest, AResumeBeforeTheSdkIsReadyStartsAnInitialisationOfItsOwn) {
  engine_.world().CreateObject("FacebookScript").AddComponent<FacebookScript>();
  ck::Application::SetPaused(true);
  ck::Application::SetPaused(false);
  EXPECT_EQ(activations_, 0);
  Frame();
  EXPECT_EQ(activations_, 2);  // one per initialisation's completion
}

}  // namespace
}  // namespace curvekick
