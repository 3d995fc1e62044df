#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/UiFixture.h"

namespace ck::test {
namespace {

using EventSystemTest = UiFixture;
using Log_ = std::vector<std::string>;

constexpr glm::vec2 kOnButton{540, 150};  // the fixture button spans y 87 to 217 on 1080 x 1920
constexpr glm::vec2 kOnSurface{540, 1200};

// The play screen: a full-screen drag surface with a button over it.
struct PlayScreen {
  GameObject* canvas;
  DragOnly* surface;
  Button* button;
  int clicks = 0;
};

class PlayScreenTest : public UiFixture {
 protected:
  PlayScreenTest() {
    screen.canvas = &MakeCanvas("Canvas");
    GameObject& surface = MakeSurface("Surface", *screen.canvas);
    screen.surface = &surface.AddComponent<DragOnly>(&log, "surface");
    screen.button = &MakeButton("Button", *screen.canvas);
    screen.button->onClick.Add([this] { ++screen.clicks; });
  }
  PlayScreen screen;
};

TEST_F(PlayScreenTest, TapOnTheButtonClicksAndSkipsTheSurface) {
  Tap(kOnButton);
  EXPECT_EQ(screen.clicks, 1);
  EXPECT_TRUE(log.empty());
  Tap(kOnSurface);
  EXPECT_EQ(screen.clicks, 1);
}

TEST_F(PlayScreenTest, DragOnTheSurfaceReachesItsHandlersInOrder) {
  Drag(kOnSurface, kOnSurface + glm::vec2(200, -20), 4);
  EXPECT_EQ(log, (Log_{"surface:begin", "surface:drag", "surface:drag", "surface:drag", "surface:drag",
                       "surface:end"}));
  // One record for the whole gesture, carrying the press and the current position.
  const PointerEventData* record = screen.surface->records.front();
  for (const PointerEventData* r : screen.surface->records) EXPECT_EQ(r, record);
  EXPECT_EQ(screen.surface->positions.front(), kOnSurface + glm::vec2(50, -5));
  EXPECT_EQ(screen.surface->positions.back(), kOnSurface + glm::vec2(200, -20));
  EXPECT_EQ(screen.clicks, 0);
}

TEST_F(PlayScreenTest, DragStartingOnTheButtonNeverReachesTheSurface) {
  Drag(kOnButton, kOnButton + glm::vec2(0, 100), 2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(screen.clicks, 0);  // released off the button
  Drag(kOnButton, kOnButton + glm::vec2(30, 0), 2);
  EXPECT_EQ(screen.clicks, 1);  // a sloppy tap that stays on the button still clicks
}

TEST_F(PlayScreenTest, DragThreshold) {
  const float threshold = events->DragThresholdPixels();
  EXPECT_NEAR(threshold, 10.0f * 1080 / 1242, 1e-4f);
  struct Case {
    float distance;
    bool drags;
  } cases[] = {{0.0f, false}, {threshold - 0.01f, false}, {threshold, true}, {3 * threshold, true}};
  for (const Case& c : cases) {
    log.clear();
    Drag(kOnSurface, kOnSurface + glm::vec2(0, c.distance), 1);
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(!log.empty(), c.drags);
  }
}

TEST_F(PlayScreenTest, TapsOverTheSurfaceReachWorldObjects) {
  GameObject& figure = world().CreateObject("Figure");
  Recorder& r = figure.AddComponent<Recorder>(&log, "figure");
  GameObject* under = &figure;
  events->SetWorldRaycaster([&](glm::vec2) { return under; });
  Tap(kOnSurface);
  EXPECT_EQ(log, (Log_{"figure:down", "figure:up", "figure:click"}));
  log.clear();
  Tap(kOnButton);  // the button stays above the world
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(screen.clicks, 1);

  // The figure plays drag roles too, so it takes the drag before the surface.
  Drag(kOnSurface, kOnSurface + glm::vec2(100, 0), 1);
  EXPECT_EQ(log, (Log_{"figure:down", "figure:begin", "figure:drag", "figure:up", "figure:end"}));
  EXPECT_EQ(r.seen.front().pointerPress, &figure);
  EXPECT_EQ(r.seen.back().pointerDrag, &figure);

  // Nothing under the pointer in the world: the drag goes to the surface again.
  log.clear();
  under = nullptr;
  Drag(kOnSurface, kOnSurface + glm::vec2(100, 0), 1);
  EXPECT_EQ(log, (Log_{"surface:begin", "surface:drag", "surface:end"}));
}

TEST_F(UiFixture, PlainComponentsOfATappedObjectHearTheClick) {
  struct Tappable : Component {
    int taps = 0;
    void OnPointerClick(const PointerEventData&) override { ++taps; }
  };
  GameObject& figure = world().CreateObject("Figure");
  Tappable& t = figure.AddComponent<Tappable>();
  events->SetWorldRaycaster([&](glm::vec2 p) { return p.y < 200 ? &figure : nullptr; });
  Tap({100, 100});
  EXPECT_EQ(t.taps, 1);
  Drag({100, 100}, {100, 150}, 2);  // nothing takes drags: still a tap while it ends on the figure
  EXPECT_EQ(t.taps, 2);
  Drag({100, 100}, {100, 400}, 2);
  EXPECT_EQ(t.taps, 2);
}

TEST_F(UiFixture, HigherSortOrderIsHitFirst) {
  GameObject& low = MakeCanvas("Low", 0);
  GameObject& high = MakeCanvas("High", 5);
  int lowClicks = 0, highClicks = 0;
  MakeButton("A", high).onClick.Add([&] { ++highClicks; });
  MakeButton("B", low).onClick.Add([&] { ++lowClicks; });  // created later, same place
  Tap(kOnButton);
  EXPECT_EQ(highClicks, 1);
  EXPECT_EQ(lowClicks, 0);
  EXPECT_EQ(events->RaycastUi(kOnButton)->name(), "A");
  high.GetComponent<Canvas>()->SetEnabled(false);
  Tap(kOnButton);
  EXPECT_EQ(lowClicks, 1);
}

TEST_F(UiFixture, CanvasGroupBlocksRaycastsAndInteraction) {
  GameObject& canvas = MakeCanvas("Canvas");
  Button& button = MakeButton("Button", canvas);
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  // A full-screen panel over the button swallows taps until its group lets them through.
  GameObject& panel = MakeSurface("Panel", canvas);
  CanvasGroup& overlay = panel.AddComponent<CanvasGroup>();
  Tap(kOnButton);
  EXPECT_EQ(clicks, 0);
  overlay.SetBlocksRaycasts(false);
  Tap(kOnButton);
  EXPECT_EQ(clicks, 1);

  // A group above the button: not interactable means no click, though the button still takes the tap.
  CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  EXPECT_FALSE(button.IsInteractable());
  Tap(kOnButton);
  EXPECT_EQ(clicks, 1);
  // A nested group that ignores its parents restores interaction.
  button.gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
  EXPECT_TRUE(button.IsInteractable());
  Tap(kOnButton);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiFixture, ButtonInteractableSwitch) {
  GameObject& canvas = MakeCanvas("Canvas");
  Button& button = MakeButton("Button", canvas);
  Image& image = *button.GetComponent<Image>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  button.SetInteractable(false);
  EXPECT_EQ(image.tint(), button.disabledColor());
  Tap(kOnButton);
  button.Press();
  EXPECT_EQ(clicks, 0);
  button.SetInteractable(true);
  EXPECT_EQ(image.tint(), button.normalColor());
  events->PushPointer(PointerAction::Down, kOnButton);
  events->ProcessQueued();
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(image.tint(), button.pressedColor());
  events->PushPointer(PointerAction::Up, kOnButton);
  events->ProcessQueued();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image.tint(), button.normalColor());
  // Switched off while held: the release does not click.
  events->PushPointer(PointerAction::Down, kOnButton);
  events->ProcessQueued();
  button.SetInteractable(false);
  events->PushPointer(PointerAction::Up, kOnButton);
  events->ProcessQueued();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, EventTriggerEntriesFireByTypeAndCanBeReplaced) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& pad = MakeSurface("Pad", canvas);
  EventTrigger& trigger = pad.AddComponent<EventTrigger>();
  trigger.AddEntry(EventTriggerType::PointerDown,
                   [&](const PointerEventData&) { log.push_back("editor down"); });

