/*
 * Turns the messages of connected peers into calls on the accounts and tables, and the results
 * into JSON replies. The constructor fills `routes_` with a handler for each event name. After
 * that, `Poll` sets the time, lets the connections pass their requests to `Respond`, drops those
 * that have ended and then moves the tables on. `Accept` adds to the same list of peers that
 * `Poll` walks through, so it must run between polls and not during one.
 */
#include "lobby_server/server.h"

#include "lobby_server/refusal.h"
#include "multiplayer/messages.h"
#include "multiplayer/requests/room_requests.h"
#include "util/json.h"

namespace lobby_server {
namespace {

using namespace requests;

template <class Result>
std::string SuccessReply(Result result) {
  return util::ToJson(Response<Result>{.result = std::move(result)});
}

// A record writes a missing text as an empty one, which the app would take for an address.
std::string ConfigReply(const ServerConfig& config) {
  util::Json reply = util::ParseJson(SuccessReply(GetServerConfigRequest::Result{config}));
  util::Json& fields = reply["result"]["serverConfig"];
  if (!config.mainServerURL) fields.erase("mainServerURL");
  if (!config.backupServerURL) fields.erase("backupServerURL");
  return util::DumpJson(reply);
}

}  // namespace

std::string ErrorReply(const ResponseError& error) {
  return util::ToJson(Response<ResponseResult>{.hasError = true, .error = error});
}

Server::Server(Setup setup)
    : world_{.environment = util::Environment(std::move(setup.dataFolder), setup.seed),
             .now = setup.now} {
  RouteAccountRequests();
  RouteTableRequests();
}

void Server::Accept(std::unique_ptr<engine::WebSocket> link, std::string_view target) {
  using enum engine::EngineIoVersion;
  // A target without `EIO=3` counts as version 4, even if it names no version at all.
  const auto version = target.find("EIO=3") == target.npos ? V4 : V3;
  peers_.push_back(std::make_shared<Connection>(std::move(link), version,
                                                std::to_string(++acceptedCount_), world_.now));
}

void Server::Poll(double now) {
  const util::Environment::Scope scope(world_.environment);
  world_.now = now;
  accounts_.CloseWeekIfDue();
  for (Peer& peer : peers_) {
    const auto respond = [&](auto& event, auto json) { return Respond(peer, event, json); };
    // An ended connection is only set to null here, because erasing it would disturb the loop. The
    // nulls go right after, and `Announce` relies on finding none.
    if (!peer->Poll(now, respond)) peer.reset();
  }
  std::erase(peers_, nullptr);
  // Comes last, so that the tables move on after the peers have had their turn in this poll.
  tables_.Advance();
}

void Server::Announce(std::string message) {
  const std::string json = util::ToJson(PushMessage{std::move(message)});
  for (const Peer& peer : peers_) peer->Push("pushMessage", json);
}

// `handle` takes the peer and the request, and gives the request's result or nothing.
template <class Request, class Handler>
void Server::On(Handler handle, const char* event) {
  // Decoding happens inside the route, so a malformed request raises its error under `Respond`,
  // before the handler has run. A second route for the same event would replace the first.
  routes_[event] = [handle](const Peer& peer, std::string_view json) {
    const auto request = util::FromJson<Request>(json);
    if constexpr (std::is_void_v<decltype(handle(peer, request))>) {
      handle(peer, request);
      return SuccessReply(ResponseResult{});
    } else {
      // The result type is named so that whatever the handler returns is converted to it before it
      // is written.
      return SuccessReply<typename Request::Result>(handle(peer, request));
    }
  };
}

void Server::RouteAccountRequests() {
  // Goes around `On`, as its reply must pass through `ConfigReply` to lose the missing addresses.
  // The body of the request is not read.
  routes_[GetServerConfigRequest::kEvent] = [this](auto&, auto) {
    return ConfigReply(world_.settings.config);
  };
  // Generic, so that one handler serves both kinds of sign-in request.
  const auto signIn = [this](auto&, auto& request) { return accounts_.SignIn(request); };
  On<auth::AuthWithDeviceIdRequest>(signIn);
  On<auth::AuthWithFacebookRequest>(signIn);
  On<UpdateUserChipsDataRequest>([this](auto&, auto& request) { accounts_.AddChips(request); });
  On<UpdateUserInfoRequest>([this](auto&, auto& request) { accounts_.Rename(request); });
  On<UpdateDisplayImageRequest>([this](auto&, auto& request) { accounts_.ChangeImage(request); });
  On<DeleteUserAccountRequest>([this](auto&, auto& request) {
    accounts_.Remove(request.sender);
    tables_.Unseat(request.sender);
  });
  On<GetParticipantProfileRequest>(
      [this](auto&, auto& request) { return accounts_.Profile(request.participantId); });
  On<GetLeaderboardRequest>(
      [this](auto&, auto& request) { return accounts_.Leaderboard(request); });
}

template <class Request>
void Server::OnMove() {
  On<Request>([this](const Peer& peer, const Request& request) {
    const auto [table, seat] = tables_.Locate(request, peer);
    table.Take(seat, request);
  });
}

void Server::RouteTableRequests() {
  On<SearchAndJoinGameRequest>(
      [this](auto& peer, auto& request) { return tables_.Search(request, peer); });
  On<ReconnectWithRoomRequest>(
      [this](auto& peer, auto& request) { return tables_.Reconnect(request, peer); });
  On<LeaveGameAndRoomRequest>([this](auto& peer, auto& request) {
    const auto [table, seat] = tables_.Locate(request, peer);
    table.Leave(seat);
  });
  const auto skip = [this](auto& peer, auto& request) {
    const auto [table, seat] = tables_.Locate(request, peer);
    table.Skip(seat);
  };
  // The event is named here, while the other calls leave it to the default of `On`.
  On<StandardGameRequest>(skip, StandardGameRequest::kSkipRoundEvent);
  OnMove<TakeBidRequest>();
  OnMove<SetTrumpRequest>();
  OnMove<UpdateScoreMultiplierRequest>();
  OnMove<UnlockTrumpRequest>();
  OnMove<TakeTurnRequest>();
  OnMove<SendProxyBidDataRequest>();
  OnMove<SendProxyTurnDataRequest>();
  OnMove<SendRoomMessageRequest>();
}

// Only refusals and decoding errors become replies; any other exception passes on to the caller.
std::string Server::Respond(const Peer& peer, const std::string& event, std::string_view json) {
  try {
    const auto route = routes_.find(event);
    // Checked before `route` is used, as it points at no entry when the event is unknown.
    Require(route != routes_.end(), "There is no such request");
    return route->second(peer, json);
  } catch (const Refusal& refusal) {
    return ErrorReply({refusal.code, refusal.what()});
  } catch (const util::DecodeError& error) {
    return ErrorReply({Refusal::kBadRequest, fmt::format("Malformed request: {}", error.what())});
  }
}

}  // namespace lobby_server
