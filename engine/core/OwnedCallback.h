#pragma once

#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace ck {

/// `fn` bound to `owner`, for a callback handed to another object: calling the result runs `fn` while
/// the owner lives and does nothing once it is gone, so `fn` may use the owner freely. The same rule as
/// an event listener added with an owner, a watcher, a sequence's target and a delayed call's owner.
///
///   player->StartKick(BindToOwner(*this, [this] { KickBall(); }), nullptr);
template <class F>
auto BindToOwner(const Object& owner, F fn) {
  return [token = std::weak_ptr<LifeToken>(owner.Token()), fn = std::move(fn)](auto&&... args) mutable {
    const std::shared_ptr<LifeToken> alive = token.lock();
    if (alive && alive->alive) fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace ck
