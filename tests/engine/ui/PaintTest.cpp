/*
 * Checks what CanvasPainter::Paint puts into a Draw2D list, without a graphics device. The tests
 * build canvases with images or text, paint the world, then inspect the number, order, colour and
 * bounds of the quads. Quad corners are in pixels, while sizes set on elements and fonts are in
 * canvas units, so expected values are multiplied by 1080 / 1242.
 */
#include "engine/render/Draw2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPainter.h"
#include "tests/engine/ui/UiFixture.h"

namespace ck::test {
namespace {

using PaintTest = UiFixture;

// Smallest upright rectangle around all corners. The limits start inverted so that the first
// corner replaces both; an empty list leaves them inverted and yields a size of -2e9.
UiRect Bounds(const std::vector<Quad2D>& quads) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const Quad2D& q : quads)
    for (const glm::vec2& c : q.corners) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

TEST_F(PaintTest, ImagesDrawInSortOrderWithGroupAlphaAndTint) {
  // The canvas with the higher order is created first, so a painter that followed creation order
  // would fail the checks below.
  GameObject& top = MakeCanvas("Top", 1);
  GameObject& bottom = MakeCanvas("Bottom", 0);
  MakeSurface("Cover", top).GetComponent<Image>()->SetColor({0, 0, 1, 1});
  Button& button = MakeButton("Button", bottom);
  button.GetComponent<Image>()->SetColor({1, 0, 0, 0.8f});
  bottom.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  button.SetInteractable(false);
  Draw2D draw;
  CanvasPainter::Paint(world(), draw);
  ASSERT_EQ(draw.quads().size(), 2u);
  const Quad2D& red = draw.quads()[0];
  const Color d = button.disabledColor();
  EXPECT_NEAR(red.color.r, d.r, 1e-5f);
  // Alpha is a product of the image's own 0.8, the group's 0.5 and the disabled tint's alpha. Red
  // starts at 1, so after tinting it equals the tint's red.
  EXPECT_NEAR(red.color.a, 0.8f * 0.5f * d.a, 1e-5f);
  const UiRect r = Bounds({red});
  EXPECT_NEAR(r.width, 400 * 1080 / 1242.0f, 0.01f);
  EXPECT_EQ(draw.quads()[1].color, Color(0, 0, 1, 1));  // the higher canvas last, on top

  // Fully transparent or inactive things draw nothing.
  top.SetActive(false);
  bottom.GetComponent<CanvasGroup>()->SetAlpha(0.0f);
  // Removes the two quads of the first pass, so the check sees only what the second one adds.
  draw.Clear();
  CanvasPainter::Paint(world(), draw);
  EXPECT_TRUE(draw.quads().empty());
}

TEST_F(PaintTest, RoundedRectKeepsItsCornersRound) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
  Image& image = panel.AddComponent<Image>();
  image.SetSprite("RoundedRect");
  image.SetCornerRadius(40);
  Draw2D draw;
  CanvasPainter::Paint(world(), draw);
  // A 3 x 3 grid of quads, with a corner piece first. The 40-unit radius gives that piece 34.8 px
  // a side, and the nine together still span the full 600 x 200 units.
  ASSERT_EQ(draw.quads().size(), 9u);
  const float s = 1080.0f / 1242.0f;
  const UiRect corner = Bounds({draw.quads()[0]});
  EXPECT_NEAR(corner.width, 40 * s, 0.01f);
  EXPECT_NEAR(corner.height, 40 * s, 0.01f);
  const UiRect all = Bounds(draw.quads());
  EXPECT_NEAR(all.width, 600 * s, 0.01f);
  EXPECT_NEAR(all.height, 200 * s, 0.01f);
}

struct AlignCase {
  TextAnchor anchor;
  int column;  // 0 left, 1 centre, 2 right
  int row;     // 0 top, 1 middle, 2 bottom
};

TEST_F(PaintTest, TextSitsWhereItsAlignmentSays) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& box = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 400});
  Text& text = box.AddComponent<Text>();
  text.SetText("LEVEL 001");
  text.SetFontSize(100);
  text.SetBold(true);
  const UiRect rect = box.GetComponent<RectTransform>()->ScreenRect();
  // The three cases run down the diagonal, so each column and each row is tested once.
  const AlignCase cases[] = {
      {TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerRight, 2, 2}};
  for (const AlignCase& c : cases) {
    text.SetAlignment(c.anchor);
    Draw2D draw;
    CanvasPainter::Paint(world(), draw);
    SCOPED_TRACE(static_cast<int>(c.anchor));
    ASSERT_EQ(draw.quads().size(), 8u);  // one per visible glyph
    const UiRect ink = Bounds(draw.quads());
    EXPECT_GE(ink.x, rect.x - 1);
    EXPECT_LE(ink.x + ink.width, rect.x + rect.width + 1);
    EXPECT_GT(ink.height, 50.0f);  // capitals of a 100-unit font, at 0.87 px a unit
    // Gaps between the glyphs and the four sides of the box. As y grows upwards, the gap above is
    // measured from y + height.
    const float left = ink.x - rect.x, right = rect.x + rect.width - (ink.x + ink.width);
    const float above = rect.y + rect.height - (ink.y + ink.height), below = ink.y - rect.y;
    if (c.column == 0) {
      EXPECT_LT(left, 10.0f);
    }
    if (c.column == 1) {
      EXPECT_NEAR(left, right, 10.0f);
    }
    if (c.column == 2) {
      EXPECT_LT(right, 10.0f);
    }
    if (c.row == 0) {
      EXPECT_LT(above, 25.0f);
    }
    if (c.row == 1) {
      EXPECT_NEAR(above, below, 25.0f);
    }
    if (c.row == 2) {
      EXPECT_LT(below, 30.0f);
    }
  }
  // Outline and shadow draw under the glyphs: eight outline passes and one shadow pass first.
  text.SetOutline(true);
  text.SetShadow(true);
  Draw2D draw;
  CanvasPainter::Paint(world(), draw);
  // "LEVEL 001" has eight visible glyphs, as the space makes no quad, and each is drawn 8 + 1 + 1
  // = 10 times. The last quad has the text's own colour, so the plain glyphs come on top.
  ASSERT_EQ(draw.quads().size(), 8u * 10u);
  EXPECT_EQ(draw.quads().back().color, Color::White());
}

TEST_F(PaintTest, TextWrapsBetweenWords) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& box = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400});
  Text& text = box.AddComponent<Text>();
  text.SetFontSize(50);
  text.SetText("one two three four");
  // The preferred width exceeds the 300-unit box, so it is measured without wrapping; only
  // painting breaks the line.
  const glm::vec2 line = text.PreferredSize();
  EXPECT_GT(line.x, 300.0f);  // too wide for one line
  Draw2D draw;
  CanvasPainter::Paint(world(), draw);
  const UiRect ink = Bounds(draw.quads());
  EXPECT_LE(ink.width, 300 * 1080 / 1242.0f + 1);
  // 1.5 x 50 units is about 65 px, more than the ink of a single line of this font size reaches.
  EXPECT_GT(ink.height, 1.5f * 50 * 1080 / 1242.0f);  // at least two lines
  text.SetText("two\nlines");
  // Both sides are in canvas units, so no scale is applied: two lines at size 50 must exceed 95.
  EXPECT_GT(text.PreferredSize().y, 1.9f * text.fontSize());
}

}  // namespace
}  // namespace ck::test
