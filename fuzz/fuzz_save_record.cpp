// The stored save record, as the launch reads it: member by member over the defaults. Whatever the text,
// reading throws at most a JsonError, and the record it leaves writes a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/JsonRecord.h"
#include "game/flow/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  curvekick::SaveData record;
  try {
    (void)ck::OverwriteMembersFromJson(std::string_view(reinterpret_cast<const char*>(data), size), record);
  } catch (const ck::JsonError&) {
    return 0;
  }
  const std::string written = ck::ToJson(record);
  curvekick::SaveData again;
  ck::FromJsonOverwrite(written, again);
  if (ck::ToJson(again) != written) std::abort();
  return 0;
}
