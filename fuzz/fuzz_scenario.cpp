// A scenario file as --scenario reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "apps/curvekick/Scenario.h"
#include "engine/core/Errors.h"

// Parses the bytes straight from memory; a LoadError is a normal refusal, while any other
// exception escapes to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    ck::Scenario::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const ck::LoadError&) {
  }
  return 0;
}
