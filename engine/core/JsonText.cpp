#include "engine/core/JsonText.h"

#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"

namespace ck {

namespace {

constexpr std::size_t kPreviewChars = 60;

/// Thrown from the parser's callback to stop at the first level too deep.
struct TooDeep {};

// The recursion is bounded by the budget: every level writes at least one character before going down.
template <class Json>
void AppendPreview(const Json& value, std::string& out, std::size_t budget) {
  if (out.size() > budget) return;
  if (value.is_array() || value.is_object()) {
    const bool object = value.is_object();
    out += object ? '{' : '[';
    bool first = true;
    for (auto it = value.begin(); it != value.end() && out.size() <= budget; ++it) {
      if (!first) out += ',';
      first = false;
      if (object) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ":";
      AppendPreview(*it, out, budget);
    }
    out += object ? '}' : ']';
  } else {
    std::string scalar = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (scalar.size() > budget) scalar.resize(budget + 1);
    out += scalar;
  }
}

template <class Json>
std::string Preview(const Json& value) {
  std::string text;
  AppendPreview(value, text, kPreviewChars);
  if (text.size() > kPreviewChars) text = text.substr(0, kPreviewChars - 3) + "...";
  return text;
}

std::string LineAndColumn(std::string_view text, std::size_t byte) {
  // byte counts from 1 and points at the last character read.
  const std::size_t end = std::min<std::size_t>(byte == 0 ? 0 : byte - 1, text.size());
  int line = 1, column = 1;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's messages start "[json.exception.parse_error.101] parse error at line 1, column 2: ...".
std::string Reason(const std::string& what) {
  if (auto at = what.find("column "); at != std::string::npos) {
    if (auto colon = what.find(": ", at); colon != std::string::npos) return what.substr(colon + 2);
  }
  if (auto bracket = what.find("] "); bracket != std::string::npos) return what.substr(bracket + 2);
  return what;
}

template <class Json>
Json Parse(std::string_view text, bool allowComments) {
  // The callback sees the depth of the enclosing value when an array or object opens.
  typename Json::parser_callback_t limit = [](int depth, typename Json::parse_event_t event, Json&) {
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth)
      throw TooDeep{};
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), limit, true, allowComments);
  } catch (const TooDeep&) {
    throw LoadError("bad JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  } catch (const typename Json::parse_error& e) {
    throw LoadError("bad JSON at " + LineAndColumn(text, e.byte) + ": " + Reason(e.what()));
  } catch (const typename Json::exception& e) {
    // A number out of range ("1e999") and the like.
    throw LoadError("bad JSON: " + Reason(e.what()));
  }
}

}  // namespace

nlohmann::json ParseJsonText(std::string_view text, bool allowComments) {
  return Parse<nlohmann::json>(text, allowComments);
}

nlohmann::ordered_json ParseOrderedJsonText(std::string_view text) {
  return Parse<nlohmann::ordered_json>(text, false);
}

std::string ReadInputFile(const std::string& path, const std::string& shownAs) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(shownAs + ": cannot read the file");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size > static_cast<std::streamoff>(kMaxInputFileBytes))
    throw LoadError(shownAs + ": the file is larger than " + std::to_string(kMaxInputFileBytes) + " bytes");
  in.seekg(0, std::ios::beg);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw LoadError(shownAs + ": cannot read the file");
  return buffer.str();
}

std::string DescribeJson(const nlohmann::json& value) { return Preview(value); }

std::string DescribeJson(const nlohmann::ordered_json& value) { return Preview(value); }

}  // namespace ck
