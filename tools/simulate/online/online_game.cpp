#include "simulate/online/online_game.h"

#include <algorithm>
#include <list>
#include <nlohmann/json.hpp>

#include "simulate/common/chance.h"
#include "simulate/common/display_pace.h"
#include "simulate/common/user.h"
#include "simulate/online/guest_watcher.h"
#include "simulate/online/hostile.h"
#include "simulate/online/saboteur.h"

namespace simulate {
namespace {

using enum core::GameState;
using lobby_server::Message;

constexpr int kFirstGame = GuestWatcher::kFirstGame;
constexpr std::array kFrameRates{20, 30, 60};

// Seconds.
constexpr float kLongestLatency = 0.3f;
constexpr float kLongestPresence = 500;
constexpr float kLongestAbsence = 60;
constexpr float kLatestLeave = 600;
constexpr float kLatestLeaveAtTheEnd = 12;
constexpr double kLongestGame = 3600;
constexpr double kLongestEnding = 420;  // The last outage, and a round of a private table's next.
// After a changed message, the app is back in step with the server, or in the lobby, within this.
// A healthy app needs a reconnection for it: the gap is seen at the next update (a few seconds in
// a round, up to the 14 s between a private table's games) and the reply comes at once. The rest
// leaves room for a user's countdown, during which the server sends nothing.
constexpr double kRecoveryBound = 60;
// A snapshot that cannot be used takes the app to the lobby at once; a few more requests allow
// for replies whose change the app need not read, and for links cut meanwhile.
constexpr int kMostSpoiledRestores = 3;

// Percentages.
constexpr int kEvenOdds = 50;
constexpr int kLeavers = 15;
constexpr int kLeaversAtTheEnd = 30;
constexpr int kDialects = 30;          // Of the hostile games.
constexpr int kLostSeatRequests = 20;  // Of the requests for a seat, in a game with faults.
constexpr int kReturningUsers = 50;    // Of the users of a hostile game.
constexpr int kSpoiledSignIns = 50;    // Of a returning user's sign-ins.
constexpr int kSpoiledChips = 50;      // Of those: the value that the user stands to lose.

// A returning user's account holds up to so many chips.
constexpr std::int64_t kMostReturningChips = 500'000;
// The values of the user's own account in a sign-in reply, of which a hostile server may spoil one.
constexpr std::array<std::string_view, 7> kAccountValues{
    "/result/chips",      "/result/highestChips", "/result/displayName", "/result/displayImage",
    "/result/countryISO", "/result/handPlayed",   "/result/handWon"};
constexpr std::string_view kSignInChips = "/result/chips";

// A request for a seat that its link loses is refused; the guest tries again from the lobby.
constexpr int kMostSeatRequests = 12;
constexpr std::string_view kSeatRequest = "searchAndJoinGameRequest";
constexpr std::string_view kSignIn =
    com::quarnel::multiplayer::auth::AuthWithDeviceIdRequest::kEvent;

// An app, the person at it, and what watches and troubles them.
struct Seat {
  Seat(Run& run, lobby_server::Harness& harness, util::Random& random)
      : guest(harness, {.seed = random.NextBits()}),
        user(guest.app, random.Range(0, 2) ? User::Temper::Bold : User::Temper::Cautious,
             random.NextBits()),
        saboteur(run, guest, random.NextBits()) {}

  Guest guest;
  User user;
  Saboteur saboteur;
  std::optional<GuestWatcher> watcher;
  std::optional<Hostile> hostile;
  double outOfStep = 0;     // Seconds for which the app has lagged behind the server's table.
  int spoiledRestores = 0;  // Changed reconnection replies since the app was last in step.
  std::optional<double> lastChange;  // The hostile server's last change that the referee has seen.
  std::size_t linkAttempts = 0;      // The app's attempts to open a link, so far.
  int linksEnded = 0;                // Links that the server ended, so far.
  double interferedAt = -1;          // The last time that the line was cut or the app paused.
  bool isCutDue = false;             // A request for a seat is on its way, and is to be lost.
  bool wasCut = false;               // Since the guest last asked for a seat.
  bool isReturning = false;          // Has played on this device: the app knows the account.
  // The account's chips in the last sign-in reply, as the server wrote it.
  std::optional<std::int64_t> chipsSignedIn;
  // On the game's clock.
  double awayFrom = 0;
  double awayUntil = 0;
  std::optional<double> leavesAt;
  bool isGone = false;
};

class OnlineGame {
 public:
  explicit OnlineGame(Run& run) : run_(run), random_(run.gameSeed()), harness_(run.gameSeed()) {}

