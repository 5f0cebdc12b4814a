#pragma once

#include "engine/object.h"
#include "util/lifetime.h"

namespace scenes {

// Adds the services that live for the whole run. Every scene calls it, so that any can be the
// first; the copies of later scenes remove themselves. Components find them with `Runtime::Find`.
void AddServices(engine::Object& scene);
// Every button of the scene plays `play` on a click, in place of its own sound.
void SoundButtonsWith(engine::Object& scene, const util::Action& play);

}  // namespace scenes
