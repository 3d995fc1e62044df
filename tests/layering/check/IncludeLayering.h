#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ck::layering {

/// One include that breaks the layering: where it is and what rule it breaks.
struct Violation {
  std::string file;  // relative to the repository root, with '/' separators
  int line = 0;
  std::string message;
};

/// The engine modules each engine module links directly, as CMake declares them ("tween" -> {"core",
/// "render", "scene", "ui"}). Empty: the module edges are not checked.
using EngineEdges = std::map<std::string, std::set<std::string>>;

/// Reads the edges file the build writes: one line per module, "tween: core scene render ui".
EngineEdges ReadEngineEdges(const std::filesystem::path& file);

/// Why `file` (a path relative to the repository root) may not include `header` (the text between the
/// quotes or angle brackets), or "" when it may. The rules:
///   - engine/ includes no game/, apps/ or tests/ header, and an engine module includes another
///     module's headers only along an edge CMake declares (when `edges` has the module);
///   - game/ includes no SDL, Bullet, SQLite, OpenGL or stb header, and no apps/ or tests/ header;
///   - only a module itself (and its tests) includes the module's detail/ headers;
///   - inside game/ a folder includes only itself and the floors under it (game/README.md).
std::string CheckInclude(const std::string& file, const std::string& header, const EngineEdges& edges = {});

/// The header named by an #include line, or "" when `line` is no include.
std::string IncludedHeader(const std::string& line);

/// Every violation in the engine/, game/, apps/, tools/, bench/ and tests/ sources under `root`, in path
/// and line order.
std::vector<Violation> CheckTree(const std::filesystem::path& root, const EngineEdges& edges = {});

}  // namespace ck::layering
