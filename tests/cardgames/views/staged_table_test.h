/*
 * Gives view tests a staged table in an app of their own, with shortcuts to its hands and cards.
 */
#pragma once

#include <gmock/gmock.h>

#include "gallery/staged_table.h"

class StagedTableTest : public testing::Test {
 protected:
  static constexpr double kSettleTime = 1.2;

  views::HandView& Hand(int view = 0) const { return *table.handViews[view]; }
  CardView& Held(int index, int view = 0) const { return *Hand(view).GetActiveCardViewAt(index); }
  void Settle() { app.RunFor(kSettleTime); }

  void DealBothSets() {
    for (const int set : {1, 2}) {
      table.Deal(set);
      Settle();
    }
  }

  /* Must stay ahead of `table`, which is built from it. */
  driver::SoleDriver app;
  gallery::StagedTable table{app};
};
