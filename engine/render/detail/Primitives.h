#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace ck::detail {

/// Builds the primitive mesh of that name (see Mesh), or nullptr for an unknown name.
std::shared_ptr<Mesh> MakePrimitive(std::string_view name);
const std::vector<std::string_view>& PrimitiveNames();

}  // namespace ck::detail
