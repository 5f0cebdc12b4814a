#pragma once

#include "engine/object.h"

namespace scenes {

// Adds the services that live for the whole run. Every scene calls it, so that any can be the
// first; the copies of later scenes remove themselves. Components find them with `Runtime::Find`.
void AddServices(engine::Object& scene);

}  // namespace scenes
