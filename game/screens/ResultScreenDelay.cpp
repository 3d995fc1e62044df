/*
 * Picks the wait from the debug switch on every call.
 */
#include "game/screens/ResultScreenDelay.h"

#include "game/flow/DebugSettingSO.h"

namespace curvekick {

float ResultScreenDelay() { return DebugSettingSO::i()->isDelayScreenTrans ? 4.2f : 1.2f; }

}  // namespace curvekick
