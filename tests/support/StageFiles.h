#pragma once

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ck::test {

/// The stage scene files of `assets` in build-list order (the launch scene, 00, left out).
inline std::vector<std::string> StageFiles(const std::filesystem::path& assets) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(assets / "scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  if (!names.empty()) names.erase(names.begin());
  return names;
}

/// The stage number of the scene file whose name ends in `suffix` ("_Dancer.json", or a whole file name):
/// its place in the build list, so that renumbering files or adding stages before it changes nothing for
/// the caller. Throws when no file ends so.
inline int StageOf(const std::filesystem::path& assets, const std::string& suffix) {
  const std::vector<std::string> files = StageFiles(assets);
  for (std::size_t i = 0; i < files.size(); ++i)
    if (files[i].ends_with(suffix)) return static_cast<int>(i) + 1;
  throw std::runtime_error("no stage file ending in " + suffix + " in " + assets.string());
}

}  // namespace ck::test
