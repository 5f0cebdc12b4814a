#include "lobby_server/settings.h"

namespace lobby_server {
namespace {

// The app takes a kind's position in the list for its id.
std::vector<ServerConfig::TableConfig> TableKinds(std::initializer_list<Chips> bets) {
  std::vector<ServerConfig::TableConfig> kinds;
  for (const Chips bet : bets) {
    // The size is read before the new kind is added, so it is that kind's index: 25'000 gets id 2
    // among the public kinds but 4 among the private ones. Reordering the bets renumbers the
    // kinds.
    kinds.push_back(
        {.id = static_cast<int>(kinds.size()), .betAmount = bet, .minChipsRequired = bet});
  }
  return kinds;
}

}  // namespace

ServerConfig OpenConfig() {
  return {.clientVersion = 4,
          .rewardVideoAdBonus = 5'000,
          .isPrivateTableActive = true,
          .onlineTableConfigs = TableKinds({1'000, 5'000, 25'000, 100'000, 1'000'000}),
          .privateTableConfigs = TableKinds(
              {1'000, 2'000, 5'000, 10'000, 25'000, 100'000, 250'000, 500'000, 750'000, 1'000'000}),
          .waitTimeForPreferredParticipants = 8,
          .afk = {.afkLimit = 3, .afkTurnLimit = 2, .afkTurnLeaveLimit = 20},
          .isBetBotChips = true,
          .isBotTakeWinningChips = true,
          .isOnlineAvailable = true,
          .isPrivateAvailable = true};
}

}  // namespace lobby_server
