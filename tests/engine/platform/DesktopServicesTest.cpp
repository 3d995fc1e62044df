// The desktop stand-ins of the phone services: a vibration pulse is a `vibrate` event; the social SDK
// finishes initialising in the next frame and reports activations as `app_activated` events.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopSocialSdk.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/SocialSdk.h"
#include "engine/platform/SocialSdkPump.h"
#include "engine/platform/VibrationPlugin.h"

namespace ck {
namespace {

class DesktopServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventStream::Open([this](const std::string& line) { events_.push_back(nlohmann::json::parse(line)); });
  }
  void TearDown() override {
    EventStream::Close();
    VibrationPlugin::Set(nullptr);
    SocialSdk::Set(nullptr);
  }
  std::vector<nlohmann::json> events_;
};

TEST_F(DesktopServicesTest, APulseIsAVibrateEventWithItsLength) {
  VibrationPlugin::Current().vibrate(45);
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0]["type"], "vibrate");
  EXPECT_EQ(events_[0]["ms"], 45);
}

TEST_F(DesktopServicesTest, InitialisationFinishesInTheNextFrameAndACallbackMayStartAnother) {
  Engine engine;
  engine.AddSubsystem(std::make_unique<SocialSdkPump>());
  SocialSdk::Set(std::make_unique<DesktopSocialSdk>("1234"));
  SocialSdk& sdk = SocialSdk::Current();
  int first = 0, second = 0;
  sdk.Init([&] {
    ++first;
    sdk.Init([&] { ++second; });  // started from a completion: finishes a frame later
  });
  EXPECT_FALSE(sdk.IsInitialized());
  engine.Frame(1.0 / 60);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(second, 1);
  sdk.ActivateApp();
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0]["type"], "app_activated");
  EXPECT_EQ(static_cast<DesktopSocialSdk&>(sdk).appId(), "1234");
}

}  // namespace
}  // namespace ck
