/*
 * Draws the leaderboard panel: two pairs of tabs, the list of entries, the user's own row, the
 * prizes and a countdown. A tap on a tab changes the look and shows the loading state; the
 * entries, rewards and time are handed in through the update methods. The look chosen with the
 * board is shared state that later colours the rows, so the board has to be chosen before entries
 * are shown. The countdown is a routine that keeps its remaining seconds in a field.
 */
#include "lobby/leaderboard_view.h"

#include "engine/runtime.h"
#include "services/view_util.h"
#include "util/text.h"

namespace {

using engine::Vec2;
using Region = LeaderboardRegionScope;

constexpr float kPrizesHeight = 102;
constexpr float kSelectedBorder = 6;
constexpr float kRestingBorder = 2;
constexpr Vec2 kSquareTabFlag{48, 48};
constexpr Vec2 kWideTabFlag{68, 44};

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr double kLongestCountDown = 9999.0 * kDay;

// Switzerland's flag is square. So is the space for Nepal's, whose shape no frame fits.
void FitFrame(engine::Image& frame, const std::string& iso, Vec2 square, Vec2 wide) {
  const std::string code = util::ToLower(iso);
  frame.object().size = code == "np" || code == "ch" ? square : wide;
  frame.color = code == "np" ? engine::kTransparent : engine::kWhite;
}

// The left part grows in width and the outer part in height, so each sets a different axis to the
// same thickness: 6 when selected, 2 at rest.
void ShowBorder(const LeaderboardView::Border& border, bool isSelected) {
  const float width = isSelected ? kSelectedBorder : kRestingBorder;
  border.imgLeft->color = border.imgOuter->color = border.colors.Of(isSelected);
  border.imgLeft->object().size.x = width;
  border.imgOuter->object().size.y = width;
  border.imgRight->object().SetActive(isSelected);
}

}  // namespace

engine::Object& DynamicListView::InsertRowAt(int index) {
  engine::Object& row = AddRow();
  // The new row starts last, and the rows that belong behind it are sent to the end one by one.
  // Inserting N at 1 into A B C gives A B C N, then A C N B, then A N B C. An index equal to the
  // old row count moves nothing.
  for (int behind = RowCount() - 1 - index; behind > 0; --behind) GetRow(index).SetAsLastSibling();
  return row;
}

void LeaderboardEntryView::SetCountryFlag(const std::string& iso, engine::Sprite sprite) {
  imgCountryImage->sprite = std::move(sprite);
  FitFrame(*imgCountryBorder, iso, countryFlagSqaure, countryFlagRect);
}

void TabButton::Prepare(engine::DrawState& state) const {
  if (!IsSelected()) Button::Prepare(state);
}

void LeaderboardView::Start() {
  // Showing entries and avatars uses this pointer, so Start has to run and find the controller
  // first.
  resourceController_ = runtime().Find<ResourceController>();
  object().SetActive(false);
  const auto onTap = [this](TabButton& tab, util::Action changeLook) {
    tab.onClick.Add(*this, std::move(changeLook));
    tab.onClick.Add(*this, [this] { SetLoadingVisible(true); });
  };
  onTap(*btnGlobal, [this] { ChangeRegion(Region::GLOBAL); });
  onTap(*btnLocal, [this] { ChangeRegion(Region::LOCAL); });
  onTap(*btnWeeklyEarn, [this] { ChangeToWeeklyLeaderboardView(); });
  onTap(*btnHighestChips, [this] { ChangeToHighestLeaderboardView(); });
}

// Tabs are told apart by address, as two pairs: the regions and the boards.
TabButton& LeaderboardView::OtherOf(const TabButton& tab) const {
  if (&tab == btnGlobal) return *btnLocal;
  if (&tab == btnLocal) return *btnGlobal;
  return &tab == btnWeeklyEarn ? *btnHighestChips : *btnWeeklyEarn;
}

