/*
 * Carries one kick from finger to ball and decides when the stage is lost. A drag shows the orbit,
 * moves its markers along the predicted flight and leaves the aim in xCurveAngle and
 * xCurveGravity. The release hands KickBall to the player, whose trigger calls it later, and
 * schedules the next ball. KickBall takes the last marker as its target, so the markers must stay
 * as aimed until contact. isKickable shuts input out from the release until the next ball has
 * settled or an empty kick has ended.
 */
#include "game/play/KickManager.h"

#include <cmath>
#include <sstream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OwnedCallback.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/ScenarioProbe.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Feedback.h"
#include "game/flow/Variables.h"
#include "game/play/KickBallistics.h"
#include "game/play/Player.h"
#include "game/play/SoccerBall.h"

namespace curvekick {

namespace {

constexpr float kDegToRad = KickBallistics::kDegToRad;

// NaN fails both comparisons and comes back unchanged, which is why KickBall still tests
// xCurveGravity for it.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

/// A pure turn of `degrees` about the vertical axis.
glm::quat TurnY(float degrees) { return glm::angleAxis(degrees * kDegToRad, glm::vec3(0, 1, 0)); }

// Streams print 0.5 as "0.5", where std::to_string would give "0.500000".
std::string Shown(float v) {
  std::ostringstream text;
  text << v;
  return text.str();
}

/// "" for a value >= `least`, else what is wrong with it.
std::string NotBelow(float value, float least, const char* unit) {
  // NaN fails this comparison too, so it is reported rather than accepted.
  if (value >= least) return "";
  return "expected at least " + Shown(least) + " " + unit + ", got " + Shown(value);
}

}  // namespace

void KickManager::Awake() {
  // Without a renderer GoalSideSize keeps its zero, and OnDrag's clamp then pins the target to the
  // strip's own x.
  if (GoalSide)
    if (auto* renderer = GoalSide->gameObject().GetComponent<ck::MeshRenderer>())
      GoalSideSize = renderer->bounds().size();
  Orbits.clear();
  if (OrbitParent)
    OrbitParent->gameObject().Walk(false, [&](const ck::GameObject& o) {
      Orbits.emplace_back(const_cast<ck::Transform&>(o.transform()));
      return true;
    });
  // Has to follow the walk above, because the marker count is checked against Orbits.
  if (OrbitMarkerCount > 0) PlaceOrbitMarkers();
  MainCamera = ck::Camera::main();
  if (soccerBall) BallFirstPosition = soccerBall->transform().position();
  Variables::allowedBallCount = MaxSoccerBallCount;
  Variables::kickedBallCount = KickedBallCount;
  Variables::clearBallCurve = 0.0f;  // no goal yet on this stage
  // Headless scenarios read the kicks of the stage being played: the newest controller answers.
  ck::Ref<KickManager> self(this);
  ck::ScenarioProbe::Set("kicks", [self] { return self ? self->KickedBallCount : 0; });
}

void KickManager::PlaceOrbitMarkers() {
  const std::string where = "KickManager on \"" + gameObject().name() + "\": ";
  if (!OrbitParent) throw ck::LoadError(where + "OrbitMarkerCount needs an OrbitParent");
  if (static_cast<int>(Orbits.size()) != OrbitMarkerCount)
    throw ck::LoadError(where + "OrbitMarkerCount is " + std::to_string(OrbitMarkerCount) +
                        " but the orbit \"" + OrbitParent->gameObject().name() + "\" has " +
                        std::to_string(Orbits.size()) + " markers (its root and children)");
  // Straight ahead: no turn and no curve, as the markers stand before the first drag.
  const std::vector<glm::vec3> placed =
      KickBallistics::Markers(OrbitStart, OrbitEnd, KickYAngle, 0.0f, 0.0f, Gravity(), OrbitMarkerCount);
  // HasFlight rejects these aims inside Markers; failing here stops the load instead of showing an
  // orbit no kick could follow.
  if (placed.empty())
    throw ck::LoadError(where + "no flight from OrbitStart to OrbitEnd at KickYAngle " +
                        std::to_string(KickYAngle) +
                        " (the two on one vertical, or an elevation of 0 or 90)");
  // The root first: moving it carries the children, which are placed after it.
  for (std::size_t i = 0; i < placed.size(); ++i)
    if (ck::Transform* t = Orbits[i].Get()) t->SetPosition(placed[i]);
}

ck::Transform* KickManager::LastOrbit() const { return Orbits.empty() ? nullptr : Orbits.back().Get(); }

// Read afresh on each call, so preview and launch both follow the physics world's current value.
float KickManager::Gravity() const { return ck::Physics::gravity().y; }

// Making the orbit root active is what marks an aim in progress: OnDrag and OnEndDrag both test
// it. A drag refused here therefore neither moves the markers nor launches the ball.
void KickManager::OnBeginDrag(const ck::PointerEventData& eventData) {
  if (!isKickable || !soccerBall || !soccerBall->isReady() || !OrbitParent) return;
  ck::Transform* last = LastOrbit();
  if (!last) return;
  OrbitParent->gameObject().SetActive(true);
  PressStartPosition = {eventData.position.x, eventData.position.y, last->position().z};
  // Offsets are added to where the last marker stands now, so a second drag continues from the
  // previous target, while curve and angle are worked out from the new offset alone.
  LastOrbitPositionFirst = last->position();
}

void KickManager::OnDrag(const ck::PointerEventData& eventData) {
  if (!isKickable || !OrbitParent || !OrbitParent->gameObject().activeSelf() || !soccerBall ||
      !soccerBall->isReady())
    return;
  ck::Transform* last = LastOrbit();
  if (!last || !MainCamera || !GoalSide) return;
  const glm::vec3 lastPos = last->position();
  // The marker's world z doubles as the distance in front of the camera, as tuned on the stages.
  const float xNow =
      MainCamera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, lastPos.z}).x;
  const float xStart = MainCamera->ScreenToWorldPoint(PressStartPosition).x;
  // With the default rates, a finger travel of 1 world unit gives delta 0.8, an angle of 8 degrees
  // and a curve of -8. At 3 units delta is 2.4: the angle stops at its limit of 20 and the curve
  // is -24.
  const float delta = SwipeInputSensitivity * xNow - SwipeInputSensitivity * xStart;
  const float goalX = GoalSide->position().x;
  // The target stays on the strip: with its low end at x = -3 and a width of 6, it can lie from -3
  // to 3.
  const float targetX = Clamp(LastOrbitPositionFirst.x + delta, goalX, goalX + GoalSideSize.x);
  const glm::vec3 pointB(targetX, lastPos.y, lastPos.z);
  // The sign is opposite to the angle's, so a ball sent out towards +x is bent back towards -x.
  xCurveGravity = -Clamp(delta * TapCurveGravityRate, -CurveGravityLimit, CurveGravityLimit);
  xCurveAngle = Clamp(delta * TapCurveAngleRate, -CurveKickLimitAngle, CurveKickLimitAngle);
  const glm::vec3 pointA = soccerBall->transform().position() + OrbitsStartPositionDelta;
  // A degenerate aim has no flight to preview: the markers stay where they are, turn included.
  if (!HasFlight(pointA, pointB, KickYAngle)) return;
  // Turning the root swings its children away, so the turn comes before CalculateOrbit sets their
  // world positions.
  OrbitParent->SetRotation(TurnY(xCurveAngle));
  CalculateOrbit(pointA, pointB, KickYAngle);
}

