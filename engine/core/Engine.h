#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <typeindex>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Subsystem.h"
#include "engine/core/World.h"

namespace ck {

/// The running engine: the world, the clocks, the random source, the coroutines and the subsystems of
/// the modules. Exactly one exists at a time (a test makes its own); it is reached through Current().
///
/// One frame, on one thread, in this order:
///  1. input: subsystems' OnInput (pointer events to UI, then 3D objects, then the drag surface);
///  2. fixed steps: for every 0.02 s of scaled time owed, every live component's FixedUpdate, then the
///     subsystems' OnFixedStep (one physics step, then its contact and trigger callbacks);
///  3. updates: Start of components that have not started, then every live component's Update;
///  4. value watchers poll (OnWatchers);
///  5. coroutines resume;
///  6. tweens advance (OnTweens);
///  7. rendering: OnRenderBegin (moving bodies take a pose between their last two steps), OnRender,
///     OnRenderEnd (they go back to the stepped pose that game logic reads); the two pose hooks run only
///     in frames that a subsystem draws (DrawsThisFrame), so a headless frame pays nothing for them;
///  8. end of frame: destroyed objects are freed, then OnEndOfFrame (a requested scene load happens here;
///     the tweens and coroutines started since the frame it was requested in are killed first).
/// An exception escaping any hook, callback or reaction is logged at error level with the object's name,
/// and the frame goes on.
class Engine {
 public:
  struct Desc {
    std::uint32_t seed = 12345;  // random source
  };
  Engine() : Engine(Desc{}) {}
  explicit Engine(Desc desc);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine that exists now; throws MissingReferenceError when there is none.
  static Engine& Current();
  static bool Exists();

  World& world() { return world_; }

  /// Adds a subsystem (owned by the engine); returns it.
  template <class T>
  T& AddSubsystem(std::unique_ptr<T> subsystem) {
    T& ref = *subsystem;
    subsystems_.push_back({std::type_index(typeid(T)), std::move(subsystem)});
    return ref;
  }
  /// The subsystem of type T, or nullptr.
  template <class T>
  T* GetSubsystem() const {
    for (const auto& s : subsystems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.ptr.get());
    return nullptr;
  }

  /// Runs one frame that lasted `realSeconds` of wall-clock time.
  void Frame(double realSeconds);

  // Clocks (read through Time).
  float deltaTime() const { return inFixedStep_ ? Time_kFixed() : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double now() const { return now_; }
  double unscaledNow() const { return unscaledNow_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  long long frameCount() const { return frameCount_; }
  /// The part of a fixed step owed after this frame's steps, in [0, 1): how far the frame is from the
  /// last step towards the next one.
  float fixedStepFraction() const;
  bool inFixedStep() const { return inFixedStep_; }
  /// True while Frame runs.
  bool inFrame() const { return inFrame_; }

  std::mt19937& rng() { return rng_; }

  // Coroutines (reached through Component).
  CoroutineHandle StartCoroutine(Component& owner, Coroutine routine);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopCoroutinesOf(const Component& owner);
  void StopCoroutinesOf(const GameObject& object);

  /// Before a requested scene load (called by the scene manager): stops the coroutines started in a frame
  /// since `requestFrame`, then runs every subsystem's OnSceneLoad. Nothing started while a load was
  /// pending outlives the load, whatever object it belongs to.
  void BeforeSceneLoad(long long requestFrame);

  // Application state (reached through Application).
  struct AppState {
    int targetFrameRate = 60;
    bool vsync = true;
    bool developmentBuild = CK_DEVELOPMENT_BUILD != 0;
    bool paused = false;
    bool quit = false;
  };
  AppState& app() { return app_; }

 private:
  static float Time_kFixed();
  void RunFixedSteps();
  void RunUpdates();
  void ResumeCoroutines();
  bool Resume(CoroutineState& state, const char* hook);

  struct Routine {
    Ref<Component> owner;
    const GameObject* object;
    std::shared_ptr<CoroutineState> state;
    long long startFrame;
  };
  struct Entry {
    std::type_index type;
    std::unique_ptr<Subsystem> ptr;
  };

  Engine* previous_ = nullptr;
  std::vector<Entry> subsystems_;  // before world_: destroyed after the objects that use them
  World world_;
  std::mt19937 rng_;
  std::vector<Routine> routines_;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  double now_ = 0, unscaledNow_ = 0, fixedAccumulator_ = 0;
  long long frameCount_ = 0;
  bool inFixedStep_ = false;
  bool inFrame_ = false;
  AppState app_;
};

}  // namespace ck
