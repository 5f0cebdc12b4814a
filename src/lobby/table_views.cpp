/*
 * Drives three ways to a table: a slider over the public kinds, a keypad for a private code, and a
 * dialog that offers the private bets. The slider's value doubles as the index into the list of
 * kinds, so the list and the slider's range must change together. Each view only updates its own
 * widgets and keeps the choice for its getters.
 */
#include "lobby/table_views.h"

#include <charconv>

#include "multiplayer/game_config.h"
#include "multiplayer/player_profile.h"
#include "services/view_util.h"
#include "util/log.h"
#include "util/preferences.h"

using TableConfig = ServerConfig::TableConfig;

void OnlineTableSelectView::Start() {
  sliderTable->onValueChanged.Add(*this, [this](float value) { OnSliderValueChanged(value); });
  Bind(*btnNextTable, *this, &OnlineTableSelectView::OnClickNext);
  Bind(*btnPrevTable, *this, &OnlineTableSelectView::OnClickPrev);
}

void OnlineTableSelectView::SetTableConfigs(std::vector<TableConfig> tableConfigs) {
  // Read before the slider is touched, because OnSliderValueChanged overwrites this key with
  // whatever position the slider then has.
  const int stored = util::Preferences::Current().GetInt(LAST_SELECTED_TABLE);
  tableConfigs_ = std::move(tableConfigs);
  const int last = static_cast<int>(tableConfigs_.size()) - 1;
  sliderTable->SetMaxValue(static_cast<float>(std::max(last, 0)));
  // A position beyond a shortened list falls back to 0: with 3 kinds, a stored 2 stays and a
  // stored 3 becomes 0.
  sliderTable->SetValue(static_cast<float>(stored <= last ? stored : 0));
  ShowChosenKind();
  ShowBetRange();
}

void OnlineTableSelectView::OnSliderValueChanged(float value) {
  util::LogInfo("OnSliderValue Changed: {}", value);
  util::Preferences::Current().SetInt(LAST_SELECTED_TABLE, GetTableId());
  ShowChosenKind();
}

void OnlineTableSelectView::ShowChosenKind() {
  const int position = GetTableId();
  txtbetAmount->text =
      tableConfigs_.empty() ? "" : ViewUtil::FormatNumber(tableConfigs_[position].betAmount);
  // With 3 kinds, position 0 allows only next and position 2 only previous. With none, both are
  // off.
  btnPrevTable->isInteractable = position > 0;
  btnNextTable->isInteractable = position + 1 < std::ssize(tableConfigs_);
  CheckEligibility();
}

void OnlineTableSelectView::ShowBetRange() {
  txtMinBetAmount->text = txtMaxBetAmount->text = "";
  // The minmax below needs at least one element.
  if (tableConfigs_.empty()) return;
  const auto [smallest, largest] = std::ranges::minmax(tableConfigs_, {}, &TableConfig::betAmount);
  txtMinBetAmount->text = ViewUtil::FormatNumber(smallest.betAmount);
  txtMaxBetAmount->text = ViewUtil::FormatNumber(largest.betAmount);
}

void OnlineTableSelectView::CheckEligibility() {
  const bool hasKinds = !tableConfigs_.empty();
  // The check for kinds comes first, as it keeps an empty list from being indexed.
  const bool isShortOfChips = hasKinds && PlayerProfile::Instance().CurrentChips() <
                                              tableConfigs_[GetTableId()].minChipsRequired;
  btnSearch->isInteractable = hasKinds && !isShortOfChips;
  txtInfo->object().SetActive(isShortOfChips);
}

void JoinPrivateTableView::OnClickKeyPad(int key) {
  if (key < kDeleteKey || key > 9) return;
  std::string& digits = passWordText->text;
  if (key == kDeleteKey && !digits.empty()) digits.pop_back();
  // A seventh digit is dropped here, whatever the state of the buttons.
  if (key != kDeleteKey && digits.size() < kCodeLength) digits += std::to_string(key);

  const bool isComplete = digits.size() == kCodeLength;
  SetNumpadsInteractable(!isComplete);
  keypadOkayButton->isInteractable = isComplete;
  keypadOkayButton->object().SetActive(true);
}

void JoinPrivateTableView::SetNumpadsInteractable(bool flag) {
  for (engine::Button* button : numpadButtons) button->isInteractable = flag;
}

void JoinPrivateTableView::ClearPasswordText() {
  const std::string digits = std::exchange(passWordText->text, {});
  // Parsing leaves the number untouched when nothing was typed, so the old code is cleared first.
  // Typing 123456 gives room 12345 and kind 6.
  code_ = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), code_);
  SetNumpadsInteractable(true);
  keypadOkayButton->object().SetActive(false);
}

void CreateTableView::Show() {
  constexpr engine::Vec2 kBelowTheBets{0, -130};
  const auto& kinds = GameConfig::Instance().LatestServerConfig().privateTableConfigs;
  object().SetActive(true);
  betContainer->DestroyChildren();
  // These pointers refer to toggles under the container just emptied, so they go with them.
  betAmountToggles_.clear();
  betAmount_ = 0;

  betAmountTextContainer->SetActive(!kinds.empty());
  title->SetActive(!kinds.empty());
  rtPlayerCountToogleContainer->SetAnchoredPosition(kinds.empty() ? engine::Vec2{} : kBelowTheBets);
  for (const TableConfig& kind : kinds) AddBetToggle(kind.betAmount);
  if (!kinds.empty()) betAmountToggles_.front()->SetIsOn(true);
}

void CreateTableView::AddBetToggle(std::int64_t bet) {
  engine::Object& choice = engine::Instantiate(betToggleTemplate, *betContainer);
  choice.name = std::to_string(betAmountToggles_.size());
  choice.FindChild("Label")->Get<engine::Text>().text = std::to_string(bet);
  auto& toggle = choice.Get<engine::Toggle>();
  toggle.group = betAmountToggleGroup;
  // Switching off is ignored, so the toggle that loses the choice cannot put its own bet over the
  // new one.
  toggle.onValueChanged.Add(*this, [this, bet](bool isOn) {
    if (isOn) OnBetAmountChange(bet);
  });
  betAmountToggles_.push_back(&toggle);
}

void CreateTableView::OnBetAmountChange(std::int64_t bet) {
  betAmount_ = bet;
  betAmountText->text = std::to_string(bet);
}