float KickManager::OrbitSpeed(const glm::vec3& pointA, const glm::vec3& pointB, float yangle) const {
  return KickBallistics::Speed(pointA, pointB, yangle, xCurveAngle, Gravity());
}

bool KickManager::HasFlight(const glm::vec3& pointA, const glm::vec3& pointB, float yangle) const {
  return KickBallistics::HasFlight(pointA, pointB, yangle, xCurveAngle, Gravity());
}

// Example without turn or curve: from (0, 0, 0) to (0, 0, 20) at 45 degrees with gravity -10, four
// markers land at z = 5, 10, 15, 20 and y = 3.75, 5, 3.75, 0. Asking for as many positions as
// there are Orbits keeps the index below in range.
void KickManager::CalculateOrbit(const glm::vec3& pointA, const glm::vec3& pointB, float yangle) {
  const std::vector<glm::vec3> placed = KickBallistics::Markers(
      pointA, pointB, yangle, xCurveAngle, xCurveGravity, Gravity(), static_cast<int>(Orbits.size()));
  if (placed.empty()) return;
  for (std::size_t i = 0; i < placed.size(); ++i)
    if (ck::Transform* t = Orbits[i].Get()) t->SetPosition(placed[i]);
}

glm::vec3 KickManager::CalculateVelocity(const glm::vec3& pointA, const glm::vec3& pointB,
                                         float yangle) const {
  return KickBallistics::Velocity(pointA, pointB, yangle, xCurveAngle, Gravity());
}