// The selected tab stops taking taps until its partner is chosen, so exactly one of the pair can
// be tapped.
void LeaderboardView::MarkSelected(TabButton& tab) {
  tab.isInteractable = false;
  OtherOf(tab).isInteractable = true;
}

Region LeaderboardView::GetSelectedRegion() const {
  return btnGlobal->IsSelected() ? Region::GLOBAL : Region::LOCAL;
}

std::string LeaderboardView::GetSelectedLeaderboardName() const {
  return btnWeeklyEarn->IsSelected() ? LEADERBOARD_WEEKLY_EARN : LEADERBOARD_HIGHEST_CHIPS;
}

void LeaderboardView::ChangeRegion(Region region) {
  const bool isGlobal = region == Region::GLOBAL;
  MarkSelected(isGlobal ? *btnGlobal : *btnLocal);
  txtGlobalRegion->color = isGlobal ? clrDisabledRegionText : clrNormalRegionText;
  txtLocalRegion->color = isGlobal ? clrNormalRegionText : clrDisabledRegionText;
  // Prizes belong to the global weekly board alone. The region comes from the argument and the
  // board from its tab; ChangeBoard does the same the other way round.
  ShowPrizeMoney(isGlobal && btnWeeklyEarn->IsSelected());
}

void LeaderboardView::ChangeBoard(bool isWeekly) {
  // Set before the colours below are read from it. Rows already in the list are not recoloured
  // here; they take the new look when entries are next shown.
  look_ = isWeekly ? &weeklyLook : &highestLook;
  MarkSelected(isWeekly ? *btnWeeklyEarn : *btnHighestChips);
  ShowPrizeMoney(isWeekly && btnGlobal->IsSelected());

  imgBg->color = isWeekly ? engine::kWhite : look_->border;
  imgResultBg->color = look_->resultBg;
  btnGlobal->colors = btnLocal->colors = look_->region;
  ShowBorder(borderWeeklyButton, isWeekly);
  ShowBorder(borderHighestButton, !isWeekly);
  imgCommonLeaderboardSelectButtonBorder->color = look_->border;
  for (engine::Image* border : imgRightPanelBorders) border->color = look_->border;
}

void LeaderboardView::ShowPrizeMoney(bool flag) {
  goPrizeMoneyContainer->SetActive(flag);
  const float topMargin = flag ? kPrizesHeight : 0;
  engine::Object& list = topEntriesScrollRect->object();
  // With prizes the height offset is -102 and the position -51: half the lost height, so a list
  // placed by its centre gives up space at one end only. Both are assigned rather than added to,
  // so repeated calls do not pile up.
  list.size.y = -topMargin;
  list.position.y = -topMargin / 2;
}

void LeaderboardView::UpdateReward(const std::vector<std::int64_t>& rewards) {
  for (std::size_t rank = 0; rank < txtRewards.size(); ++rank) {
    // Labels without a reward are blanked, so nothing stays from a longer list; rewards beyond the
    // labels are ignored.
    txtRewards[rank]->text = rank < rewards.size() ? ViewUtil::FormatNumber(rewards[rank]) : "";
  }
}

void LeaderboardView::UpdateLeaderboard(const std::vector<LeaderboardEntry>& entries) {
  const int count = static_cast<int>(entries.size());
  for (int index = 0; index < count; ++index) {
    // Existing rows are reused and only the shortfall is added. The loop after this one removes
    // the surplus from the end: ten rows for seven entries lose indexes 9, 8 and 7.
    auto& row = (index < RowCount() ? GetRow(index) : AddRow()).Get<LeaderboardEntryView>();
    ShowEntry(row, entries[index]);
    // Rank is the place in the given order, so equal scores still get different ranks.
    row.txtRank->text = std::to_string(index + 1);
    row.imgBg->color = look_->entryBg;
    row.imgScoreBg->color = look_->scoreBg;
    row.imgRankBg->color = look_->rankBg;
    row.imgBorderTop->color = look_->entryBorder;
  }
  while (RowCount() > count) RemoveRow(RowCount() - 1);
  emptyNotice->SetActive(entries.empty());
  topEntriesScrollRect->SetVerticalPosition(1);
}

