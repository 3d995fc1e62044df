#pragma once

#include <filesystem>

namespace ck {

/// The folder for the player's saved data: $XDG_DATA_HOME/curvekick, or ~/.local/share/curvekick.
/// Only names the folder; SqliteStore::Open creates it.
std::filesystem::path UserDataDir();

}  // namespace ck
