/*
 * Finds asset files by trying a list of root folders in order, and turns full paths back into
 * short ones for messages. The functions share one process-wide list, built on first use. Changing
 * it also clears the scene and resource caches, which could otherwise keep content found under the
 * old roots.
 */
#include "engine/scene/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <system_error>

#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace ck {

namespace fs = std::filesystem;

namespace {

// An empty CK_ASSETS counts as unset. The list may end up empty when the macros are undefined, and
// then no relative path resolves.
std::vector<fs::path> DefaultRoots() {
  std::vector<fs::path> roots;
  const char* env = std::getenv("CK_ASSETS");
  if (env && *env) {
    roots.emplace_back(env);
  } else {
#ifdef CK_SOURCE_ASSETS
    roots.emplace_back(CK_SOURCE_ASSETS);
#endif
  }
#ifdef CK_GENERATED_ASSETS
  roots.emplace_back(CK_GENERATED_ASSETS);
#endif
  return roots;
}

std::vector<fs::path>& RootList() {
  // Built once, so a later change of CK_ASSETS is seen only after ResetRoots.
  static std::vector<fs::path> roots = DefaultRoots();
  return roots;
}

}  // namespace

void Assets::SetRoots(std::vector<fs::path> roots) {
  RootList() = std::move(roots);
  SceneLoader::ClearCache();
  Resources::ClearCache();
}

const std::vector<fs::path>& Assets::Roots() { return RootList(); }

void Assets::ResetRoots() { SetRoots(DefaultRoots()); }

fs::path Assets::Resolve(std::string_view relative) {
  const fs::path wanted(relative);
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  std::error_code ec;
  if (wanted.is_absolute()) return fs::is_regular_file(wanted, ec) ? wanted : fs::path();
  for (const fs::path& root : RootList()) {
    fs::path candidate = root / wanted;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension, bool recursive) {
  // Paths are stored relative to their root, so the same file name in two roots becomes one entry.
  std::set<std::string> found;
  for (const fs::path& root : RootList()) {
    const fs::path dir = root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    auto add = [&](const fs::directory_entry& entry) {
      if (entry.is_regular_file() && entry.path().extension() == extension)
        found.insert(entry.path().lexically_relative(root).generic_string());
    };
    if (recursive)
      for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) add(entry);
    else
      for (const auto& entry : fs::directory_iterator(dir, ec)) add(entry);
  }
  return {found.begin(), found.end()};
}

std::string Assets::Display(const fs::path& file) {
  for (const fs::path& root : RootList()) {
    const fs::path relative = file.lexically_normal().lexically_relative(root.lexically_normal());
    // A leading ".." means the file lies outside this root, so the next one is tried.
    if (!relative.empty() && *relative.begin() != "..") {
      // A root written "/game/assets/" has an empty filename, so the name "assets" comes from its
      // parent path.
      const fs::path name = root.lexically_normal().filename().empty()
                                ? root.lexically_normal().parent_path().filename()
                                : root.lexically_normal().filename();
      return (name / relative).generic_string();
    }
  }
  return file.generic_string();
}

}  // namespace ck
