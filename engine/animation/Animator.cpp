/*
 * Plays controller states by sampling clip curves and writing local poses to the object and its
 * parts. Bind resolves each part path once and remembers its pose; after that Advance moves the
 * state time, picks a transition and calls ApplyPose. A fired transition takes a snapshot of the
 * current pose, enters its target through Play and fades from the snapshot. The setters, Play and
 * Advance bind on demand, while the const getters do not and answer from whatever is bound
 * already.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ck {

namespace {

struct Pose {
  glm::vec3 position{0.0f};
  // glm::quat takes w first, so this is the identity rotation.
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

}  // namespace

/// One animated part: its transform, its pose when the controller was bound, and what clips touch.
struct Animator::Binding {
  std::string path;
  Ref<Transform> transform;
  Pose bind;
  bool position = false, rotation = false, scale = false;
};

struct Animator::Impl {
  std::shared_ptr<const AnimatorController> controller;
  bool bound = false;
  bool given = false;         // set through SetController, not by asset name
  std::string boundName;      // the asset name bound last
  std::vector<float> values;  // per parameter; a set trigger is 1
  std::vector<Binding> bindings;
  std::vector<std::vector<int>> partBinding;  // per clip, per part: index in bindings or -1

  int state = -1;
  float time = 0;  // seconds of state time (after speeds)
  // Length of the running cross-fade and the seconds spent in it; both are 0 when a state was
  // entered without one.
  float blend = 0, blendElapsed = 0;
  std::vector<Pose> from;  // pose of every binding when the cross-fade began

  bool rootMotion = false;
  // The pose that the root curves are relative to: taken in Play, then moved on by each finished
  // loop.
  glm::vec3 rootStartPosition{0.0f};
  glm::quat rootStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Loops already added to the root start pose, so that each one counts once.
  long long loopsApplied = 0;

  const AnimatorController::State* Current() const {
    return controller && state >= 0 ? &controller->states()[state] : nullptr;
  }
  const AnimationClip* ClipOf(const AnimatorController::State& s) const {
    return s.clip >= 0 ? &controller->clips()[s.clip] : nullptr;
  }
  // Not wrapped for loops: 1.2 s into a 0.8 s clip gives 1.5. A state with no clip or a
  // zero-length one goes from 0 to 1 as soon as time passes, so an exit time of up to 1 can still
  // be reached.
  float Normalized() const {
    const auto* s = Current();
    if (!s) return 0;
    const AnimationClip* clip = ClipOf(*s);
    if (!clip || clip->length <= 0) return time > 0 ? 1.0f : 0.0f;
    return time / clip->length;
  }
};

Animator::Animator() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  // A fresh Impl drops the old bindings, parameter values and playing state together.
  impl_ = std::make_unique<Impl>();
  impl_->controller = std::move(c);
  impl_->given = true;
  Bind();
}

void Animator::Awake() { EnsureBound(); }

void Animator::EnsureBound() {
  Impl& m = *impl_;
  // A controller given directly is bound once. Otherwise a changed `controller` name causes a new
  // binding on the next call that gets here.
  if (m.given ? !m.bound : (!m.bound || m.boundName != controller)) Bind();
}

void Animator::Bind() {
  Impl& m = *impl_;
  // Set before anything else, like boundName: Play below calls EnsureBound, which would otherwise
  // enter Bind again. It also means a failed load is logged once and not tried again each frame.
  m.bound = true;
  if (!m.given) {
    m.controller.reset();
    m.boundName = controller;
  }
  if (!m.controller && !controller.empty()) {
    try {
      m.controller = AnimatorController::Load(controller);
    } catch (const LoadError& e) {
      Log::Error(gameObject().name() + ": Animator: " + e.what());
    }
  }
  if (!m.controller) return;
  const AnimatorController& c = *m.controller;
  m.values.clear();
  for (const auto& p : c.parameters()) m.values.push_back(p.defaultValue);
  m.bindings.clear();
  m.partBinding.assign(c.clips().size(), {});
  for (std::size_t ci = 0; ci < c.clips().size(); ++ci) {
    for (const PartCurves& part : c.clips()[ci].parts) {
      int index = -1;
      // Clips that key the same path share one binding. If clip 0 has Hips and Head and clip 1 has
      // only Head, partBinding becomes {0, 1} and {1}.
      for (std::size_t b = 0; b < m.bindings.size(); ++b)
        if (m.bindings[b].path == part.path) index = static_cast<int>(b);
      if (index < 0) {
        Transform* t = part.path.empty() ? &transform() : transform().Find(part.path);
        if (!t) Log::Info(gameObject().name() + ": Animator: no part \"" + part.path + "\"");
        Binding b;
        b.path = part.path;
        // A part that was not found still gets a binding, with no transform, so the indices stay
        // in step with the clip's parts; ApplyPose skips it.
        b.transform = t;
        if (t) b.bind = {t->localPosition(), t->localRotation(), t->localScale()};
        m.bindings.push_back(std::move(b));
        index = static_cast<int>(m.bindings.size()) - 1;
      }
      Binding& b = m.bindings[index];
      // Collected over all clips, so a state whose clip leaves out a property another clip keys
      // puts it back to the bind pose.
      b.position = b.position || !part.position.empty();
      b.rotation = b.rotation || !part.rotation.empty();
      b.scale = b.scale || !part.scale.empty();
      m.partBinding[ci].push_back(index);
    }
  }
  if (!c.states().empty()) Play(c.states()[c.defaultState()].name);
}

// The trigger stays set until a transition that tests it fires or ResetTrigger clears it. A
// parameter of another type is left alone.
void Animator::SetTrigger(std::string_view name) {
  EnsureBound();
  if (!impl_->controller) return;
  const int i = impl_->controller->FindParameter(name);
  if (i >= 0 && impl_->controller->parameters()[i].type == AnimatorController::ParameterType::Trigger)
    impl_->values[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  EnsureBound();
  if (!impl_->controller) return;
  const int i = impl_->controller->FindParameter(name);
  if (i >= 0 && impl_->controller->parameters()[i].type == AnimatorController::ParameterType::Trigger)
    impl_->values[i] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  EnsureBound();
  if (!impl_->controller) return;
  const int i = impl_->controller->FindParameter(name);
  if (i >= 0 && impl_->controller->parameters()[i].type == AnimatorController::ParameterType::Bool)
    impl_->values[i] = value ? 1.0f : 0.0f;
}

// The type is not checked here: a pending trigger or a nonzero float also reads as true.
bool Animator::GetBool(std::string_view name) const {
  if (!impl_->controller) return false;
  const int i = impl_->controller->FindParameter(name);
  return i >= 0 && impl_->values[i] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  EnsureBound();
  if (!impl_->controller) return;
  const int i = impl_->controller->FindParameter(name);
  if (i >= 0 && impl_->controller->parameters()[i].type == AnimatorController::ParameterType::Float)
    impl_->values[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
  if (!impl_->controller) return 0;
  const int i = impl_->controller->FindParameter(name);
  return i >= 0 ? impl_->values[i] : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
  return impl_->controller && impl_->controller->FindParameter(name) >= 0;
}

std::string_view Animator::currentState() const {
  const auto* s = impl_->Current();
  return s ? std::string_view(s->name) : std::string_view();
}

float Animator::normalizedTime() const { return impl_->Normalized(); }

bool Animator::inTransition() const { return impl_->blendElapsed < impl_->blend; }

// Playing the current state again restarts it. No transform changes here; the new pose is written
// by the next ApplyPose.
void Animator::Play(std::string_view name) {
  EnsureBound();
  Impl& m = *impl_;
  if (!m.controller) return;
  const int s = m.controller->FindState(name);
  if (s < 0) return;
  m.state = s;
  m.time = 0;
  m.blend = m.blendElapsed = 0;
  const AnimationClip* clip = m.ClipOf(m.controller->states()[s]);
  m.rootMotion = clip && clip->hasRootMotion();
  m.rootStartPosition = transform().localPosition();
  m.rootStartRotation = transform().localRotation();
  m.loopsApplied = 0;
}

void Animator::Update() { Advance(Time::DeltaTime()); }

void Animator::Advance(float seconds) {
  EnsureBound();
  Impl& m = *impl_;
  if (!m.controller || m.state < 0) return;
  const AnimatorController& c = *m.controller;
  const float dt = seconds * speed;

  m.time += dt * c.states()[m.state].speed;
  // The fade runs on dt without the state's own speed. With seconds 0.1, speed 2 and a state speed
  // of 0.5, the state gains 0.1 s and the fade 0.2 s.
  if (m.blend > 0) m.blendElapsed = std::min(m.blendElapsed + dt, m.blend);

  // The first transition whose tests pass fires: any-state ones first, then the current state's.
  const auto passes = [&](const AnimatorController::Transition& t) {
    // Compared with the total time, not the time within one loop, so once reached it keeps passing
    // while the state plays forward.
    if (t.exitTime && m.Normalized() < *t.exitTime) return false;
    // All conditions must hold; with an empty list the exit time alone decides.
    for (const auto& cond : t.conditions) {
      const float v = m.values[cond.parameter];
      switch (cond.mode) {
        case AnimatorController::Condition::Mode::If:
          if (v == 0) return false;
          break;
        case AnimatorController::Condition::Mode::IfNot:
          if (v != 0) return false;
          break;
        case AnimatorController::Condition::Mode::Greater:
          if (!(v > cond.threshold)) return false;
          break;
        case AnimatorController::Condition::Mode::Less:
          if (!(v < cond.threshold)) return false;
          break;
      }
    }
    return true;
  };
  const AnimatorController::Transition* fired = nullptr;
  // Transitions into the state already playing are skipped here, or a bool held true would restart
  // it on every advance. A state's own list may still target itself.
  for (const auto& t : c.anyStateTransitions())
    if (t.target != m.state && passes(t)) {
      fired = &t;
      break;
    }
  if (!fired)
    for (const auto& t : c.states()[m.state].transitions)
      if (passes(t)) {
        fired = &t;
        break;
      }

  // The old state is posed first, so the snapshot below and the root start pose taken in Play
  // include this step's motion.
  ApplyPose();
  if (fired) {
    // Only the triggers this transition tested are used up; others stay set for later transitions.
    for (const auto& cond : fired->conditions)
      if (c.parameters()[cond.parameter].type == AnimatorController::ParameterType::Trigger)
        m.values[cond.parameter] = 0;
    m.from.clear();
    for (const Binding& b : m.bindings) {
      // A missing part contributes its bind pose, which keeps `from` parallel to the bindings.
      Transform* t = b.transform.Get();
      m.from.push_back(t ? Pose{t->localPosition(), t->localRotation(), t->localScale()} : b.bind);
    }
    const float blend = fired->blend;
    Play(c.states()[fired->target].name);
    // Must follow Play, which resets the fade to 0.
    m.blend = std::max(blend, 0.0f);
    m.blendElapsed = 0;
  }

  // Shows the new state in the same step: with no fade its first pose appears at once, with one
  // the parts start at the snapshot.
  if (fired) ApplyPose();
}

// Needs a controller and a valid state, which Advance has checked.
void Animator::ApplyPose() {
  Impl& m = *impl_;
  const AnimatorController& c = *m.controller;
  // Pose of the state: the bind pose, with what its clip keys.
  const AnimatorController::State& state = c.states()[m.state];
  const AnimationClip* clip = m.ClipOf(state);
  // With a 2 s clip and a time of 5 s, a looping state samples at 1 s and any other holds at 2 s.
  float t = m.time;
  if (clip && clip->length > 0)
    t = state.loop ? std::fmod(m.time, clip->length) : std::min(m.time, clip->length);
  // fmod keeps the sign, so a loop played backward needs the length added: -0.5 s in a 2 s clip
  // becomes 1.5 s.
  if (t < 0) t += clip ? clip->length : 0;
  std::vector<Pose> pose;
  pose.reserve(m.bindings.size());
  for (const Binding& b : m.bindings) pose.push_back(b.bind);
  if (clip)
    for (std::size_t p = 0; p < clip->parts.size(); ++p) {
      const PartCurves& part = clip->parts[p];
      Pose& out = pose[m.partBinding[state.clip][p]];
      if (!part.position.empty()) out.position = part.position.Sample(t);
      // The angles are interpolated first and turned into a quaternion afterwards.
      if (!part.rotation.empty()) out.rotation = Transform::FromEuler(part.rotation.Sample(t));
      if (!part.scale.empty()) out.scale = part.scale.Sample(t);
    }
  // Weight of the new state: 0.05 s into a 0.2 s fade gives 0.25. The old state stands still in
  // its snapshot during the fade.
  const float w = m.blend > 0 ? m.blendElapsed / m.blend : 1.0f;
  for (std::size_t i = 0; i < m.bindings.size(); ++i) {
    const Binding& b = m.bindings[i];
    Transform* tr = b.transform.Get();
    if (!tr) continue;
    Pose p = pose[i];
    if (w < 1 && i < m.from.size()) {
      p.position = glm::mix(m.from[i].position, p.position, w);
      p.rotation = glm::slerp(m.from[i].rotation, p.rotation, w);
      p.scale = glm::mix(m.from[i].scale, p.scale, w);
    }
    // A property that no clip keys is not written, so other code may move it.
    if (b.position) tr->SetLocalPosition(p.position);
    if (b.rotation) tr->SetLocalRotation(p.rotation);
    if (b.scale) tr->SetLocalScale(p.scale);
  }

  // Root motion: the clip's displacement from where the state began; each finished loop moves the start.
  if (m.rootMotion && applyRootMotion && clip) {
    if (state.loop && clip->length > 0) {
      const long long loops = static_cast<long long>(std::floor(m.time / clip->length));
      const glm::vec3 d =
          clip->rootPosition.empty() ? glm::vec3(0.0f) : clip->rootPosition.Sample(clip->length);
      const glm::quat r = clip->rootRotation.empty()
                              ? glm::quat(1, 0, 0, 0)
                              : Transform::FromEuler(clip->rootRotation.Sample(clip->length));
      // One long step can finish several loops, so this catches up one at a time. The position
      // moves first because d is in the frame of the loop that just ended, before r turns it.
      for (; m.loopsApplied < loops; ++m.loopsApplied) {
        m.rootStartPosition += m.rootStartRotation * d;
        m.rootStartRotation = m.rootStartRotation * r;
      }
    }
    const glm::vec3 d = clip->rootPosition.empty() ? glm::vec3(0.0f) : clip->rootPosition.Sample(t);
    const glm::quat r = clip->rootRotation.empty() ? glm::quat(1, 0, 0, 0)
                                                   : Transform::FromEuler(clip->rootRotation.Sample(t));
    // Written after the parts, so root motion overrides the position and rotation of a part with
    // an empty path.
    transform().SetLocalPosition(m.rootStartPosition + m.rootStartRotation * d);
    transform().SetLocalRotation(m.rootStartRotation * r);
  }
}

}  // namespace ck