  void Play() {
    ChooseSettings();
    for (int user = 0; user < run_.options().users; ++user) AddSeat();
    harness_.onMessage = [this](Message& message) { MeetInLobby(message); };
    isPrivate_ ? MeetAtPrivateTable() : MeetAtPublicTable();
    ledger_.Follow(harness_.server(), RoomOf(seats_.front()));
    for (Seat& seat : seats_) Watch(seat);
    // At the table each app keeps its platform's pace, idling while nothing happens.
    for (Seat& seat : seats_) KeepDisplayPace(seat.guest.app, seat.guest.line, frameTime_);
    if (run_.options().isHostile) {
      const auto manner = speaksDialect_ ? Hostile::Manner::Dialect : Hostile::Manner::Changes;
      for (Seat& seat : seats_)
        seat.hostile.emplace(run_, seat.guest, manner, frameTime_, random_.NextBits());
      run_.Count(speaksDialect_ ? "games with a server of another dialect"
                                : "games with a hostile server");
    }
    harness_.onMessage = [this](Message& message) { Meet(message); };

    PlayUntil([this] { return ledger_.IsOver(kFirstGame) || IsDeserted(); }, kLongestGame);
    if (IsDeserted()) return run_.Count("private tables left before their game began");
    for (Seat& seat : seats_) {
      seat.leavesAt.reset();
      if (Chance(kLeaversAtTheEnd, random_)) {
        seat.leavesAt = time_ + random_.Between(0, kLatestLeaveAtTheEnd);
      }
      seat.saboteur.Retire();
      if (seat.hostile) seat.hostile->Retire();
    }
    PlayUntil([this] { return std::ranges::all_of(seats_, HasFinished); }, kLongestEnding);
    for (Seat& seat : seats_) {
      if (!seat.isGone) CheckEnd(seat);
    }
    Report();
  }

 private:
  void ChooseSettings() {
    lobby_server::Settings& settings = harness_.settings();
    settings.config.isBetBotChips = Chance(kEvenOdds, random_);
    settings.config.isBotTakeWinningChips = Chance(kEvenOdds, random_);
    settings.isBidForAFKUser = Chance(kEvenOdds, random_);
  }

  void AddSeat() {
    Seat& seat = seats_.emplace_back(run_, harness_, random_);
    Guest& guest = seat.guest;
    guest.onLog = [this, &guest](util::LogLevel, std::string_view text) {
      run_.Trace(time_, "{} logs: {}", guest.profile().UserId(), util::FromOutside(text).Shown());
    };
    guest.app.frameTime = frameTime_;
    guest.line.maxLatency = random_.Between(0, kLongestLatency);
    if (Chance(kEvenOdds, random_)) {
      guest.app.googleAds.loads = driver::FakeAdNetwork::Loads::Succeed;
    }
    if (hasChanges_ && Chance(kReturningUsers, random_)) Return(seat);
  }

  // The user has played on this device before: the server knows the device, and the app holds the
  // account's values as its last sign-in left them, on the same day, so with no bonus to come.
  void Return(Seat& seat) {
    Guest& guest = seat.guest;
    com::quarnel::multiplayer::auth::AuthWithDeviceIdRequest request;
    request.deviceId = guest.app.device.identifier;
    request.isCreateAccount = true;
    lobby_server::Accounts& accounts = harness_.accounts();
    lobby_server::Account account = accounts.Get(accounts.SignIn(request).userId);
    account.chips = random_.Range(harness_.settings().startingChips, kMostReturningChips);
    account.highestChips = account.chips;
    accounts.Put(account);

    const auto scope = guest.app.Enter();
    PlayerProfile& profile = PlayerProfile::Instance();
    profile.SetDisplayName(account.displayName);
    profile.SetDisplayImage(account.displayImage);
    profile.SetCurrentChips(account.chips);
    profile.SetHighestChips(account.highestChips, /*overrideData=*/true);
    seat.isReturning = true;
    run_.Count("returning users");
  }

  void MeetAtPublicTable() {
    for (Seat& seat : seats_) InLobby(seat, [&] { seat.guest.OpenTablePicker(); });
    for (Seat& seat : seats_) {
      bool isFirst = true;
      Sit(seat, [&] {
        std::exchange(isFirst, false) ? seat.guest.Tap({"tablePicker/search"})
                                      : seat.guest.AskForPublicTable();
      });
    }
  }

