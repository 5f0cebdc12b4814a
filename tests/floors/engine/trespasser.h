// Breaks each rule of scripts/check-floors once. Nothing compiles it.
#include <SDL.h>

#include "driver/driver.h"
#include "scenes/theme.h"
#include "util/log.h"
