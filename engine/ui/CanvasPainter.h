#pragma once

namespace ck {

class Draw2D;
class Renderer;
class World;

/// Records every active root canvas of a world as 2D quads, canvases by ascending sortOrder (equal
/// orders in creation order), each in hierarchy order. Needs no graphics device: tests read the quads.
class CanvasPainter {
 public:
  static void Paint(const World& world, Draw2D& out);
  /// Makes the renderer draw the current engine's canvases as its overlay, every frame.
  static void Attach(Renderer& renderer);
};

}  // namespace ck
