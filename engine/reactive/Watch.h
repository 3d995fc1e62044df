#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/WatchManager.h"

namespace ck {

/// Watches a value: each subscription reads `getter` once a frame in the watchers phase, starting at the
/// first watchers phase after Subscribe; it reports the value read at that first poll, then every value
/// that differs (operator!=) from the last one reported. A change and its reversal between two polls are
/// never seen. The subscription lives as long as `owner` (it keeps polling while the owner is inactive)
/// or until disposed.
template <class Getter>
auto Watch(const Object& owner, Getter getter) {
  using T = std::decay_t<std::invoke_result_t<Getter&>>;
  std::weak_ptr<LifeToken> token = owner.Token();
  return Observable<T>([token, getter = std::move(getter)](typename Observable<T>::Sink sink) {
    auto alive = std::make_shared<bool>(true);
    std::shared_ptr<LifeToken> ownerToken = token.lock();
    if (!ownerToken || !ownerToken->alive) {
      *alive = false;  // the owner is already gone: nothing to watch
      return Subscription(alive);
    }
    auto last = std::make_shared<std::optional<T>>();
    WatchManager::Current().Add(ownerToken, alive, [getter, sink = std::move(sink), last]() mutable {
      T value = getter();
      if (*last && !(**last != value)) return;
      *last = value;
      sink(value);
    });
    return Subscription(alive);
  });
}

}  // namespace ck