// Shared by the list and the user's own row; rank and backgrounds are left to the callers because
// they differ there.
void LeaderboardView::ShowEntry(LeaderboardEntryView& row, const LeaderboardEntry& entry) const {
  row.userId = entry.userId;
  row.txtDisplayName->text = entry.displayName;
  row.SetCountryFlag(entry.countryISO,
                     resourceController_->GetCountryRectFlagSprite(entry.countryISO));
  row.txtScore->text = ViewUtil::FormatNumberBySpace(entry.score);
  row.imgChip->sprite = look_->chip;
}

void LeaderboardView::UpdateUserScore(int rank, const LeaderboardEntry& entry) {
  // A rank of zero or less means the user has no place on this board.
  userEntry->txtRank->text = rank > 0 ? std::to_string(rank) : unranked;
  userEntry->imgRankBg->color = rank > 0 ? clrUserRankBg : engine::kTransparent;
  ShowEntry(*userEntry, entry);
  ShowUserAvatar(entry);
  // The local tab borrows the flag that ShowEntry has just put on the user's row, so it must come
  // after that call.
  imgLocalButtonImage->sprite = userEntry->imgCountryImage->sprite;
  FitFrame(imgLocalButtonImage->object().parent()->Get<engine::Image>(), entry.countryISO,
           kSquareTabFlag, kWideTabFlag);
}

void LeaderboardView::ShowUserAvatar(const LeaderboardEntry& entry) {
  engine::Image* avatar = userEntry->imgDisplayImage;
  avatar->sprite = resourceController_->GetAvatarSprite(entry.displayImage);
  // Only an entry marked with the Facebook avatar, for which no sprite was found, goes on to ask
  // for the picture.
  if (avatar->sprite || entry.displayImage != ResourceController::kFacebookAvatar) return;
  resourceController_->GetFacbookProfileImage(
      entry.userId, lobby::IsSignedInWith(lobby::auth::AuthClient::Method::Facebook),
      avatar->Guard([avatar](auto&, const engine::Sprite& picture) { avatar->sprite = picture; }),
      ResourceController::FB_IMG_SIZE_SMALL);
}

void LeaderboardView::UpdateLeaderboardTime(double time) {
  // The clamp turns a time already past into zero and bounds the days to four digits. The fraction
  // stays in the field but not in the text: 93784.5 seconds show as 01:02:03:04.
  time_ = std::clamp(time, 0.0, kLongestCountDown);
  const auto seconds = static_cast<std::int64_t>(time_);
  txtTime->text = fmt::format("{:02}:{:02}:{:02}:{:02}", seconds / kDay, seconds % kDay / kHour,
                              seconds % kHour / kMinute, seconds % kMinute);
}

void LeaderboardView::UpdateLeaderboardTime(double startTime, double endTime) {
  // The two times are in milliseconds. An end before the start gives zero, and then no countdown
  // starts.
  UpdateLeaderboardTime((endTime - startTime) / 1000);
  StartCountDown();
}

void LeaderboardView::StartCountDown() {
  if (time_ < 1) return;
  // Two routines would both subtract from the same field and run the clock at double speed.
  countDown_.Stop();
  countDown_ = StartRoutine(CountDown());
}

void LeaderboardView::StopCountDown() {
  time_ = 0;
  countDown_.Stop();
}

engine::Routine LeaderboardView::CountDown() {
  while (time_ > 0) {
    // Subtracts before it waits, so the routine's first step already shows one second less. The
    // clamp ends the loop exactly at zero: 1.4 becomes 0.4, then 0.
    UpdateLeaderboardTime(time_ - 1);
    co_await engine::RealSeconds{1};
  }
}
