/*
 * Runs whole app sessions on fixture assets with a memory store and a fixed clock. The first test
 * checks that both process-wide settings hold during a session and are undone when it is
 * destroyed; the second turns an object into a screen pixel and casts that pixel back to the
 * object.
 */
#include "apps/curvekick/Session.h"

#include <gtest/gtest.h>

#include "apps/curvekick/ScreenPoint.h"
#include "apps/curvekick/TapRaycaster.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceClock.h"
#include "engine/storage/Storage.h"

namespace ck {
namespace {

Session::Desc FixtureRun() {
  Session::Desc desc;
  desc.assets = std::string(CK_APP_FIXTURES) + "/assets";
  desc.memoryStore = true;
  desc.data = {{"save", R"({"coinCount":5})"}};
  desc.now = LocalDateTime{2026, 12, 22, 9, 0, 0};
  return desc;
}

TEST(SessionTest, TheStoreAndClockAreSetBeforeLaunchAndRestoredAfter) {
  {
    Session session(FixtureRun());
    session.Launch();
    EXPECT_EQ(Storage::Current().GetString("save"), R"({"coinCount":5})");
    EXPECT_FALSE(Storage::Current().IsPersistent());
    EXPECT_EQ(DeviceClock::LocalNow(), (LocalDateTime{2026, 12, 22, 9, 0, 0}));
    // 120 frames of 1/60 s make two seconds, so the pinned clock moves from 09:00:00 to 09:00:02
    // with frame time.
    for (int i = 0; i < 120; ++i) session.engine().Frame(1.0 / 60.0);
    EXPECT_EQ(DeviceClock::LocalNow(), (LocalDateTime{2026, 12, 22, 9, 0, 2}));
  }
  // The session went out of scope above, and its destruction releases clock and store.
  EXPECT_FALSE(DeviceClock::IsPinned());
  EXPECT_FALSE(Storage::Current().HasKey("save"));
}

TEST(SessionTest, ATapReachesTheSolid3DObjectUnderItThroughTriggers) {
  Session session(FixtureRun());
  session.Launch();
  session.engine().Frame(1.0 / 60.0);
  GameObject* figure = session.engine().world().Find("Figure");
  ASSERT_NE(figure, nullptr);
  const auto pixel = ScreenPoint::Of(*figure);
  ASSERT_TRUE(pixel);
  // Right of centre, below the camera's eye line: a y flip or a mirrored ray would miss.
  EXPECT_GT(pixel->x, 540);
  // Pixel y grows upwards here, so a point below the middle of the 1920 px height is under 960.
  EXPECT_LT(pixel->y, 960);
  EXPECT_EQ(TapRaycaster::ObjectAt(*pixel), figure);  // the trigger zone in between lets it through
  EXPECT_EQ(TapRaycaster::ObjectAt({5, 1900}), nullptr);
}

}  // namespace
}  // namespace ck
