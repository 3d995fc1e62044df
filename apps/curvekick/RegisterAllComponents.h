#pragma once

namespace ck {

/// Registers every module's component types (and the game's) with the component registry, so scene
/// files can name them. Safe to call more than once.
void RegisterAllComponents();

}  // namespace ck
