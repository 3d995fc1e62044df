/*
 * Judges includes by the text of the paths alone, without opening the included header or resolving
 * search paths. CheckTree collects the source files, reads them line by line, takes the header
 * name from IncludedHeader and passes it with the root-relative path to CheckInclude, which
 * returns the first broken rule as a message. ReadEngineEdges supplies the optional module links,
 * while the game floors are fixed in a table here.
 */
#include "tests/layering/check/IncludeLayering.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace ck::layering {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

/// The game folder a file lives in ("flow", "gimmicks/mechanisms", ...), "" for game/ itself.
std::string GameFolder(const std::string& path) {
  // The path must start with "game/". For "game/gimmicks/hazards/Saw.h" the rest is
  // "gimmicks/hazards/Saw.h" and the cut at its second slash gives "gimmicks/hazards"; a file
  // directly in gimmicks/ stays "gimmicks", which has no floor.
  std::string rest = path.substr(std::string_view("game/").size());
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) return "";
  std::string folder = rest.substr(0, slash);
  if (folder == "gimmicks") {
    const size_t next = rest.find('/', slash + 1);
    if (next != std::string::npos) folder = rest.substr(0, next);
  }
  return folder;
}

/// The floors each game folder may include: itself and the floors under it.
const std::map<std::string, std::set<std::string>>& Floors() {
  // Each set is written out in full, since the lookup does not follow one folder's set into
  // another's. A new folder needs its own entry and a place in the set of each folder that may
  // include it.
  static const std::map<std::string, std::set<std::string>> floors{
      {"flow", {"flow"}},
      {"services", {"flow", "services"}},
      {"play", {"flow", "play"}},
      {"figures", {"flow", "play", "figures"}},
      {"gimmicks/mechanisms", {"flow", "play", "figures", "gimmicks/mechanisms"}},
      {"gimmicks/hazards", {"flow", "play", "figures", "gimmicks/hazards"}},
      {"screens", {"flow", "services", "screens"}},
  };
  return floors;
}

/// The name of the library a header belongs to when the game may not see it, or "".
std::string ForbiddenLibrary(const std::string& header) {
  if (StartsWith(header, "engine/")) return header == "engine/render/detail/Gl.h" ? "OpenGL" : "";
  // Game headers leave before the file name tests, so one whose name starts with "bt" or "stb_" is
  // not taken for a library.
  if (StartsWith(header, "game/")) return "";
  std::string base = header;
  if (const size_t slash = header.rfind('/'); slash != std::string::npos) base = header.substr(slash + 1);
  if (StartsWith(header, "SDL") || StartsWith(header, "SDL2/")) return "SDL";
  if (StartsWith(header, "bullet/") || StartsWith(header, "LinearMath/") ||
      StartsWith(header, "BulletCollision/") || StartsWith(header, "BulletDynamics/") ||
      StartsWith(base, "btBullet") || StartsWith(base, "bt"))
    return "Bullet";
  if (StartsWith(base, "sqlite3")) return "SQLite";
  if (StartsWith(header, "GL/") || StartsWith(header, "GLES") || StartsWith(header, "glad/") ||
      StartsWith(header, "epoxy/"))
    return "OpenGL";
  if (StartsWith(base, "stb_") || StartsWith(header, "stb/")) return "stb";
  return "";
}

/// The engine module of an engine path ("core" for engine/core/...), or "".
std::string EngineModule(std::string_view path) {
  if (!StartsWith(path, "engine/")) return "";
  path.remove_prefix(std::string_view("engine/").size());
  const size_t slash = path.find('/');
  return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash));
}

}  // namespace

