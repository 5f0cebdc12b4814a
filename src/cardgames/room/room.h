// The server's snapshot of a table: the `Room`, its `Game` and that game's current round. Every
// JSON key is its field's name. An array that the server leaves out is empty, and none has a
// guaranteed length: check before indexing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cardgames/core/game_data.h"
#include "cardgames/room/turn_data.h"
#include "util/record.h"

struct Game {
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_WAITING = 1;
  static constexpr int STATE_AUTO_STARTING = 2;
  static constexpr int STATE_RUNNING = 4;
  static constexpr int STATE_COMPLETE = 8;

  struct GameParticipant : core::IGameParticipant {
    static constexpr char GameParticipantStatusNull[] = "null";  // An empty seat.
    static constexpr char GameParticipantStatusActive[] = "active";
    static constexpr char GameParticipantStatusPending[] = "pending";
    static constexpr char GameParticipantStatusBOT[] = "bot";
    static constexpr char GameParticipantStatusLeft[] = "left";
    static constexpr char GameParticipantStatusDisconnected[] = "disconnected";

    static constexpr int LOGIN_METHOD_GUEST = 1;
    static constexpr int LOGIN_METHOD_FB = 2;
    static constexpr int LOGIN_METHOD_GOOGLE = 3;

    std::string status = GameParticipantStatusNull;
    std::string participantId = "null";
    std::string displayName = "null";
    int loginMethod = 0;
    int displayImage = 0;  // The avatar's number.
    std::string country;   // ISO 3166-1 alpha-2.
    // None when the server sent none that can be read: no default may stand in for the user's
    // own chips, which the table writes into the profile.
    std::optional<std::int64_t> currentChips;

    std::string GetStatus() const override { return status; }
    std::string GetParticipantId() const override { return participantId; }
    std::string GetDisplayName() const override { return displayName; }
    std::int64_t GetChips() const override { return currentChips.value_or(0); }
    std::string GetCountry() const override { return country; }
    bool IsActive() const { return status == GameParticipantStatusActive; }

    void Fields(util::Archive& field);
  };

  struct GameSettings {
    int maxParticipants = 0;
    int cardsPerHand = 0;
    int roundPerGame = 0;

    void Fields(util::Archive& field);
  };

  // The current round.
  struct GameData {
    using TurnData = com::quarnel::multiplayer::TurnData;

    static constexpr int NONE = 0;
    static constexpr int STARTING_NEW_GAME = 1;
    static constexpr int CONTINUE_NEW_ROUND = 2;
    static constexpr int BETTING = 4;
    static constexpr int DISTRIBUTING_CARD = 8;
    static constexpr int DISTRIBUTING_CARD_ONE = 81;
    static constexpr int DISTRIBUTING_CARD_TWO = 82;
    static constexpr int WAITING_PARTICIPANT_BID_POINTS = 32;
    static constexpr int WAITING_PARTICIPANT_SET_TRUMP = 33;
    static constexpr int WAITING_PARTICIPANT_DOUBLE = 34;
    static constexpr int WAITING_PARTICIPANT_REDOUBLE = 35;
    static constexpr int WAITING_PARTICIPANT_SINGLE_HAND = 36;
    static constexpr int COMPLETE_BIDDING = 37;
    static constexpr int WAITING_PARTICIPANTS_ARRANGE_CARD = 64;
    static constexpr int ALL_PARTICIPANTS_ARRANGED_CARD = 128;
    static constexpr int WAITING_TURN_COMPLETE = 256;
    static constexpr int TRICK_ROUND_COMPLETE = 300;
    static constexpr int SKIPING_ROUND = 511;
    static constexpr int COMPLETE = 512;

    int state = NONE;
    std::vector<int> cards;          // Raw values, eight per seat in seat order, as dealt.
    std::vector<bool> isCardPlayed;  // By raw value.
    std::vector<int> bids;
    std::vector<bool> isBidComplete;
    int bidCompleteCount = 0;
    int currentMaxBidder = 0;
    int currentMaxBid = 0;
    int bidValue = 0;
    int biddedPlayerNo = 0;
    int scoreMultiplier = 0;
    // None where the snapshot holds none that can be read: no seat may stand in for the caller.
    std::optional<int> multiplierCaller;
    int doubleBidCompletedCount = 0;
    std::vector<bool> isDoubleComplete;
    int redoubleBidCompletedCount = 0;
    std::vector<bool> isRedoubleComplete;
    int singleHandBidCompletedCount = 0;
    std::vector<bool> isSinglehandComplete;
    int trumpSuit = 0;
    int trump7th = 0;  // The raw value of the bidder's seventh card.
    bool isTrumpShowed = false;
    bool is7thCardTrump = false;
    std::vector<int> trickWinCounts;
    std::vector<TurnData> turnDatas;  // The current trick: the first `turnCompleteCount` count.
    std::vector<std::vector<TurnData>> turnDatasArray;  // Never on the wire.
    std::vector<bool> isTurnComplete;
    int turnCompleteCount = 0;
    int dealer = 0;
    int baseBidder = 0;  // The seat that holds the auction.
    int nextBidder = 0;
    int firstPlayingParticipant = 0;
    int nextPlayer = 0;
    int lastTrickRoundWinner = -1;
    int lastRoundWinner = 0;
    int trickRoundCount = 0;
    int roundCount = 0;
    std::vector<int> scores;  // Game scores: seats 0 and 2, then seats 1 and 3.
    std::vector<int> points;  // This round's card points, in the same order.
    int gameLength = 0;
    int roundLength = 0;
    int bidExtraValue = 0;  // What a marriage added to the contract.

    void Fields(util::Archive& field);
  };

  int gameId = 0;
  int roundId = 0;
  int state = STATE_WAITING;
  int activeParticipantCount = 0;
  int pendingParticipantCount = 0;
  int botParticipantCount = 0;
  std::vector<GameParticipant> participants;  // By seat.
  std::optional<GameSettings> gameSettings;
  GameData gameData;

  // For a seat outside `participants` these answer null or false.
  const GameParticipant* GetParticipantInSeat(int seat) const;
  GameParticipant* GetParticipantInSeat(int seat);
  bool IsSeatEmpty(int seat) const;
  bool IsParticipantActive(int seat) const;
  bool IsParticipantDisconnected(int seat) const;

  void Fields(util::Archive& field);
};

struct Room {
  static constexpr char ACCESS_TYPE_PUBLIC[] = "public";
  static constexpr char ACCESS_TYPE_PRIVATE[] = "private";

  int eventSerial = 0;             // Of the last event that this snapshot includes.
  std::int64_t lastEventTime = 0;  // Milliseconds on the server's clock.
  std::string accessType = ACCESS_TYPE_PUBLIC;
  int roomId = 0;
  int tableId = 0;  // The kind of table.
  std::int64_t bet = 0;
  std::int64_t pot = 0;
  int seatCount = 0;
  int initialParticipantCount = 0;
  Game game;
  bool isSkipEnabled = false;    // A round whose outcome is settled may be skipped.
  bool isBidForAFKUser = false;  // The computer bids for a user whose time ran out.

  int GameState() const { return game.state; }
  int GameDataState() const { return game.gameData.state; }
  int ActiveParticipantCount() const { return game.activeParticipantCount; }
  int PendingParticipantCount() const { return game.pendingParticipantCount; }
  int TotalParticipantCount() const;

  // All false for a seat outside the game's participants.
  bool IsSeatEmpty(int seat) const;
  bool IsParticipantActive(int seat) const;
  bool IsParticipantBot(int seat) const;
  bool IsParticipantLeft(int seat) const;

  void Fields(util::Archive& field);
};
