// Runs the real curvekick binary on the fixture assets, as outside checks do.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/RgbaImage.h"
#include "tests/support/CurvekickRun.h"
#include "tests/support/TempFolder.h"

namespace ck {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kAssets = std::string(CK_APP_FIXTURES) + "/assets";
// Runs that render: under the sanitizers, LeakSanitizer's stop-the-world at exit can crash on the threads
// Mesa's software renderer leaves running, so leak checking is off for these child processes only.
const std::string kRenderingEnv = "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\"";

using Result = test::CurvekickRun;
using test::ReadFile;

// GoogleTest builds a new fixture object for each test, so each one gets its own folder for
// scenarios, copied assets, screenshots and captured output. The helpers write input there and
// start the binary as a child process; a test then judges the exit status, the two output streams
// and the parsed events.
class CurvekickBinaryTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    // An ofstream does not create folders, so a name such as "scenes/01_Stage.json" needs its
    // parent made first. Folders that already exist are no error.
    fs::create_directories(p.parent_path());
    // The unnamed stream is closed at the end of this statement, so the whole text is in the file
    // before a child process opens it. An existing file is replaced.
    std::ofstream(p) << text;
    return p;
  }

  // The env argument is shell text: the callers pass either a variable assignment or an `env -u`
  // command.
  Result Run(const std::vector<std::string>& args, const std::string& env = "") {
    return test::RunCurvekick(CK_CURVEKICK_BINARY, args, dir, env);
  }

  // A headless run of a scenario on the fixture assets with the stream on standard output.
  Result RunScenario(const std::string& scenario, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless",
                                     "--assets",
                                     kAssets,
                                     "--events",
                                     "-",
                                     "--scenario",
                                     Write("scenario.json", scenario).string()};
    // Extra arguments go after the fixed ones, so a test can add options such as --seconds 1 to
    // the same basic run.
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(args);
  }

  // Copies the fixture assets and applies changes: file name to new text, or "" to delete it.
  fs::path AssetsWith(const std::vector<std::pair<std::string, std::string>>& changes) {
    const fs::path copy = dir / "assets";
    // Without an overwrite option fs::copy fails on files that already exist, so a test that calls
    // this twice must remove the copied folder in between. Changes are made to the copy, which
    // leaves the shared fixtures as they were for other tests.
    fs::copy(kAssets, copy, fs::copy_options::recursive);
    for (const auto& [file, text] : changes) {
      // Empty text means delete, so this helper cannot produce an empty file.
      if (text.empty())
        fs::remove(copy / file);
      else
        Write("assets/" + file, text);
    }
    return copy;
  }

  test::TempFolder folder_;
  // Initialised from folder_, so it must stay declared after it: members are initialised in the
  // order of declaration.
  const fs::path dir = folder_.path();
};

