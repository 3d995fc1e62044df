/*
 * Polls the ball and the kick controller each frame and turns their state into two signals: a
 * dimmed shell and a ring pulse. Awake saves the shell's colour and hides the ring, Start finds
 * the controller, and Update does the rest. The pulse starts on the first kickable frame and
 * latches wasKickable_, which also rules out dimming from then on. The ring object's active flag
 * doubles as the pulse state: Pulse sets it and the scale tween's completion clears it.
 */
#include "game/play/ReadyCue.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnedCallback.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/play/KickManager.h"
#include "game/play/SoccerBall.h"

namespace curvekick {

void ReadyCue::Awake() {
  // Read before SetDimmed can recolour the shell, because this is the colour it later restores.
  if (shell) shellColor_ = shell->sharedMaterial() ? shell->sharedMaterial()->color() : ck::Color::White();
  if (ring) ring->gameObject().SetActive(false);
}

void ReadyCue::Start() { _kickManager = ck::Engine::Current().world().FindObjectOfType<KickManager>(); }

bool ReadyCue::isPulsing() const { return ring && ring->gameObject().activeSelf(); }

void ReadyCue::Update() {
  const SoccerBall* ball = GetComponent<SoccerBall>();
  const KickManager* kick = _kickManager.Get();
  // Only the ball the controller currently holds, still at its placing spot, counts as waiting;
  // for any other ball the shell goes back to its own colour.
  const bool waiting = ball && kick && kick->soccerBall.Get() == ball && ball->isReady();
  const bool kickable = waiting && kick->isKickable;
  if (kickable && !wasKickable_) {
    wasKickable_ = true;
    Pulse();
  }
  SetDimmed(waiting && !kickable && !wasKickable_);
  // The ring is a child of the moving ball, so its world pose is set again every frame while it
  // shows.
  if (isPulsing()) PlaceRing();
}

void ReadyCue::SetDimmed(bool dimmed) {
  // Skips the material write on frames where nothing changes.
  if (dimmed == dimmed_ || !shell) return;
  dimmed_ = dimmed;
  shell->material().SetColor(dimmed ? DimColor : shellColor_);
}

void ReadyCue::PlaceRing() {
  // Flat on the ground under the ball whatever the ball's spin.
  ck::Transform& t = ring->transform();
  const glm::vec3 p = transform().position();
  t.SetPosition({p.x, RingHeight, p.z});
  t.SetRotation(glm::quat(1, 0, 0, 0));
}

void ReadyCue::Pulse() {
  if (!ring) return;
  ring->gameObject().SetActive(true);
  PlaceRing();
  ck::Transform& t = ring->transform();
  // Dividing by the parent's world scale makes the ring scales world sizes: under a parent scaled
  // 0.5, a start of 0.45 becomes a local 0.9.
  const glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.0f);
  t.SetLocalScale(glm::vec3(RingStartScale) / parentScale);
  ck::Material& m = ring->material();
  ck::Color c = m.color();
  c.a = 1.0f;
  m.SetColor(c);
  // Scale and fade share duration and loop count so that they stay in step; with the defaults the
  // ring hides after 2 x 0.45 = 0.9 seconds.
  ck::Tweens::Scale(t, glm::vec3(RingEndScale) / parentScale, PulseDuration)
      .SetEase(ck::Ease::OutQuad)
      .SetLoops(PulseCount, ck::LoopType::Restart)
      .OnComplete(ck::BindToOwner(*this, [this] { ring->gameObject().SetActive(false); }));
  ck::Tweens::Fade(*ring, 0.0f, PulseDuration)
      .SetEase(ck::Ease::InQuad)
      .SetLoops(PulseCount, ck::LoopType::Restart);
}

void ReadyCue::Register(ck::ComponentRegistry& registry) {
  registry.Register<ReadyCue>("ReadyCue")
      .Field("shell", &ReadyCue::shell)
      .Field("ring", &ReadyCue::ring)
      .Field("DimColor", &ReadyCue::DimColor)
      .Field("PulseDuration", &ReadyCue::PulseDuration)
      .Field("PulseCount", &ReadyCue::PulseCount)
      .Field("RingStartScale", &ReadyCue::RingStartScale)
      .Field("RingEndScale", &ReadyCue::RingEndScale)
      .Field("RingHeight", &ReadyCue::RingHeight);
}

}  // namespace curvekick
