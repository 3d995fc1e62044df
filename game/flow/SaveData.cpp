/*
 * Holds the single save record that i() hands out by reference.
 */
#include "game/flow/SaveData.h"

namespace curvekick {

SaveData SaveData::_i;

SaveData& SaveData::i() { return _i; }

}  // namespace curvekick
