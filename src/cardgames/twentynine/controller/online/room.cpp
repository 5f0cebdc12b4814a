// The room around the game: its snapshots, who comes and goes, chat and profiles.
#include <fmt/core.h>

#include "cardgames/twentynine/controller/online/game_controller_online.h"
#include "multiplayer/game_session.h"
#include "multiplayer/player_profile.h"
#include "multiplayer/requests/lobby_requests.h"
#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Controller = GameControllerOnline;
namespace requests = multiplayer::requests;

constexpr float kChatPause = 3;  // Seconds between two messages of the user's.

// True for an index inside the list: with three entries 0 to 2 pass, while -1 and 3 fail. An empty
// list accepts no index.
template <class Entry>
bool HasEntry(const std::vector<Entry>& entries, int index) {
  return index >= 0 && index < std::ssize(entries);
}

}  // namespace

// While a snapshot is on its way nothing is applied or sent: it would be undone, or done twice.
bool Controller::IsFollowing() const {
  // A handler that has passed this test may use gameData without testing it again.
  return gameData && !isLeaving_ && !mpClient->isReconnecting;
}

// Hands its argument back, so that a check can stand inside a condition, and reports the table as
// out of sync when the check fails. Callers test IsFollowing() first: the && then keeps a message
// that arrives during a reconnect from being reported.
bool Controller::Accept(bool isSound) {
  if (!isSound) {
    util::LogInfo("An update does not fit the table in state {}", static_cast<int>(GetGameState()));
    OnGameStateOutOfSync();
  }
  return isSound;
}

void Controller::OnRoomUpdate(const multiplayer::RoomUpdateMessage& message) {
  // Any update shows that the connection works, so the notice goes even if the snapshot is then
  // not applied.
  if (uiController->toastDropDownTop->message->text ==
      GameViewControllerOnline::kSlowConnectionText) {
    uiController->HideSlowConnectionPopup();
  }
  if (GameSession::Instance().Type() == GameSession::GameType::privateGame) {
    uiController->HidePrivateTableCreateInfo();
  }
  // An update without a room, or for another room, is dropped quietly and does not count as out of
  // sync.
  if (!IsFollowing() || !message.room || message.room->roomId != LatestRoom().roomId) return;
  // An empty text means that no flaw was found. A flawed snapshot leaves the old room in place,
  // which OnGameDataStateChanged later notices by comparing the pointers.
  if (Accept(FindFlawInUpdate(*message.room, UserSeat()).empty())) AdoptRoom(message.room);
}

void Controller::AdoptRoom(std::shared_ptr<Room> room) {
  // Keeps the last snapshot of a running game, because TakeBetsAtOnce reads the pot and the paying
  // seats from it after newer snapshots have come. The copy must precede the move below, which
  // leaves room null.
  if (room->GameState() == Game::STATE_RUNNING) runningRoom_ = room;
  gameData->room = std::move(room);
}

void Controller::OnParticipantJoined(int seat, const Game::GameParticipant& participant) {
  if (IsFollowing() && Accept(IsSeat(seat))) SeatParticipant(seat, participant);
}

// Also called by NewGame for each seat that has no player. The player is added first, since the
// views are drawn from gameData.
void Controller::SeatParticipant(int seat, const Game::GameParticipant& participant) {
  gameData->AddParticipant(seat, participant);
  uiController->OnParticipantJoinTable(*gameData, seat);
  ShowPictureOf(seat, participant);
}

void Controller::ShowPictureOf(int seat, const Game::GameParticipant& participant) {
  uiController->SetParticipantProfilePicture(*gameData, seat, participant.participantId,
                                             participant.displayImage);
}

void Controller::OnParticipantLeft(int seat, const std::string& /*id*/) {
  // The user's own seat cannot be reported as left here; such a message counts as out of sync,
  // just like a seat that is not at the table.
  if (!IsFollowing() || !mpClient->Room() || !Accept(IsSeat(seat) && seat != UserSeat())) return;
  // A round under way needs a player in every seat.
  const bool isBetweenRounds = IsIn(State::GS_WAITING_FOR_START) || IsRoundOver();
  // Both sides must agree: the server's room is waiting and this table is between rounds. If
  // either is still in a round, a bot takes the seat.
  const bool isWaiting = LatestRoom().GameState() == Game::STATE_WAITING && isBetweenRounds;
  isWaiting ? EmptySeat(seat) : ReplaceByBot(seat);
}

void Controller::EmptySeat(int seat) {
  // NewGame fills a null seat again from the snapshot's participants.
  gameData->players[seat] = nullptr;
  uiController->OnParticipantLeftTable(*gameData, seat);
}

// Changes the player in place and leaves the seat's cards alone, so the round can go on. An empty
// seat stays empty.
void Controller::ReplaceByBot(int seat) {
  Player* player = gameData->GetParticipantInSeat(seat);
  if (!player) return;
  player->SetDisplayName(fmt::format("bot-{}", seat));
  player->SetDisplayImage(0);
  player->SetCountryISO(Player::kUnknownCountry);
  player->SetChips(0);
  player->SetStatus(Player::STATUS_BOT);
  uiController->OnParticipantReplacedByBot(*gameData, seat);
  uiController->UpdateParticipantChipsView(*gameData, seat);
}

