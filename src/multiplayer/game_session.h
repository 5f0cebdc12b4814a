// What the next game scene is to play, and the counters of this run. Nothing of it is stored.
#pragma once

#include <cstdint>

#include "util/environment.h"

class GameSession {
 public:
  // In place of a private room's number: a room is to be created.
  static constexpr int kNewRoom = -1;

  enum class GameType { offlineGame, onlineGame, privateGame };

  static GameSession& Instance() { return util::Single<GameSession>(); }

  // The user gave up on a reconnection.
  bool IsPlayingOfflineMode() const { return isPlayingOfflineMode_; }
  void SetIsPlayingOfflineMode(bool isOffline) { isPlayingOfflineMode_ = isOffline; }

  GameType Type() const { return type_; }
  void SetType(GameType type) { type_ = type; }
  // The room just left, which the next public search avoids.
  int PreviousRoom() const { return previousRoom_; }
  void SetPreviousRoom(int roomId) { previousRoom_ = roomId; }
  // The private room to join, or `kNewRoom`.
  int RoomId() const { return roomId_; }
  void SetRoomId(int roomId) { roomId_ = roomId; }
  // The kind of public table.
  int TableId() const { return tableId_; }
  void SetTableId(int tableId) { tableId_ = tableId; }
  // Of the private table to create.
  std::int64_t BetAmount() const { return betAmount_; }
  void SetBetAmount(std::int64_t bet) { betAmount_ = bet; }

  int OflinePlayed() const { return offlinePlayed_; }
  void SetOflinePlayed(int games) { offlinePlayed_ = games; }
  int OfflineWin() const { return offlineWin_; }
  void SetOfflineWin(int games) { offlineWin_ = games; }
  int OnlinePlayed() const { return onlinePlayed_; }
  void SetOnlinePlayed(int games) { onlinePlayed_ = games; }
  int OnlineWin() const { return onlineWin_; }
  void SetOnlineWin(int games) { onlineWin_ = games; }

  int offlineGameCompleted = 0;
  int onlineGameCompleted = 0;
  bool isOfflineVisited = false;
  bool isAskedForRating = false;

 private:
  bool isPlayingOfflineMode_ = false;
  GameType type_ = GameType::offlineGame;
  int previousRoom_ = 0;
  int roomId_ = 0;
  int tableId_ = 0;
  std::int64_t betAmount_ = 0;
  int offlinePlayed_ = 0;
  int offlineWin_ = 0;
  int onlinePlayed_ = 0;
  int onlineWin_ = 0;
};
