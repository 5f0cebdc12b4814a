// The computer player's judgement of its first four cards.
#pragma once

#include "cardgames/core/card.h"

namespace com::quarnel::cardgames::twentynine::ai {

class CallBidder {
 public:
  void Fields(util::Archive& field) {
    field("shouldCountDefensivePlayer", shouldCountDefensivePlayer);
  }

  bool shouldCountDefensivePlayer = false;
};

}  // namespace com::quarnel::cardgames::twentynine::ai
