#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace ck {

/// An easing curve: maps the linear progress of a tween, 0 to 1, to the progress of its value.
/// Scene files name them as written here: "Linear", "InSine", "OutSine", "InOutSine", "InQuad", ...
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The ease of a tween that names none. Sequences default to Linear so that their timeline keeps real time.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Number of eases in the catalogue; Ease values run from 0 to kEaseCount - 1.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// Eased progress for linear progress `t` in [0, 1]; 0 maps to 0 and 1 to 1. Elastic and back curves
/// overshoot, so the result may leave [0, 1] in between.
float EvaluateEase(Ease ease, float t);

/// The scene-file name of an ease ("InOutQuad").
std::string_view EaseName(Ease ease);

/// The ease called `name` (exact, case-sensitive), or nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

class ReadContext;
template <class T>
struct FieldCodec;

/// Scene fields of type Ease hold the ease's name ("InOutQuad"); anything else is a FieldError that
/// lists the names. Declared here so every reader of an Ease field sees it.
template <>
struct FieldCodec<Ease> {
  static void Read(const nlohmann::json& value, Ease& out, ReadContext& ctx);
};

}  // namespace ck
