#include "engine/storage/JsonRecord.h"

namespace ck::detail {

namespace {

template <class Json>
[[noreturn]] void Mismatch(const std::string& path, std::string_view expected, const Json& got) {
  std::string shown = got.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
  const std::string where = path.empty() ? "the JSON text" : "member \"" + path + "\"";
  throw JsonError(where + ": expected " + std::string(expected) + ", got " + got.type_name() + " " + shown);
}

}  // namespace

nlohmann::json Parse(std::string_view text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw JsonError(std::string("invalid JSON: ") + e.what());
  }
}

void ThrowMismatch(const std::string& path, std::string_view expected, const nlohmann::json& got) {
  Mismatch(path, expected, got);
}

void ThrowMismatch(const std::string& path, std::string_view expected, const nlohmann::ordered_json& got) {
  Mismatch(path, expected, got);
}

}  // namespace ck::detail
