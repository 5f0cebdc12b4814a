/*
 * Shows trick results, either by giving bulb images the sprite of a state or by activating one of
 * three objects.
 */
#include "cardgames/views/trick_indicators.h"

void TrickWinIndicator::SetIndicatorState(int trickNumber, int state) {
  // A trick or state beyond its list makes `at` throw; the state is not looked up for a null bulb.
  if (engine::Image* bulb = lightBulbs.at(trickNumber)) bulb->sprite = bulbStateSprites.at(state);
}

void TrickWinIndicator::SetAllStates(int state) {
  for (int trick = 0; trick < std::ssize(lightBulbs); ++trick) SetIndicatorState(trick, state);
}

void LightBulb::SetState(int newState) {
  state = newState;
  if (state != NONE && state != LOSE && state != WIN) return;
  goNone->SetActive(state == NONE);
  goLose->SetActive(state == LOSE);
  goWin->SetActive(state == WIN);
}
