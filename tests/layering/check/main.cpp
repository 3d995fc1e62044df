// Checks the include graph of the tree against the layering rules; prints one line per offending
// include (file:line: what is wrong) and exits with 1 when there is any. With --engine-edges, an engine
// module's includes of other modules are also checked against the links CMake declares.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "tests/layering/check/IncludeLayering.h"

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string_view(argv[2]) == "--engine-edges")) {
    std::fprintf(stderr, "usage: %s REPOSITORY_ROOT [--engine-edges FILE]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  if (!std::filesystem::is_directory(root / "engine")) {
    std::fprintf(stderr, "%s: no engine/ folder; not a repository root\n", argv[1]);
    return 2;
  }
  ck::layering::EngineEdges edges;
  if (argc == 4) {
    try {
      edges = ck::layering::ReadEngineEdges(argv[3]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 2;
    }
  }
  const auto violations = ck::layering::CheckTree(root, edges);
  for (const auto& v : violations) std::printf("%s:%d: %s\n", v.file.c_str(), v.line, v.message.c_str());
  if (!violations.empty()) {
    std::printf("%zu include(s) break the layering\n", violations.size());
    return 1;
  }
  std::printf("the include graph keeps the layering\n");
  return 0;
}
