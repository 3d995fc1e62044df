/*
 * Turns the laid-out graphics of a world into quads, and can hook itself into the renderer as its
 * overlay.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/UiLayout.h"

namespace ck {

void CanvasPainter::Paint(const World& world, Draw2D& out) {
  for (const UiGraphicVisit& v : UiLayout::Graphics(world)) {
    const Color c = v.graphic->color(), t = v.graphic->tint();
    const Color drawn{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * v.group.alpha};
    // Tested after group alpha, so a faded-out group costs no quads.
    if (drawn.a <= 0.0f) continue;
    v.graphic->Populate(v.frame.toScreen, v.frame.rect, drawn, out);
  }
}

void CanvasPainter::Attach(Renderer& renderer) {
  renderer.SetOverlay([](Draw2D& out) {
    // The engine is looked up on each call, so no world is held between frames.
    if (Engine::Exists()) Paint(Engine::Current().world(), out);
  });
}

}  // namespace ck
