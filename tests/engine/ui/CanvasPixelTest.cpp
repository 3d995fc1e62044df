#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasPainter.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/OffscreenDevice.h"

namespace ck::test {
namespace {

constexpr int kWidth = 270, kHeight = 480;

// Draws a canvas through the real renderer, off-screen, and reads the pixels back.
class CanvasPixelTest : public UiFixture {
 protected:
  static void SetUpTestSuite() { device_.Open(kWidth, kHeight); }
  static void TearDownTestSuite() { device_.Close(); }
  void SetUp() override {
    if (!device_) GTEST_SKIP() << device_.skipReason();
    Screen::SetSize(kWidth, kHeight);
    renderer_ = &engine.AddSubsystem(std::make_unique<Renderer>(device_.get()));
    CanvasPainter::Attach(*renderer_);
  }

  static inline OffscreenDevice device_;
  Renderer* renderer_ = nullptr;
};

bool Near(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
}

int BrightPixels(const RgbaImage& image, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image.At(x, y).r > 0.8f && image.At(x, y).g > 0.8f) ++count;
  return count;
}

TEST_F(CanvasPixelTest, ButtonAndTextDrawWhereTheirRectsAre) {
  GameObject& canvas = MakeCanvas("Canvas");
  Button& button = MakeButton("Button", canvas);  // bottom centre: x 95..175, y 22..54 at 270 wide
  button.GetComponent<Image>()->SetColor({1, 0, 0, 1});
  GameObject& label = MakeRect("Label", canvas, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {1000, 300});
  Text& text = label.AddComponent<Text>();
  text.SetText("LEVEL 001");
  text.SetFontSize(200);
  text.SetBold(true);
  engine.Frame(1.0 / 60);
  const RgbaImage image = device_->ReadPixels();
  ASSERT_EQ(image.width, kWidth);

  const UiRect b = button.GetComponent<RectTransform>()->ScreenRect();
  const glm::vec2 c = b.center();
  EXPECT_TRUE(Near(image.At(static_cast<int>(c.x), static_cast<int>(c.y)), Color(1, 0, 0)));
  EXPECT_TRUE(Near(image.At(static_cast<int>(b.x) - 3, static_cast<int>(c.y)), Color(0, 0, 0)));
  EXPECT_TRUE(Near(image.At(static_cast<int>(c.x), static_cast<int>(b.y + b.height) + 3), Color(0, 0, 0)));

  // The label's glyphs light up its band at the top, and nothing of them falls outside it.
  const UiRect t = label.GetComponent<RectTransform>()->ScreenRect();
  const int top = static_cast<int>(t.y + t.height), bottom = static_cast<int>(t.y);
  EXPECT_GT(BrightPixels(image, 0, bottom, kWidth, std::min(top, kHeight)), 300);
  EXPECT_EQ(BrightPixels(image, 0, static_cast<int>(b.y + b.height) + 2, kWidth, bottom - 2), 0);
}

// Small text samples the atlas's smaller levels (made by the engine, not the driver): an incomplete or
// dark level chain would leave it unseen.
TEST_F(CanvasPixelTest, SmallTextDrawsFromTheSmallerLevelsOfTheAtlas) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& label =
      MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 120});
  Text& text = label.AddComponent<Text>();
  text.SetText("MMMMMMMM");
  text.SetFontSize(40);
  engine.Frame(1.0 / 60);
  const RgbaImage image = device_->ReadPixels();
  int lit = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (image.At(x, y).r > 0.5f) ++lit;
  EXPECT_GT(lit, 40);  // 87 with the driver's own levels, the same with ours
}

// A triangle pointing up: the picture is not upside down, and its corners stay clear.
TEST_F(CanvasPixelTest, ShapeSpritesDrawUpright) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& arrow = MakeRect("Arrow", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
  Image& image = arrow.AddComponent<Image>();
  image.SetSprite("Triangle");
  image.SetColor({0, 1, 0, 1});
  engine.Frame(1.0 / 60);
  const RgbaImage shot = device_->ReadPixels();
  const UiRect r = arrow.GetComponent<RectTransform>()->ScreenRect();
  auto at = [&](float u, float v) {
    return shot.At(static_cast<int>(r.x + r.width * u), static_cast<int>(r.y + r.height * v));
  };
  EXPECT_TRUE(Near(at(0.5f, 0.1f), Color(0, 1, 0)));  // wide base at the bottom
  EXPECT_TRUE(Near(at(0.5f, 0.9f), Color(0, 1, 0)));  // apex at the top
  EXPECT_TRUE(Near(at(0.1f, 0.9f), Color(0, 0, 0)));
  EXPECT_TRUE(Near(at(0.9f, 0.9f), Color(0, 0, 0)));
}

}  // namespace
}  // namespace ck::test