TEST_F(CurvekickBinaryTest, AScenarioRunPrintsItsStreamAndExitsZero) {
  const Result r = RunScenario(R"({
    "seed": 3,
    "steps": [
      { "wait": 0.5 },
      { "tap": [540, 100] },
      { "tap_object": "Canvas/RetryButton" },
      { "tap_object": "Figure" },
      { "expect": { "active": "Canvas/StageLabel", "inactive": "Hidden" } },
      { "expect": { "text": { "path": "Canvas/StageLabel", "equals": "LEVEL 001" } } },
      { "snapshot": true }
    ]})");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  // Stops here on an empty stream, because back() further down needs at least one event.
  ASSERT_FALSE(r.events.empty());
  for (const json& e : r.events) {
    // The contains() check has to come first: operator[] on a const json object requires the key
    // to exist.
    EXPECT_TRUE(e.contains("t") && e["t"].is_number()) << e;
    EXPECT_TRUE(e.contains("frame") && e["frame"].is_number_integer()) << e;
  }
  const auto loaded = r.OfType("scene_loaded");
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]["build_index"], 0);
  EXPECT_TRUE(r.OfType("expect_failed").empty()) << r.out;
  EXPECT_EQ(r.events.back()["type"], "end");
  EXPECT_EQ(r.events.back()["screen"], "unknown");  // no game code registers the screen here

  const auto snapshot = r.OfType("snapshot");
  ASSERT_EQ(snapshot.size(), 1u);
  std::map<std::string, json> byPath;
  // Indexed by path so the checks below do not depend on the order of objects in the snapshot. A
  // path that is absent yields a null value, which fails the comparisons below instead of
  // throwing.
  for (const json& o : snapshot[0]["objects"]) byPath[o["path"]] = o;
  ASSERT_TRUE(byPath.contains("Canvas/StageLabel")) << snapshot[0].dump();
  const json& label = byPath["Canvas/StageLabel"];
  EXPECT_EQ(label["text"], "LEVEL 001");
  ASSERT_EQ(label["rect"].size(), 4u);
  EXPECT_GT(label["rect"][1].get<double>(), 960);  // above the middle of a 1920-pixel screen
  EXPECT_EQ(byPath["Canvas/RetryButton"]["interactable"], true);
  EXPECT_EQ(byPath["Figure"]["visible"], true);
  // The numbers compare by value, so it does not matter whether the stream writes 1 or 1.0 for the
  // first coordinate.
  EXPECT_EQ(byPath["Figure"]["position"], json({1, 0.5, 2}));
  EXPECT_EQ(byPath["Hidden"]["active"], false);
  EXPECT_EQ(byPath["Main Camera"]["tag"], "MainCamera");
  EXPECT_NE(
      std::find(byPath["Figure"]["components"].begin(), byPath["Figure"]["components"].end(), "MeshRenderer"),
      byPath["Figure"]["components"].end());
}

TEST_F(CurvekickBinaryTest, TheSameScenarioGivesTheSameStream) {
  const std::string scenario = R"({"seed": 11, "now": "2026-12-22T09:00:00", "steps": [
      { "drag": { "from": [540, 1500], "to": [700, 1480], "seconds": 0.3 } },
      { "wait": 0.2 }, { "snapshot": true }, { "expect": { "screen": "Game" } } ]})";
  // Both the seed and the clock are fixed in the scenario. The raw text is compared below, so
  // times, frame numbers, key order and number formatting must all match, not only the meaning of
  // the events.
  const Result a = RunScenario(scenario);
  const Result b = RunScenario(scenario);
  EXPECT_EQ(a.status, 1);  // the screen reads unknown without the game
  // Two empty streams would also be equal, so the comparison means something only once there is
  // output.
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
}

TEST_F(CurvekickBinaryTest, FailedExpectationsAndTimeoutsExitOne) {
  const Result expect =
      RunScenario(R"({"steps": [{ "expect": { "inactive": "Figure" } }, { "wait": 0.1 }]})");
  EXPECT_EQ(expect.status, 1);
  ASSERT_EQ(expect.OfType("expect_failed").size(), 1u);
  // The event carries what was found, not what was asked for: the step wanted Figure inactive and
  // the run saw it active.
  EXPECT_EQ(expect.OfType("expect_failed")[0]["actual"], "active");

  const Result timeout =
      RunScenario(R"({"steps": [{ "wait_for": { "active": "Hidden" }, "timeout": 0.5 }]})");
  EXPECT_EQ(timeout.status, 1);
  ASSERT_EQ(timeout.OfType("expect_failed").size(), 1u);
  // The failure must be stamped when the timeout runs out. The margin of 0.02 s is slightly more
  // than one frame of 1/60 s.
  EXPECT_NEAR(timeout.OfType("expect_failed")[0]["t"].get<double>(), 0.5, 0.02);
  EXPECT_EQ(timeout.events.back()["type"], "end");

  // --seconds cuts a scenario short: the steps it did not reach count as failed.
  const Result cut = RunScenario(R"({"steps": [{ "wait": 5 }]})", {"--seconds", "1"});
  EXPECT_EQ(cut.status, 1);
  EXPECT_EQ(cut.OfType("expect_failed").size(), 1u);
}

