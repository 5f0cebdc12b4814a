// The steps that the offline and the online controller take alike and that touch both the table
// state and the widgets.
#pragma once

#include <functional>

#include "cardgames/twentynine/controller/round_steps.h"
#include "cardgames/twentynine/controller/table_display.h"

namespace com::quarnel::cardgames::twentynine::controller {

// `choose` gets a suit or `card7th`.
void OnTrumpChosen(const TableWidgets& widgets, const util::Lifetime& owner,
                   const std::function<void(int trump)>& choose);
// Either button closes the dialog; `answer` gets true for the positive one.
void OnAnswered(ui::DialogView& dialog, const util::Lifetime& owner,
                const std::function<void(bool flag)>& answer);

// The user may peek at the choice.
void TakeUserTrump(const TableWidgets& widgets, AbstractGameData& table, int trump);
// Call after the second deal. When the bidder chose the seventh card, that now names the trump.
void TakeSeventhCardAsTrump(const TableWidgets& widgets, AbstractGameData& table);
void SortAndShowHands(const TableWidgets& widgets, AbstractGameData& table);
// The face-down seventh card, if there is one, becomes a card like any other.
void ReleaseSeventhCard(const TableWidgets& widgets, AbstractGameData& table);

// Marks the cards that the user may play, and whether the user may ask for the trump. The last
// card is playable even when it lies face down.
void MarkUserCards(const TableWidgets& widgets, AbstractGameData& table, bool hasJustRevealed);
void ShowMarriage(const TableWidgets& widgets, const AbstractGameData& table, int holder,
                  std::string message);
// Fills the points board.
void ShowPoints(const TableWidgets& widgets, const AbstractGameData& table);

}  // namespace com::quarnel::cardgames::twentynine::controller
