// The ways to a table: the picker of public tables, and the keypad and the creation dialog of
// private ones.
#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "multiplayer/server_config.h"

// Remembers its position across runs. Without any kind of table it is blank and cannot search.
class OnlineTableSelectView : public engine::Component {
 public:
  static constexpr char LAST_SELECTED_TABLE[] = "lasSelectedTable";

  void SetTableConfigs(std::vector<ServerConfig::TableConfig> tableConfigs);
  // Allows the search only with enough chips for the chosen kind.
  void CheckEligibility();
  // The slider's position: the server numbers its kinds by their places in the list.
  int GetTableId() const { return static_cast<int>(sliderTable->Value()); }

  void OnSliderValueChanged(float value);
  void OnClickNext() { sliderTable->SetValue(sliderTable->Value() + 1); }
  void OnClickPrev() { sliderTable->SetValue(sliderTable->Value() - 1); }

  engine::Slider* sliderTable = nullptr;
  engine::Button* btnNextTable = nullptr;
  engine::Button* btnPrevTable = nullptr;
  engine::Button* btnSearch = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Text* txtbetAmount = nullptr;
  engine::Text* txtMinBetAmount = nullptr;
  engine::Text* txtMaxBetAmount = nullptr;
  engine::Text* txtInfo = nullptr;

 protected:
  void Start() override;

 private:
  void ShowChosenKind();
  void ShowBetRange();

  std::vector<ServerConfig::TableConfig> tableConfigs_;
};

// A private table's code has six digits: the room's five, then the kind of table.
class JoinPrivateTableView : public engine::Component {
 public:
  static constexpr int kDeleteKey = -1;
  static constexpr std::size_t kCodeLength = 6;

  // A digit, or `kDeleteKey`.
  void OnClickKeyPad(int key);
  void SetNumpadsInteractable(bool flag);
  // Takes the typed digits as the code, and hides the okay button until the next key.
  void ClearPasswordText();

  int GetPrivateTableCode() const { return code_ / 10; }
  int GetPrivateTableCodeRaw() const { return code_; }
  int GetPrivateTableConfigId() const { return code_ % 10; }

  engine::Text* passWordText = nullptr;
  std::vector<engine::Button*> numpadButtons;
  engine::Button* keypadDeleteButton = nullptr;
  engine::Button* keypadOkayButton = nullptr;

 private:
  int code_ = 0;
};

class CreateTableView : public engine::Component {
 public:
  static constexpr int minPlayerCountOption = 1;

  // Offers the bets of the private kinds in the server's settings, and chooses the first.
  void Show();

  void OnBetAmountChange(std::int64_t bet);
  std::int64_t GetBetAmount() const { return betAmount_; }
  void OnPlayerCountChanged(int count) { playerCount_ = count; }
  int GetPlayerCount() const { return playerCount_; }

  engine::Object* betContainer = nullptr;
  engine::Template betToggleTemplate;  // A toggle with the child text "Label".
  engine::ToggleGroup* betAmountToggleGroup = nullptr;
  engine::Object* betAmountTextContainer = nullptr;
  engine::Text* betAmountText = nullptr;
  engine::Object* rtPlayerCountToogleContainer = nullptr;
  engine::Object* title = nullptr;  // Over the bets.

 private:
  void AddBetToggle(std::int64_t bet);

  std::vector<engine::Toggle*> betAmountToggles_;
  std::int64_t betAmount_ = 1000;
  int playerCount_ = 2;
};
