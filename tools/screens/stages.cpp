/*
 * Recognises stages by testing sights against an app's screen, and photographs each one once.
 * `PhotographGames` passes one list from game to game; the game calls `PhotographStages` between
 * its frames, which takes out what it has saved. An empty list ends the play.
 */
#include "screens/stages.h"

#include "driver/table_screen.h"

namespace screens {

using driver::Driver;

Sight Shows(std::string path) {
  return [path](Driver& app) { return app.IsShown(path); };
}

Sight Reads(std::string path, std::string text) {
  return [path, text](Driver& app) {
    return app.IsShown(path) && app.TextOf(path).find(text) != std::string::npos;
  };
}

bool IsTrickOf(Driver& app, std::size_t cards) {
  // The hand is among the cards seen, so the difference is what lies on the table: 8 seen with 5
  // in the hand makes a trick of 3.
  return app.IsShown("pointsBoard") &&
         driver::SeeCards(app).size() - driver::SeeHand(app).size() == cards;
}

bool IsUserLast(Driver& app) { return driver::IsUsersTurn(app) && IsTrickOf(app, 3); }

std::vector<Stage> StagesOfAnyGame() {
  return {
      {"dealing", [](Driver& app) { return !driver::SeeHand(app).empty(); }, 0.1},
      {"bid", [](Driver& app) { return app.IsShown("bidPopup") && app.IsShown("seat3/bid"); }},
      {"trump", Shows("trumpPopup")},
      {"double", Shows("doubleDialog")},
      {"redouble", Shows("redoubleDialog")},
      {"single_hand_question", Reads("singleHandDialog/message", "7th")},
      {"single_hand",
       [](Driver& app) { return Reads("bidInfo", "Single")(app) && IsTrickOf(app, 3); }, 0.5},
      {"turn", IsUserLast},
      {"turn_with_seventh_card",
       [](Driver& app) { return driver::IsUsersTurn(app) && app.IsShown("hand0/seventh"); }},
      {"may_reveal", Shows("trump/reveal")},
      {"trick_won", [](Driver& app) { return IsTrickOf(app, 4); }, 1.3},
      {"marriage", Shows("marriageAlert")},
      {"skip", [](Driver& app) { return app.IsShown("skip") && IsUserLast(app); }},
      {"round_over", Shows("roundOverAlert")},
      {"game_lost", Reads("gameOverAlert/title", "Lost")},
      {"game_won", Reads("gameOverAlert/title", "Won")},
      {"play_again", Shows("playAgain")},
  };
}

void PhotographStages(Photographer& photographer, Driver& app, const std::string& prefix,
                      std::vector<Stage>& stages) {
  std::erase_if(stages, [&](const Stage& stage) {
    if (!stage.isShown(app)) return false;
    app.RunFor(stage.wait);
    // Tested again because the app has run on for `wait` seconds, without the simulated user. A
    // stage that has passed by then stays in the list for a later look or game.
    if (!stage.isShown(app)) return false;
    photographer.Save(app, prefix + stage.name);
    return true;
  });
}

void PhotographGames(Photographer& photographer, GamePlayer play, std::vector<Stage> stages) {
  constexpr int kMostGames = 300;
  // The number of the game is its seed, from 1 to 300, so each run plays the same series.
  for (int game = 1; game <= kMostGames && !stages.empty(); ++game) {
    play(photographer, game, stages);
  }
  // Names the first stage still left, though others may be missing too.
  if (!stages.empty()) throw driver::DriverError("no game showed " + stages.front().name);
}

}  // namespace screens
