/*
 * Drives a toggle and a dropdown through simulated taps and direct setter calls, then checks their
 * state, visuals and change events. Each scene centres its widget on the canvas, so a tap at (540,
 * 960) lands on it. Listeners append to a vector, which shows both which changes were reported and
 * which stayed silent.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace ck::test {
namespace {

using WidgetsTest = UiFixture;

TEST_F(WidgetsTest, ToggleFlipsOnTapAndShowsItsGraphic) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& box = MakeRect("Toggle", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  box.AddComponent<Image>();
  GameObject& check = MakeRect("Check", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Image& mark = check.AddComponent<Image>();
  // The mark stretches over the whole box, so it is kept out of raycasts and the box's own image
  // takes the tap.
  mark.SetRaycastTarget(false);
  Toggle& toggle = box.AddComponent<Toggle>();
  toggle.SetGraphic(&mark);
  std::vector<bool> changes;
  toggle.onValueChanged.Add([&](bool on) { changes.push_back(on); });
  EXPECT_FALSE(mark.enabled());

  Tap({540, 960});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(mark.enabled());
  toggle.SetIsOn(true);  // no change, no event
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(mark.enabled());
  toggle.SetInteractable(false);
  Tap({540, 960});
  EXPECT_FALSE(toggle.isOn());
  // Only the first tap is recorded: the silent set and the tap on the disabled toggle add nothing.
  EXPECT_EQ(changes, (std::vector<bool>{true}));
}

class DropdownTest : public UiFixture {
 protected:
  DropdownTest() {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& box = MakeRect("Stage", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
    box.AddComponent<Image>();
    GameObject& caption = MakeRect("Caption", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    dropdown = &box.AddComponent<Dropdown>();
    dropdown->SetCaptionText(&caption.AddComponent<Text>());
    dropdown->AddOptions({"Stage 1", "Stage 2", "Stage 3"});
    // Added after the options, so the list records only what the tests themselves cause.
    dropdown->onValueChanged.Add([this](int v) { changes.push_back(v); });
  }
  /// Centre of option k of the open list, in pixels.
  glm::vec2 Item(int k) const {
    GameObject* item = &dropdown->popup()->transform().GetChild(k).gameObject();
    return item->GetComponent<RectTransform>()->ScreenRect().center();
  }
  Dropdown* dropdown = nullptr;
  std::vector<int> changes;
};

TEST_F(DropdownTest, TapOpensTheListAndAnOptionSelects) {
  EXPECT_EQ(dropdown->captionText()->text(), "Stage 1");
  Tap({540, 960});
  // Must hold before Item is used, which goes through the popup without a null check.
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->popup()->transform().childCount(), 3);
  // Options hang below the widget, one widget-height each.
  const float s = 1080.0f / 1242.0f;
  EXPECT_NEAR(Item(0).y, 960 - 50 * s - 50 * s, 0.01f);
  // Half the widget plus two and a half options: 300 * s is about 260.9, so y is about 699.1.
  EXPECT_NEAR(Item(2).y, 960 - 50 * s - 250 * s, 0.01f);
  Tap(Item(2));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->captionText()->text(), "Stage 3");
  EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(DropdownTest, TapOutsideClosesWithoutChange) {
  Tap({540, 960});
  ASSERT_TRUE(dropdown->IsExpanded());
  // Well above the widget, whereas the list hangs below it, so this hits neither.
  Tap({540, 1800});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(changes.empty());
  engine.Frame(1.0 / 60);  // the list's objects go at the end of the frame
  EXPECT_EQ(world().Find("Canvas/Dropdown List"), nullptr);
}

TEST_F(DropdownTest, ValueIsClampedAndOptionsReplaceable) {
  // With three options the valid values are 0 to 2, so 9 becomes 2.
  dropdown->SetValue(9);
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->SetValue(-3);
  EXPECT_EQ(dropdown->value(), 0);
  dropdown->ClearOptions();
  dropdown->AddOptions({"A", "B"});
  // The caption follows a silent set too, while changes keeps just the two clamped values.
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(dropdown->captionText()->text(), "B");
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace ck::test
