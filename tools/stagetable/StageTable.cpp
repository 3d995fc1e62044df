/*
 * Turns the stage report and the parsed scenes into a Markdown table and swaps it into a README's
 * text. Markdown walks the report's stages, pairs each with the scene at the same index, and
 * builds a row from the names found in that scene's object tree and a difficulty phrase taken from
 * the report entry. The table carries its own begin and end markers, so Replace can find it again
 * on the next run. Everything here works on strings and JSON in memory; the caller reads and
 * writes the files.
 */
#include "StageTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

namespace ck {

namespace {

using json = nlohmann::json;

// How a player would call what a prefab or a component puts into a stage; "" leaves it out (parts of a
// gimmick named elsewhere: the saw's falling ground, the bomb's goal). Other play/ prefabs (blocks, the
// ground, the goal) are plain scenery and left out too.
const std::map<std::string, std::string>& Names() {
  static const std::map<std::string, std::string> names = {
      {"play/dummy_wall", "dummy wall"},
      {"play/tutorial_hand", "tutorial hand"},
      {"figures/keeper", "keeper"},
      {"figures/wrong_keeper", "wrong keeper"},
      {"figures/wobbler", "wobbling figure"},
      {"figures/dancer", "dancer"},
      {"figures/car", "car"},
      {"figures/flyable", "thrown figure"},
      {"figures/barrier", "barrier"},
      {"mechanisms/conveyor", "belt"},
      {"mechanisms/wind", "wind"},
      {"mechanisms/lever", "lever"},
      {"mechanisms/floor_switch", "switches"},
      {"mechanisms/switch_worker", "switch figure"},
      {"mechanisms/crate", ""},
      {"mechanisms/figure", ""},
      {"mechanisms/track_point", ""},
      {"hazards/fuse_bomb", "fuse bomb"},
      {"hazards/bomb_goal", ""},
      {"hazards/saw", "saw"},
      {"hazards/fallable_ground", ""},
      {"hazards/ball_manager", "bouncing balls"},
      {"hazards/barrier", ""},
      {"hazards/bouncy_ball", ""},
      {"hazards/dust_effect", ""},
      {"hazards/turf", ""},
      {"MovingEnemy", "walking board"},
      {"MovingGround", "bobbing wall"},
      {"RawMovingObjectsManager", "path movers"},
      {"Pienball", "swelling ball"},
      {"LeverEnemy", "lever figure"},
      {"SlidableGoal", "sliding goal"},
      {"GoalSlideEnemy", "goal shovers"},
      {"PushableGoalManager", "goal squeezers"},
  };
  return names;
}

// Visits the object's prefab, then its components, then its children depth first, appending to one
// shared list, which is what keeps the names in order of first appearance.
void Collect(const json& object, std::vector<std::string>& out) {
  auto add = [&](const std::string& key, bool unknownShows) {
    const auto it = Names().find(key);
    std::string name;
    // A key listed with an empty name stays hidden, while a missing key may still show: an
    // unlisted "hazards/spike" gives "spike". A key without a slash is kept whole, since npos + 1
    // wraps to 0.
    if (it != Names().end())
      name = it->second;
    else if (unknownShows)
      name = key.substr(key.find('/') + 1);
    // Duplicates are judged by the shown name, not the key, so two keepers in a scene give one
    // "keeper".
    if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  };
  if (object.contains("prefab")) {
    const std::string prefab = object["prefab"];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Unlisted play/ prefabs are left out, but listed ones such as the dummy wall still show.
    add(prefab, prefab.rfind("play/", 0) != 0);
  }
  // An unlisted component type adds nothing, unlike an unlisted prefab.
  if (object.contains("components"))
    for (const json& c : object["components"])
      if (c.contains("type")) add(c["type"].get<std::string>(), false);
  if (object.contains("children"))
    for (const json& child : object["children"]) Collect(child, out);
}

std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f %%", share * 100.0);
  return text;
}

}  // namespace

std::vector<std::string> StageTable::Gimmicks(const json& scene) {
  std::vector<std::string> out;
  if (scene.contains("objects"))
    for (const json& o : scene["objects"]) Collect(o, out);
  return out;
}

std::string StageTable::Difficulty(const json& entry) {
  // A missing flag counts as not clearable. Returning here also means that such an entry needs no
  // drag or waits.
  if (!entry.value("clearable", false)) return "**not clearable**";
  const double share = entry.value("share", 0.0);
  // Tested from the top with inclusive limits: a share of 0.5 is easy, 0.2 is medium, 0.19 is hard
  // and 0.07 is very hard.
  const char* word = share >= 0.5 ? "easy" : share >= 0.2 ? "medium" : share >= 0.08 ? "hard" : "very hard";
  std::ostringstream text;
  text << word << ": " << Percent(share) << " of drags clear, window "
       << std::lround(entry.value("window_px", 0.0)) << " px";
  // Reading a const json with [] does not check for a missing key, so a clearable entry must hold
  // both "drag" and "waits".
  const json& drag = entry["drag"];
  if (drag.contains("taps") && !drag["taps"].empty()) text << ", taps first";
  if (entry["waits"].size() > 2) text << ", timing matters";
  return text.str();
}

std::string StageTable::ThumbnailName(int stage) {
  char name[32];
  // Pads to two digits: 7 gives stage-07.png, and 123 gives stage-123.png. The table's links and
  // the thumbnail writer both take the name from here, so they agree.
  std::snprintf(name, sizeof name, "stage-%02d.png", stage);
  return name;
}

std::string StageTable::Markdown(const json& report, const std::vector<json>& scenes,
                                 const std::string& thumbs) {
  std::ostringstream md;
  md << kBegin << "\n\n";
  md << "| stage | scene | gimmicks | difficulty (share of searched drags that clear, widest window) | |\n";
  md << "|---|---|---|---|---|\n";
  const json& stages = report["stages"];
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const json& e = stages[i];
    const int stage = e["stage"].get<int>();
    std::string gimmicks;
    // A stage without a scene at its index is treated as an empty scene, and its cell shows "-".
    for (const std::string& g : Gimmicks(i < scenes.size() ? scenes[i] : json::object()))
      gimmicks += (gimmicks.empty() ? "" : ", ") + g;
    md << "| " << stage << " | `" << e["scene"].get<std::string>() << "` | "
       << (gimmicks.empty() ? "-" : gimmicks) << " | " << Difficulty(e) << " | ![stage " << stage << "]("
       << thumbs << "/" << ThumbnailName(stage) << ") |\n";
  }
  // No line break follows the end marker, because Replace keeps whatever came after the old one;
  // adding one here would grow the README on each run.
  md << "\n" << kEnd;
  return md.str();
}

std::string StageTable::Replace(const std::string& readme, const std::string& table) {
  const auto begin = readme.find(kBegin);
  const auto end = readme.find(kEnd);
  // An end marker ahead of the begin marker is refused too, as the cut below would otherwise
  // repeat part of the text.
  if (begin == std::string::npos || end == std::string::npos || end < begin)
    throw std::runtime_error(std::string("the README has no stage table markers: ") + kBegin + " ... " +
                             kEnd);
  // Both old markers are cut out with the text between them, so the table passed in must bring its
  // own, as Markdown's does.
  return readme.substr(0, begin) + table + readme.substr(end + std::string(kEnd).size());
}

}  // namespace ck
