#pragma once

namespace curvekick {

/// Registers every engine module's component types and every game floor's, so scene and data files can
/// name them. The one registration path: the app, the tests and the benchmarks all call it. Safe to call
/// more than once.
void RegisterAllComponents();

}  // namespace curvekick
