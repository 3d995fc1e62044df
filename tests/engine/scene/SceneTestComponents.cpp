/*
 * Ties the names used in scene files to the test enum, record and components, by member pointer or
 * by setter, and supplies the shared hook list and the fixture folders.
 */
#include "SceneTestComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace ck::test {

std::vector<std::string>& HookLog::Entries() {
  // Built on first use and shared by the whole process, so entries left by an earlier test stay
  // until someone clears the list.
  static std::vector<std::string> entries;
  return entries;
}

void RegisterTestComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  RegisterEnum<Mode>({{"Idle", Mode::Idle}, {"Run", Mode::Run}, {"Fly", Mode::Fly}});
  r.RegisterRecord<Settings>("Settings")
      .Field("volume", &Settings::volume)
      .Field("label", &Settings::label)
      .Field("levels", &Settings::levels)
      .Field("mode", &Settings::mode);
  r.Register<HookLog>("HookLog").Field("label", &HookLog::label);
  // Fields name the member to fill, but scaledSpeed goes through its setter, which doubles the
  // value: 3 ends up as 6. boundAtAwake is not listed because Awake works it out.
  r.Register<Probe>("Probe")
      .Field("speed", &Probe::speed)
      .Field("count", &Probe::count)
      .Field("flag", &Probe::flag)
      .Field("precise", &Probe::precise)
      .Field("label", &Probe::label)
      .Field("offset", &Probe::offset)
      .Field("size", &Probe::size)
      .Field("rect", &Probe::rect)
      .Field("turn", &Probe::turn)
      .Field("tint", &Probe::tint)
      .Field("mode", &Probe::mode)
      .Field("steps", &Probe::steps)
      .Field("settings", &Probe::settings)
      .Field("target", &Probe::target)
      .Field("anchor", &Probe::anchor)
      .Field("other", &Probe::other)
      .Field("log", &Probe::log)
      .Field("targets", &Probe::targets)
      .Field("spawn", &Probe::spawn)
      .Property("scaledSpeed", &Probe::SetScaledSpeed);
  r.Register<Walker>("Walker").Field("stride", &Walker::stride);
  // Only sprint is listed here; Base<Walker> brings in stride from the parent type.
  r.Register<Runner>("Runner").Base<Walker>().Field("sprint", &Runner::sprint);
}

std::string GoodAssets() { return std::string(CK_SCENE_FIXTURES) + "/assets"; }
std::string BrokenAssets() { return std::string(CK_SCENE_FIXTURES) + "/broken"; }

}  // namespace ck::test
