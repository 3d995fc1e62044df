#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerHandlers.h"

namespace ck {
class Camera;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

class Player;
class SoccerBall;

/// The heart of play: turns the player's drag into an aiming orbit, hands the kick to the kicker,
/// launches the ball along the aimed orbit with a sideways curve when the kicker's foot meets it,
/// prepares the next ball, and fails the stage when every allowed ball has been kicked and no ball
/// reached the goal in time. Receives drags only through SwipeInput.
///
/// Geometry: y up, kicks travel roughly along +z, x is sideways; angles in degrees. g is the vertical
/// component of the physics world's gravity (negative).
class KickManager : public ck::Component,
                    public ck::IBeginDragHandler,
                    public ck::IDragHandler,
                    public ck::IEndDragHandler {
 public:
  ck::Ref<SoccerBall> soccerBall;            ///< the ball in play; replaced by each new ball
  float KickYAngle = 0.0f;                   ///< launch elevation, degrees
  float CurveKickLimitAngle = 20.0f;         ///< limit of the sideways aim angle, +- degrees
  float CurveGravityLimit = 30.0f;           ///< limit of the sideways curve acceleration, +-
  ck::Ref<ck::Transform> OrbitParent;        ///< root of the orbit markers; shown while aiming
  float SwipeInputSensitivity = 0.8f;        ///< finger travel (world units) to aim offset
  glm::vec3 OrbitsStartPositionDelta{0.0f};  ///< ball position to orbit start point
  /// The orbit given once: with a marker count, the markers are placed at creation along the straight
  /// flight at KickYAngle from OrbitStart (the ball's spot) to OrbitEnd (on the goal line), the root
  /// first and the last on OrbitEnd, instead of where the scene file put them. 0 keeps them as placed.
  glm::vec3 OrbitStart{0.0f};
  glm::vec3 OrbitEnd{0.0f};
  int OrbitMarkerCount = 0;
  ck::Ref<ck::Transform> GoalSide;    ///< strip the orbit's end slides along; its position is the low-x end
  ck::Ref<Player> player;             ///< the kicker
  float TapCurveGravityRate = 10.0f;  ///< aim offset to curve acceleration
  float TapCurveAngleRate = 10.0f;    ///< aim offset to aim angle (degrees)
  float LoseDuration = 6.0f;          ///< seconds from a kick to its lose check (real time)
  int MaxSoccerBallCount = 100;       ///< balls allowed on the stage
  float NextBallInterval = 4.0f;      ///< seconds from release to the next ball's appearance
  float NextBallHeight = 3.0f;        ///< height above the first ball's spot where the next ball appears
  ck::Template SoccerBallTemplate;    ///< template of each next ball; carries a SoccerBall
  ck::Event<> onLose;                 ///< raised when the stage is lost
  bool isKickable = true;             ///< whether a drag may aim and kick now

  std::vector<ck::Ref<ck::Transform>> Orbits;  ///< the markers, OrbitParent first; built at creation
  ck::Ref<ck::Camera> MainCamera;
  glm::vec3 PressStartPosition{0.0f};      ///< x, y: screen pixels where the drag began; z: depth to map it
  glm::vec3 LastOrbitPositionFirst{0.0f};  ///< last marker's world position when the drag began
  glm::vec3 GoalSideSize{0.0f};            ///< size of GoalSide's rendered bounds
  float xCurveGravity = 0.0f;              ///< signed sideways curve acceleration of the current drag
  float xCurveAngle = 0.0f;                ///< signed aim angle about the vertical axis, degrees
  glm::vec3 BallFirstPosition{0.0f};       ///< world position of the stage's first ball

  /// Kicks started on this stage.
  int kickedBallCount() const { return KickedBallCount; }

  void Awake() override;
  void OnBeginDrag(const ck::PointerEventData& eventData) override;
  void OnDrag(const ck::PointerEventData& eventData) override;
  void OnEndDrag(const ck::PointerEventData& eventData) override;

  /// Launches the ball along the aimed orbit; the kicker calls it when its trigger meets the ball.
  virtual void KickBall();

  /// Launch velocity for range d (x-z distance from pointA to pointB) at elevation yangle, turned by the
  /// aim angle; the zero vector when no real speed exists.
  glm::vec3 CalculateVelocity(const glm::vec3& pointA, const glm::vec3& pointB, float yangle) const;

  static void Register(ck::ComponentRegistry& registry);

 protected:
  /// Places the markers along the predicted flight from pointA; markers stay put for a degenerate aim.
  virtual void CalculateOrbit(const glm::vec3& pointA, const glm::vec3& pointB, float yangle);

  int KickedBallCount = 0;

 private:
  ck::Transform* LastOrbit() const;
  /// The preview's launch speed: the launch formula with an absolute value under the root.
  float OrbitSpeed(const glm::vec3& pointA, const glm::vec3& pointB, float yangle) const;
  /// Whether the aim has a flight to preview (a finite, non-zero horizontal speed).
  bool HasFlight(const glm::vec3& pointA, const glm::vec3& pointB, float yangle) const;
  float Gravity() const;
  void PlaceOrbitMarkers();
  void StartNextBall();
  void Lose();
};

}  // namespace curvekick
