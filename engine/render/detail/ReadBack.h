#pragma once

#include "engine/render/RgbaImage.h"

namespace ck::detail {

/// Reads `width` x `height` pixels of the bound read framebuffer as an opaque RGBA picture, top row
/// first (GL gives the bottom row first).
RgbaImage ReadFramebuffer(int width, int height);

}  // namespace ck::detail
