// One card played to a trick, as it travels to and from the server.
#pragma once

#include <string>

#include "util/record.h"

namespace com::quarnel::multiplayer {

struct TurnData {
  int serial = 0;  // The position in the trick; 0 is the lead.
  int seat = 0;
  int rawValue = 0;
  int playValue = 0;  // What the card is worth in this trick: the highest wins.
  int pointValue = 0;

  std::string ToString() const;

  void Fields(util::Archive& field);
  bool operator==(const TurnData&) const = default;
};

}  // namespace com::quarnel::multiplayer
