#pragma once

namespace curvekick {

/// Seconds from a result screen's start to its canvas appearing: 1.2, or 4.2 with the debug delay switch
/// on. Read each time a result canvas opens.
float ResultScreenDelay();

}  // namespace curvekick
