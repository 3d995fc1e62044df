#pragma once

#include <cmath>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/tween/detail/TweenBody.h"

namespace ck::detail {

/// The value type a getter returns.
template <class Getter>
using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

/// How values of T are blended: Lerp(a, b, t) at progress t (t may leave [0, 1] for overshooting eases),
/// and Add(a, b) for relative tweens.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Add(float a, float b) { return a + b; }
};
template <>
struct TweenValue<double> {
  static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
  static double Add(double a, double b) { return a + b; }
};
/// Integers blend in double precision and round half away from zero.
template <>
struct TweenValue<int> {
  static int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
  }
  static int Add(int a, int b) { return a + b; }
};
template <>
struct TweenValue<long long> {
  static long long Lerp(long long a, long long b, float t) {
    return std::llround(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t);
  }
  static long long Add(long long a, long long b) { return a + b; }
};
template <glm::length_t N>
struct TweenValue<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static V Lerp(const V& a, const V& b, float t) { return a + (b - a) * t; }
  static V Add(const V& a, const V& b) { return a + b; }
};
/// Quaternions turn the shortest way; relative means "then turn by b".
template <>
struct TweenValue<glm::quat> {
  static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    glm::quat e = b;
    if (glm::dot(a, e) < 0) e = -e;
    return glm::normalize(glm::slerp(a, e, t));
  }
  static glm::quat Add(const glm::quat& a, const glm::quat& b) { return glm::normalize(a * b); }
};
template <>
struct TweenValue<Color> {
  static Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

/// Tweens a value through a getter and a setter, held by value (no std::function unless given one).
template <class T, class Getter, class Setter>
class ValueBody final : public TweenBody {
 public:
  ValueBody(Getter get, Setter set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to), end_(to) {}
  void Capture(bool relative) override {
    start_ = static_cast<T>(get_());
    end_ = relative ? TweenValue<T>::Add(start_, to_) : to_;
  }
  void Apply(float eased, float) override { set_(TweenValue<T>::Lerp(start_, end_, eased)); }

 private:
  Getter get_;
  Setter set_;
  T to_;
  T start_{};
  T end_;
};

}  // namespace ck::detail
