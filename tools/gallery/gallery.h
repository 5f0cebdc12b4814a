// A scene with every widget of the kit and every way of drawing, for judging the theme and the
// display, and for tests of the window.
#pragma once

#include "engine/object.h"

namespace gallery {

void Build(engine::Object& scene);

}  // namespace gallery