TEST_F(CurvekickBinaryTest, ARunWithoutScenarioLastsTheGivenSeconds) {
  const Result r = Run({"--headless", "--assets", kAssets, "--seconds", "0.5", "--events", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.events.back()["type"], "end");
  // Such a small margin holds only if the stream's time is counted by the run itself; a real clock
  // would drift by far more than a nanosecond.
  EXPECT_NEAR(r.events.back()["t"].get<double>(), 0.5, 1e-9);
}

TEST_F(CurvekickBinaryTest, BadInputExitsTwoWithOneLineNamingTheProblem) {
  // The same path that Write("scenario.json", ...) fills. It is needed here, before the file
  // exists, because the table's arguments name it.
  const std::string scenarios = (dir / "scenario.json").string();
  struct Case {
    std::vector<std::string> args;
    std::string scenario;  // written to scenario.json first when not empty
    std::string message;
  };
  // The cases share one folder, and missing.json and no-assets are deliberately never created
  // there. A case with scenario text overwrites the text left by the case before it.
  const std::vector<Case> cases = {
      {{"--no-such-option"}, "", "unknown option --no-such-option"},
      {{"--headless", "--assets", kAssets, "--scenario", (dir / "missing.json").string()},
       "",
       "missing.json"},
      {{"--headless", "--assets", kAssets, "--scenario", scenarios}, "{ not json", "bad JSON"},
      {{"--headless", "--assets", kAssets, "--scenario", scenarios},
       R"({"steps": [{"fly": 1}]})",
       "step 1 (\"fly\"): unknown step kind"},
      {{"--headless", "--assets", kAssets, "--scenario", scenarios},
       R"({"steps": [{"tap_object": "Canvas/Nope"}]})",
       "no object \"Canvas/Nope\""},
      {{"--headless", "--assets", (dir / "no-assets").string(), "--seconds", "0.1"}, "", "no-assets"},
  };
  for (const Case& c : cases) {
    if (!c.scenario.empty()) Write("scenario.json", c.scenario);
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.message << "\n" << r.err;
    // Exactly one newline means one finished line: zero would be an unterminated message, and more
    // would be extra output around it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// A reader that goes away (`| head`) is an output failure the run reports, not a SIGPIPE that kills it.
TEST_F(CurvekickBinaryTest, AClosedPipeOnTheEventStreamExitsTwoWithOneLine) {
  const std::string err = (dir / "err").string(), status = (dir / "status").string();
  // Far more than a pipe holds, so the writes go on after the reader is gone.
  std::string steps;
  // The comma goes before every step but the first, which keeps the joined list valid JSON.
  for (int i = 0; i < 500; ++i) steps += std::string(i ? "," : "") + R"({"snapshot": true})";
  const std::string scenario = Write("many.json", "{\"steps\": [" + steps + "]}").string();
  // The exit status is written to a file from inside the brackets, because a shell pipeline
  // reports the status of its last command, here head. head leaves after ten bytes, which closes
  // the reading end while the binary is still writing.
  const std::string command = "( " + test::ShellQuote(CK_CURVEKICK_BINARY) + " --headless --assets " +
                              test::ShellQuote(kAssets) + " --scenario " + test::ShellQuote(scenario) +
                              " --events - 2>" + test::ShellQuote(err) + "; echo $? >" +
                              test::ShellQuote(status) + " ) | head -c 10 >/dev/null";
  // Only shows that the pipeline itself ran and head succeeded; the binary's own result is read
  // from the status file, where echo adds the newline.
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadFile(status), "2\n");
  EXPECT_EQ(ReadFile(err),
            "curvekick: standard output: cannot write the event stream (disk full or pipe closed)\n");
}

TEST_F(CurvekickBinaryTest, ABrokenSceneFileStopsTheLaunchWithExitTwo) {
  const fs::path assets =
      AssetsWith({{"scenes/00_Launch.json",
                   R"({"objects": [{"name": "Bad", "components": [{"type": "NoSuchThing"}]}]})"}});
  // The time limit keeps the run short even if the broken scene were accepted. The error must name
  // both the file and the unknown component type.
  const Result r = Run({"--headless", "--assets", assets.string(), "--seconds", "0.1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("00_Launch.json"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("NoSuchThing"), std::string::npos) << r.err;
}

TEST_F(CurvekickBinaryTest, CheckScenesAcceptsGoodAssetsAndNamesTheFirstBadFile) {
  // The unchanged fixtures must pass first; otherwise the failures below could come from the
  // fixtures and not from the change made in each case.
  const Result good = Run({"check-scenes", "--assets", kAssets});
  EXPECT_EQ(good.status, 0) << good.err;

  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> changes;
    std::vector<std::string> message;  // every part must appear
  };
  const std::vector<Case> cases = {
      {"bad field",
       {{"scenes/01_Stage.json",
         R"({"objects": [{"name": "Stage", "children": [{"name": "Ball", "components": [{"type": "MeshRenderer", "castShadow": "often"}]}]}]})"}},
       {"01_Stage.json", "Stage/Ball", "MeshRenderer", "castShadow"}},
      {"bad json",
       {{"scenes/01_Stage.json", "{\"objects\": [\n  {\"name\": }"}},
       {"01_Stage.json", "line 2"}},
      {"bad prefab",
       {{"prefabs/ball.json", R"({"name": "ball", "components": [{"type": "Nope"}]})"}},
       {"ball.json", "Nope"}},
      {"bad data asset", {{"Resources/Settings/GameSettingSO.json", "{ oops"}}, {"GameSettingSO.json"}},
      {"no stage",
       {{"scenes/01_Stage.json", ""}},
       {"00_Launch.json", "no stage scene after the launch scene"}},
      {"no scenes", {{"scenes/01_Stage.json", ""}, {"scenes/00_Launch.json", ""}}, {"no scene files"}},
  };
  for (const Case& c : cases) {
    // AssetsWith copies into this folder and needs it gone. On the first pass there is nothing to
    // remove, which remove_all does not treat as an error.
    fs::remove_all(dir / "assets");
    const Result r = Run({"check-scenes", "--assets", AssetsWith(c.changes).string()});
    EXPECT_EQ(r.status, 2) << c.name << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
    // The parts are searched for separately, so their order and the words between them are free.
    for (const std::string& part : c.message)
      EXPECT_NE(r.err.find(part), std::string::npos) << c.name << ": " << r.err;
  }
}

TEST_F(CurvekickBinaryTest, PlayingWithoutADisplaySaysSoInOneLine) {
  // Removing these variables hides any X11 or Wayland display of the machine running the test and
  // drops a forced SDL driver, so the result is the same on a desktop as on a server.
  const Result r = Run({"--assets", kAssets}, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("curvekick --headless"), std::string::npos) << r.err;
}

TEST_F(CurvekickBinaryTest, AScreenshotIsAPngOfTheScreenSize) {
  const fs::path png = dir / "shot.png";
  const Result r = Run({"--headless", "--assets", kAssets, "--screen", "120x200", "--seconds", "0.1",
                        "--screenshot", png.string()},
                       kRenderingEnv);
  // A machine without off-screen rendering skips the test. Any other failure, including a
  // different error with status 2, goes on to the assertion below and fails.
  if (r.status == 2 && r.err.find("cannot render off-screen") != std::string::npos)
    GTEST_SKIP() << "no off-screen OpenGL here: " << r.err;
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string bytes = ReadFile(png);
  // The signature takes 8 bytes, the first chunk's length and type another 8, and width and height
  // 4 each, which makes 24. The reads at 16 and 20 therefore stay inside the text.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  // PNG stores integers with the highest byte first. The casts matter where char is signed: 200 is
  // stored as 00 00 00 C8, and C8 taken as a signed char would be -56.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  EXPECT_EQ(be32(16), 120);  // IHDR width
  EXPECT_EQ(be32(20), 200);  // IHDR height
}

TEST_F(CurvekickBinaryTest, TheShowcaseSceneDrawsEachPartWhereItMustBe) {
  // Camera at (0, 0, -10) looking along +z with a 60 degree field of view on a 540 x 960 screen: the box
  // at x = -2 projects to about x = 104 px, the sphere at x = 2 to about 436 px, both at the middle row.
  const fs::path png = dir / "showcase.png";
  const Result r = Run({"--headless", "--assets", std::string(CK_APP_FIXTURES) + "/showcase", "--screen",
                        "540x960", "--seconds", "0.2", "--screenshot", png.string()},
                       kRenderingEnv);
  if (r.status == 2 && r.err.find("cannot render off-screen") != std::string::npos)
    GTEST_SKIP() << "no off-screen OpenGL here: " << r.err;
  ASSERT_EQ(r.status, 0) << r.err;
  // Rows count from the bottom here: the button's centre is 750 reference units below the middle,
  // which gives 480 - 750 * 540 / 1242, about row 154, while the title is high up at row 828.
  const RgbaImage image = RgbaImage::Load(png.string());
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  // The ranges are wide enough for lighting to shade the colours, yet no colour fits two of them.
  // Sky needs red above 0.4, for example, while the sphere's blue and the button's green need it
  // below 0.4.
  auto reddish = [](Color c) { return c.r > 0.5f && c.g < 0.45f && c.b < 0.45f; };
  auto bluish = [](Color c) { return c.b > 0.5f && c.r < 0.4f; };
  auto greenish = [](Color c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.5f; };
  auto sky = [](Color c) { return c.b > 0.8f && c.g > 0.6f && c.r > 0.4f && c.r < 0.7f; };
  // Half the height over tan(30 degrees) is about 831 px, so 2 units sideways at depth 10 is about
  // 166 px, and 270 - 166 gives 104.
  EXPECT_TRUE(reddish(image.At(104, 480))) << "box";
  EXPECT_TRUE(bluish(image.At(436, 480))) << "sphere";
  EXPECT_TRUE(sky(image.At(270, 480))) << "between them";
  EXPECT_TRUE(sky(image.At(270, 650))) << "above them";
  // The button: 620 x 200 reference units at -750 from the centre, scaled by 540 / 1242.
  EXPECT_TRUE(greenish(image.At(170, 154))) << "button";
  // The title and the button's label: white text, somewhere along their rows.
  auto whiteAlong = [&](int y, int x0, int x1) {
    // x1 itself is not read, so 0 to 540 covers the full row and ends at the last column, 539. One
    // white pixel is enough, which leaves the exact place of the letters open.
    for (int x = x0; x < x1; ++x) {
      const Color c = image.At(x, y);
      if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) return true;
    }
    return false;
  };
  EXPECT_TRUE(whiteAlong(828, 140, 400)) << "title text";
  EXPECT_TRUE(whiteAlong(154, 220, 320)) << "button label";
  // The counter-check: if plain background could pass as white, the two text checks above would
  // prove nothing.
  EXPECT_FALSE(whiteAlong(700, 0, 540)) << "nothing white where nothing is drawn";
}

TEST_F(CurvekickBinaryTest, HelpListsTheCommands) {
  // Help that was asked for is a success: status 0, with the text on standard output and not on
  // standard error.
  const Result r = Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("check-scenes"), std::string::npos);
}

}  // namespace
}  // namespace ck
