// Callbacks and pointers that cannot outlive what they refer to.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "util/namespace.h"

namespace com::quarnel::util {

// A completion callback. It may be empty, and is then not called.
using Action = std::function<void()>;

// Calls a copy of `callback`, if there is one: the call may replace the stored original.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Something that callbacks can be tied to: as a base class, or as a member of its owner.
class Lifetime {
 public:
  using Token = std::weak_ptr<const void>;

  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  // Expires when this life ends.
  Token token() const { return alive_; }
  bool IsAlive() const { return alive_ != nullptr; }

  // `callable`, made to do nothing once this life has ended.
  template <class Callable>
  auto Guard(Callable callable) const {
    return [token = token(), callable = std::move(callable)](auto&&... args) mutable {
      if (!token.expired()) callable(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  // Ends the life ahead of the destructor.
  void EndLife() { alive_.reset(); }

 private:
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

// A pointer to a `Lifetime` that reads null once that life has ended.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object), token_(object ? object->token() : Lifetime::Token{}) {}

  T* get() const { return token_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  Lifetime::Token token_;
};

}  // namespace com::quarnel::util