void Controller::Announce(std::string text, bool isAutoHide) {
  // The flag stays set on the shared toast, so it is set before each text instead of being left
  // over from the last one.
  uiController->toastDropDownTop->isAutoHide = isAutoHide;
  uiController->toastDropDownTop->Show(std::move(text));
}

void Controller::OnPushMessage(const PushMessage& msg) {
  uiController->toastDropDownTop->isAutoHide = true;
  uiController->toastDropDownTop->Show(msg.message, Toast::TOP, Toast::LONG);
}

void Controller::OnRoomChatMessage(const multiplayer::RoomChatMessage& msg) {
  using Type = multiplayer::RoomChatMessage::MessageType;
  // Chat changes nothing on the table, so gameData is enough here and messages still show during a
  // reconnect.
  if (!gameData || !IsSeat(msg.seat) || LatestRoom().IsSeatEmpty(msg.seat)) return;
  if (msg.messageType == Type::CUSTOM) {
    return uiController->ShowChatBox(*gameData, msg.seat, msg.messageText);
  }
  if (msg.messageType != Type::PREDFINED) return;
  const RoomMessageController& chat = *roomMessageController;
  // Ids from kFirstEmojiId on count through the emojis: kFirstEmojiId + 2 gives entry 2. A smaller
  // id that is not negative is its own entry in messages.
  const int entry = msg.messageId % RoomMessageController::kFirstEmojiId;
  if (msg.messageId >= RoomMessageController::kFirstEmojiId) {
    // An id beyond this client's list shows nothing.
    if (HasEntry(chat.emojis, entry)) {
      uiController->ShowChatBox(*gameData, msg.seat, chat.emojis[entry]);
    }
  } else if (HasEntry(chat.messages, msg.messageId)) {
    uiController->ShowChatBox(*gameData, msg.seat, chat.messages[entry]);
  }
}

void Controller::Address(requests::StandardRoomRequest& request) const {
  request.sender = PlayerProfile::Instance().UserId();
  request.seat = UserSeat();
  request.SetRoom(LatestRoom());
}

void Controller::SendRoomMessageRequest(int messageId) {
  engine::Socket* socket = requests::ActiveSocket();
  // Without a socket the message is dropped before the button is disabled, so the user can try
  // again at once.
  if (!gameData || !socket) return;
  // The pause starts with the attempt and does not wait for a reply, which is only logged.
  uiController->DisableChatButton(kChatPause);
  requests::SendRoomMessageRequest request;
  Address(request);
  request.messageId = messageId;
  request.Send(*socket,
               [](const std::string& reply) { util::LogInfo("{}", util::FromOutside(reply)); });
}

// What friends type to join: the room's number, then that of its kind of table.
std::string Controller::TableCode() const {
  // The two numbers are joined without a separator: room 482 with table kind 3 gives 4823.
  return fmt::format("{}{}", LatestRoom().roomId,
                     Config().GetPrivateTableConfigId(LatestRoom().bet));
}

void Controller::OnClickRoomInfo() {
  if (!gameData) return;
  uiController->roomNumberInfoText->text = TableCode();
  uiController->betAmountInfoText->text = std::to_string(LatestRoom().bet);
  uiController->OnClickOpenMenu(GameViewControllerOnline::kRoomInfoTrigger);
}

void Controller::OnParticipantProfileInfoViewClicked(ParticipantInfoView& view) {
  if (!gameData || !mpClient->Room()) return;
  const Game& game = LatestRoom().game;
  const int seat = view.seatNumber;
  // Asks the server's snapshot, not the table's players. A seat that it counts as neither active
  // nor disconnected opens no profile.
  if (game.IsParticipantActive(seat) || game.IsParticipantDisconnected(seat)) {
    GetParticipantProfile(seat);
  }
}

void Controller::GetParticipantProfile(int seat) {
  using Request = requests::GetParticipantProfileRequest;
  const Game::GameParticipant& participant = LatestRoom().game.participants[seat];
  Request request;
  request.sender = PlayerProfile::Instance().UserId();
  request.participantId = participant.participantId;
  // The view opens at once with the name from the snapshot; the country, chips and hand counts
  // follow when the reply comes.
  uiController->ShowParticipantProfileView(seat, *gameData, participant.displayName);
  const auto fill = [this](const Request::Result& result) {
    // Without a found profile the view stays as it was opened.
    if (result.code != Request::Result::kFound) return;
    const Request::ParticipantProfile& profile = *result.participantProfile;
    uiController->UpdateParticipantProfileView(profile.countryISO, profile.currentChips,
                                               profile.highestChips, profile.handWon,
                                               profile.handPlayed);
  };
  requests::SendRequest(request, Guard(fill), [](const ResponseError& error) {
    util::LogInfo("{}", util::FromOutside(error.ToString()));
  });
}

}  // namespace com::quarnel::cardgames::twentynine::controller
