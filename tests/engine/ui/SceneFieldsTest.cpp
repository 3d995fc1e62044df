/*
 * Checks that scene JSON reaches the fields of UI components, and that bad fields are reported by
 * name. The fixture registers the UI component types, then the tests pass JSON to SceneLoader. The
 * first looks up the loaded objects by path and reads their components back; the second expects a
 * LoadError for each broken component.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponents.h"
#include "tests/engine/ui/UiFixture.h"

namespace ck::test {
namespace {

class SceneFieldsTest : public UiFixture {
 protected:
  // Must run before a scene with these types is loaded. GoogleTest builds a new fixture for each
  // test, so registration is repeated on the same shared registry and has to tolerate that.
  SceneFieldsTest() { RegisterUiComponents(ComponentRegistry::Instance()); }
};

TEST_F(SceneFieldsTest, ACanvasSceneBindsEveryWidgetField) {
  // References are written as full object paths. Some name an object that appears later in the
  // text, such as the toggle's "GameCanvas/Sound/Check", so they can only be resolved once the
  // children exist.
  const nlohmann::json scene = R"({
    "objects": [{
      "name": "GameCanvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortOrder": 3},
                     {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
                     {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
      "children": [
        {"name": "Retry", "components": [
           {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
            "anchoredPosition": [-20, -20], "sizeDelta": [200, 120]},
           {"type": "Image", "sprite": "RoundedRect", "color": "#3366FF", "cornerRadius": 12},
           {"type": "Button", "interactable": false, "targetGraphic": "GameCanvas/Retry"}],
         "children": [{"name": "Label", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Text", "text": "LEVEL 001", "fontSize": 64, "bold": true, "alignment": "UpperLeft",
            "color": [1, 1, 0], "outline": true}]}]},
        {"name": "Sound", "components": [{"type": "RectTransform"}, {"type": "Image"},
           {"type": "Toggle", "isOn": true, "graphic": "GameCanvas/Sound/Check"}],
         "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "Stage", "components": [{"type": "RectTransform"}, {"type": "Image"},
           {"type": "Dropdown", "options": ["1", "2", "3"], "value": 1, "captionText": "GameCanvas/Stage/Caption"}],
         "children": [{"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}
      ]}]
  })"_json;
  SceneLoader::LoadScene(world(), scene, "ui.json");
  engine.Frame(1.0 / 60);

  GameObject& canvas = *world().Find("GameCanvas");
  EXPECT_EQ(canvas.GetComponent<Canvas>()->sortOrder(), 3);
  EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->scaleFactor(), 1.0f);  // 1080 x 1920 is the reference here
  EXPECT_FALSE(canvas.GetComponent<CanvasGroup>()->blocksRaycasts());

  GameObject& retry = *world().Find("GameCanvas/Retry");
  // The scale is 1, so units are pixels and exact comparison works. The top-right pivot lands at
  // (1080 - 20, 1920 - 20) = (1060, 1900); taking off 200 x 120 gives the corner (860, 1780).
  EXPECT_EQ(retry.GetComponent<RectTransform>()->ScreenRect(), (UiRect{860, 1780, 200, 120}));
  EXPECT_EQ(retry.GetComponent<Image>()->sprite(), "RoundedRect");
  Button& button = *retry.GetComponent<Button>();
  EXPECT_FALSE(button.interactable());
  // The path names an object, but the field holds its Image component, so the pointers are
  // compared.
  EXPECT_EQ(button.targetGraphic(), retry.GetComponent<Image>());
  const Text& label = *world().Find("GameCanvas/Retry/Label")->GetComponent<Text>();
  EXPECT_EQ(label.text(), "LEVEL 001");
  EXPECT_EQ(label.alignment(), TextAnchor::UpperLeft);
  EXPECT_TRUE(label.bold() && label.outline());
  // The JSON colour has three numbers; its alpha must match the one Color takes when built from
  // three.
  EXPECT_EQ(label.color(), Color(1, 1, 0));

  EXPECT_TRUE(world().Find("GameCanvas/Sound")->GetComponent<Toggle>()->isOn());
  EXPECT_TRUE(world().Find("GameCanvas/Sound/Check")->GetComponent<Image>()->enabled());
  Dropdown& stage = *world().Find("GameCanvas/Stage")->GetComponent<Dropdown>();
  EXPECT_EQ(stage.value(), 1);
  // The value is a zero-based index, so 1 selects the second option, "2". The caption has no text
  // in the JSON, so this string must come from the dropdown.
  EXPECT_EQ(stage.captionText()->text(), "2");
}

TEST_F(SceneFieldsTest, BadFieldsNameTheComponentAndField) {
  // One case for each kind of mistake: an unknown enum name, a misspelt field ("fontsize" for
  // "fontSize") and a single number where a pair is needed.
  const struct {
    const char* component;
    const char* expected;
  } cases[] = {
      {R"({"type": "Text", "alignment": "Middle"})", "field \"alignment\""},
      {R"({"type": "Text", "fontsize": 10})", "field \"fontsize\""},
      {R"({"type": "RectTransform", "pivot": 0.5})", "field \"pivot\""},
  };
  for (const auto& c : cases) {
    // The brace depth matters: nlohmann::json turns a list made up only of string-first pairs into
    // an object and other lists into arrays. Here "objects" and "components" each become an array
    // of one element.
    nlohmann::json scene = {
        {"objects", {{{"name", "Canvas"}, {"components", {nlohmann::json::parse(c.component)}}}}}};
    try {
      SceneLoader::LoadScene(world(), scene, "bad.json");
      // Reached only if nothing was thrown. It records a failure without leaving the test, so the
      // remaining cases still run.
      ADD_FAILURE() << c.component << " loaded";
    } catch (const LoadError& e) {
      // The message must quote the field as the scene spelt it; on a mismatch the whole message is
      // printed.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ck::test
