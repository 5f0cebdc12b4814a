// A diagnostic: put into a scene, it probes the network once and writes what it finds to the log.
#pragma once

#include <string>

#include "engine/component.h"

class InternetCheck : public engine::Component {
 public:
  std::string stringURL;  // Empty for the configuration's probe address.

 protected:
  void Start() override;
};
