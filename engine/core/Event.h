#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace ck {

/// Identifies one listener of an Event, for Remove.
using ListenerId = std::uint64_t;

/// Multicast delegate. Listeners run in the order they were added. A listener may add or remove
/// listeners (itself included) while the event is raised: removed ones that have not run yet are skipped,
/// added ones first run at the next raise. A listener bound to an owner is dropped once the owner is gone.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(Handler handler) { Add(std::move(handler)); }

  /// Adds a listener; returns its id for Remove.
  ListenerId Add(Handler handler) { return AddListener(std::move(handler), nullptr); }
  /// Adds a listener that is dropped when `owner` is destroyed.
  ListenerId Add(const Object& owner, Handler handler) {
    return AddListener(std::move(handler), owner.Token());
  }
  /// Removes one listener; unknown ids are ignored.
  void Remove(ListenerId id) {
    for (auto& l : listeners_)
      if (l.id == id) l.handler = nullptr;
    Compact();
  }
  /// Replaces every listener by `handler` (an empty handler clears the event).
  Event& operator=(Handler handler) {
    Clear();
    if (handler) Add(std::move(handler));
    return *this;
  }
  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  void Clear() {
    for (auto& l : listeners_) l.handler = nullptr;
    Compact();
  }
  /// True when at least one live listener is attached.
  bool HasListeners() const {
    for (const auto& l : listeners_)
      if (l.handler && Alive(l)) return true;
    return false;
  }
  explicit operator bool() const { return HasListeners(); }

  /// Raises the event: every live listener runs once, in order.
  void Invoke(Args... args) {
    ++raising_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
      if (!listeners_[i].handler) continue;
      if (!Alive(listeners_[i])) {
        listeners_[i].handler = nullptr;
        continue;
      }
      Handler h = listeners_[i].handler;  // the listener may replace itself while running
      h(args...);
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Listener {
    ListenerId id;
    Handler handler;
    std::weak_ptr<LifeToken> owner;
    bool owned;
  };

  static bool Alive(const Listener& l) {
    if (!l.owned) return true;
    auto t = l.owner.lock();
    return t && t->alive;
  }
  ListenerId AddListener(Handler handler, std::shared_ptr<LifeToken> owner) {
    const ListenerId id = ++nextId_;
    listeners_.push_back({id, std::move(handler), owner, owner != nullptr});
    return id;
  }
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(listeners_, [](const Listener& l) { return !l.handler || !Alive(l); });
  }

  std::vector<Listener> listeners_;
  ListenerId nextId_ = 0;
  int raising_ = 0;
};

}  // namespace ck
