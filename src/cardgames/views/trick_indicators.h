// Bulbs that show a trick as open, lost or won.
#pragma once

#include <vector>

#include "engine/ui/image.h"

// One bulb for each trick.
class TrickWinIndicator : public engine::Component {
 public:
  static constexpr int NONE = 0;
  static constexpr int LOSE = 1;
  static constexpr int WIN = 2;

  void SetIndicatorState(int trickNumber, int state);
  void SetAllStates(int state);
  bool IsActive() const { return object().IsActive(); }
  void SetActive(bool flag) { object().SetActive(flag); }

  std::vector<engine::Image*> lightBulbs;        // Null ones are skipped.
  std::vector<engine::Sprite> bulbStateSprites;  // By state.

 protected:
  void Start() override { SetAllStates(NONE); }
};

class LightBulb : public engine::Component {
 public:
  static constexpr int NONE = TrickWinIndicator::NONE;
  static constexpr int LOSE = TrickWinIndicator::LOSE;
  static constexpr int WIN = TrickWinIndicator::WIN;

  // An unknown state is stored, and changes nothing else.
  void SetState(int newState);
  int GetSate() const { return state; }

  engine::Object* goNone = nullptr;
  engine::Object* goWin = nullptr;
  engine::Object* goLose = nullptr;
  engine::Sprite spriteNone;
  engine::Sprite spriteWin;
  engine::Sprite spriteLose;
  int state = NONE;

 protected:
  void Start() override { SetState(NONE); }
};
