#pragma once

#include "engine/runtime.h"

namespace com::commons::utils {

// The first object that this is put on lives for the whole run. Any later one, such as the copy
// that a scene brings when it is loaded again, removes itself.
class KeepAlive : public engine::Component {
 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::Service; }
  void Awake() override { engine::KeepFirst(*this); }
};

}  // namespace com::commons::utils
