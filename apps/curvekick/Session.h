#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/curvekick/SceneQueries.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceClock.h"

namespace ck {

class Engine;
class GraphicsDevice;
class Renderer;
class SceneManager;

/// One run of the game, set up and torn down in one place: asset roots, the component registry, the
/// engine with every module's subsystem, the screen size, the key-value store (and the scenario's data),
/// the local clock, the log going into the event stream, the desktop stand-ins of the vibration plug-in
/// and the social SDK, and the launch scene.
class Session {
 public:
  struct Desc {
    std::optional<std::string> assets;   // asset root; the default roots otherwise
    std::optional<std::string> dataDir;  // persistent store folder; see `memoryStore`
    bool memoryStore = false;            // without dataDir: an in-memory store instead of the user's folder
    std::uint32_t seed = 12345;
    int stage = 1;                                          // the stage the launch scene goes on to
    int screenWidth = 1080, screenHeight = 1920;            // pixels
    std::vector<std::pair<std::string, std::string>> data;  // put into the store before launch
    std::optional<LocalDateTime> now;                       // pins the local clock at launch
    GraphicsDevice* device = nullptr;                       // draws when set (window or off-screen)
    bool speakers = false;  // plays sound on the sound card; a silent, recording device otherwise
    bool rumble = false;    // vibration pulses also rumble a connected game controller
  };

  explicit Session(Desc desc);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// Reads the build list and loads the launch scene (build index 0), which goes on to the stage of the
  /// desc; throws LoadError for a bad file or an empty build list, UsageError for a stage beyond it.
  void Launch();

  Engine& engine() { return *engine_; }
  Renderer* renderer() const { return renderer_; }
  /// The scene manager of the run's engine.
  SceneManager& scenes() { return *scenes_; }
  /// Feeds a pointer event to the next frame's input phase.
  void PushPointer(PointerPhase phase, glm::vec2 pixel);
  /// The real modules behind the scenario runner's queries.
  SceneQueries Queries();
  /// Emits the run's `end` event.
  void EmitEnd() const;

 private:
  std::unique_ptr<Engine> engine_;
  SceneManager* scenes_ = nullptr;
  Renderer* renderer_ = nullptr;
  Log::SinkId logSink_ = -1;
  bool ownAssetRoots_ = false;
  int stage_ = 1;
};

}  // namespace ck
