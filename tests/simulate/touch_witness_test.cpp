// The simulation's user may tap at any moment, and a tap of the user's own may end a game over
// before the simulation taps Play Again. Only a touch on Play Again may begin the new game.
#include "simulate/common/touch_witness.h"

#include "cardgames/twentynine/controller/offline/offline_table.h"
#include "simulate/common/referee.h"

namespace {

using engine::TouchPhase;

class GameOverTouches : public OfflineTable {
 protected:
  GameOverTouches() {
    Resume(*LastTrick(5));
    Play("JS");
    Answer("roundOverAlert/positive");
    app.WaitFor("playAgain");
  }

  void Send(engine::InputEvent event) {
    witness.See(event);
    app.Send(std::move(event));
  }

  void TapAsTheUser(std::string_view path) {
    app.WaitFor(path);
    const engine::Vec2 pixel = app.PixelOf(app.Get(path));
    Send(engine::Touch{TouchPhase::Began, pixel});
    Send(engine::Touch{TouchPhase::Ended, pixel});
  }

  // As in a build whose exit dialog's "No" begins a new game at the game over.
  void BreakTheExitDialog() {
    engine::Object& dialog = *app.runtime().root().FindChild("exitDialog");
    engine::Bind(dialog.FindChild("negative")->Get<engine::Button>(), Game(),
                 &controller::GameController::OnClickNewGame);
  }

  bool IsNewGame() { return Live().GameDataState() != GS_GAME_OVER && Live().roundCount == 1; }

  simulate::TouchWitness witness{app};
};

TEST_F(GameOverTouches, ATouchOnPlayAgainBeginsTheNewGame) {
  TapAsTheUser("playAgain");
  ASSERT_TRUE(IsNewGame());
  EXPECT_NO_THROW(witness.RequireLastTouchOn("playAgain"));
}

TEST_F(GameOverTouches, ANewGameBegunByAnotherTouchFailsTheGame) {
  BreakTheExitDialog();
  Send(engine::KeyPress{engine::Key::Back});
  TapAsTheUser("exitDialog/negative");
  ASSERT_TRUE(IsNewGame());
  EXPECT_THROW(witness.RequireLastTouchOn("playAgain"), simulate::Failure);
}

}  // namespace
