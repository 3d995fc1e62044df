#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/reactive/Subscription.h"

namespace ck {

/// A stream of values, described but not running until subscribed: each Subscribe starts its own
/// source (its own watcher, for Watch). Operators return new streams; the source stays unchanged.
///
///   Watch(*this, [] { return Variables::screenState; })
///       .Pairwise()
///       .Where([this](auto p) { return p.first == thisScreen && p.second != thisScreen; })
///       .Subscribe([this](auto) { OnClose(); });
template <class T>
class Observable {
 public:
  using Sink = std::function<void(const T&)>;
  /// Starts the source, delivering to `sink`; returns the subscription.
  using Source = std::function<Subscription(Sink sink)>;

  explicit Observable(Source source) : source_(std::move(source)) {}

  /// Calls `fn` with every value; see the source (Watch) for when values come.
  Subscription Subscribe(std::function<void(const T&)> fn) const { return source_(std::move(fn)); }

  /// Pairs every value with the one before it: (first, second), (second, third), ...; the first value
  /// alone forms no pair.
  Observable<std::pair<T, T>> Pairwise() const {
    Source source = source_;
    return Observable<std::pair<T, T>>([source](typename Observable<std::pair<T, T>>::Sink sink) {
      auto previous = std::make_shared<std::optional<T>>();
      return source([previous, sink = std::move(sink)](const T& value) {
        std::optional<T> before = std::exchange(*previous, value);
        if (before) sink(std::pair<T, T>(*before, value));
      });
    });
  }

  /// Passes on only the values for which `predicate` is true.
  Observable<T> Where(std::function<bool(const T&)> predicate) const {
    Source source = source_;
    return Observable<T>([source, predicate = std::move(predicate)](Sink sink) {
      return source([predicate, sink = std::move(sink)](const T& value) {
        if (predicate(value)) sink(value);
      });
    });
  }

 private:
  Source source_;
};

}  // namespace ck