  void MeetAtPrivateTable() {
    Seat& creator = seats_.front();
    Sit(creator, [&] { creator.guest.AskToCreateTable(run_.options().users); });
    const std::string code = creator.guest.TableCode();
    for (Seat& seat : seats_) {
      if (!seat.guest.table()) Sit(seat, [&] { seat.guest.JoinTable(code); });
    }
  }

  // Asks until the guest has a seat. Only a request lost with its link may be refused, and the
  // refusal must say why (the guest checks that it has words).
  void Sit(Seat& seat, const std::function<void()>& ask) {
    for (int request = 0;; ++request) {
      Require(request < kMostSeatRequests, "the guest got no seat");
      seat.wasCut = false;
      InLobby(seat, ask);
      const auto onFrame = [&] {
        CutIfDue(seat);
        if (!seat.guest.table()) CheckChipsSignedIn(seat);
      };
      if (seat.guest.AwaitSeatOrRefusal(onFrame)) break;
      Require(seat.wasCut, "the guest was refused a seat over a healthy link");
      run_.Count("seats refused as their link was lost");
    }
    seat.guest.line.Restore();
  }

  // The link is cut once the request has left, and comes back once the refusal is shown.
  void CutIfDue(Seat& seat) {
    Guest& guest = seat.guest;
    if (std::exchange(seat.isCutDue, false)) {
      guest.line.Cut();
      seat.wasCut = true;
    } else if (guest.line.IsCut() && guest.app.IsShown("joinError")) {
      guest.line.Restore();
    }
  }

  // Taps through the lobby. One that offers no door may lack the chips for it.
  void InLobby(Seat& seat, const std::function<void()>& taps) {
    try {
      taps();
    } catch (const driver::DriverError&) {
      CheckChipsSignedIn(seat);
      throw;
    }
  }

  // Whatever else the sign-in reply held, the app shows the account's chips: a value that cannot be
  // read leaves what the app knew. Until the user sits down, nothing else changes them.
  void CheckChipsSignedIn(Seat& seat) {
    if (!seat.chipsSignedIn) return;
    const std::int64_t shown = seat.guest.profile().CurrentChips();
    Require(shown == *seat.chipsSignedIn, "the app signed in with {} chips, and the account has {}",
            shown, *seat.chipsSignedIn);
  }

  // Before the table, a request for a seat may go out just as its link is lost. Only at a private
  // table: its code brings a guest who asks again to the table that the others sit at, where a
  // second public search may well find another.
  void MeetInLobby(Message& message) {
    if (message.kind == Message::Kind::Reply && message.event == kSignIn)
      return MeetSignIn(message);
    if (message.kind != Message::Kind::Request || message.event != kSeatRequest) return;
    if (!isPrivate_ || (!hasFaults_ && !hasChanges_)) return;
    for (Seat& seat : seats_) {
      if (message.app != &seat.guest.app || !Chance(kLostSeatRequests, random_)) continue;
      message.delay = kLongestGame;  // Still on its way when the link goes.
      seat.isCutDue = true;
      run_.AddFault("links cut as a seat is asked for");
    }
  }

  // Notes the chips that a sign-in reply tells the app. A hostile server may then spoil a value of
  // the account for a returning user, whose app knows the account already and must keep it.
  void MeetSignIn(Message& message) {
    const auto seat =
        std::ranges::find(seats_, message.app, [](Seat& seat) { return &seat.guest.app; });
    if (seat == seats_.end()) return;
    const auto reply = nlohmann::json::parse(message.json, nullptr, false);
    const nlohmann::json::json_pointer chips{std::string(kSignInChips)};
    seat->chipsSignedIn.reset();
    if (reply.is_object() && reply.contains(chips) && reply.at(chips).is_number_integer()) {
      seat->chipsSignedIn = reply.at(chips).get<std::int64_t>();
    }
    if (!hasChanges_ || !seat->isReturning || !Chance(kSpoiledSignIns, random_)) return;
    const std::string path(Chance(kSpoiledChips, random_) ? kSignInChips
                                                          : AnyOf(kAccountValues, random_));
    const std::optional<Mutation> mutation =
        ChooseUnreadableMutationAt(message.json, path, random_);
    if (!mutation) return;
    message.json = *Apply(message.json, *mutation);
    run_.AddFault("sign-ins with a value of the account that cannot be read");
    run_.Trace(time_, "{} gets the sign-in reply with {} changed to {}",
               seat->guest.profile().UserId(), path, NameOf(mutation->kind));
  }

