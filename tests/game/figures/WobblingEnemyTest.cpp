// The wobbling figure (the shipped prefab, four emojis) reacting to taps and to the ball.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/PointerEventData.h"
#include "game/figures/WobblingEnemy.h"
#include "tests/game/figures/FiguresFixture.h"

namespace curvekick::test {
namespace {

class WobblingTest : public FiguresFixture {
 protected:
  WobblingEnemy& Stand(int fallCountMax) {
    Load(R"([{"prefab": "figures/wobbler", "name": "Wobbler", "transform": {"position": [0, 0, 5]},
              "components": [{"type": "WobblingEnemy", "FallCountMax": )" +
         std::to_string(fallCountMax) + "}]}]");
    Run(0.1);
    return Get<WobblingEnemy>("Wobbler");
  }
  /// Which emojis are showing, by index.
  static std::vector<int> Showing(const WobblingEnemy& w) {
    std::vector<int> on;
    for (std::size_t i = 0; i < w.ReactionEmojis.size(); ++i)
      if (w.ReactionEmojis[i]->gameObject().activeSelf()) on.push_back(static_cast<int>(i));
    return on;
  }
  void Tap(WobblingEnemy& w) {
    w.OnPointerClick(ck::PointerEventData{});
    Run(0.3);  // the wobble's turn
  }
};

// With the defaults: tap 1 shows emoji 1, tap 2 emoji 2, tap 3 hides emoji 2, shows and hides emoji 3
// and knocks it over; later taps do nothing. Each tap speeds the animation up by speedRate and tilts the
// figure by WobbleZ more.
TEST_F(WobblingTest, TapsWalkTheEmojisThenKnockItOver) {
  WobblingEnemy& w = Stand(2);
  EXPECT_EQ(Showing(w), std::vector<int>{0});
  const float head = w.EmojiTrackingTransform->position().y;
  const std::vector<std::vector<int>> after = {{1}, {2}, {}};
  for (int tap = 1; tap <= 3; ++tap) {
    Tap(w);
    EXPECT_EQ(Showing(w), after[tap - 1]) << "tap " << tap;
    EXPECT_NEAR(w.animator->speed, std::pow(1.1f, static_cast<float>(tap)), 1e-4f);
    EXPECT_NEAR(w.transform().eulerAngles().z, 2.0f * tap, 0.01f);
  }
  EXPECT_NEAR(w.ReactionEmojis[2]->transform().position().y, head + 1.0f, 0.1f) << "over its head";
  EXPECT_FALSE(w.isAlive);
  EXPECT_FALSE(w.animator->enabled());
  EXPECT_FALSE(w.handrigidbody->isKinematic);
  Tap(w);
  EXPECT_EQ(w.FallCount, 3);
}

TEST_F(WobblingTest, WithFallCountMaxZeroTheFirstTapKnocksItOver) {
  WobblingEnemy& w = Stand(0);
  Tap(w);
  EXPECT_FALSE(w.isAlive);
  EXPECT_FALSE(w.handrigidbody->isKinematic);
  EXPECT_TRUE(Showing(w).empty());
}

// A ball knocks it over and hides the emoji showing, but it still counts taps, shows emojis and speeds
// up; the tap past FallCountMax ends the taps.
TEST_F(WobblingTest, KnockedOverByTheBallItStillTakesTaps) {
  WobblingEnemy& w = Stand(2);
  ThrowBall("Ball", {0, 1.0f, 2}, {0, 0, 12});
  Run(0.4);
  EXPECT_FALSE(w.handrigidbody->isKinematic);
  EXPECT_TRUE(Showing(w).empty());
  EXPECT_TRUE(w.isAlive);
  Tap(w);
  EXPECT_EQ(Showing(w), std::vector<int>{1});
  Tap(w);
  Tap(w);
  EXPECT_FALSE(w.isAlive);
  EXPECT_NEAR(w.animator->speed, 1.331f, 1e-3f);
}

}  // namespace
}  // namespace curvekick::test
