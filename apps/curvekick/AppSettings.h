#pragma once

#include <string_view>

namespace ck {

/// The application's own names, which the engine takes as settings: the window's title and the name of
/// the player's data folder ($XDG_DATA_HOME/<name>).
struct AppSettings {
  static constexpr std::string_view kWindowTitle = "curvekick";
  static constexpr std::string_view kDataFolderName = "curvekick";
};

}  // namespace ck
