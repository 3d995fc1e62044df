#include "game/flow/SaveData.h"

namespace curvekick {

SaveData SaveData::_i;

SaveData& SaveData::i() { return _i; }

void SaveData::ResetForTests() { _i = SaveData(); }

}  // namespace curvekick
