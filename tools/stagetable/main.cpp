// stagetable: writes the README's table of stages (stage, scene, gimmicks, difficulty, thumbnail) from the
// stage checker's report, and, with --clearshot, a small headless screenshot of each stage.
//   stagetable --report REPORT.json --assets DIR --readme README.md [--thumbs DIR --clearshot BIN]
// The README links the thumbnails as docs/stages/stage-NN.png.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StageTable.h"
#include "apps/curvekick/StageDrag.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* kThumbSize = "180x320";  // pixels: small enough for a table cell
constexpr double kThumbWait = 1.0;             // seconds into the stage

// Reads in binary so that the README's line endings survive being read and written back. A failure
// throws, which main turns into a message and exit code 1.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  // Inside single quotes a POSIX shell takes every character literally except the quote itself, so
  // that one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

int main(int argc, char** argv) {
  std::string report, assets, readme, thumbs, clearshot;
  // Options are read as pairs of name and value. A last name without a value is not read, so a
  // required option left bare ends in the usage message.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    std::string* slot = a == "--report"      ? &report
                        : a == "--assets"    ? &assets
                        : a == "--readme"    ? &readme
                        : a == "--thumbs"    ? &thumbs
                        : a == "--clearshot" ? &clearshot
                                             : nullptr;
    if (!slot) {
      std::fprintf(stderr, "stagetable: unknown option %s\n", argv[i]);
      return 2;
    }
    *slot = argv[i + 1];
  }
  // The thumbnail folder and the screenshot program go together: both or neither.
  if (report.empty() || assets.empty() || readme.empty() || (thumbs.empty() != clearshot.empty())) {
    std::fprintf(stderr,
                 "usage: stagetable --report REPORT.json --assets DIR --readme README.md "
                 "[--thumbs DIR --clearshot BIN]\n");
    return 2;
  }
  try {
    const json r = json::parse(Read(report));
    std::vector<json> scenes;
    // Scenes are loaded in the report's order, one per stage, because Markdown matches them by
    // index. Scene files may contain comments; the report is parsed strictly.
    for (const json& e : r["stages"])
      scenes.push_back(json::parse(Read(fs::path(assets) / "scenes" / e["scene"].get<std::string>()), nullptr,
                                   true, /*ignore_comments=*/true));

    if (!clearshot.empty()) {
      fs::create_directories(thumbs);
      // One scenario file serves all stages: it is overwritten in each round and removed after the
      // last.
      const fs::path scenario = fs::temp_directory_path() / "stagetable-thumb.json";
      for (const json& e : r["stages"]) {
        ck::StageDrag drag;
        drag.stage = e["stage"].get<int>();
        nlohmann::ordered_json s = drag.LaunchScenario();
        // Appended after the launch steps, as the object {"wait": 1.0}.
        s["steps"].push_back({{"wait", kThumbWait}});
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the command below reads it.
        std::ofstream(scenario) << s.dump();
        const std::string out = (fs::path(thumbs) / ck::StageTable::ThumbnailName(drag.stage)).string();
        const std::string command = Quote(clearshot) + " " + Quote(assets) + " " + Quote(scenario.string()) +
                                    " " + Quote(out) + " " + kThumbSize;
        // A failed screenshot ends the run before the README is touched.
        if (std::system(command.c_str()) != 0) {
          std::fprintf(stderr, "stagetable: no thumbnail for stage %d\n", drag.stage);
          return 1;
        }
      }
      fs::remove(scenario);
    }

    // The link folder is fixed and does not follow --thumbs.
    const std::string table = ck::StageTable::Markdown(r, scenes, "docs/stages");
    // The new text must be complete before the next line opens the README, since opening it
    // truncates it. Missing markers throw here and leave the file as it was.
    const std::string text = ck::StageTable::Replace(Read(readme), table);
    std::ofstream(readme, std::ios::binary | std::ios::trunc) << text;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "stagetable: %s\n", e.what());
    return 1;
  }
  return 0;
}
