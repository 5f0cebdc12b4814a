#include "lobby_server/table_user.h"

namespace lobby_server {
namespace {

using namespace requests;

bool OneIn(int count) { return util::RandomRange(0, count) == 0; }

}  // namespace

TableUser::TableUser(Harness& harness) : Caller(harness) {
  app.frameTime = 0.1;
  SignIn();
  socket.On("roomUpdateMessage", *this, [this](const std::string& text) {
    OnUpdate(ReadPayload<RoomUpdateMessage>(text).value());
  });
  socket.On("roomChatMessage", *this, [this](const std::string& text) { chat.push_back(text); });
}

SearchAndJoinGameRequest TableUser::PublicSearch() const {
  auto search = Make<SearchAndJoinGameRequest>();
  search.isCreateNew = false;
  return search;
}

SearchAndJoinGameRequest TableUser::PrivateSearch(int roomId) const {
  auto search = PublicSearch();
  search.accessType = Room::ACCESS_TYPE_PRIVATE;
  search.roomId = roomId;
  return search;
}

void TableUser::Join(const SearchAndJoinGameRequest& search) {
  const auto result = Ask(search);
  room = *result.room;
  seat = result.seat;
  serial = room.eventSerial;
}

void TableUser::Create(int usersToStart) {
  auto search = PrivateSearch(-1);
  search.isCreateNew = true;
  search.betAmount = 2'000;
  search.requiredParticipantsToStartGame = usersToStart;
  Join(search);
}

ReconnectWithRoomRequest::Result TableUser::Reconnect() {
  const auto result = Ask(AtTable<ReconnectWithRoomRequest>());
  room = *result.room;
  serial = result.eventSerial;
  isAwaitingReply_ = false;
  return result;
}

void TableUser::OnUpdate(const RoomUpdateMessage& update) {
  EXPECT_EQ(update.eventSerial, serial + 1) << "code " << update.code;
  EXPECT_EQ(update.roomId, room.roomId);
  serial = update.eventSerial;
  if (update.room) room = *update.room;
  updates.push_back(update);
}

std::vector<RoomUpdateMessage> TableUser::Heard(int code) const {
  std::vector<RoomUpdateMessage> heard = updates;
  std::erase_if(heard, [code](const auto& update) { return update.code != code; });
  return heard;
}

void TableUser::Move(const StandardRoomRequest& request) {
  isAwaitingReply_ = true;
  request.Send(socket, [this](const std::string& text) {
    isAwaitingReply_ = false;
    if (!ReadPayload<Response<ResponseResult>>(text).value().hasError) ++serial;
  });
}

void TableUser::MoveAtRandom(const Round& round) {
  if (isAwaitingReply_ || !round.Awaits(seat)) return;
  if (const int offer = round.Offer()) {
    Move(AtTable(
        UpdateScoreMultiplierRequest(OneIn(offer == kSingleHand ? 30 : 4) ? offer : -offer)));
  } else if (round.state() == GameData::WAITING_PARTICIPANT_BID_POINTS) {
    auto request = AtTable<TakeBidRequest>();
    request.bid = OneIn(2) ? round.LowestBid(seat) : kPass;
    Move(request);
  } else if (round.state() == GameData::WAITING_PARTICIPANT_SET_TRUMP) {
    auto request = AtTable<SetTrumpRequest>();
    request.suit = util::RandomRange(0, kSeventhCard + 1);
    Move(request);
  } else {
    PlayAtRandom(round);
  }
}

void TableUser::PlayAtRandom(const Round& round) {
  if (round.IsDecided() && OneIn(10)) {
    return Move(AtTable(StandardGameRequest(StandardGameRequest::kSkipRoundEvent)));
  }
  if (round.CanReveal(seat) && OneIn(2)) return Move(AtTable<UnlockTrumpRequest>());
  const std::vector<int> legal = round.LegalCards(seat);
  auto request = AtTable<TakeTurnRequest>();
  request.serial = round.data().turnCompleteCount;
  request.rawValue = legal[util::RandomRange(0, static_cast<int>(legal.size()))];
  Move(request);
}

}  // namespace lobby_server
