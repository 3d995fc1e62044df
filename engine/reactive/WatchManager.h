#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"

namespace ck {

/// Polls every value watcher once a frame, in the watchers phase (frame phase 4), in the order they were
/// subscribed. A watcher subscribed during a poll is first polled at the next one. A watcher ends when
/// its owner object is destroyed or its subscription disposed; an inactive owner does not stop it. An
/// exception thrown by a subscriber is logged and the other watchers go on.
class WatchManager : public Subsystem {
 public:
  /// One watcher: `poll` reads the value and reports it when it should.
  struct Entry {
    std::weak_ptr<LifeToken> owner;
    bool owned = false;
    std::shared_ptr<bool> alive;
    std::shared_ptr<std::function<void()>> poll;  // shared: a poll may run while entries move
  };

  /// The running engine's manager, added to the engine on first use. Throws MissingReferenceError when
  /// no engine exists.
  static WatchManager& Current();

  void OnWatchers() override { Poll(); }
  /// Polls every live watcher once and drops the ended ones.
  void Poll();
  /// Adds a watcher owned by the object of `owner` (a LifeToken; null: ends only when disposed).
  void Add(const std::shared_ptr<LifeToken>& owner, std::shared_ptr<bool> alive, std::function<void()> poll);
  /// Watchers not yet ended.
  int Count() const;

 private:
  std::vector<Entry> entries_;
  bool polling_ = false;
};

}  // namespace ck
