/*
 * Turns JSON values into field values, checking the shape first and throwing a FieldError that
 * says what was expected and what was found. Vectors, Euler angles and colour arrays pass through
 * ReadFloat, so they share its range check. References are only split into an object path and a
 * component name here; no object is looked up.
 */
#include "engine/scene/FieldCodec.h"

#include <cctype>

namespace ck {

namespace {

float ReadFloat(const nlohmann::json& value) {
  if (!value.is_number()) throw FieldError("expected a number, got " + DescribeJson(value));
  const float f = value.get<float>();
  // Checked after the conversion: 1e39 is a valid double but becomes infinity as a float.
  if (!std::isfinite(f)) throw FieldError("expected a number of at most 3.4e38, got " + DescribeJson(value));
  return f;
}

// `out` must have room for N floats in a row; the vector codecs pass the address of `x` and rely
// on the other members following it.
template <int N>
void ReadFloats(const nlohmann::json& value, float* out, const char* shape) {
  bool ok = value.is_array() && value.size() == static_cast<std::size_t>(N);
  // Testing `ok` first keeps value[i] from being reached on a non-array or an array of the wrong
  // length.
  for (int i = 0; ok && i < N; ++i) ok = value[i].is_number();
  if (!ok) throw FieldError(std::string("expected ") + shape + ", got " + DescribeJson(value));
  for (int i = 0; i < N; ++i) out[i] = ReadFloat(value[i]);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast matters because std::tolower is undefined for negative char values.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

void FieldCodec<bool>::Read(const nlohmann::json& value, bool& out, ReadContext&) {
  if (!value.is_boolean()) throw FieldError("expected true or false, got " + DescribeJson(value));
  out = value.get<bool>();
}

void FieldCodec<float>::Read(const nlohmann::json& value, float& out, ReadContext&) {
  out = ReadFloat(value);
}

// No float range check here, so 1e39 is accepted.
void FieldCodec<double>::Read(const nlohmann::json& value, double& out, ReadContext&) {
  if (!value.is_number()) throw FieldError("expected a number, got " + DescribeJson(value));
  out = value.get<double>();
}

void FieldCodec<std::string>::Read(const nlohmann::json& value, std::string& out, ReadContext&) {
  if (!value.is_string()) throw FieldError("expected a string, got " + DescribeJson(value));
  out = value.get<std::string>();
}

void FieldCodec<glm::vec2>::Read(const nlohmann::json& value, glm::vec2& out, ReadContext&) {
  ReadFloats<2>(value, &out.x, "[x, y]");
}

void FieldCodec<glm::vec3>::Read(const nlohmann::json& value, glm::vec3& out, ReadContext&) {
  ReadFloats<3>(value, &out.x, "[x, y, z]");
}

void FieldCodec<glm::vec4>::Read(const nlohmann::json& value, glm::vec4& out, ReadContext&) {
  ReadFloats<4>(value, &out.x, "[x, y, z, w]");
}

void FieldCodec<glm::quat>::Read(const nlohmann::json& value, glm::quat& out, ReadContext&) {
  // Read into a local first, so `out` stays unchanged if an angle is bad.
  glm::vec3 degrees;
  ReadFloats<3>(value, &degrees.x, "Euler degrees [x, y, z]");
  out = Transform::FromEuler(degrees);
}

void FieldCodec<Color>::Read(const nlohmann::json& value, Color& out, ReadContext&) {
  const char* expected = "expected a colour [r, g, b], [r, g, b, a] or \"#RRGGBB[AA]\", got ";
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    // Seven characters are '#' and three hex pairs; nine add a pair for alpha.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
      throw FieldError(expected + DescribeJson(value));
    float channels[4] = {1, 1, 1, 1};
    // Each pass reads one pair. "#FF8000" runs for i = 0 to 2 and gives 1, 128/255 (about 0.502)
    // and 0; alpha keeps its preset 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
      const int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
      if (hi < 0 || lo < 0) throw FieldError(expected + DescribeJson(value));
      channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return;
  }
  // Array channels are passed on as written, without the division by 255, so full red is [1, 0, 0]
  // and not [255, 0, 0].
  bool ok = value.is_array() && (value.size() == 3 || value.size() == 4);
  for (std::size_t i = 0; ok && i < value.size(); ++i) ok = value[i].is_number();
  if (!ok) throw FieldError(expected + DescribeJson(value));
  out = Color(ReadFloat(value[0]), ReadFloat(value[1]), ReadFloat(value[2]),
              value.size() == 4 ? ReadFloat(value[3]) : 1.0f);
}

namespace detail {

RefPath ReadRefPath(const nlohmann::json& value) {
  const char* expected =
      "expected a reference \"Path/To/Object\" or {\"object\": ..., \"component\": ...}, got ";
  if (value.is_string()) return {value.get<std::string>(), ""};
  // contains() must come before the lookup, since operator[] on a const object requires the key to
  // exist.
  if (!value.is_object() || !value.contains("object") || !value["object"].is_string())
    throw FieldError(expected + DescribeJson(value));
  RefPath where{value["object"].get<std::string>(), ""};
  // Any other key is refused, so a misspelt "component" raises an error instead of being ignored.
  for (const auto& [key, item] : value.items()) {
    if (key == "object") continue;
    if (key != "component" || !item.is_string()) throw FieldError(expected + DescribeJson(value));
    where.component = item.get<std::string>();
  }
  return where;
}

}  // namespace detail

}  // namespace ck
