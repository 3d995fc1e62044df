/*
 * Passes each clock query, and the time scale setter, to the engine that is current at the moment
 * of the call; nothing is stored here, so an engine must exist first.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace ck {

float Time::DeltaTime() { return Engine::Current().deltaTime(); }
float Time::UnscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
double Time::Now() { return Engine::Current().now(); }
double Time::UnscaledNow() { return Engine::Current().unscaledNow(); }
float Time::TimeScale() { return Engine::Current().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
long long Time::FrameCount() { return Engine::Current().frameCount(); }
bool Time::InFixedStep() { return Engine::Current().inFixedStep(); }

}  // namespace ck
