#include "cardgames/room/turn_data.h"

#include <fmt/core.h>

namespace com::quarnel::multiplayer {

std::string TurnData::ToString() const {
  return fmt::format("playSerial: {}\nSeat: {}\nrawValue: {}\nplayValue: {}", serial, seat,
                     rawValue, playValue);
}

void TurnData::Fields(util::Archive& field) {
  field("serial", serial);
  field("seat", seat);
  field("rawValue", rawValue);
  field("playValue", playValue);
  field("pointValue", pointValue);
}

}  // namespace com::quarnel::multiplayer
