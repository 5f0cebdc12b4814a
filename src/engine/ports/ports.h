#pragma once

namespace engine {

class Audio;
class Device;
class Display;

// All that the app can reach of the world outside. The ports outlive the runtime that uses them.
// Input goes the other way: the platform hands it to `Runtime::Post`.
struct Ports {
  Device* device = nullptr;    // Required.
  Display* display = nullptr;  // Without one nothing is drawn, and text sizes are estimates.
  Audio* audio = nullptr;      // Without one the app is silent.
};

}  // namespace engine