  // Replace the whole list, as a controller does at creation.
  trigger.triggers = {};
  for (auto [type, name] : {std::pair{EventTriggerType::PointerDown, "down"},
                            {EventTriggerType::PointerUp, "up"},
                            {EventTriggerType::Drag, "drag"}})
    trigger.AddEntry(type, [&, name = std::string(name)](const PointerEventData&) { log.push_back(name); });
  Drag(kOnSurface, kOnSurface + glm::vec2(0, 100), 2);
  EXPECT_EQ(log, (Log_{"down", "drag", "drag", "up"}));

  // A listener that empties the list: the running event finishes, the next finds nothing.
  log.clear();
  trigger.triggers = {};
  trigger.AddEntry(EventTriggerType::PointerDown, [&](const PointerEventData&) {
    log.push_back("first");
    trigger.triggers.clear();
  });
  trigger.AddEntry(EventTriggerType::PointerDown, [&](const PointerEventData&) { log.push_back("second"); });
  Tap(kOnSurface);
  Tap(kOnSurface);
  EXPECT_EQ(log, (Log_{"first", "second"}));
}

TEST_F(UiFixture, AThrowingHandlerIsLoggedAndDispatchGoesOn) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& pad = MakeSurface("Pad", canvas);
  EventTrigger& trigger = pad.AddComponent<EventTrigger>();
  trigger.AddEntry(EventTriggerType::PointerDown,
                   [](const PointerEventData&) { throw std::runtime_error("boom"); });
  trigger.AddEntry(EventTriggerType::PointerUp, [&](const PointerEventData&) { log.push_back("up"); });
  std::vector<std::string> errors;
  const Log::SinkId sink = Log::AddSink([&](LogLevel level, const std::string& m) {
    if (level == LogLevel::Error) errors.push_back(m);
  });
  Tap(kOnSurface);
  Log::RemoveSink(sink);
  EXPECT_EQ(log, (Log_{"up"}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Pad"), std::string::npos);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

}  // namespace
}  // namespace ck::test
