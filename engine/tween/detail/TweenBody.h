#pragma once

namespace ck::detail {

/// What a tween animates: reads its start value once and writes the value for a given progress.
/// One subclass per kind of value or shortcut; it lives in the slot's inline buffer when it fits.
class TweenBody {
 public:
  virtual ~TweenBody() = default;
  /// Reads the start value; with `relative` the end value is the start plus the change.
  virtual void Capture(bool relative) = 0;
  /// Writes the value at eased progress `eased`; `linear` is the un-eased progress of the loop.
  virtual void Apply(float eased, float linear) = 0;
};

/// A body that animates nothing (delayed calls, intervals).
class EmptyBody final : public TweenBody {
 public:
  void Capture(bool) override {}
  void Apply(float, float) override {}
};

}  // namespace ck::detail
