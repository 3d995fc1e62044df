#include "apps/curvekick/StageDrag.h"

#include <cmath>
#include <sstream>

namespace ck {

namespace {

using json = nlohmann::ordered_json;

// Pixels and seconds are written rounded, so that the file reads well and parses back to the same value.
double Round(double v, double step) { return std::round(v / step) * step; }

}  // namespace

json StageDrag::LaunchScenario() const {
  return {{"screen", {screenWidth, screenHeight}},
          {"seed", kSeed},
          {"stage", stage},
          {"data", {{"save", kSave}}},
          {"now", kNow},
          {"steps",
           {{{"wait_for", {{"screen", "Splash"}}}, {"timeout", 1}},
            {{"wait_for", {{"screen", "Game"}, {"stage", stage}}}, {"timeout", 10}}}}};
}

json StageDrag::Scenario() const {
  json s = LaunchScenario();
  const glm::vec2 end = to();
  // The frame in which the stage opens takes no input: every tap comes a moment after the one before.
  for (const std::string& path : taps) {
    s["steps"].push_back({{"wait", kTapSeconds}});
    s["steps"].push_back({{"tap_object", path}});
  }
  s["steps"].push_back({{"wait", Round(wait, 0.001)}});
  s["steps"].push_back({{"drag",
                         {{"from", {Round(from.x, 1), Round(from.y, 1)}},
                          {"to", {Round(end.x, 1), Round(end.y, 1)}},
                          {"seconds", kDragSeconds}}}});
  s["steps"].push_back({{"wait_for", {{"screen", "Clear"}}}, {"timeout", kClearTimeout}});
  s["steps"].push_back({{"expect", {{"screen", "Clear"}, {"stage", stage}, {"kicks", 1}}}});
  return s;
}

std::string StageDrag::Describe() const {
  std::ostringstream text;
  if (!taps.empty()) text << taps.size() << (taps.size() == 1 ? " tap, " : " taps, ");
  text << "wait " << Round(wait, 0.001) << " s, drag " << (travel >= 0 ? "+" : "") << Round(travel, 1)
       << " px";
  return text.str();
}

}  // namespace ck
