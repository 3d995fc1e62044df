/*
 * Tests the include rules at two levels. The first tests hand path and header strings straight to
 * CheckInclude and IncludedHeader, so none of the named files has to exist, and an empty result
 * means the include is allowed or the line names no header. The last test writes a small source
 * tree into a temporary folder and runs the built checker on it as a separate process, which
 * covers the tree walk, line numbers, printed messages and exit status together.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/layering/check/IncludeLayering.h"
#include "tests/support/CurvekickRun.h"
#include "tests/support/TempFolder.h"

namespace ck::layering {
namespace {

struct Case {
  const char* file;
  const char* header;
  bool allowed;
};

// No edges are passed here, so the default empty map leaves engine module links unchecked:
// engine/tween may include engine/ui in this table whatever CMake declares.
TEST(IncludeLayeringTest, RulesAllowTheLayersAndRejectEveryCrossing) {
  const Case cases[] = {
      // engine: nothing above it
      {"engine/core/GameObject.h", "engine/core/Component.h", true},
      {"engine/tween/UiTweens.h", "engine/ui/Graphic.h", true},
      {"engine/core/GameObject.h", "game/flow/Variables.h", false},
      {"engine/platform/Main.cpp", "apps/curvekick/App.h", false},
      {"engine/render/Renderer.cpp", "SDL.h", true},
      // detail/ is private to its module and its tests
      {"engine/physics/detail/PhysicsScene.cpp", "engine/physics/detail/Actor.h", true},
      {"tests/engine/physics/ActorTest.cpp", "engine/physics/detail/Actor.h", true},
      {"engine/ui/Text.cpp", "engine/render/detail/Gl.h", false},
      {"game/play/KickManager.cpp", "engine/physics/detail/Actor.h", false},
      {"apps/curvekick/App.cpp", "engine/scene/detail/PrefabCache.h", false},
      // the game: no libraries under the engine
      {"game/play/Goal.cpp", "SDL.h", false},
      {"game/play/Goal.cpp", "SDL2/SDL_timer.h", false},
      {"game/play/Goal.cpp", "btBulletDynamicsCommon.h", false},
      {"game/play/Goal.cpp", "bullet/LinearMath/btVector3.h", false},
      {"game/flow/SaveData.cpp", "sqlite3.h", false},
      {"game/screens/Foo.cpp", "GL/gl.h", false},
      {"game/screens/Foo.cpp", "stb_truetype.h", false},
      {"game/flow/Foo.cpp", "apps/curvekick/App.h", false},
      {"game/play/Goal.cpp", "glm/glm.hpp", true},
      {"game/play/Goal.cpp", "nlohmann/json.hpp", true},
      // the floors
      {"game/flow/UIManager.cpp", "game/flow/Variables.h", true},
      {"game/flow/UIManager.cpp", "game/play/KickManager.h", false},
      {"game/services/SoundManager.cpp", "game/flow/Variables.h", true},
      {"game/services/SoundManager.cpp", "game/play/Goal.h", false},
      {"game/play/Goal.cpp", "game/services/SoundManager.h", false},
      {"game/figures/Keeper.cpp", "game/play/SoccerBall.h", true},
      {"game/figures/Keeper.cpp", "game/gimmicks/hazards/Saw.h", false},
      {"game/gimmicks/mechanisms/Belt.cpp", "game/figures/Keeper.h", true},
      {"game/gimmicks/mechanisms/Belt.cpp", "game/flow/Variables.h", true},
      {"game/gimmicks/mechanisms/Belt.cpp", "game/gimmicks/hazards/Saw.h", false},
      {"game/gimmicks/hazards/Saw.cpp", "game/gimmicks/mechanisms/Belt.h", false},
      {"game/gimmicks/hazards/Saw.cpp", "game/services/SoundManager.h", false},
      {"game/screens/GameCanvasManager.cpp", "game/services/SoundManager.h", true},
      {"game/screens/GameCanvasManager.cpp", "game/play/KickManager.h", false},
      {"game/screens/GameCanvasManager.cpp", "game/figures/Keeper.h", false},
      {"game/play/Goal.cpp", "game/RegisterAllComponents.h", false},
      {"game/RegisterAllComponents.cpp", "game/gimmicks/hazards/RegisterHazardsComponents.h", true},
      {"game/stuff/Thing.cpp", "game/flow/Variables.h", false},  // a folder on no floor
  };
  for (const Case& c : cases) {
    // An empty message is the verdict "allowed", so comparing emptiness with the flag covers both
    // directions; the wording of a rejection is not checked here.
    const std::string message = CheckInclude(c.file, c.header);
    EXPECT_EQ(message.empty(), c.allowed) << c.file << " -> " << c.header << ": " << message;
  }
}

TEST(IncludeLayeringTest, EngineModulesIncludeOnlyAlongDeclaredEdges) {
  // tween and physics have an entry, audio has none. A module without an entry is not held to any
  // edge, which the audio case below relies on.
  const EngineEdges edges{{"tween", {"core", "scene", "render", "ui"}}, {"physics", {"core", "scene"}}};
  EXPECT_EQ(CheckInclude("engine/tween/UiTweens.h", "engine/ui/Graphic.h", edges), "");
  EXPECT_EQ(CheckInclude("engine/tween/Tween.cpp", "engine/tween/detail/TweenBody.h", edges), "");
  EXPECT_EQ(CheckInclude("engine/audio/Audio.cpp", "engine/render/Mesh.h", edges), "");  // no edges given
  // physics lists core and scene, so render is the missing edge. The whole text is compared
  // because it names the CMake file to change.
  EXPECT_EQ(
      CheckInclude("engine/physics/Collider.h", "engine/render/Bounds.h", edges),
      "engine/physics includes \"engine/render/Bounds.h\" but ck_physics does not link ck_render; declare "
      "the edge in engine/physics/CMakeLists.txt");
}

TEST(IncludeLayeringTest, OnlyIncludeLinesNameAHeader) {
  EXPECT_EQ(IncludedHeader("#include \"game/flow/Variables.h\""), "game/flow/Variables.h");
  EXPECT_EQ(IncludedHeader("  #  include <SDL.h>  // window"), "SDL.h");
  EXPECT_EQ(IncludedHeader("// #include is how headers come in"), "");
  EXPECT_EQ(IncludedHeader("int include = 3;"), "");
}

// Creates the parent folders first, since opening a file stream does not. The temporary stream
// closes at the end of its statement, so the text is written out before the checker starts.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(IncludeLayeringTest, CheckerFailsOnAWrongIncludeNamingFileAndLine) {
  ck::test::TempFolder tree;
  Write(tree.path() / "engine/core/Thing.h", "#pragma once\n#include \"engine/core/Other.h\"\n");
  Write(tree.path() / "game/play/Ball.cpp",
        "#include \"game/play/Ball.h\"\n#include \"game/flow/Variables.h\"\n");
  // RunCurvekick starts whatever binary it is given. Its out and err files land in the root of the
  // tree, outside the folders the checker scans. The included headers need not exist, since only
  // the text of the include line is judged.
  const auto clean = ck::test::RunCurvekick(CK_LAYERING_CHECK, {tree.path().string()}, tree.path());
  EXPECT_EQ(clean.status, 0) << clean.out;

  // A game file reaching up a floor, and an engine file reaching into the game.
  Write(tree.path() / "game/flow/Flow.cpp", "#include <string>\n\n#include \"game/play/Ball.h\"\n");
  Write(tree.path() / "engine/core/Thing.cpp", "#include \"game/flow/Variables.h\"\n");
  const auto broken = ck::test::RunCurvekick(CK_LAYERING_CHECK, {tree.path().string()}, tree.path());
  // Status 1 means violations were found; 2 would mean bad arguments or a root without engine/.
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.out.find("engine/core/Thing.cpp:1: the engine includes \"game/flow/Variables.h\""),
            std::string::npos)
      << broken.out;
  EXPECT_NE(broken.out.find("game/flow/Flow.cpp:3: game/flow/ includes \"game/play/Ball.h\""),
            std::string::npos)
      << broken.out;
}

}  // namespace
}  // namespace ck::layering
