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

/// The stage number of the scene file named "NN_<name>.json": its place in the build list, so that a
/// renumbering or a stage added before it changes nothing for the caller.
inline int StageNumber(const std::filesystem::path& assets, const std::string& name) {
  const std::vector<std::string> files = StageFiles(assets);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& f = files[i];
    const auto underscore = f.find('_');
    if (underscore != std::string::npos && f.substr(underscore + 1) == name + ".json")
      return static_cast<int>(i) + 1;
  }
  throw std::runtime_error("no stage file *_" + name + ".json in " + assets.string());
}

}  // namespace ck::test