  static int RoomOf(Seat& seat) { return seat.guest.table()->room->roomId; }

  void Watch(Seat& seat) {
    Require(RoomOf(seat) == RoomOf(seats_.front()), "the users did not meet at one table");
    seat.watcher.emplace(run_, seat.guest, ledger_);
    seat.linkAttempts = seat.guest.app.network.attempts.size();
    seat.linksEnded = seat.guest.line.linksEndedByServer;
    seat.watcher->Observe(harness_.server().now());
    PlanAbsence(seat);
    if (seats_.size() > 1 && Chance(kLeavers, random_)) {
      seat.leavesAt = random_.Between(0, kLatestLeave);
    }
  }

  void PlanAbsence(Seat& seat) {
    seat.awayFrom = time_ + random_.Between(0, kLongestPresence);
    seat.awayUntil = seat.awayFrom + random_.Between(0, kLongestAbsence);
  }

  void Meet(Message& message) {
    if (message.kind == Message::Kind::Request) Tally(message.event);
    for (Seat& seat : seats_) {
      const bool isTroubled = hasFaults_ && !seat.isGone;
      if (isTroubled && message.app == &seat.guest.app) seat.saboteur.Meet(message);
      if (seat.hostile && !seat.isGone && message.app == &seat.guest.app) {
        const std::string sent = message.json;
        seat.hostile->Meet(message, time_);
        const bool isRestore =
            message.kind == Message::Kind::Reply &&
            message.event == com::quarnel::multiplayer::requests::ReconnectWithRoomRequest::kEvent;
        if (isRestore && message.json != sent) ++seat.spoiledRestores;
      }
      if (message.app == &seat.guest.app) TraceUpdate(seat, message);
    }
  }

  // What an update or a reconnection reply says, as it leaves the server.
  void TraceUpdate(Seat& seat, const Message& message) {
    if (!run_.options().isTraced || message.kind == Message::Kind::Request) return;
    const bool isUpdate =
        message.event == com::quarnel::multiplayer::MultiPlayerClient::EVENT_ROOM_UPDATE;
    const bool isRestore =
        message.event == com::quarnel::multiplayer::requests::ReconnectWithRoomRequest::kEvent;
    if (!isUpdate && !isRestore) return;
    const auto json = nlohmann::json::parse(message.json, nullptr, false);
    const auto at = [&](const char* pointer) {
      const nlohmann::json::json_pointer where(pointer);
      return json.is_object() && json.contains(where) ? json.at(where).dump() : "-";
    };
    const std::string room = isUpdate ? "/room" : "/result/room";
    run_.Trace(time_, "{} is sent {} {} code {} round state {} trump {}{}",
               seat.guest.profile().UserId(), message.event, at("/eventSerial"), at("/code"),
               at((room + "/game/gameData/state").c_str()),
               at((room + "/game/gameData/trumpSuit").c_str()),
               message.copies == 1 ? "" : fmt::format(" ({} copies)", message.copies));
  }

  void Tally(const std::string& request) {
    if (request == "sendRoomMessageRequest") run_.Count("chat messages");
    if (request == "getParticipantProfileRequest") run_.Count("profiles opened");
  }

  // A private table starts with as many users as it was made for, so one that a user left before
  // its game began waits for another, who never comes.
  bool IsDeserted() {
    if (!isPrivate_ || std::ranges::none_of(seats_, &Seat::isGone)) return false;
    const auto seated = std::ranges::find_if(seats_, [](Seat& seat) { return !seat.isGone; });
    if (seated == seats_.end()) return false;
    const lobby_server::Table* servers = seated->guest.serverTable();
    return servers && servers->Snapshot().GameState() == Game::STATE_WAITING;
  }

  // A table that all have left has no end to wait for.
  void PlayUntil(const std::function<bool()>& isDone, double limit) {
    const double deadline = time_ + limit;
    while (!isDone() && !std::ranges::all_of(seats_, &Seat::isGone)) {
      Require(time_ < deadline, "the game is stuck: {}", DescribeStates());
      for (Seat& seat : seats_) Act(seat);
      harness_.Step(frameTime_);
      time_ += frameTime_;
      run_.AddGameTime(frameTime_);
      for (Seat& seat : seats_) Observe(seat);
    }
  }

