#include "multiplayer/offline_data_controller.h"

#include <algorithm>
#include <functional>

#include "multiplayer/stored_chips.h"
#include "util/environment.h"

namespace {

constexpr char kChipsKey[] = "pendingChips";
constexpr char kAdViewsKey[] = "pendingAdViewCount";
constexpr char kOfflineGamesKey[] = "pendingOfflineGameCount";

int StoredCount(std::string_view key) {
  return std::max(
      0, com::quarnel::multiplayer::BoundedCount(util::Preferences::Current().GetInt(key)));
}

void StoreCount(std::string_view key, int count) {
  util::Preferences::Current().SetInt(key, std::max(0, count));
}

template <class Operation>
PendingValues Combine(const PendingValues& left, const PendingValues& right, Operation operation) {
  return {operation(left.chips, right.chips),
          operation(left.offlineGameCount, right.offlineGameCount),
          operation(left.adViewCount, right.adViewCount)};
}

// As much of `wanted` as `available` holds.
PendingValues Share(const PendingValues& wanted, const PendingValues& available) {
  return Combine(wanted, available,
                 [](auto value, auto most) { return std::clamp(value, {}, most); });
}

}  // namespace

OfflineDataController& OfflineDataController::Instance() {
  return util::Single<OfflineDataController>();
}

std::int64_t OfflineDataController::PendingChips() const {
  return std::max<std::int64_t>(0, com::quarnel::multiplayer::StoredChips(kChipsKey));
}

void OfflineDataController::SetPendingChips(std::int64_t chips) {
  com::quarnel::multiplayer::StoreChips(kChipsKey, std::max<std::int64_t>(0, chips));
}

int OfflineDataController::PendingAdViewCount() const { return StoredCount(kAdViewsKey); }
void OfflineDataController::SetPendingAdViewCount(int count) { StoreCount(kAdViewsKey, count); }

int OfflineDataController::PendingOfflineGameCount() const { return StoredCount(kOfflineGamesKey); }

void OfflineDataController::SetPendingOfflineGameCount(int count) {
  StoreCount(kOfflineGamesKey, count);
}

PendingValues OfflineDataController::MovePendingValuesInTemp(const PendingValues& atMost) {
  const PendingValues moved = Share(atMost, Unclaimed());
  temp_ = Combine(temp_, moved, std::plus{});
  Store(Combine(Stored(), moved, std::minus{}));
  return moved;
}

void OfflineDataController::MoveTempValuesInPending(const PendingValues& carried) {
  Store(Combine(Stored(), Share(carried, temp_), std::plus{}));
  ClearTemp(carried);
}

void OfflineDataController::ClearTemp(const PendingValues& carried) {
  temp_ = Combine(temp_, Share(carried, temp_), std::minus{});
}

std::shared_ptr<const PendingValues> OfflineDataController::Claim(const PendingValues& atMost) {
  std::erase_if(claims_, [](const auto& claim) { return claim.expired(); });
  const auto claim = std::make_shared<const PendingValues>(Share(atMost, Unclaimed()));
  claims_.push_back(claim);
  return claim;
}

void OfflineDataController::Settle(const PendingValues& claimed) {
  Store(Combine(Stored(), claimed, std::minus{}));
}

PendingValues OfflineDataController::Unclaimed() const {
  PendingValues rest = Stored();
  for (const auto& each : claims_) {
    if (const auto claim = each.lock()) rest = Combine(rest, Share(*claim, rest), std::minus{});
  }
  return rest;
}

PendingValues OfflineDataController::Stored() const {
  return {PendingChips(), PendingOfflineGameCount(), PendingAdViewCount()};
}

void OfflineDataController::Store(const PendingValues& values) {
  SetPendingChips(values.chips);
  SetPendingOfflineGameCount(values.offlineGameCount);
  SetPendingAdViewCount(values.adViewCount);
}