std::string CheckInclude(const std::string& file, const std::string& header, const EngineEdges& edges) {
  // detail/ headers belong to their module: only its own files and its own tests include them.
  if (StartsWith(header, "engine/") && header.find("/detail/") != std::string::npos) {
    const std::string owner = EngineModule(header);
    // A file outside engine/ has the module "", which never equals the owner.
    const bool ownFile = EngineModule(file) == owner;
    const bool ownTest = StartsWith(file, "tests/engine/" + owner + "/");
    if (!ownFile && !ownTest) return "includes \"" + header + "\", a private header of engine/" + owner;
  }
  if (StartsWith(file, "engine/")) {
    for (const std::string_view layer : {"game/", "apps/", "tests/"})
      if (StartsWith(header, layer))
        return "the engine includes \"" + header + "\" of " + std::string(layer) +
               "; the engine knows nothing of the layers above it";
    const std::string from = EngineModule(file), to = EngineModule(header);
    // The edge is checked only between two different modules, and only when the including module
    // has an entry; with the default empty map this rule never fires. Edges are direct: if tween
    // lists ui and ui lists core, tween still has to list core itself.
    if (const auto declared = edges.find(from);
        !to.empty() && to != from && declared != edges.end() && !declared->second.contains(to))
      return "engine/" + from + " includes \"" + header + "\" but ck_" + from + " does not link ck_" + to +
             "; declare the edge in engine/" + from + "/CMakeLists.txt";
    return "";
  }
  // Files in apps/, tools/, bench/ and tests/ are bound only by the detail/ rule above.
  if (!StartsWith(file, "game/")) return "";

  if (const std::string library = ForbiddenLibrary(header); !library.empty())
    return "the game includes \"" + header + "\" (" + library + "); it speaks only the engine's vocabulary";
  for (const char* layer : {"apps/", "tests/"})
    if (StartsWith(header, layer)) return "the game includes \"" + header + "\" from a layer above it";
  if (!StartsWith(header, "game/")) return "";

  const std::string from = GameFolder(file);
  if (from.empty()) return "";  // game/ itself stands on every floor
  const auto floor = Floors().find(from);
  // A folder missing from the table is rejected for any game/ header, even one of its own, so a
  // new folder has to be given a floor.
  if (floor == Floors().end())
    return "game/" + from + "/ is on no floor; add it to the floors in game/README.md and the layering check";
  const std::string to = GameFolder(header);
  if (to.empty()) return "game/" + from + "/ includes \"" + header + "\", which stands above every floor";
  if (!floor->second.contains(to))
    return "game/" + from + "/ includes \"" + header + "\" of game/" + to +
           "/, which is not on a floor under it (game/README.md)";
  return "";
}

EngineEdges ReadEngineEdges(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Failing loudly matters here, as an empty map would silently turn the edge check off.
  if (!in) throw std::runtime_error(file.string() + ": cannot read the engine module edges");
  EngineEdges edges;
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // The entry is created even when no names follow the colon, so "core:" means core may include
    // no other module, while a module without a line is left unchecked.
    std::set<std::string>& to = edges[line.substr(0, colon)];
    std::istringstream names(line.substr(colon + 1));
    for (std::string name; names >> name;) to.insert(name);
  }
  return edges;
}

std::string IncludedHeader(const std::string& line) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::smatch match;
  return std::regex_search(line, match, include) ? match[1].str() : "";
}

std::vector<Violation> CheckTree(const std::filesystem::path& root, const EngineEdges& edges) {
  std::vector<Violation> found;
  std::vector<std::filesystem::path> files;
  for (const char* top : {"engine", "game", "apps", "tools", "bench", "tests"}) {
    const std::filesystem::path dir = root / top;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inl"))
        files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; sorting gives the same report on each run.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& path : files) {
    // The rules compare prefixes such as "engine/", so the path must be relative to the root and
    // use '/' on every platform.
    const std::string relative = std::filesystem::relative(path, root).generic_string();
    std::ifstream in(path);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      // Counted before the skip below, so numbers start at 1 and take in the lines that include
      // nothing.
      ++number;
      const std::string header = IncludedHeader(line);
      if (header.empty()) continue;
      if (std::string message = CheckInclude(relative, header, edges); !message.empty())
        found.push_back({relative, number, std::move(message)});
    }
  }
  return found;
}

}  // namespace ck::layering
