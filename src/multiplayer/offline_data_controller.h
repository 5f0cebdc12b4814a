// What the server has not been told yet: chips from rewarded ads, and counts of ads and games.
//
// The values are stored, and never fall below 0. Those that a request is carrying sit in memory
// instead ("temp"), so that no second request reports them again. Requests may overlap: each keeps
// the values that it moved, and clears or puts back only those.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct PendingValues {
  std::int64_t chips = 0;
  int offlineGameCount = 0;
  int adViewCount = 0;

  bool operator==(const PendingValues&) const = default;
};

class OfflineDataController {
 public:
  static OfflineDataController& Instance();

  std::int64_t PendingChips() const;
  void SetPendingChips(std::int64_t chips);
  int PendingAdViewCount() const;
  void SetPendingAdViewCount(int count);
  int PendingOfflineGameCount() const;
  void SetPendingOfflineGameCount(int count);

  // Before a request: both return what they moved.
  PendingValues MovePendingValuesInTemp() { return MovePendingValuesInTemp(Stored()); }
  PendingValues MovePendingValuesInTemp(const PendingValues& atMost);

  // After its failure.
  void MoveTempValuesInPending(const PendingValues& carried);
  void MoveTempValuesInPending() { MoveTempValuesInPending(temp_); }

  // After its success.
  void ClearTemp(const PendingValues& carried);
  void ClearTemp() { temp_ = {}; }

  // For a report that is repeated until the server confirms it. The values stay stored, but no
  // other request takes them for as long as the result lives.
  std::shared_ptr<const PendingValues> Claim(const PendingValues& atMost);
  // After the confirmation.
  void Settle(const PendingValues& claimed);

 private:
  PendingValues Unclaimed() const;
  PendingValues Stored() const;
  void Store(const PendingValues& values);

  PendingValues temp_;
  std::vector<std::weak_ptr<const PendingValues>> claims_;
};
