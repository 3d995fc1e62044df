// The bad-input table: broken files of the real game and broken command lines, each run through the real
// binary. Each is refused with its exit status and one line on standard error naming what is wrong; a
// broken asset is refused alike by check-scenes and by a headless launch. The table is written to
// bad-inputs.md in the build folder, as the README shows it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/CurvekickRun.h"
#include "tests/support/TempFolder.h"

namespace ck {
namespace {

namespace fs = std::filesystem;

using Edit = std::function<void(const fs::path& assets)>;

// Changes the first occurrence only. The search is for literal text, spacing included, so a
// reworded asset fails here instead of letting a case run on an unbroken file unnoticed. ASSERT_NE
// leaves just this function; the calling test carries on.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = test::ReadFile(file);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << file << " has no " << from;
  text.replace(at, from.size(), to);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Captures by value because the edit runs later, in the test's loop, when the strings passed in
// here are gone.
Edit InStage(const std::string& from, const std::string& to) {
  return [=](const fs::path& a) { Replace(a / "scenes/01_Stage1.json", from, to); };
}

// Replaces the whole file, or creates it; the folder it lies in must already exist, since an
// ofstream makes none.
Edit WriteFile(const std::string& name, const std::string& text) {
  return [=](const fs::path& a) { std::ofstream(a / name, std::ios::binary | std::ios::trunc) << text; };
}

// Repeats `open` and `close` `depth` times around `middle`: Nested(2, "[", "", "]") gives "[[]]".
// Built by a loop, so the depth costs no recursion in the test itself.
std::string Nested(int depth, const std::string& open, const std::string& middle, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += middle;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// One way to break the assets: `edit` is applied to a fresh copy, and `mentions` must then occur
// in the error output of both commands run on it.
struct AssetCase {
  const char* what;
  Edit edit;
  const char* mentions;
};

// One refused command line, run on the unedited shipped assets; `scenario` stays empty unless the
// arguments hold the placeholder.
struct CommandCase {
  const char* what;
  std::vector<std::string> args;  // "SCENARIO" stands for a scenario file holding `scenario`
  std::string scenario;
  const char* mentions;
};

// Strips newlines at the end only. One inside the message would stay and split the table row,
// which is why the test counts newlines in the raw output as well.
std::string OneLine(const test::CurvekickRun& r) {
  std::string line = r.err;
  while (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

class BadInputTableTest : public ::testing::Test {
 protected:
  test::CurvekickRun Run(const std::vector<std::string>& args) {
    return test::RunCurvekick(CK_CURVEKICK_BINARY, args, folder_.path());
  }
  /// A fresh copy of the shipped assets, in a folder named "assets" (messages show "assets/...").
  fs::path Assets() {
    const fs::path copy = folder_.path() / "assets";
    // The previous case's copy goes first, so its broken file cannot leak into the next case.
    fs::remove_all(copy);
    fs::copy(CK_SOURCE_ASSETS, copy, fs::copy_options::recursive);
    return copy;
  }
  /// `text` with this run's temporary folder left out.
  std::string Shown(std::string text) const {
    // The slash goes with the folder, so "<folder>/assets/x.json" becomes "assets/x.json" and the
    // table does not change with the temporary folder's name.
    const std::string dir = folder_.path().string() + "/";
    for (auto at = text.find(dir); at != std::string::npos; at = text.find(dir)) text.erase(at, dir.size());
    // A bare bar would end a Markdown table cell. After the insertion the bar sits at `at + 1`, so
    // the search resumes at `at + 2`; from `at` it would find the same bar for ever. In "a|b" the
    // bar moves from 1 to 2 and the search goes on from 3.
    for (auto at = text.find('|'); at != std::string::npos; at = text.find('|', at + 2))
      text.replace(at, 1, "\\|");
    return text;
  }

  test::TempFolder folder_;
};

// The checks on each run are EXPECTs, so one failing case does not keep the later ones from
// running or the table from being written.
TEST_F(BadInputTableTest, EveryBadInputIsRefusedWithItsStatusAndOneLine) {
  // The two huge numbers fail at different stages: 1e999 fits no double and is refused by the JSON
  // parser, while 3.5e38 parses as a double but exceeds the largest float, about 3.4e38, so that
  // message has to name the field.
  const std::vector<AssetCase> assets = {
      {"a stage number beyond any double", InStage("\"KickYAngle\": 20", "\"KickYAngle\": 1e999"),
       "number overflow"},
      {"a stage number beyond any float",
       InStage("\"KickYAngle\": 20", "\"KickYAngle\": 20, \"NextBallInterval\": 3.5e38"), "NextBallInterval"},
      {"a negative next-ball height",
       InStage("\"KickYAngle\": 20", "\"KickYAngle\": 20, \"NextBallHeight\": -1"), "NextBallHeight"},
      {"a zero kick elevation", InStage("\"KickYAngle\": 20", "\"KickYAngle\": 0"), "KickYAngle"},
      {"a kick elevation of 90 degrees", InStage("\"KickYAngle\": 20", "\"KickYAngle\": 90"), "KickYAngle"},
      {"no kick elevation", InStage("\"KickYAngle\": 20,", ""), "KickYAngle"},
      {"a truncated stage file", WriteFile("scenes/01_Stage1.json", "{\"objects\": ["),
       "01_Stage1.json: bad JSON"},
      {"children nested 7,500 deep",
       WriteFile("scenes/01_Stage1.json",
                 "{\"objects\": [" + Nested(7500, "{\"children\": [", "{}", "]}") + "]}"),
       "nested deeper than 128 levels"},
      {"an unknown texture",
       [](const fs::path& a) {
         Replace(a / "prefabs/play/ground.json", "\"texture\": \"Grass\"", "\"texture\": \"Gras\"");
       },
       "no texture \"Gras\""},
      {"an unknown sprite",
       [](const fs::path& a) { Replace(a / "scenes/00_Launch.json", "\"icon_retry\"", "\"icon_retyr\""); },
       "no texture \"icon_retyr\""},
      {"a missing animation controller",
       [](const fs::path& a) {
         Replace(a / "prefabs/play/kicker.json", "\"play/kicker\"", "\"play/kickr\"");
       },
       "animations/play/kickr.json"},
      {"zero gravity", WriteFile("Resources/ProjectSettings/Physics.json", "{\"gravity\": [0, 0, 0]}"),
       "downward gravity"},
      {"gravity beyond any double",
       WriteFile("Resources/ProjectSettings/Physics.json", "{\"gravity\": [0, -1e999, 0]}"),
       "Physics.json: bad JSON: number overflow"},
      {"no DebugSettingSO",
       [](const fs::path& a) { fs::remove(a / "Resources/VantorAssets/DebugSettingSO.json"); },
       "DebugSettingSO.json: missing"},
      {"a settings field of the wrong type",
       WriteFile("Resources/VantorAssets/DebugSettingSO.json", "{\"isDelayScreenTrans\": \"yes\"}"),
       "isDelayScreenTrans"},
      {"an unreadable default save record",
       WriteFile("Resources/DefaultSaveData.json", "{\"coinCount\": \"x\"}"), "not a save record"},
  };
  const std::string shipped = CK_SOURCE_ASSETS;
  // Some cases depend on exact sizes or on the system: 17u << 20 is 17825792 characters of
  // padding, above the 16777216-byte limit, and /dev/full is the Linux device that can be opened
  // but fails writes as a full disk does.
  const std::vector<CommandCase> commands = {
      {"an unknown option", {"--fly"}, "", "unknown option --fly"},
      {"a negative --seconds", {"--headless", "--seconds", "-1"}, "", "--seconds expects"},
      {"an empty --data-dir", {"--headless", "--data-dir", ""}, "", "--data-dir expects a folder"},
      {"--record on a headless run",
       {"--headless", "--record", "r.json"},
       "",
       "--record records play in a window"},
      {"a recording that cannot be written",
       {"--record", "/nonexistent/r.json"},
       "",
       "cannot write the recording"},
      {"--events to a full disk",
       {"--headless", "--seconds", "1", "--events", "/dev/full"},
       "",
       "cannot write the event stream"},
      {"a scenario nested 100,000 deep",
       {"--headless", "--scenario", "SCENARIO"},
       "{\"steps\": " + Nested(100000, "[", "", "]") + "}",
       "nested deeper than 128 levels"},
      {"a scenario number beyond any double",
       {"--headless", "--scenario", "SCENARIO"},
       "{\"steps\": [{\"wait\": 1e999}]}",
       "number overflow"},
      {"a scenario larger than 16 MiB",
       {"--headless", "--scenario", "SCENARIO"},
       "{\"steps\": [], \"pad\": \"" + std::string(17u << 20, 'x') + "\"}",
       "larger than 16777216 bytes"},
  };

  std::string table = "| bad input | command | exit | standard error |\n|---|---|---|---|\n";
  for (const AssetCase& c : assets) {
    const fs::path copy = Assets();
    c.edit(copy);
    // Both commands read the same edited copy, so a difference between them comes from the command
    // and not from the files.
    const auto check = Run({"check-scenes", "--assets", copy.string()});
    const auto launch = Run({"--headless", "--assets", copy.string(), "--seconds", "5"});
    for (const auto* r : {&check, &launch}) {
      EXPECT_EQ(r->status, 2) << c.what << (r == &check ? " (check-scenes)" : " (launch)") << "\n" << r->err;
      EXPECT_EQ(std::count(r->err.begin(), r->err.end(), '\n'), 1) << c.what << "\n" << r->err;
      EXPECT_NE(r->err.find(c.mentions), std::string::npos) << c.what << "\n" << r->err;
    }
    // The row quotes the check-scenes run alone; the launch was held to the same status, line
    // count and mention just above.
    table += std::string("| ") + c.what + " | `check-scenes`, `--headless` | " +
             std::to_string(check.status) + " | `" + Shown(OneLine(check)) + "` |\n";
  }
  for (const CommandCase& c : commands) {
    // Copied because the loop below swaps the placeholder for a real path, and the case itself is
    // const.
    std::vector<std::string> args = c.args;
    std::string shownArgs;
    for (std::string& a : args) {
      if (a == "SCENARIO") {
        a = (folder_.path() / "scenario.json").string();
        std::ofstream(a, std::ios::binary | std::ios::trunc) << c.scenario;
      }
      // Collected before --assets is added, so the table shows the command without it. An empty
      // argument is shown as a pair of quotes, as otherwise it would vanish from the row.
      shownArgs += (shownArgs.empty() ? "" : " ") + (a.empty() ? std::string("\"\"") : Shown(a));
    }
    // --headless stays first when it leads: "--headless --seconds -1" becomes "--headless --assets
    // DIR --seconds -1", while "--fly" becomes "--assets DIR --fly".
    args.insert(args.begin() + (args.size() > 0 && args[0] == "--headless" ? 1 : 0), {"--assets", shipped});
    const auto r = Run(args);
    EXPECT_EQ(r.status, 2) << c.what << "\n" << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << "\n" << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.what << "\n" << r.err;
    std::string line = Shown(OneLine(r));
    // 157 characters and three dots make exactly 160. Only the table's text is cut; the checks
    // above saw the full output.
    if (line.size() > 160) line = line.substr(0, 157) + "...";
    table += std::string("| ") + c.what + " | `" + shownArgs + "` | " + std::to_string(r.status) + " | `" +
             line + "` |\n";
  }
  std::ofstream(CK_BAD_INPUT_TABLE, std::ios::binary | std::ios::trunc) << table;
}

}  // namespace
}  // namespace ck
