/*
 * Checks the easing curves at known points, the mapping between eases and their names in both
 * directions, and the reading of an ease from a scene field. Progress runs from 0 to 1, and
 * results are compared within small tolerances because they are floats.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace ck {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndRoundTripsItsName) {
  // The cast relies on the eases being numbered from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(e)));
    EXPECT_NEAR(EvaluateEase(e, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(e, 1.0f), 1.0f, 1e-5f);
    // Has to be an ASSERT: the next line dereferences the optional.
    ASSERT_TRUE(EaseFromName(EaseName(e)).has_value());
    EXPECT_EQ(*EaseFromName(EaseName(e)), e);
  }
}

TEST(EaseTest, KnownValuesOfTheCurves) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // InOutQuad shows the two halves meeting: 2 * 0.25 * 0.25 = 0.125 at 0.25, and 1 - 0.125 = 0.875
  // at 0.75. OutBounce first touches 1 at t = 1 / 2.75, and InBack is still below zero halfway.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f},     {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutCirc, 0.5f, 0.86603f},
      {Ease::OutBounce, 1 / 2.75f, 1.0f},  {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f);
  }
}

TEST(EaseTest, OvershootingCurvesLeaveTheUnitRange) {
  float lowest = 0, highest = 0;
  // Rounding adds up over the steps, so the last sample may miss 1 exactly; the extremes looked
  // for lie inside the range.
  for (float t = 0; t <= 1; t += 0.01f) {
    lowest = std::min(lowest, EvaluateEase(Ease::InBack, t));
    highest = std::max(highest, EvaluateEase(Ease::OutElastic, t));
  }
  EXPECT_LT(lowest, -0.05f);
  EXPECT_GT(highest, 1.05f);
}

TEST(EaseTest, UnknownNamesAreRejected) {
  // Names are matched with their case, so "inquad" is not InQuad.
  EXPECT_FALSE(EaseFromName("inquad").has_value());
  EXPECT_FALSE(EaseFromName("").has_value());
  EXPECT_FALSE(EaseFromName("Unset").has_value());
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(EaseTest, SceneFieldsReadEasesByName) {
  ReadContext ctx("stage.json");
  Ease e = Ease::Linear;
  FieldCodec<Ease>::Read(nlohmann::json("InOutQuart"), e, ctx);
  EXPECT_EQ(e, Ease::InOutQuart);
  // Wrong case, a number and an array all have to throw and leave e as it was; 3 is not taken as
  // an index into the eases.
  for (const nlohmann::json& bad :
       {nlohmann::json("inOutQuart"), nlohmann::json(3), nlohmann::json::array()}) {
    SCOPED_TRACE(bad.dump());
    try {
      FieldCodec<Ease>::Read(bad, e, ctx);
      ADD_FAILURE() << "read an ease from " << bad.dump();
    } catch (const FieldError& error) {
      EXPECT_NE(std::string(error.detail()).find("InOutBounce"), std::string::npos);  // lists the names
    }
    EXPECT_EQ(e, Ease::InOutQuart);
  }
}

}  // namespace
}  // namespace ck
