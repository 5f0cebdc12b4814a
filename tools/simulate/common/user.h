// A person at a table, who knows only what the screen shows. It takes every kind of decision, at
// random, and is a careless tapper: twice, too early, out of turn, on grey cards, in the menu.
//
// It never runs a frame itself, so one loop can move several users and their apps along.
#pragma once

#include <deque>

#include "driver/table_screen.h"
#include "simulate/common/touch_witness.h"
#include "util/random.h"

namespace simulate {

class User {
 public:
  // A cautious user seldom bids or doubles, gives little away, and so wins some games.
  enum class Temper { Cautious, Bold };

  User(driver::Driver& app, Temper temper, std::uint64_t seed)
      : app_(app), temper_(temper), random_(seed), witness_(app) {}

  // Call before each frame of the app.
  void Step(double elapsed);
  bool IsTapping() const { return !pending_.empty(); }
  // From now on the user only makes for the exit.
  void Leave() { isLeaving_ = true; }
  bool IsLeaving() const { return isLeaving_; }
  // The name of the game's popup that waits for an answer; empty for none.
  std::string_view OpenQuestion();
  // Whether the game waits for the user: with a question, for a card, behind an ad, or behind a
  // menu page or dialog, which stays open until the user closes it.
  bool HasSomethingToDo();
  // Has seen every input of this user.
  const TouchWitness& witness() const { return witness_; }
  // Null unless one covers the screen.
  driver::FakeAdNetwork::FakeAd* ShowingAd() const;

 private:
  void Act();
  void MakeForExit();
  bool IsInMenu();
  bool AnswerQuestion();
  void PlayCard();
  void Fidget();
  void Tap(std::string_view path);
  void TapAt(engine::Vec2 pixel);
  void Slide(engine::Vec2 from, engine::Vec2 to);

  driver::Driver& app_;
  Temper temper_;
  util::Random random_;
  TouchWitness witness_;
  std::deque<engine::InputEvent> pending_;  // One for each frame.
  double wait_ = 0;
  bool isLeaving_ = false;
};

}  // namespace simulate
