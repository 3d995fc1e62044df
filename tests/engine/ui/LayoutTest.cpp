/*
 * Checks where anchored, stretched, rotated and scaled elements land on the screen, and what
 * UiQuery reports about them. The tests build a canvas and child rectangles with the fixture's
 * helpers, then compare the results with positions worked out by hand from anchors, pivots and the
 * canvas scale. Layout units become pixels through that scale, 1080 / 1242 on the fixture's
 * default screen. Screen rectangles have their origin at the bottom left, with y growing upwards.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiFixture.h"

namespace ck::test {
namespace {

using LayoutTest = UiFixture;

// Compares position and size within 0.01, as scaled values are rarely exact floats; the trace puts
// `what` into a failure, since several rectangles are checked through the same lines.
void ExpectRect(const UiRect& r, float x, float y, float w, float h, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.width, w, 0.01f);
  EXPECT_NEAR(r.height, h, 0.01f);
}

struct ScreenCase {
  int width, height;
  float match;
};

// A bottom-centre button and a top-right badge keep their anchors on every screen shape; the scale is the
// width ratio, the height ratio, or their geometric mean.
TEST_F(LayoutTest, AnchoredRectsFollowTheScreen) {
  // At 1536 x 2048, match 0 gives 1536 / 1242 = 1.237 and match 1 gives 2048 / 2208 = 0.928. At
  // 1080 x 2340, match 0.5 gives sqrt(0.870 * 1.060) = 0.960.
  const ScreenCase cases[] = {
      {1080, 1920, 0.0f}, {1080, 2340, 0.0f}, {1536, 2048, 0.0f}, {1536, 2048, 1.0f}, {1080, 2340, 0.5f}};
  GameObject& canvas = MakeCanvas("Canvas");
  Button& button = MakeButton("Button", canvas);
  GameObject& badge = MakeRect("Badge", canvas, {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100});
  for (const ScreenCase& c : cases) {
    // The elements are built once, before the loop, so each case also checks that existing
    // rectangles follow a changed screen size and match value.
    Screen::SetSize(c.width, c.height);
    canvas.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    const float sw = c.width / 1242.0f, sh = c.height / 2208.0f;
    const float s = std::pow(sw, 1.0f - c.match) * std::pow(sh, c.match);
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                 std::to_string(c.match));
    EXPECT_NEAR(canvas.GetComponent<Canvas>()->scaleFactor(), s, 1e-4f);
    ExpectRect(button.GetComponent<RectTransform>()->ScreenRect(), c.width * 0.5f - 200 * s, 100 * s, 400 * s,
               150 * s, "button");
    // The top-right pivot sits 20 units left of and 30 below the screen corner, so the 200 x 100
    // badge starts 220 units from the right edge and 130 from the top.
    ExpectRect(badge.GetComponent<RectTransform>()->ScreenRect(), c.width - 220 * s, c.height - 130 * s,
               200 * s, 100 * s, "badge");
  }
}

TEST_F(LayoutTest, StretchedChildOfStretchedParent) {
  GameObject& canvas = MakeCanvas("Canvas");
  // Panel: the bottom half of the screen, 50 units in from each side.
  GameObject& panel = MakeRect("Panel", canvas, {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
  // Bar: the panel's top quarter.
  GameObject& bar = MakeRect("Bar", panel, {0, 0.75f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  const float s = 1080.0f / 1242.0f;
  // 1920 / s is 2208 units. The panel is therefore 1242 - 100 = 1142 wide and 1104 - 100 = 1004
  // high, and its local rectangle starts at (-571, -502) from the centred pivot.
  const float canvasH = 1920.0f / s;
  ExpectRect(panel.GetComponent<RectTransform>()->rect(), -(1242 - 100) / 2.0f, -(canvasH / 2 - 100) / 2.0f,
             1242 - 100, canvasH / 2 - 100, "panel local");
  const UiRect p = panel.GetComponent<RectTransform>()->ScreenRect();
  ExpectRect(p, 50 * s, 50 * s, 1080 - 100 * s, 960 - 100 * s, "panel");
  ExpectRect(bar.GetComponent<RectTransform>()->ScreenRect(), p.x, p.y + p.height * 0.75f, p.width,
             p.height * 0.25f, "bar");
}

TEST_F(LayoutTest, RotationAndScaleApplyAboutThePivot) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& box = MakeRect("Box", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
  // Scale acts along the box's own axes before the turn: 400 becomes 800, then stands upright. The
  // other order would give a box 200 wide and 400 high.
  box.transform().SetLocalEulerAngles({0, 0, 90});
  box.transform().SetLocalScale({2, 1, 1});
  const float s = 1080.0f / 1242.0f;
  // 800 x 100 turned a quarter: 100 wide, 800 high, around the screen centre.
  ExpectRect(box.GetComponent<RectTransform>()->ScreenRect(), 540 - 50 * s, 960 - 400 * s, 100 * s, 800 * s,
             "turned box");
  RectTransform& rt = *box.GetComponent<RectTransform>();
  // 350 units up is within the turned half length of 400 but far beyond the unturned half height
  // of 50.
  EXPECT_TRUE(rt.ContainsScreenPoint({540, 960 + 350 * s}));
  EXPECT_FALSE(rt.ContainsScreenPoint({540 + 150 * s, 960}));  // inside the unturned shape only
}

// Anchored position and the transform's local position are two views of one place, so tweens of either
// move the element.
TEST_F(LayoutTest, LocalPositionMirrorsAnchoredPosition) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& coin = MakeRect("Coin", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 50});
  GameObject& corner = MakeRect("Corner", canvas, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50});
  RectTransform& c = *coin.GetComponent<RectTransform>();
  // With both anchors at the parent's centre, anchored and local position share an origin, so the
  // numbers are equal.
  EXPECT_EQ(coin.transform().localPosition(), glm::vec3(10, 20, 0));
  coin.transform().SetLocalPosition({-300, 400, 0});
  EXPECT_EQ(c.anchoredPosition(), glm::vec2(-300, 400));
  c.SetAnchoredPosition({5, 6});
  EXPECT_EQ(coin.transform().localPosition(), glm::vec3(5, 6, 0));

  // Bottom-left anchors: the local position is relative to the canvas centre, and follows a resize.
  RectTransform& k = *corner.GetComponent<RectTransform>();
  const float h1 = 1920 / (1080 / 1242.0f);
  // The canvas is 2208 units high here, giving -1104 + 20 = -1084. After the resize it is 2691
  // high, giving -1325.5, while the anchored position stays as it was set.
  EXPECT_NEAR(corner.transform().localPosition().y, -h1 / 2 + 20, 0.01f);
  Screen::SetSize(1080, 2340);
  const float h2 = 2340 / (1080 / 1242.0f);
  EXPECT_EQ(k.anchoredPosition(), glm::vec2(10, 20));
  EXPECT_NEAR(corner.transform().localPosition().y, -h2 / 2 + 20, 0.01f);
}

TEST_F(LayoutTest, DescribeReportsRectTextAndInteractable) {
  GameObject& canvas = MakeCanvas("Canvas");
  Button& button = MakeButton("Retry", canvas);
  GameObject& label = MakeRect("Label", button.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  label.AddComponent<Text>().SetText("RETRY");
  button.SetInteractable(false);
  // The button object has no Text of its own, so the reported text has to come from its child
  // label.
  std::optional<UiElementInfo> info = UiQuery::Describe(button.gameObject());
  ASSERT_TRUE(info);
  ExpectRect(info->rect, 540 - 200 * 1080 / 1242.0f, 100 * 1080 / 1242.0f, 400 * 1080 / 1242.0f,
             150 * 1080 / 1242.0f, "button");
  EXPECT_EQ(info->text, "RETRY");
  EXPECT_EQ(info->interactable, false);
  // An object without a RectTransform has no rectangle to report, so the result is empty.
  GameObject& loose = world().CreateObject("Loose");
  EXPECT_FALSE(UiQuery::Describe(loose));
}

}  // namespace
}  // namespace ck::test
