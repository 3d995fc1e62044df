#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace ck {

/// Keyframes of one 3-component value; linear between keys, held before the first and after the last.
struct Keyframes {
  std::vector<float> times;       // seconds, increasing
  std::vector<glm::vec3> values;  // same count as times

  bool empty() const { return times.empty(); }
  glm::vec3 Sample(float t) const;
};

/// The keyframed local pose of one part of a figure.
struct PartCurves {
  std::string path;    // from the animated object, "Hips/LeftLeg"; "" is the object itself
  Keyframes position;  // local position
  Keyframes rotation;  // local Euler degrees (engine order), interpolated per angle
  Keyframes scale;     // local scale
};

/// A clip: part curves and optional root motion (the object's displacement from where the state began,
/// in that start pose's frame). See engine/animation/README.md for the file format.
struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds; at least the last key's time
  bool loop = false;
  std::vector<PartCurves> parts;
  Keyframes rootPosition;  // metres, in the start pose's frame
  Keyframes rootRotation;  // Euler degrees, relative to the start rotation

  bool hasRootMotion() const { return !rootPosition.empty() || !rootRotation.empty(); }

  /// Reads a clip; throws LoadError naming `where` and the bad member.
  static AnimationClip FromJson(const nlohmann::json& json, const std::string& name,
                                const std::string& where);
};

}  // namespace ck
