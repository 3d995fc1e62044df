/*
 * Holds one plug-in for the whole process, filling the empty slot on demand.
 */
#include "engine/platform/VibrationPlugin.h"

#include <utility>

#include "engine/platform/DesktopVibrationPlugin.h"

namespace ck {

namespace {

std::unique_ptr<VibrationPlugin>& Held() {
  static std::unique_ptr<VibrationPlugin> plugin;
  return plugin;
}

}  // namespace

VibrationPlugin& VibrationPlugin::Current() {
  if (!Held()) Held() = std::make_unique<DesktopVibrationPlugin>();
  return *Held();
}

// Destroys the previous plug-in, so no reference from Current() may outlive this call.
void VibrationPlugin::Set(std::unique_ptr<VibrationPlugin> plugin) { Held() = std::move(plugin); }

}  // namespace ck
