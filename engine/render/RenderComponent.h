#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

namespace ck {

/// Base of every component that draws into the 3D view (mesh, line, trail and particle renderers).
/// A camera draws it when the camera's culling mask holds the renderer's layer bit.
class RenderComponent : public Component {
 public:
  /// Layer 0..31; cameras draw the layers in their cullingMask (e.g. a UI camera only draws layer 5).
  int layer = 0;

  /// Drawn this frame if a camera looks its way: enabled and its object active in the hierarchy.
  bool visible() const { return isActiveAndEnabled(); }
  /// World-space box around what it draws.
  virtual Bounds bounds() const = 0;
};

}  // namespace ck
