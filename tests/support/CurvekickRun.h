#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ck::test {

/// A whole file as text; "" when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// `s` quoted for the shell.
inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

/// What one run of the curvekick binary left behind.
struct CurvekickRun {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string out, err;
  std::vector<nlohmann::json> events;  // the lines of standard output that are JSON objects, in order

  /// The events of one type, in order.
  std::vector<nlohmann::json> OfType(const std::string& type) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& e : events)
      if (e["type"] == type) found.push_back(e);
    return found;
  }
  /// The expectations that failed, one event a line, then standard error: what a failed run says.
  std::string Failures() const {
    std::string text;
    for (const nlohmann::json& e : OfType("expect_failed")) text += e.dump() + "\n";
    return text + err;
  }
  /// "from>to" for every screen event.
  std::vector<std::string> Screens() const {
    std::vector<std::string> changes;
    for (const nlohmann::json& e : OfType("screen"))
      changes.push_back(e["from"].get<std::string>() + ">" + e["to"].get<std::string>());
    return changes;
  }
};

/// Runs `binary` with `args` and no standard input, after the shell assignments in `env` (may be ""),
/// keeping its standard output and error in files of `dir`.
inline CurvekickRun RunCurvekick(const std::string& binary, const std::vector<std::string>& args,
                                 const std::filesystem::path& dir, const std::string& env = "") {
  // Appended piece by piece: GCC 12 misreads `"literal" + std::string&&` as an overlapping copy.
  std::string command = env + ' ';
  command += ShellQuote(binary);
  for (const std::string& a : args) {
    command += ' ';
    command += ShellQuote(a);
  }
  command += " >";
  command += ShellQuote((dir / "out").string());
  command += " 2>";
  command += ShellQuote((dir / "err").string());
  command += " </dev/null";
  CurvekickRun r;
  const int raw = std::system(command.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadFile(dir / "out");
  r.err = ReadFile(dir / "err");
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') r.events.push_back(nlohmann::json::parse(line));
  return r;
}

}  // namespace ck::test
