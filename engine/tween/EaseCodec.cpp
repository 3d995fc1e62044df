// The scene-file codec of Ease (declared in Ease.h).
#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/tween/Ease.h"

namespace ck {

// Accepts only a string that EaseFromName knows; anything else leaves `out` untouched and throws a
// FieldError listing the accepted names, built by walking the enum values 0 to kEaseCount - 1.
void FieldCodec<Ease>::Read(const nlohmann::json& value, Ease& out, ReadContext&) {
  if (value.is_string()) {
    if (const std::optional<Ease> e = EaseFromName(value.get<std::string>())) {
      out = *e;
      return;
    }
  }
  std::string names;
  for (int i = 0; i < kEaseCount; ++i) {
    if (i) names += ", ";
    names += EaseName(static_cast<Ease>(i));
  }
  throw FieldError("expected an ease name (" + names + "), got " + DescribeJson(value));
}

}  // namespace ck
