// Opening the leaderboards, and fetching them through their cache.
#include "lobby/lobby_controller.h"
#include "multiplayer/player_profile.h"

namespace {

namespace requests = lobby::requests;
using lobby::GetLeaderboardResult;

// The same limit goes out for each of the four pairs of board and region.
constexpr int kRowsAskedFor = 100;

// The country goes along whichever region is selected; regionScope alone tells the two requests
// apart. The sender is kept by the caller too, to check the reply against.
requests::GetLeaderboardRequest RequestFor(const lobby::BoardKey& board) {
  requests::GetLeaderboardRequest request(board.name);
  request.sender = PlayerProfile::Instance().UserId();
  request.regionScope = board.region;
  request.countryISO = PlayerProfile::Instance().CountryIso();
  request.limit = kRowsAskedFor;
  return request;
}

// The server's row is used only if it carries a display name. Otherwise the whole row is built
// from the local profile, so the user's line has a name and a picture even when the reply holds no
// row for them.
LeaderboardEntry UserEntryOf(const GetLeaderboardResult& result) {
  if (result.userEntry && !result.userEntry->displayName.empty()) return *result.userEntry;
  const PlayerProfile& profile = PlayerProfile::Instance();
  return {profile.UserId(), profile.DisplayName(), profile.DisplayImage(), profile.CountryIso(),
          result.userEntry ? 0 : profile.CurrentChips()};
}

}  // namespace

// The panel's own handlers come first, so the tapped tab is selected by the time of the fetch.
void LobbyController::InitLeaderboardEvents() {
  LeaderboardView& view = *leaderboardView;
  // Each tab is passed to its own handler, so that a failed fetch knows which tap to take back.
  for (TabButton* tab : {view.btnGlobal, view.btnLocal, view.btnWeeklyEarn, view.btnHighestChips}) {
    Bind(*tab, *this, &LobbyController::FetchLeaderboard, tab);
  }
  Bind(*view.btnClose, *this, &LobbyController::HideLeaderboardView);
}

void LobbyController::OnClickLeaderboardButton() {
  // The checks run from the widest cause to the narrowest, and the first that fails ends the tap
  // with a single message.
  if (!IsInternetReachable()) return ShowDropDown(kNoInternet);
  if (!requests::IsConnected()) return ShowToast("Unable to connect to server");
  if (!lobby::IsSignedIn()) return ShowToast("Sign in required to access Leaderboard");
  // Region and board are chosen before the fetch, because SelectedBoard reads them back from the
  // tabs.
  leaderboardView->ChangeRegion(LeaderboardRegionScope::GLOBAL);
  leaderboardView->ChangeToWeeklyLeaderboardView();
  // This has to precede FetchLeaderboard: a cached board is shown within that call, which turns
  // the loading sign off again. The other way round, the sign would stay on over finished rows.
  leaderboardView->SetLoadingVisible(true);
  ShowLeaderboardView();
  FetchLeaderboard(nullptr);
}

void LobbyController::ShowLeaderboardView() {
  constexpr float kDelay = 0.1f;
  if (!IsOpen(leaderboardView->object())) OpenMenu(leaderboardView->object(), kDelay);
}

void LobbyController::HideLeaderboardView() {
  constexpr float kDimTime = 0.15f;
  // A second tap while the panel is already closing ends here.
  if (!IsOpen(leaderboardView->object())) return;
  Shrink(leaderboardView->object());
  HideDimView(kDimTime);
  // The countdown is a routine of the view and would otherwise go on behind the closed panel.
  leaderboardView->StopCountDown();
}

lobby::BoardKey LobbyController::SelectedBoard() const {
  return {leaderboardView->GetSelectedLeaderboardName(), leaderboardView->GetSelectedRegion()};
}

// Asked when a reply comes, since the user may have closed the panel or changed tabs after the
// request went out.
bool LobbyController::IsInSight(const lobby::BoardKey& board) const {
  return IsOpen(leaderboardView->object()) && SelectedBoard() == board;
}

void LobbyController::FetchLeaderboard(TabButton* tapped) {
  // The key is taken once and travels with the request. If the user taps from weekly to highest
  // before the weekly reply comes, that reply is cached under the weekly key and not drawn over
  // the highest board.
  const lobby::BoardKey board = SelectedBoard();
  if (const auto cached = lobby::LoadCachedLeaderboard(board)) {
    return OnLoadedLeaderboard(board.name, *cached);
  }
  const auto request = RequestFor(board);
  // The success handler tests the controller only before drawing, so a reply that outlives the
  // lobby still fills the cache for the next visit.
  requests::SendRequest(
      request,
      [self = util::Ref(this), board, sender = request.sender](const GetLeaderboardResult& result) {
        // It holds the row of whoever asked, who may have signed out since.
        if (sender != PlayerProfile::Instance().UserId()) return;
        lobby::CacheLeaderboard(board, result);
        if (self && self->IsInSight(board)) self->OnLoadedLeaderboard(board.name, result);
      },
      Guard([this, board, tapped](const ResponseError& error) {
        ShowToast(error.message);
        // A selected tab can't be tapped, so without this the user could not try the failed one
        // again. If btnLocal was tapped and the fetch failed, btnGlobal becomes the selected tab
        // and btnLocal can be tapped once more. After a further switch the selection is left
        // alone.
        if (tapped && IsInSight(board)) {
          leaderboardView->MarkSelected(leaderboardView->OtherOf(*tapped));
        }
      }));
}

// Both a cached result and a fresh reply end here; the caller makes sure that the board is the
// selected one.
void LobbyController::OnLoadedLeaderboard(const std::string& name,
                                          const GetLeaderboardResult& result) {
  leaderboardView->SetLoadingVisible(false);
  leaderboardView->UpdateUserScore(result.userRank, UserEntryOf(result));
  leaderboardView->UpdateLeaderboard(result.topEntries);
  // Only the weekly board has an end to count down to; the call takes milliseconds and starts the
  // countdown.
  if (name == LeaderboardView::LEADERBOARD_WEEKLY_EARN) {
    leaderboardView->UpdateLeaderboardTime(result.currentTime, result.endTime);
  }
  leaderboardView->UpdateReward(result.rewards);
}
