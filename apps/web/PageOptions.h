#pragma once

#include <optional>
#include <string>

#include "engine/platform/DeviceClock.h"

namespace ck {

/// What the page's address asks of a run (`index.html?scenario=clear_stage1_then_next.json&events=1`):
///   scenario  replay that scenario file from the page's scenarios/ folder as a headless run would,
///             with fixed 1/60 s frames, a fresh in-memory store and the page's input ignored;
///   now       the device's local time at launch, YYYY-MM-DDTHH:MM:SS, as --now (wins over the
///             scenario's own);
///   events    1: collect the event stream in the page (Module.ckEvents), as --events would.
struct PageOptions {
  std::optional<std::string> scenario;  // file name inside /scenarios
  std::optional<LocalDateTime> now;
  bool events = false;

  /// Reads a query string ("?a=1&b=2", percent-encoded); throws UsageError for a scenario name that is
  /// not a plain file name or a malformed time.
  static PageOptions Parse(const std::string& query);
};

}  // namespace ck