  std::string DescribeStates() {
    std::string states = "the apps are in states";
    for (Seat& seat : seats_) {
      const auto* table = seat.guest.table();
      states += table ? fmt::format(" {}", static_cast<int>(table->GameDataState())) : " -";
    }
    return states;
  }

  void Act(Seat& seat) {
    if (seat.isGone) return;
    if (hasFaults_) seat.saboteur.Step(frameTime_);
    if (time_ >= seat.awayUntil) PlanAbsence(seat);
    if (seat.leavesAt && time_ >= *seat.leavesAt) seat.user.Leave();
    if (time_ < seat.awayFrom || seat.user.IsTapping()) seat.user.Step(frameTime_);
  }

  void Observe(Seat& seat) {
    Guest& guest = seat.guest;
    if (seat.isGone) return;
    Require(guest.firstRawLine.empty(), "an app logged a text from outside raw: {}",
            guest.firstRawLine);
    Require(!guest.app.IsShown("toast") || !guest.app.TextOf("toast").empty(),
            "an app showed a toast with no text");
    Require(hasChanges_ || guest.firstProblem.empty(), "an app logged: {}", guest.firstProblem);
    if (!guest.table()) return SeeOff(seat);
    Require(hasFaults_ || hasChanges_ || guest.restoreCount == 0,
            "an app went out of sync on a healthy link");
    if (!hasChanges_) return seat.watcher->Observe(harness_.server().now());
    ObserveAfterChanges(seat);
    CheckInStep(seat);
    CheckLinkHolds(seat);
  }

  // A changed message may leave the app's table wrong until the app finds out; not for long.
  void ObserveAfterChanges(Seat& seat) {
    try {
      seat.watcher->Observe(harness_.server().now());
    } catch (const Failure& failure) {
      if (!IsRecovering(seat)) throw;
      run_.Trace(time_, "{} disagrees: {}", seat.guest.profile().UserId(), failure.what());
      run_.Count("disagreements with the server soon after a change");
    }
  }

  // A burst is over for the app once it has drained.
  bool IsRecovering(const Seat& seat) const {
    const std::optional<double> change = seat.hostile->lastChange();
    return change && time_ - std::max(*change, seat.hostile->drainedAt()) <= kRecoveryBound;
  }

  // The app keeps up with the server's table, but while its line is cut, while it is paused, and
  // while a burst drains at one message a frame. The bound runs from the last change: a server
  // that keeps spoiling the updates keeps the app out of step for as long as it does so.
  void CheckInStep(Seat& seat) {
    const lobby_server::Table* servers = seat.guest.serverTable();
    const bool isInStep =
        servers && servers->roomId() == RoomOf(seat) &&
        servers->Snapshot().eventSerial == seat.guest.client().LastRoomUpdateSerial();
    const bool isHeldUp = seat.saboteur.IsInterfering() || time_ < seat.hostile->drainedAt();
    const bool hasNewChange =
        std::exchange(seat.lastChange, seat.hostile->lastChange()) != seat.hostile->lastChange();
    if (isInStep || hasNewChange) {
      seat.outOfStep = 0;
    } else if (!isHeldUp) {
      if (seat.outOfStep == 0) TraceOutOfStep(seat);
      seat.outOfStep += frameTime_;
    }
    Require(seat.outOfStep <= kRecoveryBound,
            "an app has been out of step with the server for {:.0f} s", seat.outOfStep);
  }

  // A burst is drained at a message a frame while the transport answers the server's pings: on a
  // line that nothing cuts, the server never drops the link for silence, and the app never opens
  // another.
  void CheckLinkHolds(Seat& seat) {
    if (seat.saboteur.IsInterfering()) seat.interferedAt = time_;
    const std::size_t attempts = seat.guest.app.network.attempts.size();
    const int ended = seat.guest.line.linksEndedByServer;
    const bool hasNewLink = std::exchange(seat.linkAttempts, attempts) != attempts;
    const bool hasLostLink = std::exchange(seat.linksEnded, ended) != ended;
    if (hasNewLink) run_.Trace(time_, "{} opens a link", seat.guest.profile().UserId());
    if (hasLostLink)
      run_.Trace(time_, "the server ends a link of {}", seat.guest.profile().UserId());
    const bool isDraining = seat.hostile->drainedAt() > seat.hostile->drainFrom() &&
                            time_ < seat.hostile->drainedAt() + kLongestLatency;
    const bool isLineWhole = seat.interferedAt < seat.hostile->drainFrom();
    Require(!((hasNewLink || hasLostLink) && isDraining && isLineWhole),
            "an app lost its link while a burst drained, {:.0f} s after it began",
            time_ - seat.hostile->drainFrom());
  }

