#pragma once

#include <filesystem>
#include <string_view>

namespace ck {

/// The folder for the player's saved data of the application whose data folder is called `folderName`:
/// $XDG_DATA_HOME/<folderName>, or ~/.local/share/<folderName>. Only names the folder; SqliteStore::Open
/// creates it.
std::filesystem::path UserDataDir(std::string_view folderName);

}  // namespace ck
