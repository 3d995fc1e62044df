#include <string>

#include <gtest/gtest.h>

#include "MechanismFixture.h"
#include "tests/support/ErrorLog.h"

namespace curvekick::test {
namespace {

class TuningErrorsTest : public MechanismFixture {};

// A divisor of zero or below is reported at creation, naming the type, the object and the field,
// instead of a mechanism running on infinite or negative durations.
TEST_F(TuningErrorsTest, ADivisorOfZeroOrBelowIsReportedByName) {
  ck::test::ErrorLog log;
  Load("bad_tuning");
  Run(0.1);
  const char* expected[] = {"MovingEnemy on StillWalker: Speed must be greater than zero",
                            "MovingGround on FlatGround: MoveRangeY must be greater than zero",
                            "WindManager on Wind: Speed must be greater than zero",
                            "Conveyor on StuckBelt: ScrollSpeed must be greater than zero",
                            "SlidableGoal on StuckGoal: Speed must be greater than zero",
                            "LeverEnemy on Lever: LeverSpeed is 0"};
  for (const char* text : expected) {
    bool found = false;
    for (const std::string& e : log.errors) found = found || e.find(text) != std::string::npos;
    EXPECT_TRUE(found) << text;
  }
}

}  // namespace
}  // namespace curvekick::test
