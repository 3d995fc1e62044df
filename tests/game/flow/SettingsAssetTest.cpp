/*
 * Checks how the settings objects are fetched from the asset roots: one load shared by later
 * accesses, debug switches cleared on load, and a missing asset reported and tried again. Each
 * test first points the roots at real or fixture folders, then reads through the static i()
 * accessors while a log sink gathers the errors. Roots, log sinks and loaded settings are
 * process-wide, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

class SettingsAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessState::Reset();
    RegisterAllComponents();
    ck::Log::SetStderr(false);
    // Keeps error messages only, so a test can compare the exact list without other levels getting
    // in.
    sink_ = ck::Log::AddSink([this](ck::LogLevel level, const std::string& m) {
      if (level == ck::LogLevel::Error) errors_.push_back(m);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before the fixture is destroyed; a later
    // error would otherwise write into a dead vector.
    ck::Log::RemoveSink(sink_);
    ck::Assets::ResetRoots();
    ProcessState::Reset();
  }
  void Roots(std::vector<std::filesystem::path> roots) {
    ck::Assets::SetRoots(std::move(roots));
    // Resets after the change, so that the test starts on the new roots with a fresh process
    // state.
    ProcessState::Reset();
  }

  std::vector<std::string> errors_;
  ck::Log::SinkId sink_ = -1;
};

TEST_F(SettingsAssetTest, EachAssetLoadsOnceFromItsResourcePath) {
  Roots({CK_SOURCE_ASSETS, CK_GENERATED_ASSETS});
  SoundResourceSO* first = SoundResourceSO::i().Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SoundResourceSO::i().Get(), first);
  ASSERT_FALSE(first->resources.empty());
  ASSERT_TRUE(first->resources[0].audioClip);
  EXPECT_FALSE(first->resources[0].audioClip->empty());  // index 0, the clear jingle
  EXPECT_TRUE(GameSettingSO::i());
  EXPECT_FALSE(VibrateSettingSO::i()->systemSounds.empty());
  EXPECT_EQ(DebugSettingSO::i()->document, DebugSettingSO::kDocument);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsAssetTest, DebugSwitchesReadFalseAtLoadWhateverTheFileSays) {
  Roots({testing::kFlowFixtures / "debug_on"});
  auto debug = DebugSettingSO::i();
  ASSERT_TRUE(debug);
  EXPECT_EQ(debug->document, "authored with every switch on");  // the file was read...
  EXPECT_FALSE(debug->isDelayScreenTrans);                      // ...and the switches reset
  EXPECT_FALSE(debug->hideGameCanvas);
  EXPECT_FALSE(debug->hideConfetti);
  debug->hideConfetti = true;  // the debug screen's write holds for the run
  EXPECT_TRUE(DebugSettingSO::i()->hideConfetti);
}

TEST_F(SettingsAssetTest, MissingAssetLogsOnEveryAccessAndLoadsOnceItAppears) {
  Roots({testing::kFlowFixtures / "empty"});
  EXPECT_FALSE(GameSettingSO::i());
  EXPECT_FALSE(GameSettingSO::i());
  EXPECT_EQ(errors_, (std::vector<std::string>{"VantorAssets/GameSettingSO not found",
                                               "VantorAssets/GameSettingSO not found"}));
  // Reading a member through the empty handle throws instead of dereferencing null, and the access
  // still logs its own error first.
  EXPECT_THROW((void)DebugSettingSO::i()->hideConfetti, ck::MissingReferenceError);
  EXPECT_EQ(errors_.back(), "VantorAssets/DebugSettingSO not found");

  // Sets the roots directly, without the reset in Roots(), so the success below comes from the
  // retry alone.
  ck::Assets::SetRoots({CK_SOURCE_ASSETS});  // retried on the next access
  EXPECT_TRUE(GameSettingSO::i());
}

}  // namespace
}  // namespace curvekick
