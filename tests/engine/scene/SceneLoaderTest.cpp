/*
 * Loads scenes from files or from JSON built in the test and checks the resulting objects field by
 * field, or the exact error. LoadScene builds the objects, expands prefabs with their overrides,
 * binds fields and references, and then lets components wake, so Awake sees finished data. A scene
 * that cannot be built throws LoadError naming the file, object, component and field, and its
 * half-built objects are destroyed at the next frame without waking. The good cases read fixture
 * files, so the expected numbers here must change together with those files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "SceneFixture.h"
#include "engine/scene/SceneLoader.h"

namespace ck::test {
namespace {

using nlohmann::json;

class SceneLoaderTest : public SceneFixture {};

// Compares each component within 0.0001, since values that pass through rotations are rarely
// exact.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST_F(SceneLoaderTest, BindsEveryKindOfFieldAndReferenceBeforeAwake) {
  const auto roots = SceneLoader::LoadScene(world(), "scenes/01_Stage.json");
  // Counts the top-level objects, Stage and Goal; Ball and Mesh are children and are reached by
  // path.
  ASSERT_EQ(roots.size(), 2u);
  GameObject& stage = Find("Stage");
  GameObject& ball = Find("Stage/Ball");
  GameObject& mesh = Find("Stage/Ball/Mesh");
  GameObject& goal = Find("Goal");

  EXPECT_EQ(stage.tag(), "Respawn");
  EXPECT_TRUE(Near(stage.transform().localPosition(), {1, 2, 3}));
  EXPECT_TRUE(Near(stage.transform().localScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(stage.transform().forward(), {1, 0, 0}));  // 90 degrees about y
  // Mesh is inactive itself, yet Find still reaches it and references can point to it, as anchor
  // does below.
  EXPECT_FALSE(mesh.activeSelf());
  EXPECT_TRUE(ball.activeInHierarchy());

  const Probe& p = *stage.GetComponent<Probe>();
  EXPECT_FLOAT_EQ(p.speed, 4.25f);
  EXPECT_EQ(p.count, 7);
  EXPECT_TRUE(p.flag);
  EXPECT_DOUBLE_EQ(p.precise, 0.125);
  EXPECT_EQ(p.label, "main");
  EXPECT_EQ(p.offset, glm::vec3(1, -2, 3.5f));
  EXPECT_EQ(p.size, glm::vec2(3, 4));
  EXPECT_EQ(p.rect, glm::vec4(1, 2, 3, 4));
  EXPECT_TRUE(Near(p.turn * glm::vec3(0, 0, 1), {1, 0, 0}));
  EXPECT_FLOAT_EQ(p.tint.r, 1.0f);
  // 128 is the hex pair 80, 8 * 16, so the channel is about 0.502 and not an exact half.
  EXPECT_NEAR(p.tint.g, 128 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(p.tint.b, 0.0f);
  EXPECT_NEAR(p.tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p.mode, Mode::Fly);
  EXPECT_EQ(p.steps, (std::vector<float>{0.5f, 1.5f}));
  EXPECT_FLOAT_EQ(p.settings.volume, 0.25f);
  EXPECT_EQ(p.settings.label, "default");  // absent member keeps its default
  EXPECT_EQ(p.settings.levels, (std::vector<int>{1, 2}));
  EXPECT_EQ(p.settings.mode, Mode::Run);  // enum by number
  EXPECT_FLOAT_EQ(p.scaledSpeed, 6.0f);   // through the setter
  EXPECT_EQ(p.spawn.prefab, "ball");

  // References can name an object, its transform or one of its components, and they reach both
  // into Stage's own children and across to the other root.
  EXPECT_EQ(p.target.Get(), &ball);
  EXPECT_EQ(p.anchor.Get(), &mesh.transform());
  EXPECT_EQ(p.other.Get(), goal.GetComponent<Probe>());
  EXPECT_EQ(p.log.Get(), goal.GetComponent<HookLog>());
  ASSERT_EQ(p.targets.size(), 3u);
  EXPECT_EQ(p.targets[0].Get(), &goal);
  EXPECT_EQ(p.targets[1].Get(), &stage);
  // An empty entry keeps its place in the list, so the size stays 3 and the other indexes do not
  // shift.
  EXPECT_EQ(p.targets[2].Get(), nullptr);
  // Recorded by the component while it woke, so it proves the order and not just the final state.
  EXPECT_TRUE(p.boundAtAwake);

  // A component the file leaves silent keeps its constructor defaults.
  const Probe& silent = *goal.GetComponent<Probe>();
  EXPECT_FLOAT_EQ(silent.speed, 1.5f);
  EXPECT_EQ(silent.count, 3);
  EXPECT_EQ(silent.label, "probe");
  EXPECT_TRUE(silent.spawn.empty());

  // "enabled": false keeps the component from going live; it still wakes.
  EXPECT_FALSE(goal.GetComponent<HookLog>()->enabled());
  EXPECT_EQ(HookLog::Entries(), (std::vector<std::string>{"goal:Awake"}));
}

TEST_F(SceneLoaderTest, PrefabInstancesApplyOverridesAndKeepTheirOwnReferences) {
  SceneLoader::LoadScene(world(), "scenes/02_Stage.json");
  // Both come from the ball prefab. BallA carries overrides and BallB shows the prefab's own
  // values, so a change that leaks from one instance to the other is caught.
  GameObject& a = Find("BallA");
  GameObject& b = Find("BallB");
  GameObject& keeper = Find("Keeper");

  EXPECT_EQ(a.tag(), "Player");
  EXPECT_EQ(b.tag(), "SoccerBall");
  EXPECT_TRUE(Near(a.transform().localPosition(), {0, 0, 5}));
  EXPECT_TRUE(Near(b.transform().localPosition(), {0, 1, 0}));

  // Overridden fields change, the prefab's other fields stay; the scene's reference wins over the prefab's.
  const Probe& pa = *a.GetComponent<Probe>();
  EXPECT_FLOAT_EQ(pa.speed, 9.0f);
  EXPECT_EQ(pa.label, "ball");
  EXPECT_EQ(pa.target.Get(), &keeper);
  // An entry for a component type the prefab already has changes that component instead of adding
  // a second one, while a type it lacks, such as HookLog, is added.
  EXPECT_EQ(a.GetComponents<Probe>().size(), 1u);
  ASSERT_NE(a.GetComponent<HookLog>(), nullptr);
  EXPECT_EQ(a.GetComponent<HookLog>()->label, "extra");

  // Each instance's references point into that instance.
  const Probe& pb = *b.GetComponent<Probe>();
  EXPECT_EQ(pb.target.Get(), &b);
  EXPECT_EQ(pb.anchor.Get(), &Find("BallB/Mesh").transform());
  EXPECT_EQ(pa.anchor.Get(), &Find("BallA/Mesh").transform());
  // A reference from a child up to its prefab's root must also stay within the instance.
  EXPECT_EQ(Find("BallB/Mesh").GetComponent<Probe>()->target.Get(), &b);

  // A child override changes the prefab's child; an unknown child name adds one.
  EXPECT_EQ(a.transform().childCount(), 2);
  EXPECT_EQ(Find("BallA/Mesh").GetComponent<Probe>()->label, "mesh-override");
  EXPECT_EQ(Find("BallB/Mesh").GetComponent<Probe>()->label, "mesh");
  EXPECT_NE(world().Find("BallA/Shadow"), nullptr);

  // Nested prefab: the goal's reference reaches the ball instance inside it.
  GameObject& goal = Find("Goal");
  GameObject& netBall = Find("Goal/Net/Ball");
  EXPECT_TRUE(Near(netBall.transform().localPosition(), {0, 0, 1}));
  // The reference crosses from the outer prefab into the nested one, while the nested ball's own
  // target still points to itself.
  EXPECT_EQ(goal.GetComponent<Probe>()->other.Get(), netBall.GetComponent<Probe>());
  EXPECT_EQ(netBall.GetComponent<Probe>()->target.Get(), &netBall);

  // A prefab in a sub-folder, named after its file; inherited fields of a registered base.
  const Runner* runner = Find("crate").GetComponent<Runner>();
  ASSERT_NE(runner, nullptr);
  EXPECT_FLOAT_EQ(runner->stride, 3.0f);
  EXPECT_FLOAT_EQ(runner->sprint, 2.0f);
}

// One scene that must not load and the error it must give. The texts are compared in full, so
// changing the wording of a loader message means changing it here too.
struct BrokenCase {
  const char* what;
  const char* objects;  // the "objects" list of a scene named scenes/case.json
  const char* message;  // the whole message
};

// Object paths run from the root, as in "Stage/Ball", and field paths go down through records and
// lists. For "settings.levels[1]" the list is [1, true]: index 0 is a valid integer, index 1 is
// not. Faults in a prefab override are reported against the scene that wrote it, under the name
// the prefab gives the object. References written in an override are looked up in the scene, so
// "Mesh" fails there although it is the name of the prefab's child.
const BrokenCase kBrokenCases[] = {
    {"unknown component",
     R"([{"name": "Stage", "children": [{"name": "Ball", "components": [{"type": "Nope"}]}]}])",
     R"(scenes/case.json: object "Stage/Ball", component "Nope": unknown component type)"},
    {"unknown field", R"([{"name": "Stage", "components": [{"type": "Probe", "bogus": 1}]}])",
     R"(scenes/case.json: object "Stage", component "Probe", field "bogus": unknown field)"},
    {"wrong type",
     R"([{"name": "Stage", "children": [{"name": "Ball", "components": [{"type": "Probe", "speed": "abc"}]}]}])",
     R"(scenes/case.json: object "Stage/Ball", component "Probe", field "speed": expected a number, got "abc")"},
    {"fraction for an integer", R"([{"name": "S", "components": [{"type": "Probe", "count": 1.5}]}])",
     R"(scenes/case.json: object "S", component "Probe", field "count": expected an integer, got 1.5)"},
    {"unknown enum name", R"([{"name": "S", "components": [{"type": "Probe", "mode": "Swim"}]}])",
     R"(scenes/case.json: object "S", component "Probe", field "mode": expected one of Idle, Run, Fly, got "Swim")"},
    {"bad colour", R"([{"name": "S", "components": [{"type": "Probe", "tint": "#12"}]}])",
     R"(scenes/case.json: object "S", component "Probe", field "tint": expected a colour [r, g, b], [r, g, b, a] or "#RRGGBB[AA]", got "#12")"},
    {"list element", R"([{"name": "S", "components": [{"type": "Probe", "steps": [1, "a"]}]}])",
     R"(scenes/case.json: object "S", component "Probe", field "steps[1]": expected a number, got "a")"},
    {"record member",
     R"([{"name": "S", "components": [{"type": "Probe", "settings": {"levels": [1, true]}}]}])",
     R"(scenes/case.json: object "S", component "Probe", field "settings.levels[1]": expected an integer, got true)"},
    {"unknown record member",
     R"([{"name": "S", "components": [{"type": "Probe", "settings": {"loud": 1}}]}])",
     R"(scenes/case.json: object "S", component "Probe", field "settings.loud": unknown field of Settings)"},
    {"dangling object", R"([{"name": "Stage", "components": [{"type": "Probe", "target": "Stage/Nope"}]}])",
     R"(scenes/case.json: object "Stage", component "Probe", field "target": dangling reference: no object "Stage/Nope" in this file)"},
    {"dangling component", R"([{"name": "Stage", "components": [{"type": "Probe", "log": "Stage"}]}])",
     R"(scenes/case.json: object "Stage", component "Probe", field "log": dangling reference: object "Stage" has no component "HookLog")"},
    {"dangling in a list", R"([{"name": "S", "components": [{"type": "Probe", "targets": ["S", "T"]}]}])",
     R"(scenes/case.json: object "S", component "Probe", field "targets[1]": dangling reference: no object "T" in this file)"},
    {"component of another type",
     R"([{"name": "S", "components": [{"type": "HookLog"}, {"type": "Probe", "other": {"object": "S", "component": "HookLog"}}]}])",
     R"(scenes/case.json: object "S", component "Probe", field "other": component "HookLog" on object "S" is not of this field's type)"},
    {"bad reference shape", R"([{"name": "S", "components": [{"type": "Probe", "target": 3}]}])",
     R"(scenes/case.json: object "S", component "Probe", field "target": expected a reference "Path/To/Object" or {"object": ..., "component": ...}, got 3)"},
    {"bad prefab path", R"([{"name": "Stage", "children": [{"prefab": "nope", "name": "X"}]}])",
     R"(scenes/case.json: object "Stage/X": prefab "nope" not found (prefabs/nope.json))"},
    {"bad template prefab", R"([{"name": "S", "components": [{"type": "Probe", "spawn": "nope"}]}])",
     R"(scenes/case.json: object "S", component "Probe", field "spawn": prefab "nope" not found (prefabs/nope.json))"},
    {"override of an unknown field", R"([{"prefab": "ball", "components": [{"type": "Probe", "bogus": 1}]}])",
     R"(scenes/case.json: object "Ball", component "Probe", field "bogus": unknown field)"},
    {"scene path into a prefab's own scope",
     R"([{"prefab": "ball", "components": [{"type": "Probe", "target": "Mesh"}]}])",
     R"(scenes/case.json: object "Ball", component "Probe", field "target": dangling reference: no object "Mesh" in this file)"},
    {"transform shape", R"([{"name": "S", "transform": {"position": [1, 2]}}])",
     R"(scenes/case.json: object "S", component "Transform", field "position": expected [x, y, z], got [1,2])"},
    {"unknown object key", R"([{"name": "S", "colour": 1}])",
     R"(scenes/case.json: object "S": unknown key "colour" (an object has name, tag, active, transform, components, children))"},
    {"active not a bool", R"([{"name": "S", "active": 0}])",
     R"(scenes/case.json: object "S": "active" expected true or false, got 0)"},
};

TEST_F(SceneLoaderTest, BrokenFilesNameFileObjectComponentAndField) {
  for (const BrokenCase& c : kBrokenCases) {
    SCOPED_TRACE(c.what);
    // The inner pair starts with a string, so nlohmann::json builds an object with the key
    // "objects" and not a nested array.
    const json document = {{"objects", json::parse(c.objects)}};
    try {
      SceneLoader::LoadScene(world(), document, "scenes/case.json");
      // Does not throw or return, so the checks after the try block still run for this case and
      // the loop goes on to the next.
      ADD_FAILURE() << "loaded without an error";
    } catch (const LoadError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // What the failed build made goes at the end of the frame, without waking up.
    for (const auto& o : world().objects()) EXPECT_TRUE(o->IsDestroying()) << o->name();
    // Removes the destroyed objects, so the next case starts with an empty world and its check
    // looks at its own leftovers.
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(world().objects().empty());
  }
  // Checked after all cases and their frames: an object that woke even once on its way out would
  // have left an entry here.
  EXPECT_TRUE(HookLog::Entries().empty());
}

TEST_F(SceneLoaderTest, BadJsonAndPrefabCyclesAreReportedInTheirFiles) {
  // Replaces the good root, so bad_json and the cycle prefabs are looked up in the broken assets.
  Assets::SetRoots({BrokenAssets()});
  try {
    SceneLoader::LoadScene(world(), "scenes/bad_json.json");
    ADD_FAILURE() << "loaded without an error";
  } catch (const LoadError& e) {
    // Compares just the beginning, up to line and column, because the text after it comes from the
    // JSON parser.
    EXPECT_THAT(std::string(e.what()),
                ::testing::StartsWith("broken/scenes/bad_json.json: bad JSON at line 3, column 33: "));
  }
  try {
    SceneLoader::LoadScene(world(), json::parse(R"({"objects": [{"prefab": "cycle_a"}]})"),
                           "scenes/case.json");
    ADD_FAILURE() << "loaded without an error";
  } catch (const LoadError& e) {
    // The scene asks for cycle_a, which asks for cycle_b, whose child "A" asks for cycle_a again
    // while that is still being built. The message names cycle_b.json because the repeated request
    // stands there, not the scene that started the chain.
    EXPECT_EQ(std::string(e.what()),
              R"(broken/prefabs/cycle_b.json: object "B/A": prefab cycle: cycle_a -> cycle_b -> cycle_a)");
  }
}

TEST_F(SceneLoaderTest, SceneDocumentShapeIsChecked) {
  // Three faults in turn: the document is not an object, "objects" is not a list, and there is a
  // key besides "objects".
  for (const char* text : {R"([])", R"({"objects": 3})", R"({"objects": [], "lights": []})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(SceneLoader::LoadScene(world(), json::parse(text), "scenes/case.json"), LoadError);
  }
  // A missing scene is an error, unlike a missing resource, for which Resources quietly returns
  // nothing.
  EXPECT_THROW(SceneLoader::LoadScene(world(), "scenes/missing.json"), LoadError);
}

}  // namespace
}  // namespace ck::test
