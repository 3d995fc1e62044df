#pragma once

#include "engine/core/Component.h"

namespace ck {

class ComponentRegistry;

/// Settings for a whole subtree: alpha multiplies the colour of every graphic below it; interactable off
/// makes every button, toggle and drop-down below it ignore the pointer; blocksRaycasts off lets the
/// pointer pass through every graphic below it. Nested groups combine, unless a group ignores its parents.
class CanvasGroup : public Component {
 public:
  /// Its kind: every button asks for the groups above it each frame, without a cast.
  static constexpr Kind kKind = kCanvasGroup;
  using KindClass = CanvasGroup;
  CanvasGroup() { AddKind(kKind); }
  std::string_view TypeName() const override { return "CanvasGroup"; }

  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  /// Combined effect of the live groups on `object` and its ancestors.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const GameObject& object);

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace ck
