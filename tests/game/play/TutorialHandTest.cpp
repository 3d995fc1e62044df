// The tutorial hand (the shipped prefab): its pulse, its trace while dragging, and how it hides.
#include <glm/glm.hpp>

#include "engine/scene/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/play/TutorialHandManager.h"
#include "game/play/TutrialHandController.h"
#include "tests/support/PlayFixture.h"

namespace curvekick::test {
namespace {

class TutorialHandTest : public PlayFixture {
 protected:
  TutorialHandManager& Hand(bool tutorial) {
    ck::Assets::SetRoots({CK_PLAY_FIXTURES, CK_SOURCE_ASSETS, CK_GENERATED_ASSETS});
    nlohmann::json scene = nlohmann::json::parse(R"({"objects": [{"prefab": "play/tutorial_hand"}]})");
    scene["objects"][0]["children"] = {
        {{"name", "Hand"},
         {"components", {{{"type", "TutorialHandManager"}, {"isTutrialStage", tutorial}}}}}};
    ck::SceneLoader::LoadScene(engine.world(), scene, "hand.json");
    Run(0.05);
    manager = engine.world().Find("TutorialCanvas/Hand")->GetComponent<TutorialHandManager>();
    controller = manager->tutrialHandController.Get();
    return *manager;
  }
  bool Showing() const { return manager->gameObject().activeSelf(); }
  glm::vec2 At() const { return controller->rectTransform->anchoredPosition(); }
  float Size() const { return controller->handImage->transform().localScale().x; }
  float Alpha() const { return controller->handImage->color().a; }
  glm::vec2 Point(int i) const { return glm::vec2(manager->DefaultTutrialPath.at(i)); }

  TutorialHandManager* manager = nullptr;
  TutrialHandController* controller = nullptr;
};

// On a tutorial stage the hand pulses at the path's start, 1 to 0.8 and back over a second, for ever.
TEST_F(TutorialHandTest, OnATutorialStageItPulsesAtThePathsStart) {
  Hand(true);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(At(), Point(0));
  for (int pulse = 0; pulse < 2; ++pulse) {
    Run(0.45);
    EXPECT_NEAR(Size(), 0.8f, 0.03f);
    Run(0.5);
    EXPECT_NEAR(Size(), 1.0f, 0.03f);
  }
}

// Elsewhere nothing shows, until a drag reaches the manager: then the hand presses down at the path's
// start, traces the path, lifts and fades, and starts over; lifting the finger mid-pass hides it at
// once, and the next drag starts again from the first point at full size and opacity.
TEST_F(TutorialHandTest, DragTracesThePathLiftHidesANewDragStartsOver) {
  TutorialHandManager& m = Hand(false);
  EXPECT_FALSE(Showing());
  const ck::PointerEventData drag;
  m.OnBeginDrag(drag);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(At(), Point(0));
  Run(0.5);
  EXPECT_NEAR(Size(), 0.8f, 0.02f);
  Run(m.Duration);
  EXPECT_LT(glm::distance(At(), Point(1)), 1.0f) << "at the path's end";
  Run(0.5);
  EXPECT_NEAR(Alpha(), 0.0f, 0.05f) << "faded out at the end of the pass";
  Run(0.3);
  EXPECT_NEAR(Alpha(), 1.0f, 1e-4f) << "the next pass starts from a fresh hand";
  EXPECT_LT(glm::distance(At(), Point(0)), 1.0f);

  Run(0.5);  // mid-pass
  m.OnDrag(drag);
  m.OnEndDrag(drag);
  EXPECT_FALSE(Showing());
  Run(1.0);
  EXPECT_FALSE(Showing()) << "stays hidden";
  m.OnBeginDrag(drag);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(At(), Point(0));
  EXPECT_FLOAT_EQ(Size(), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// A finite trace calls its completion once, after its last pass; a trace stopped early never does.
TEST_F(TutorialHandTest, FiniteTraceCompletesOnceAStoppedOneNever) {
  Hand(false);
  int done = 0;
  controller->DragAnim(manager->DefaultTutrialPath, ck::Ease::Linear, 0.2f, 2, [&] { ++done; });
  Run(1.2);
  EXPECT_EQ(done, 0) << "one pass of 1.2 s out of two";
  Run(1.3);
  EXPECT_EQ(done, 1);
  Run(2.0);
  EXPECT_EQ(done, 1);

  int stopped = 0;
  controller->DragAnim(manager->DefaultTutrialPath, ck::Ease::Linear, 0.2f, 1, [&] { ++stopped; });
  Run(0.6);
  controller->Kill();
  Run(2.0);
  EXPECT_EQ(stopped, 0);
}

}  // namespace
}  // namespace curvekick::test
