#pragma once

#include <string>

namespace ck {

/// A message box over the game's window for an error the player must see before the game ends (a stage
/// file that cannot be loaded); where no box can be shown, nothing happens.
class ErrorBox {
 public:
  static void Show(const std::string& title, const std::string& message);
};

}  // namespace ck
