// The sound and vibration switches: the picture follows the stored flag from the first frame, a tap
// flips its own flag only and saves at once.

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

using testing::FlowRun;

// Ties each switch button to its stored flag and its two sprite names, so one test body can serve
// both switches. The tests press a button or write the flag, run a frame, then compare the sprite
// with the flag. The flags mean "off", so a true value goes with the off picture.
struct Switch {
  const char* object;
  bool SaveData::*flag;
  const char* on;
  const char* off;
};
const Switch kSound{"UIManager/Canvases/GameCanvas/SwitchSEButton", &SaveData::isOffSE, "switch_se_on",
                    "switch_se_off"};
const Switch kVibration{"UIManager/Canvases/GameCanvas/SwitchVibrationButton", &SaveData::isOffVibration,
                        "switch_vibration_on", "switch_vibration_off"};

std::string Picture(FlowRun& run, const Switch& s) {
  return run.Object(s.object).GetComponent<ck::Image>()->sprite();
}

TEST(SwitchesTest, PicturesFollowTheStoredFlagsFromTheFirstFrame) {
  FlowRun::Options o = FlowRun::Opts();
  // The stored record is handed over before the run is built, so the launch itself has to load it.
  o.data = {{"save", R"({"isOffSE":true,"isOffVibration":false})"}};
  FlowRun run(o);
  run.Frame();
  EXPECT_EQ(Picture(run, kSound), "switch_se_off");
  EXPECT_EQ(Picture(run, kVibration), "switch_vibration_on");
}

TEST(SwitchesTest, ATapFlipsOnlyItsOwnFlagAndSavesAtOnce) {
  // Runs both orders, so each switch is tapped once while the other serves as the control.
  for (const auto& [tapped, other] : {std::pair{kSound, kVibration}, std::pair{kVibration, kSound}}) {
    SCOPED_TRACE(tapped.object);
    FlowRun run(FlowRun::Opts());
    run.Frame();
    run.ClearEvents();
    ck::Button& button = *run.Object(tapped.object).GetComponent<ck::Button>();
    button.Press();
    EXPECT_TRUE(SaveData::i().*tapped.flag);
    // Checked before another frame runs: the save belongs to the tap itself, while the picture
    // needs the next frame.
    EXPECT_EQ(run.EventsOf("save").size(), 1u);
    run.Frame();
    EXPECT_EQ(Picture(run, tapped), tapped.off);
    EXPECT_EQ(Picture(run, other), other.on);
    EXPECT_FALSE(SaveData::i().*other.flag);

    button.Press();
    run.Frame();
    EXPECT_FALSE(SaveData::i().*tapped.flag);
    // Events are not cleared between the taps, so the count is cumulative.
    EXPECT_EQ(run.EventsOf("save").size(), 2u);
    EXPECT_EQ(Picture(run, tapped), tapped.on);
  }
}

TEST(SwitchesTest, ThePictureFollowsAFlagChangedElsewhere) {
  FlowRun run(FlowRun::Opts());
  run.Frame();
  SaveData::i().isOffVibration = true;
  run.Frame();
  EXPECT_EQ(Picture(run, kVibration), "switch_vibration_off");
}

}  // namespace
}  // namespace curvekick
