// The template utilities: safe indexing, the interstitial rule, the 24-hour bonus clock and its
// invalid records, the focal length.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/DeviceClock.h"
#include "engine/render/Screen.h"
#include "game/flow/ProcessState.h"
#include "game/flow/SaveData.h"
#include "game/flow/Utils.h"
#include "game/flow/Variables.h"

namespace curvekick {
namespace {

using VantorTemplate::Utils;

class UtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { ProcessState::Reset(); }
  // The clock and the screen size are process-wide as well, and ProcessState::Reset is not relied
  // on for them, so both are put back by hand.
  void TearDown() override {
    ck::DeviceClock::UseSystemClock();
    ck::Screen::SetSize(ck::Screen::kDefaultWidth, ck::Screen::kDefaultHeight);
    ProcessState::Reset();
  }

  // The screen OpenLoginBonus leaves, from Game, with the last bonus at `received` and the device at `now`.
  static ScreenState After(const UserDateTime& received, const char* now) {
    // Set on every call, so a Login left by an earlier case cannot pass for the result of this
    // one.
    Variables::screenState = ScreenState::Game;
    SaveData::i().receivedLoginBonusUserDateTime = received;
    // The parse result is dereferenced unchecked: `now` must be a valid time in the form the tests
    // use.
    ck::DeviceClock::SetLaunchTime(*ck::DeviceClock::Parse(now));
    Utils::OpenLoginBonus();
    return Variables::screenState;
  }
};

TEST_F(UtilsTest, SafeIndexing) {
  const std::vector<int> values{4, 5, 6};
  int got = 99;
  EXPECT_FALSE(Utils::TryGetValue(values, -1, got));
  // A failed lookup still writes the output, giving it the type's default; the 99 set beforehand
  // makes that visible.
  EXPECT_EQ(got, 0);
  got = 99;
  EXPECT_FALSE(Utils::TryGetValue(values, 3, got));
  EXPECT_EQ(got, 0);
  EXPECT_TRUE(Utils::TryGetValue(values, 2, got));
  EXPECT_EQ(got, 6);
  EXPECT_TRUE(Utils::IsIndexOutOfRange(std::vector<int>{}, 0));
}

TEST_F(UtilsTest, InterstitialRule) {
  // The samples sit around the points where the rhythm changes: 6, 9 and 30 show an ad and 7 does
  // not, 32 does but 31 and 49 do not, and from 50 on three stages in a row do.
  const std::vector<std::pair<int, bool>> cases{{1, false},  {5, false}, {6, true},   {7, false},
                                                {9, true},   {30, true}, {31, false}, {32, true},
                                                {49, false}, {50, true}, {51, true},  {52, true}};
  for (const auto& [stage, shown] : cases) EXPECT_EQ(Utils::IsShowInterstitial(stage), shown) << stage;
}

// The limit itself counts as due. One second short, at 07:59:59, the screen stays Game; at
// 08:00:00 it turns to Login. Going from 23:59 to 00:01 is a new date but only two minutes.
TEST_F(UtilsTest, TheBonusIsDueExactlyTwentyFourHoursAfterTheLastOne) {
  const UserDateTime last{2024, 3, 10, 8, 0, 0};
  EXPECT_EQ(After(last, "2024-03-11T07:59:59"), ScreenState::Game);
  EXPECT_EQ(After(last, "2024-03-11T08:00:00"), ScreenState::Login);
  EXPECT_EQ(After(last, "2024-03-12T08:00:00"), ScreenState::Login);
  // A new calendar day is not enough.
  EXPECT_EQ(After(UserDateTime{2024, 3, 10, 23, 59, 0}, "2024-03-11T00:01:00"), ScreenState::Game);
  // Across a month and a leap day.
  EXPECT_EQ(After(UserDateTime{2024, 2, 28, 12, 0, 0}, "2024-02-29T11:59:59"), ScreenState::Game);
  EXPECT_EQ(After(UserDateTime{2024, 2, 29, 12, 0, 0}, "2024-03-01T12:00:00"), ScreenState::Login);
}

TEST_F(UtilsTest, ARecordThatIsNotADateEndsTheCheckWithAnErrorAndNoScreenChange) {
  // An all-zero record, February 29 in a common year, hour 24 and month 13.
  for (const UserDateTime& bad : {UserDateTime{}, UserDateTime{2023, 2, 29, 0, 0, 0},
                                  UserDateTime{2024, 1, 1, 24, 0, 0}, UserDateTime{2024, 13, 1, 0, 0, 0}}) {
    // The device time lies years after each record, so the bonus would be due if the record were
    // accepted. After sets Game before the check throws, so the next line shows that no Login was
    // written.
    EXPECT_THROW(After(bad, "2030-01-01T00:00:00"), std::out_of_range);
    EXPECT_EQ(Variables::screenState, ScreenState::Game);
  }
  // A valid leap day survives the conversion there and back to the second.
  EXPECT_EQ(Utils::DateTimeToUserDateTime(Utils::UserDateTimeToDateTime({2024, 2, 29, 23, 59, 59})),
            (UserDateTime{2024, 2, 29, 23, 59, 59}));
}

TEST_F(UtilsTest, FocalLengthFollowsTheScreenShape) {
  ck::Screen::SetSize(1080, 1920);
  // Both results match 0.5 / tan(30°) = 0.8660 times height over width: 0.8660 * 1920 / 1080 =
  // 1.5396 upright, and 0.8660 * 1080 / 1920 = 0.4871 on its side.
  EXPECT_NEAR(Utils::FocalLength(60, 1), 1.5396f, 1e-4f);
  ck::Screen::SetSize(1920, 1080);
  EXPECT_NEAR(Utils::FocalLength(60, 1), 0.4871f, 1e-4f);
}

}  // namespace
}  // namespace curvekick
