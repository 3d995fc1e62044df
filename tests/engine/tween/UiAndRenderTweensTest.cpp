/*
 * Checks tweens of UI elements and a renderer by letting them run for set times and reading the
 * animated values back. The tests start tweens on objects they create, advance time with Run, then
 * compare colour, position or texture offset. The ways a tween ends are covered too: completion, a
 * destroyed target and a kill by target.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace ck::testing {
namespace {

TEST_F(TweenTest, FadeKeepsTheColourAndSequencesAnImageInAndOut) {
  Image& image = engine.world().CreateObject("splash").AddComponent<Image>();
  image.SetColor({1, 0.5f, 0.25f, 0});
  bool done = false;
  // The parts last 0.5 + 2 + 0.5 = 3 s, so the first check at 1.5 s falls inside the interval,
  // with the image fully opaque.
  Tweens::NewSequence()
      .Append(Tweens::Fade(image, 1, 0.5f).SetEase(Ease::InSine))
      .AppendInterval(2)
      .Append(Tweens::Fade(image, 0, 0.5f).SetEase(Ease::OutSine))
      .OnComplete([&] { done = true; });
  Run(1.5f);
  EXPECT_FLOAT_EQ(image.color().a, 1.0f);
  EXPECT_FLOAT_EQ(image.color().g, 0.5f);
  Run(1.5f + kFrame);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(image.color().a, 0.0f);
}

TEST_F(TweenTest, AnchoredPositionAndColourOfUiElements) {
  GameObject& o = engine.world().CreateObject("coin");
  RectTransform& rect = RectTransform::Of(o);
  Image& image = o.AddComponent<Image>();
  Tweens::AnchorPos(rect, {100, -50}, 0.5f);
  Tweens::ColorTo(image, ck::Color(0, 0, 0, 0.5f), 0.5f);
  Run(0.5f + kFrame);
  EXPECT_NEAR(rect.anchoredPosition().x, 100.0f, 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition().y, -50.0f, 1e-3f);
  EXPECT_EQ(image.color(), ck::Color(0, 0, 0, 0.5f));
  GameObject::Destroy(o);
  // Started between Destroy and FlushDestroyed, while rect can still be used; after the flush the
  // reference must not be touched.
  Tweens::AnchorPos(rect, {0, 0}, 0.5f);
  engine.world().FlushDestroyed();
  Run(1.0f);  // the target went: killed quietly, nothing touched
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, TextureOffsetScrollsOneRendererWithoutMovingItsNeighbours) {
  GameObject& belt = engine.world().CreateObject("belt");
  GameObject& other = engine.world().CreateObject("other");
  MeshRenderer& a = belt.AddComponent<MeshRenderer>();
  MeshRenderer& b = other.AddComponent<MeshRenderer>();
  b.SetSharedMaterial(a.sharedMaterial());
  Tweens::TextureOffset(a, {1, 1}, 0.5f).SetRelative().SetEase(Ease::Linear).SetLoops(-1);
  // With 0.5 s loops, 0.75 s is one and a half: offset 0.5 if each loop restarts, 1.5 if they
  // added up.
  Run(0.75f, 0.25f);
  EXPECT_NEAR(a.sharedMaterial()->mainTextureOffset().x, 0.5f, 1e-4f);  // restarted from where it began
  EXPECT_FLOAT_EQ(b.sharedMaterial()->mainTextureOffset().x, 0.0f);
  EXPECT_EQ(Tweens::Kill(a), 1);
}

}  // namespace
}  // namespace ck::testing
