#include "game/flow/SaveData.h"

namespace curvekick {

SaveData SaveData::i_;

SaveData& SaveData::i() { return i_; }

}  // namespace curvekick
