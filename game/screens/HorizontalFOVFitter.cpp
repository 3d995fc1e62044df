#include "game/screens/HorizontalFOVFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace curvekick {

namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
}  // namespace

float HorizontalFOVFitter::CalcAspect(float width, float height) { return width / height; }

float HorizontalFOVFitter::CalcHorizontalFOV(float verticalFOV, float aspect) {
  return 2.0f * std::atan(std::tan(verticalFOV * 0.5f * kDeg2Rad) * aspect) * kRad2Deg;
}

float HorizontalFOVFitter::CalcVerticalFOV(float horizontalFOV, float aspect) {
  return 2.0f * std::atan(std::tan(horizontalFOV * 0.5f * kDeg2Rad) / aspect) * kRad2Deg;
}

void HorizontalFOVFitter::Awake() { _camera = GetComponent<ck::Camera>(); }

void HorizontalFOVFitter::Update() {
  if (!_camera) return;
  if (!isDisable_) {
    const float baseAspect = CalcAspect(baseAspect_.x, baseAspect_.y);
    const float aspect =
        CalcAspect(static_cast<float>(ck::Screen::width()), static_cast<float>(ck::Screen::height()));
    // On the reference shape itself the round trip through the horizontal angle would be a rounding
    // error away from the authored value; keep it exact, so stages play as they were tuned.
    const float fitted = aspect == baseAspect
                             ? baseFieldOfView_
                             : CalcVerticalFOV(CalcHorizontalFOV(baseFieldOfView_, baseAspect), aspect);
    // A screen wider than the reference keeps the reference height instead: fitting its width there
    // would crop the top and bottom of the stage, and the kicker in the foreground with them.
    _camera->fieldOfView = std::max(fitted, baseFieldOfView_);
  } else if (_camera->fieldOfView != baseFieldOfView_) {
    _camera->fieldOfView = baseFieldOfView_;
  }
}

void HorizontalFOVFitter::Register(ck::ComponentRegistry& registry) {
  registry.Register<HorizontalFOVFitter>("HorizontalFOVFitter")
      .Field("_isDisable", &HorizontalFOVFitter::isDisable_)
      .Field("_baseAspect", &HorizontalFOVFitter::baseAspect_)
      .Field("_baseFieldOfView", &HorizontalFOVFitter::baseFieldOfView_);
}

}  // namespace curvekick
