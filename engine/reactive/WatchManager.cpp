/*
 * Runs the registered watchers in order and decides when each has ended. Add appends an entry,
 * Poll runs those present at its start and then erases the dead ones, and Running is the one test
 * of life that Poll and Count share.
 */
#include "engine/reactive/WatchManager.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ck {

WatchManager& WatchManager::Current() {
  Engine& engine = Engine::Current();
  if (WatchManager* m = engine.GetSubsystem<WatchManager>()) return *m;
  return engine.AddSubsystem(std::make_unique<WatchManager>());
}

namespace {

// `owned` tells an entry added without an owner, which its flag alone ends, from one whose owner
// has expired: both lock to null.
bool Running(const WatchManager::Entry& e) {
  if (!e.alive || !*e.alive) return false;
  if (!e.owned) return true;
  const std::shared_ptr<LifeToken> owner = e.owner.lock();
  return owner && owner->alive;
}

}  // namespace

void WatchManager::Add(const std::shared_ptr<LifeToken>& owner, std::shared_ptr<bool> alive,
                       std::function<void()> poll) {
  entries_.push_back(
      {owner, owner != nullptr, std::move(alive), std::make_shared<std::function<void()>>(std::move(poll))});
}

void WatchManager::Poll() {
  // A subscriber calling Poll() returns here, so nothing is erased under the outer loop's index.
  if (polling_) return;
  polling_ = true;
  // Watchers added by a subscriber during this poll wait for the next one. Entries are polled by index
  // because a subscriber may add watchers (which may move the vector).
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!Running(entries_[i])) {
      // Makes Subscription::IsActive() false after the owner's death too.
      if (entries_[i].alive) *entries_[i].alive = false;
      continue;
    }
    const std::shared_ptr<std::function<void()>> poll = entries_[i].poll;
    try {
      (*poll)();
    } catch (const std::exception& e) {
      Log::Error(std::string("value watcher threw: ") + e.what());
    } catch (...) {
      Log::Error("value watcher threw a non-standard exception");
    }
  }
  polling_ = false;
  std::erase_if(entries_, [](const Entry& e) { return !Running(e); });
}

int WatchManager::Count() const {
  int n = 0;
  for (const Entry& e : entries_)
    if (Running(e)) ++n;
  return n;
}

}  // namespace ck
