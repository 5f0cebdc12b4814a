// What the offline and the online view controller show alike. The table is only read, and a `seat`
// is a seat of that table; a `view` is a view index.
#pragma once

#include <string_view>

#include "cardgames/twentynine/controller/table_widgets.h"

namespace com::quarnel::cardgames::twentynine::controller {

inline constexpr int kUserView = 0;

inline constexpr char kVibrationKey[] = "com.quarnel.plovek.vibration";  // On is 1, the default.

// The menu animator's triggers and its state.
inline constexpr char kBackKeyTrigger[] = "backKey";
inline constexpr char kSettingsTrigger[] = "settingsOpen";
inline constexpr char kCloseMenuTrigger[] = "menuClose";
inline constexpr char kIsMenuOpen[] = "isMenuOpen";
inline constexpr char kExitQuestion[] = "Do you realy want to Exit ?";

int ViewOf(const core::IGameData& table, int seat);
views::SeatView& SeatViewOf(const TableWidgets& widgets, const core::IGameData& table, int seat);
ParticipantInfoView& PanelOf(const TableWidgets& widgets, const core::IGameData& table, int seat);
views::HandView& HandOf(const TableWidgets& widgets, const core::IGameData& table, int seat);
CardView& CardViewOf(const TableWidgets& widgets, const core::Card& card);

// Calls every listener, in the order they were added.
void Fire(const TableWidgets& widgets, void (IGameViewListener::*event)());
void FireProfileClicked(const TableWidgets& widgets, ParticipantInfoView& panel);
void PlaySound(const TableWidgets& widgets, std::string_view name);
void VibrateIfEnabled(engine::Runtime& runtime);

// Setting up and clearing.

// Finds the services, makes the cards, and hides all that a game has yet to bring out.
void InitTable(TableWidgets& widgets, engine::Runtime& runtime);
void PutCardsAway(const TableWidgets& widgets);
// Takes away the cards, bids, turn notice, trump and skip button of a deal that is under way.
void ClearDeal(const TableWidgets& widgets);
// The same, and its questions and timers.
void ResetDeal(const TableWidgets& widgets);
// The deal, and the crowns, chips and points board as well.
void ResetTable(const TableWidgets& widgets);
// Before a deal: no card in any hand or trick area, no marriage mark, no peeking.
void ClearRound(const TableWidgets& widgets);
void StopWinEffects(const TableWidgets& widgets);
void PlayWinEffect(const TableWidgets& widgets, const core::IGameData& table, int seat);

// Dealing (table_cards.cpp).

// Deals set 1 or 2. The user's hand reports the end, to `onComplete`.
void ShowDeal(const TableWidgets& widgets, const core::IGameData& table, int set,
              const views::DealCompletion& onComplete);
void FillHand(const TableWidgets& widgets, views::HandView& hand, const core::CardList& cards,
              bool isShowFace, bool isAnimate);
void StartSeatTimerAfterDeal(const TableWidgets& widgets, int view);

// The auction.

void ShowBid(const TableWidgets& widgets, int view, int bid);
void PopBidIn(const TableWidgets& widgets, int view);
void ClearBids(const TableWidgets& widgets);
// The user's own call is not marked.
void ShowDouble(const TableWidgets& widgets, const core::IGameData& table, int seat);
void ShowRedouble(const TableWidgets& widgets, const core::IGameData& table, int seat);
void ShowCoveredTrump(const TableWidgets& widgets);

// The tricks (table_cards.cpp).

// Greys the cards that the table has marked unplayable.
void TintHand(const TableWidgets& widgets, const core::IGameData& table, int seat);
void ShowTurnNotice(const TableWidgets& widgets);
void HideTurnNotice(const TableWidgets& widgets);
void SortUserHand(const TableWidgets& widgets, const core::IGameData& table);
// From the seat's hand, which closes up. A higher `order` draws in front.
void ShowPlayedCard(const TableWidgets& widgets, const core::IGameData& table, int seat,
                    const core::Card& card, int order, bool isAnimate);
// For a rebuilt trick: the card need not be in the seat's hand.
void PutCardOnTrick(const TableWidgets& widgets, int view, const core::Card& card, int order,
                    bool isAnimate);
void HighlightTrickWinner(const TableWidgets& widgets, const core::IGameData& table);
// Ends with one `OnCardMovedToGainerAnimationComplete`. `owner` is the holder of `widgets`.
void MoveTrickToWinner(TableWidgets& widgets, const util::Lifetime& owner,
                       const core::IGameData& table, bool isAnimate);
// Writes "won/bid" on the seat's label, shown or not.
void SetWonOverBid(const TableWidgets& widgets, const core::IGameData& table, int seat);

// The end of a round.

// The seats' marks, the trump and the skip button go.
void ClearRoundMarks(const TableWidgets& widgets, const core::IGameData& table);
void ShowScores(const TableWidgets& widgets, int ourScore, int theirScore);
void SetScoresVisible(const TableWidgets& widgets, bool isVisible);
void ShowCrowns(const TableWidgets& widgets, int winningSeat);

// Chips (table_chips.cpp).

void PutChipsAtSeats(const TableWidgets& widgets);
// To the place of `dealer`.
void MoveDealerChip(const TableWidgets& widgets, const core::IGameData& table, int dealer,
                    bool isAnimate);
void FlyChipToPot(const TableWidgets& widgets, int view, util::Action onArrival);
// The stacks of a flight leave together and land in the order of their `rank`.
void FlyChipToSeat(const TableWidgets& widgets, int chip, int view, int rank,
                   util::Action onArrival);

// The menu (table_menu.cpp).

bool IsMenuOpen(const TableWidgets& widgets);
void OpenMenu(const TableWidgets& widgets, std::string_view trigger);
void CloseMenu(const TableWidgets& widgets);
void OpenSubMenu(const TableWidgets& widgets, std::string_view trigger);
// Unless the menu is open.
void TriggerExitDialog(const TableWidgets& widgets);

}  // namespace com::quarnel::cardgames::twentynine::controller
