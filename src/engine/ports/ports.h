#pragma once

namespace engine {

class AdNetwork;
class Android;
class Audio;
class Device;
class Display;
class Facebook;
class HttpPort;
class WebSocketPort;

// All that the app can reach of the world outside. The ports outlive the runtime that uses them.
// Input goes the other way: the platform hands it to `Runtime::Post`.
struct Ports {
  Device* device = nullptr;    // Required.
  Display* display = nullptr;  // Without one nothing is drawn, and text sizes are estimates.
  Audio* audio = nullptr;      // Without one the app is silent.

  // Without one of these, whatever needs it fails as it would with no network.
  WebSocketPort* webSockets = nullptr;
  HttpPort* http = nullptr;
  Facebook* facebook = nullptr;

  // Without these there are no ads, and nothing is shared.
  AdNetwork* googleAds = nullptr;
  AdNetwork* audienceNetwork = nullptr;
  Android* android = nullptr;
};

}  // namespace engine