  void TraceOutOfStep(Seat& seat) {
    const lobby_server::Table* servers = seat.guest.serverTable();
    run_.Trace(time_, "{} is out of step at the update {} (the server's is {})",
               seat.guest.profile().UserId(), seat.guest.client().LastRoomUpdateSerial(),
               servers ? servers->Snapshot().eventSerial : -1);
  }

  // The lobby takes the profile's mark of a lost seat at once, so the server is asked instead.
  void SeeOff(Seat& seat) {
    Guest& guest = seat.guest;
    seat.isGone = true;
    if (seat.user.IsLeaving()) return run_.Count("users who left");
    if (guest.game()) return run_.Count("users who went on to another table");
    if (guest.client().IsKickedOutOfRoom) return run_.Count("users removed for being away");
    if (hasChanges_ && IsRecovering(seat)) return run_.Count("users sent to the lobby by a change");
    Require(hasFaults_ && !guest.serverTable(), "an app gave up its seat");
    Require(ledger_.HasForfeit(), "a user lost the seat at a table that plays on");
    run_.Count("users whose table was won by forfeit during an outage");
  }

  // At Play Again, or with the bets of the next game in the pot.
  static bool HasFinished(Seat& seat) {
    if (seat.isGone) return true;
    if (!seat.watcher->HasLeftFirstGame() || seat.user.IsLeaving()) return false;
    const auto& table = *seat.guest.table();
    if (table.GameDataState() == GS_GAME_OVER) return seat.guest.app.IsShown("playAgain");
    const lobby_server::Table* servers = seat.guest.serverTable();
    if (!servers) return false;
    const Room room = servers->Snapshot();
    return room.GameState() == Game::STATE_RUNNING && room.game.gameId == table.room->game.gameId &&
           room.game.gameId > kFirstGame && room.pot == table.GetPot();
  }

  void CheckEnd(Seat& seat) {
    const PlayerProfile& profile = seat.guest.profile();
    const std::int64_t chips = harness_.accounts().Get(profile.UserId()).chips;
    Require(profile.CurrentChips() == chips, "the app ends with {} chips and the server with {}",
            profile.CurrentChips(), chips);
    const int tricks = ledger_.TrickCount(kFirstGame);
    Require(hasFaults_ || hasChanges_ || seat.watcher->tricksChecked() == tricks,
            "an app showed {} of {} tricks", seat.watcher->tricksChecked(), tricks);
  }

  // The watcher has found the app's values equal to the server's, wherever the app had any.
  void Report() {
    int index = 0;
    for (RoundRecord round : ledger_.RoundsOf(kFirstGame)) {
      if (!seats_.front().watcher->HasScored(index++)) {
        round.finalBid.reset();
        round.points.reset();
      }
      run_.AddRound(std::move(round));
    }
    run_.Count(isPrivate_ ? "games at a private table" : "games at a public table");
    if (ledger_.IsOver(kFirstGame) && ledger_.ResultOf(kFirstGame).isForfeit) {
      run_.Count("games won by forfeit");
    }
  }

  Run& run_;
  util::Random random_;
  const bool isPrivate_ = Chance(kEvenOdds, random_);
  const double frameTime_ = 1.0 / kFrameRates[random_.Range(0, kFrameRates.size())];
  const bool speaksDialect_ = run_.options().isHostile && Chance(kDialects, random_);
  // A server of another dialect withholds what the client does not read, and so the multiplier
  // that an app which lost its update would find in a snapshot: its games are played over a
  // healthy line, and judged as plain ones.
  const bool hasFaults_ = run_.options().hasFaults && !speaksDialect_;
  // The server changes values and sends bursts: the referee judges liveness and loss.
  const bool hasChanges_ = run_.options().isHostile && !speaksDialect_;
  lobby_server::Harness harness_;
  Ledger ledger_;
  std::list<Seat> seats_;
  double time_ = 0;  // Since all have sat down.
};

}  // namespace

void PlayOnlineGame(Run& run) { OnlineGame(run).Play(); }

}  // namespace simulate