// An aimed release kicks the ball. A release while no ball is ready plays an empty kick, and one
// with a ready ball but no visible orbit does nothing and leaves input open.
void KickManager::OnEndDrag(const ck::PointerEventData&) {
  if (!isKickable) return;
  const bool ready = soccerBall && soccerBall->isReady();
  if (OrbitParent && OrbitParent->gameObject().activeSelf() && ready) {
    OrbitParent->gameObject().SetActive(false);
    if (player) {
      // Counted at release, before the foot meets the ball, and ahead of the test below: with 3
      // balls allowed, the third release makes the count 3 and no further ball is scheduled.
      ++KickedBallCount;
      Variables::kickedBallCount = KickedBallCount;
      player->StartKick(ck::BindToOwner(*this, [this] { KickBall(); }), nullptr);
    }
    if (KickedBallCount < MaxSoccerBallCount) StartNextBall();
    isKickable = false;
  } else if (!ready && player) {
    // No contact callback is passed, so this kick cannot launch a ball; input reopens when the
    // walk back completes.
    player->StartKick(nullptr, ck::BindToOwner(*this, [this] { isKickable = true; }));
    isKickable = false;
  }
}

void KickManager::StartNextBall() {
  const float g = Gravity();
  // As tuned: the division by g and the product with g cancel, so this waits sqrt(2 h) seconds.
  const float settle = std::sqrt(NextBallHeight * 2.0f / g * g);
  // With the defaults the ball appears 4 s after the release and input reopens sqrt(6), about 2.45
  // s, later. A goal kills this sequence, so no ball appears on a cleared stage.
  ck::Tweens::NewSequence()
      .AppendInterval(NextBallInterval)
      .AppendCallback([this] {
        ck::GameObject& ball =
            ck::Instantiate(SoccerBallTemplate, BallFirstPosition + glm::vec3(0, NextBallHeight, 0),
                            glm::quat(1, 0, 0, 0), &transform());
        // From here on aiming and KickBall act on the new ball; the previous one keeps flying
        // without this controller.
        soccerBall = ball.GetComponent<SoccerBall>();
      })
      .AppendInterval(settle)
      .AppendCallback([this] { isKickable = true; })
      .SetTarget(*this);
}

void KickManager::KickBall() {
  if (OrbitParent) OrbitParent->gameObject().SetActive(false);
  if (!soccerBall)
    throw ck::MissingReferenceError("射出するオブジェクトまたは標的のオブジェクトが未設定です。");
  ck::Transform* last = LastOrbit();
  // With no marker the target is the ball itself, which has no flight, so the velocity comes out
  // zero.
  const glm::vec3 target = last ? last->position() : soccerBall->transform().position();
  const glm::quat R = TurnY(xCurveAngle);
  // The velocity already heads xCurveAngle to the side and R adds the same turn again: at 10
  // degrees the ball leaves 20 degrees off +z.
  const glm::vec3 v = R * CalculateVelocity(soccerBall->transform().position(), target, KickYAngle);
  std::ostringstream line;
  line << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  ck::Log::Info(line.str());
  ck::EventStream::Emit("kick", {{"velocity", {v.x, v.y, v.z}}});
  // An impulse changes velocity by impulse / mass, so multiplying by the mass gives a resting ball
  // exactly v, however heavy it is.
  if (ck::Rigidbody* body = soccerBall->rigidbody()) body->AddForce(v * body->mass, ck::ForceMode::Impulse);
  Feedback::Raise(FeedbackCue::Kick);
  // A kick with no launch leaves the ball resting: a curve would slide it sideways for good.
  if (v != glm::vec3(0.0f) && !std::isnan(xCurveGravity))
    soccerBall->StartCurve(R * glm::vec3(xCurveGravity, 0, 0));
  Lose();
}

