#pragma once

namespace com::quarnel::util {}

// The short name means the same inside and outside `com::quarnel`.
namespace util = com::quarnel::util;
