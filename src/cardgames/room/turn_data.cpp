#include "cardgames/room/turn_data.h"

#include <fmt/core.h>

using enum util::Role;

namespace com::quarnel::multiplayer {

std::string TurnData::ToString() const {
  return fmt::format("playSerial: {}\nSeat: {}\nrawValue: {}\nplayValue: {}", serial, seat,
                     rawValue, playValue);
}

// A trick is read in the order of its list: the serial that the server sends is not read.
void TurnData::Fields(util::Archive& field) {
  field("serial", serial, kUnread);
  field("seat", seat, kIdentifies);
  field("rawValue", rawValue, kIdentifies);
  field("playValue", playValue, kIdentifies);
  field("pointValue", pointValue, kUnread);  // The table counts a card's points itself.
}

}  // namespace com::quarnel::multiplayer
