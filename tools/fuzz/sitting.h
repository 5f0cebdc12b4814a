// One run of the app beside the stand-in server, in long frames, and the things that a user does in
// it. Since its files or its server lie, no step counts on the screen offering what it should.
#pragma once

#include "fuzz/tamperer.h"
#include "simulate/monkey/phone.h"

namespace fuzz {

using Files = std::map<std::string, std::string>;  // Contents by name.

class Sitting {
 public:
  static constexpr char kSwitchesAddress[] = "https://switches.invalid/";

  // The server's clock starts `delay` seconds later than in any other sitting.
  explicit Sitting(int seed, const Files& files = {}, double delay = 0);

  // From now on each reply and push goes through the tamperer.
  void Expose(Tamperer& tamperer);
  void CutLine(double seconds);

  void Step();
  void Spend(simulate::Monkey::Mood mood, double seconds);
  // Taps each that comes within reach soon.
  void Try(std::initializer_list<std::string_view> paths) { TryOn(phone, paths); }

  void SignIn(std::string_view button = "signIn/guest");
  void ReadLeaderboards();
  void UseAccount();
  void PlayOffline(double seconds);
  void JoinPublicTable();
  void CreatePrivateTable();
  // Another user, who comes to the table a moment later and to whom the server tells the truth.
  void JoinPublicTableWithCompanion();
  void DismissCompanion();
  // Raises `simulate::Failure` when there is no way.
  void GoHome();

  lobby_server::Harness server;
  std::shared_ptr<util::MemoryFolder> folder;
  simulate::Phone phone;

 private:
  void TryOn(simulate::Phone& holder, std::initializer_list<std::string_view> paths);

  util::Environment::Scope scope_{phone.app.runtime().environment()};
  std::optional<simulate::Phone> companion_;
  double outageLeft_ = 0;
};

}  // namespace fuzz
