// The leaderboard panel: two boards (this week's earnings, the highest chips ever held), each for
// the world and for the user's country. Of each pair of tabs, the selected one is the one that is
// not interactable.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lobby/account.h"
#include "lobby/leaderboard_cache.h"
#include "services/resource_controller.h"

// The rows are the container's children.
class DynamicListView : public engine::Component {
 public:
  int RowCount() const { return tfListItemContainer->ChildCount(); }
  engine::Object& GetRow(int index) const { return tfListItemContainer->Child(index); }
  engine::Object& AddRow() { return engine::Instantiate(goListItemTemplate, *tfListItemContainer); }
  engine::Object& InsertRowAt(int index);
  void RemoveRow(int index) { GetRow(index).Destroy(); }
  void RemoveAllRow() { tfListItemContainer->DestroyChildren(); }

  engine::Template goListItemTemplate;
  engine::Object* tfListItemContainer = nullptr;
};

class LeaderboardEntryView : public engine::Component {
 public:
  void SetCountryFlag(const std::string& iso, engine::Sprite sprite);

  std::string userId;
  engine::Text* txtRank = nullptr;
  engine::Image* imgDisplayImage = nullptr;  // Only the user's own row has one.
  engine::Text* txtDisplayName = nullptr;
  engine::Image* imgCountryBorder = nullptr;
  engine::Image* imgCountryImage = nullptr;
  engine::Text* txtScore = nullptr;
  engine::Image* imgChip = nullptr;
  engine::Image* imgBg = nullptr;
  engine::Image* imgRankBg = nullptr;
  engine::Image* imgScoreBg = nullptr;
  engine::Image* imgBorderTop = nullptr;
  engine::Vec2 countryFlagSqaure;
  engine::Vec2 countryFlagRect;
};

// A tab's colours; it is selected while it is disabled.
struct ColorBlock {
  engine::Color normalColor;
  engine::Color disabledColor;

  engine::Color Of(bool isSelected) const { return isSelected ? disabledColor : normalColor; }
};

// A button that colours the image on its own object instead of greying out.
class TabButton : public engine::Button {
 public:
  bool IsSelected() const { return !isInteractable; }

  ColorBlock colors;

 protected:
  void Prepare(engine::DrawState& state) const override;
  void LateUpdate() override { object().Get<engine::Image>().color = colors.Of(IsSelected()); }
};

class LeaderboardView : public DynamicListView {
 public:
  static constexpr const char* LEADERBOARD_WEEKLY_EARN = lobby::kWeeklyEarnBoard;
  static constexpr const char* LEADERBOARD_HIGHEST_CHIPS = lobby::kHighestChipsBoard;

  // The outline of a board's tab. Its right edge opens the tab into the results.
  struct Border {
    engine::Image* imgLeft = nullptr;
    engine::Image* imgOuter = nullptr;  // The top of the upper tab, the bottom of the lower.
    engine::Image* imgRight = nullptr;
    ColorBlock colors;
  };

  struct BoardLook {
    engine::Color border;
    engine::Color resultBg;
    engine::Color entryBg;
    engine::Color scoreBg;
    engine::Color rankBg;
    engine::Color entryBorder;
    ColorBlock region;
    engine::Sprite chip;
  };

  void UpdateLeaderboard(const std::vector<LeaderboardEntry>& entries);
  void UpdateUserScore(int rank, const LeaderboardEntry& entry);
  // A rank without a reward is left blank.
  void UpdateReward(const std::vector<std::int64_t>& rewards);
  void ShowPrizeMoney(bool flag);
  bool IsPrizeMoneyVisible() const { return goPrizeMoneyContainer->IsActive(); }
  void SetLoadingVisible(bool flag) { goLoading->SetActive(flag); }

  // In seconds.
  void UpdateLeaderboardTime(double time);
  // In milliseconds. This one also starts the countdown.
  void UpdateLeaderboardTime(double startTime, double endTime);
  void StartCountDown();
  void StopCountDown();

  void ChangeToWeeklyLeaderboardView() { ChangeBoard(/*isWeekly=*/true); }
  void ChangeToHighestLeaderboardView() { ChangeBoard(/*isWeekly=*/false); }
  void ChangeRegion(LeaderboardRegionScope region);
  // Makes `tab` the selected one of its pair and leaves the look as it is.
  void MarkSelected(TabButton& tab);
  TabButton& OtherOf(const TabButton& tab) const;
  LeaderboardRegionScope GetSelectedRegion() const;
  std::string GetSelectedLeaderboardName() const;

  LeaderboardEntryView* userEntry = nullptr;
  TabButton* btnGlobal = nullptr;
  TabButton* btnLocal = nullptr;
  TabButton* btnWeeklyEarn = nullptr;
  TabButton* btnHighestChips = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Image* imgLocalButtonImage = nullptr;  // Its parent is its frame.
  engine::Text* txtGlobalRegion = nullptr;
  engine::Text* txtLocalRegion = nullptr;
  engine::Object* goPrizeMoneyContainer = nullptr;
  std::array<engine::Text*, 3> txtRewards{};           // By rank.
  engine::ScrollView* topEntriesScrollRect = nullptr;  // Fills its parent, but for the prizes.
  engine::Text* txtTime = nullptr;
  engine::Object* goLoading = nullptr;
  engine::Object* emptyNotice = nullptr;  // Shown in place of rows.
  std::string unranked = "Unranked";

  std::array<engine::Image*, 4> imgRightPanelBorders{};
  Border borderWeeklyButton;
  Border borderHighestButton;
  engine::Image* imgCommonLeaderboardSelectButtonBorder = nullptr;
  engine::Image* imgBg = nullptr;
  engine::Image* imgResultBg = nullptr;
  BoardLook weeklyLook;
  BoardLook highestLook;
  engine::Color clrDisabledRegionText;
  engine::Color clrNormalRegionText;
  engine::Color clrUserRankBg;

 protected:
  void Start() override;

 private:
  void ChangeBoard(bool isWeekly);
  void ShowEntry(LeaderboardEntryView& row, const LeaderboardEntry& entry) const;
  void ShowUserAvatar(const LeaderboardEntry& entry);
  engine::Routine CountDown();

  ResourceController* resourceController_ = nullptr;
  const BoardLook* look_ = &weeklyLook;
  double time_ = 0;  // Seconds left in the week.
  engine::RoutineHandle countDown_;
};
