#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ck {

/// The README's table of stages: one row per stage of the checker's report, with the gimmicks read from
/// the stage's scene file, the difficulty figure and a thumbnail.
class StageTable {
 public:
  static constexpr const char* kBegin =
      "<!-- stage table: written by tools/stagetable, do not edit by hand -->";
  static constexpr const char* kEnd = "<!-- end of the stage table -->";

  /// The gimmicks a scene holds, in the order they first appear, named as a player would: prefabs of
  /// figures, mechanisms and hazards, and gimmick components placed on the scene's own objects. An
  /// unknown prefab outside play/ shows by its file name, so a new gimmick is never left out.
  static std::vector<std::string> Gimmicks(const nlohmann::json& scene);

  /// "easy: 64 % of drags clear, window 340 px" from one report entry.
  static std::string Difficulty(const nlohmann::json& entry);

  /// The Markdown table, between the begin and end markers; `thumbs` is the thumbnails' folder as the
  /// README links it ("docs/stages").
  static std::string Markdown(const nlohmann::json& report, const std::vector<nlohmann::json>& scenes,
                              const std::string& thumbs);

  /// `readme` with the text between the markers replaced by `table`; throws std::runtime_error when the
  /// markers are missing.
  static std::string Replace(const std::string& readme, const std::string& table);

  /// stage-NN.png
  static std::string ThumbnailName(int stage);
};

}  // namespace ck
