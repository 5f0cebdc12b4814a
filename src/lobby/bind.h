#pragma once

#include <functional>

#include "engine/ui/control.h"

namespace lobby {

// Each tap on the button calls `method` on `owner` with `args`, for as long as the owner lives.
template <class Owner, class Method, class... Args>
void Bind(engine::Button& button, Owner& owner, Method method, Args... args) {
  button.onClick.Add(owner, std::bind_front(method, &owner, args...));
}

}  // namespace lobby
