#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ck {

/// Where asset files are: a list of root folders searched in order (the game's assets first, then the
/// folder the build fills with generated assets such as sounds). By default the roots are $CK_ASSETS (or
/// the source tree's assets/ when unset) followed by the build's generated/ folder.
class Assets {
 public:
  /// Replaces the roots (and forgets cached prefabs and resources).
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& Roots();
  /// Back to the default roots.
  static void ResetRoots();

  /// The file `relative` ("scenes/00_Launch.json") in the first root that has it; an existing absolute
  /// path is returned as is. Empty when no root has it.
  static std::filesystem::path Resolve(std::string_view relative);
  /// Paths relative to the roots of every file below `folder` with the extension (".json"), in every root,
  /// without duplicates, sorted. With `recursive`, sub-folders are searched too.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension,
                                       bool recursive = false);
  /// A file path as messages show it: "assets/scenes/01_Stage.json" (from the parent of its root).
  static std::string Display(const std::filesystem::path& file);
};

}  // namespace ck