// Every launch starts its own check, but the ball count is read when the timer ends. Checks that
// end while balls remain do nothing, and a goal cancels those still pending through KillAll.
void KickManager::Lose() {
  ck::Tweens::DelayedCall(
      *this, LoseDuration,
      [this] {
        if (Variables::screenState != ScreenState::Game || KickedBallCount < MaxSoccerBallCount) return;
        onLose.Invoke();
        if (player) player->OnLose();
        // Set after onLose, so its listeners still see the Game state.
        Variables::screenState = ScreenState::Failed;
        ck::EventStream::Emit("lose", {});
        // Comes last, unlike in Goal::StageClear, so tweens started by onLose listeners are
        // stopped as well. It also ends the player's pending kick window.
        ck::Tweens::KillAll();
      },
      ck::Clock::Real);
}

void KickManager::Register(ck::ComponentRegistry& registry) {
  // The kick's flight and the next ball's wait divide by the vertical gravity: it must pull down.
  ck::Resources::Declare<ck::PhysicsSettings>(
      ck::PhysicsSettings::kResourcePath, [](const ck::PhysicsSettings& p) {
        return p.gravity.y < 0 ? ""
                               : "field \"gravity\": the kick needs a downward gravity (y < 0), got y = " +
                                     Shown(p.gravity.y);
      });
  registry.Register<KickManager>("KickManager")
      .Field("soccerBall", &KickManager::soccerBall)
      .Field("KickYAngle", &KickManager::KickYAngle)
      .Field("CurveKickLimitAngle", &KickManager::CurveKickLimitAngle)
      .Field("CurveGravityLimit", &KickManager::CurveGravityLimit)
      .Field("OrbitParent", &KickManager::OrbitParent)
      .Field("SwipeInputSensitivity", &KickManager::SwipeInputSensitivity)
      .Field("OrbitsStartPositionDelta", &KickManager::OrbitsStartPositionDelta)
      .Field("OrbitStart", &KickManager::OrbitStart)
      .Field("OrbitEnd", &KickManager::OrbitEnd)
      .Field("OrbitMarkerCount", &KickManager::OrbitMarkerCount)
      .Field("GoalSide", &KickManager::GoalSide)
      .Field("player", &KickManager::player)
      .Field("TapCurveGravityRate", &KickManager::TapCurveGravityRate)
      .Field("TapCurveAngleRate", &KickManager::TapCurveAngleRate)
      .Field("LoseDuration", &KickManager::LoseDuration)
      .Field("MaxSoccerBallCount", &KickManager::MaxSoccerBallCount)
      .Field("NextBallInterval", &KickManager::NextBallInterval)
      .Field("NextBallHeight", &KickManager::NextBallHeight)
      .Field("SoccerBallTemplate", &KickManager::SoccerBallTemplate)
      .Check("KickYAngle",
             [](const KickManager& k) {
               // At 0 the tangent and at 90 the cosine vanishes from the speed formula's divisor.
               // NaN fails both comparisons and is refused too.
               return k.KickYAngle > 0 && k.KickYAngle < 90
                          ? ""
                          : "a launch elevation between 0 and 90 degrees (both excluded) is needed, got " +
                                Shown(k.KickYAngle) + ": that kick has no launch";
             })
      .Check("NextBallInterval",
             [](const KickManager& k) { return NotBelow(k.NextBallInterval, 0, "seconds"); })
      .Check("NextBallHeight", [](const KickManager& k) { return NotBelow(k.NextBallHeight, 0, "metres"); })
      .Check("LoseDuration", [](const KickManager& k) { return NotBelow(k.LoseDuration, 0, "seconds"); })
      .Check("MaxSoccerBallCount", [](const KickManager& k) {
        // The ball already in the scene counts as the first: a maximum of 100 means up to 99 are
        // created from the template.
        return k.MaxSoccerBallCount >= 1
                   ? ""
                   : "at least one ball is needed, got " + std::to_string(k.MaxSoccerBallCount);
      });
}

}  // namespace curvekick
