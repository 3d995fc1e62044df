/*
 * Checks how StageTable turns stage data into documentation. Scene JSON becomes a list of gimmick
 * names, a report becomes Markdown rows, and new text takes the place of a readme's marked part.
 * The tests share no state and build their input inline.
 */
#include "StageTable.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ck {
namespace {

using json = nlohmann::json;

TEST(StageTableTest, GimmicksAreNamedOnceInTheOrderTheyAppear) {
  const json scene = json::parse(R"({"objects": [
      {"prefab": "play/ground"},
      {"prefab": "play/block", "name": "Wall"},
      {"prefab": "figures/keeper", "name": "Keeper"},
      {"name": "Walker", "components": [{"type": "MovingEnemy"}, {"type": "BoxCollider"}],
       "children": [{"prefab": "mechanisms/figure"}]},
      {"prefab": "hazards/saw"}, {"prefab": "hazards/fallable_ground"},
      {"name": "Row", "children": [{"prefab": "figures/keeper"}, {"prefab": "gimmicks/trampoline"}]}]})");
  // The keeper inside Row adds no second entry, while the trampoline beside it shows that nested
  // children are searched too.
  EXPECT_EQ(StageTable::Gimmicks(scene),
            (std::vector<std::string>{"keeper", "walking board", "saw", "trampoline"}))
      << "scenery and parts are left out; a prefab the table does not know shows by its name";
}

TEST(StageTableTest, TheTableGoesBetweenTheMarkersAndNowhereElse) {
  const json report = json::parse(R"({"stages": [
      {"stage": 1, "scene": "01_A.json", "clearable": true, "share": 0.64, "window_px": 340,
       "waits": [0.1, 1.5], "drag": {"taps": []}},
      {"stage": 2, "scene": "02_B.json", "clearable": true, "share": 0.05, "window_px": 20,
       "waits": [0.1, 0.5, 1.5], "drag": {"taps": ["Wobbler"]}},
      {"stage": 3, "scene": "03_C.json", "clearable": false, "share": 0, "window_px": 0, "waits": []}]})");
  // Three stages but only two scenes, both empty, so the gimmick column is a dash even for stage
  // 3.
  const std::string table = StageTable::Markdown(report, {json::object(), json::object()}, "docs/stages");
  // A share of 0.64 prints as 64 %, and the empty taps list leaves out the "taps first" that stage
  // 2 gets.
  EXPECT_NE(table.find("| 1 | `01_A.json` | - | easy: 64 % of drags clear, window 340 px | "
                       "![stage 1](docs/stages/stage-01.png) |"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("very hard: 5 % of drags clear, window 20 px, taps first, timing matters"),
            std::string::npos);
  EXPECT_NE(table.find("| 3 | `03_C.json` | - | **not clearable** |"), std::string::npos) << table;

  const std::string readme =
      std::string("# A\nbefore\n") + StageTable::kBegin + "\nold\n" + StageTable::kEnd + "\nafter\n";
  // The markers go along with the old text, so a replacement must bring its own if the result is
  // to be replaced again.
  EXPECT_EQ(StageTable::Replace(readme, "NEW"), "# A\nbefore\nNEW\nafter\n");
  EXPECT_THROW(StageTable::Replace("# no markers\n", "NEW"), std::runtime_error);
}

}  // namespace
}  // namespace ck
