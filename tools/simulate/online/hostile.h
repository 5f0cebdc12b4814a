// A hostile server on one app's line. Now and then it changes one value of a reply or a push (any
// value at any depth, see mutation.h), and may keep sending it so for a while, as a faulty server
// would; now and then it sends a burst of hundreds of chat messages or repeated room updates.
//
// A server of another dialect instead fills, for a whole game, the fields that the client does not
// read with values of its own: null, a text, a fraction. Such a game must play as a plain one.
#pragma once

#include "simulate/common/run.h"
#include "simulate/online/guest.h"
#include "simulate/online/mutation.h"

namespace simulate {

class Hostile {
 public:
  enum class Manner { Changes, Dialect };

  // `frameTime` is the app's, in seconds: a burst takes a frame a message to drain.
  Hostile(Run& run, Guest& guest, Manner manner, double frameTime, std::uint64_t seed);

  // For each message on its way to the app; `now` is on the game's clock, in seconds.
  void Meet(lobby_server::Message& message, double now);
  // Starts no more changes. A dialect stays, as it is the server's.
  void Retire() { isRetired_ = true; }

  // On the game's clock: the last change, and when the last burst will have drained.
  std::optional<double> lastChange() const { return lastChange_; }
  double drainedAt() const { return drainedAt_; }
  // When the bursts that drain until `drainedAt` began.
  double drainFrom() const { return drainFrom_; }

 private:
  bool Chance(int perMille) { return !isRetired_ && random_.Range(0, 1000) < perMille; }
  // Keeps making the change for a while, `keptPerMille` times in a thousand.
  void Change(lobby_server::Message& message, double now, const std::optional<Mutation>& mutation,
              int keptPerMille);
  void ChangeRestore(lobby_server::Message& message, double now);
  void KeepChanging(lobby_server::Message& message, double now);
  void SpeakDialect(lobby_server::Message& message);
  void NoteRestoreAsSent(std::string_view reply);
  void Burst(lobby_server::Message& message, double now);
  void Trace(const lobby_server::Message& message, const Mutation& mutation, double now);

  Run& run_;
  Guest& guest_;
  const Manner manner_;
  const double frameTime_;
  util::Random random_;
  bool isRetired_ = false;
  std::optional<double> lastChange_;
  double drainedAt_ = 0;
  double drainFrom_ = 0;
  // A change that the server keeps making to every message that holds its value, until then.
  std::optional<Mutation> kept_;
  double keptUntil_ = 0;
  // The dialect's value for every unread field: JSON text.
  std::string dialect_;
};

}  // namespace simulate
