/*
 * Works out the data folder's path from the environment, with the user's home as the fallback for
 * $XDG_DATA_HOME.
 */
#include "engine/storage/UserDataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace ck {

namespace {

std::filesystem::path HomeDir() {
  // An empty HOME counts as unset; the password database is asked next, and the working directory
  // is the last resort.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // Backs the strings that entry points to, so it must outlive the use of pw_dir.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path UserDataDir(std::string_view folderName) {
  // A relative $XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / folderName;
  }
  return HomeDir() / ".local" / "share" / folderName;
}

}  // namespace ck
