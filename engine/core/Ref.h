#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace ck {

/// Checked handle to a game object or component: reads as null once its target has been destroyed.
/// Following a null Ref with `->` or `*` throws MissingReferenceError.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) token_ = static_cast<const Object*>(target)->Token();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or nullptr when unset or destroyed.
  T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }

  void Reset() {
    token_.reset();
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T& Checked() const {
    T* p = Get();
    if (!p) throw MissingReferenceError("a reference to a destroyed or unset object was followed");
    return *p;
  }

  std::shared_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};

}  // namespace ck
