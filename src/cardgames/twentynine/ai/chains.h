// The order in which the card rules are asked. Each position in the trick has its chain, and the
// first rule that names a card decides.
#pragma once

#include <span>
#include <string_view>

namespace com::quarnel::cardgames::twentynine::ai {

class Situation;

struct Rule {
  std::string_view name;  // As the debug line gives it.
  int (*propose)(const Situation& seen);
  // May replace or veto the card proposed.
  int (*check)(const Situation& seen, int proposal) = nullptr;
  bool (*isAsked)(const Situation& seen) = nullptr;
  std::string_view lineWhenNotAsked = {};
  bool logsIndex = true;
};

// `position` is 1 for the lead and 4 for the last card.
std::span<const Rule> ChainAt(int position);

// Always answers a card of a hand that has one, though not always a legal card.
int RunChain(const Situation& seen, int position);

}  // namespace com::quarnel::cardgames::twentynine::ai
