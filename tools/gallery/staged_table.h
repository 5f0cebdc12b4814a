// The table with no game behind it, posed by hand: for pictures, benchmarks and tests of its
// widgets.
#pragma once

#include "driver/driver.h"
#include "scenes/table/online_table.h"

namespace gallery {

class StagedTable : public scenes::OnlineTable {
 public:
  // Loads the empty table into `app`.
  explicit StagedTable(driver::Driver& app);

  void SeatPlayers();
  // Starts to deal set 1 or 2 of a fixed deal.
  void Deal(int set, views::DealCompletion onComplete = {});
  // Starts the card at `index` of the hand on its way to the trick.
  void Play(int view, int index);
  // 0 is a pass.
  void ShowBid(int view, int bid);
  // The points board, the scores and the covered trump, as they are after the auction.
  void ShowContract();

  views::SeatView& Seat(int view) const { return *tableView->seatViews.at(view); }
  ParticipantInfoView& Player(int view) const { return *Seat(view).viewParticipantInfo; }

 private:
  int playedCount_ = 0;
};

}  // namespace gallery
