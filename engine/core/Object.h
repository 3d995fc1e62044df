#pragma once

#include <memory>

namespace ck {

/// Shared liveness flag of an engine object; `Ref<T>` holds it to know when its target is gone.
struct LifeToken {
  bool alive = true;
};

/// Base of everything a `Ref<T>` can point at: game objects and components.
class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { token_->alive = false; }

  /// The liveness flag; reads false from the moment the object is freed.
  const std::shared_ptr<LifeToken>& Token() const { return token_; }

 private:
  std::shared_ptr<LifeToken> token_;
};

}  // namespace ck
