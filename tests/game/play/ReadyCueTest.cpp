#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "game/play/ReadyCue.h"
#include "tests/support/PlayFixture.h"

namespace curvekick::test {
namespace {

ck::PointerEventData At(float x, float y) {
  ck::PointerEventData e;
  e.position = {x, y};
  return e;
}

using ReadyCueTest = PlayFixture;

// The next ball lands about 1.5 s before it may be kicked: dimmed all that time, and the ring pulses in
// the frame after the controller makes it kickable (its Update follows the tween that does), never before.
TEST_F(ReadyCueTest, TheNextBallWaitsDimmedAndPulsesTheMomentItBecomesKickable) {
  Run(0.1);
  kick->OnBeginDrag(At(540, 900));
  kick->OnDrag(At(600, 900));
  kick->OnEndDrag(At(600, 900));
  ASSERT_FALSE(kick->isKickable);

  ReadyCue* cue = nullptr;
  long long kickableFrame = -1, pulseFrame = -1, dimFrames = 0;
  for (long long frame = 0; frame < 60 * 8 && pulseFrame < 0; ++frame) {
    engine.Frame(kFrame);
    if (!cue && kick->soccerBall.Get() != ball) cue = kick->soccerBall->GetComponent<ReadyCue>();
    if (!cue) continue;
    if (kick->isKickable && kickableFrame < 0) kickableFrame = frame;
    if (cue->isPulsing()) pulseFrame = frame;
    if (kickableFrame < 0) {
      EXPECT_FALSE(cue->isPulsing()) << "frame " << frame;
      dimFrames += cue->isDimmed();
    }
  }
  ASSERT_NE(cue, nullptr);
  ASSERT_GE(kickableFrame, 0);
  EXPECT_EQ(pulseFrame, kickableFrame + 1);
  EXPECT_GE(dimFrames, 60 * 2);  // the settle wait, sqrt(2 h) = 2.45 s at the fixture's height of 3
  EXPECT_FALSE(cue->isDimmed());

  Run(2.0);  // the pulse runs out, and the kickable ball stays lit
  EXPECT_FALSE(cue->isPulsing());
  EXPECT_FALSE(cue->isDimmed());
}

}  // namespace
}  // namespace curvekick::test
