// Vibration pulses through the plug-in: one per throttle window of real time, none while switched off,
// and no window opened by a call that sends nothing.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/platform/VibrationPlugin.h"
#include "engine/scene/Assets.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"
#include "game/flow/SaveData.h"
#include "game/services/VibrateManager.h"

namespace curvekick {
namespace {

// Keeps the pulse lengths it is asked for.
class RecordingPlugin : public ck::VibrationPlugin {
 public:
  explicit RecordingPlugin(std::vector<int>& pulses) : pulses_(pulses) {}
  void vibrate(int milliseconds) override { pulses_.push_back(milliseconds); }

 private:
  std::vector<int>& pulses_;
};

class VibrateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessState::Reset();
    RegisterAllComponents();
    ck::Assets::SetRoots({CK_SOURCE_ASSETS});  // VibrateSettingSO lists three patterns
    ck::VibrationPlugin::Set(std::make_unique<RecordingPlugin>(pulses_));
  }
  void TearDown() override {
    ck::Assets::ResetRoots();
    ProcessState::Reset();
  }
  // Frames of 1/60 s of real time.
  void Frames(int n) {
    for (int f = 0; f < n; ++f) engine_.Frame(1.0 / 60);
  }

  ck::Engine engine_;
  std::vector<int> pulses_;
};

TEST_F(VibrateManagerTest, OnePulseOf45MsPerWindowOfRealTime) {
  VibrateManager::Play(0);
  VibrateManager::Play(1);  // the same frame: dropped
  EXPECT_EQ(pulses_, (std::vector<int>{45}));
  Frames(3);  // 0.05 s after the pulse
  VibrateManager::Play(0);
  EXPECT_EQ(pulses_.size(), 1u);
  Frames(4);  // 0.12 s
  VibrateManager::Play(2);
  EXPECT_EQ(pulses_, (std::vector<int>{45, 45}));
}

TEST_F(VibrateManagerTest, TheWindowRunsOnRealTimeWhateverTheTimeScale) {
  engine_.SetTimeScale(0);
  VibrateManager::Play(0);
  Frames(6);  // 0.1 s of real time, no game time at all
  VibrateManager::Play(0);
  EXPECT_EQ(pulses_.size(), 2u);
}

TEST_F(VibrateManagerTest, SwitchedOffOrOutOfRangeSendsNothingAndOpensNoWindow) {
  SaveData::i().isOffVibration = true;
  VibrateManager::Play(0);
  EXPECT_TRUE(pulses_.empty());
  EXPECT_FALSE(VibrateManager::isLimitVibration());
  for (int bad : {-1, 3}) EXPECT_NO_THROW(VibrateManager::Play(bad));  // off: nothing is looked up
  SaveData::i().isOffVibration = false;
  for (int bad : {-1, 3}) EXPECT_THROW(VibrateManager::Play(bad), ck::IndexOutOfRangeError);
  EXPECT_FALSE(VibrateManager::isLimitVibration());
  VibrateManager::Play(2);  // at once: nothing above opened a window
  EXPECT_EQ(pulses_, (std::vector<int>{45}));
}

}  // namespace
}  // namespace curvekick
