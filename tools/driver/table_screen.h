// A card table as a player sees it, read from what is drawn. A card is its raw value.
#pragma once

#include <vector>

#include "driver/driver.h"

namespace driver {

struct SeenCard {
  int card;
  engine::Vec2 pixel;  // Its middle, which no other card of the fan covers.
  bool isGrey;
  bool isCovered;  // By the mark of the seventh card.
};

// The faces in sight in one place of the table, such as "hand0" or "trick2", or on all of it.
std::vector<SeenCard> SeeCards(Driver& app, std::string_view place = {});
// From left to right.
inline std::vector<SeenCard> SeeHand(Driver& app) { return SeeCards(app, "hand0"); }
inline bool IsUsersTurn(Driver& app) { return app.IsShown("yourTurn"); }

}  // namespace driver
