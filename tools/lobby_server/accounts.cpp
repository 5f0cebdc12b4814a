/*
 * Keeps the users' accounts in one book, which is saved as a whole after a change. Requests work
 * on a copy of an account and hand it to `Commit`, which either saves the book or restores it and
 * refuses, so a user is never told of a change that was not kept. Bets, winnings and the close of
 * a week go through `Store` and `Save` instead, where a failed save is logged and the game goes
 * on. `CloseWeekIfDue` sets weekly rewards aside, and `Welcome` pays them at the next sign-in.
 */
#include "lobby_server/accounts.h"

#include <algorithm>
#include <limits>

#include "engine/ports/facebook.h"
#include "lobby_server/refusal.h"
#include "util/save_and_load.h"
#include "util/text.h"

namespace lobby_server {
namespace {

using requests::GetLeaderboardRequest;
using requests::GetParticipantProfileRequest;
using requests::ResponseError;

constexpr double kDay = 24 * 60 * 60;
constexpr double kWeek = 7 * kDay;
constexpr double kFirstMonday = 4 * kDay;  // 1970 began on a Thursday.

constexpr int kAvatarCount = 12;
constexpr int kFacebookPicture = 101;
constexpr std::size_t kLongestId = 256;
constexpr std::size_t kLongestName = 64;
constexpr Chips kLargestReport = 1'000'000'000;
constexpr int kProfileNotFound = 404;

int DayOf(double time) { return static_cast<int>(time / kDay); }
// Weeks turn over on Mondays, in UTC: days 4 to 10 since 1970 are week 0, and day 11 begins week
// 1.
int WeekOf(double time) { return static_cast<int>((time - kFirstMonday) / kWeek); }

void RequireId(const std::string& id) {
  Require(!id.empty() && id.size() <= kLongestId, "The sign-in names nobody");
}

void CreditReported(Account& account, Chips reported) {
  // Both ends are allowed, so a request with nothing pending passes with 0.
  Require(reported >= 0 && reported <= kLargestReport, "That many chips cannot be pending");
  account.Credit(reported);
}

// A profile's chips are 32-bit on the wire.
int Narrowed(Chips chips) {
  using Limits = std::numeric_limits<int>;
  // A plain cast could turn 3,000,000,000 chips into a negative number; clamped, they show as
  // 2,147,483,647.
  return static_cast<int>(std::clamp<Chips>(chips, Limits::min(), Limits::max()));
}

LeaderboardEntry EntryOf(const Account& account, Chips score) {
  return {account.userId, account.displayName, account.displayImage, account.countryISO, score};
}

}  // namespace

// Every gain goes through here so that the record follows the balance. A loss is taken from
// `chips` directly and leaves the record alone.
void Account::Credit(Chips amount) {
  chips += amount;
  highestChips = std::max(highestChips, chips);
}

void Account::Fields(util::Archive& field) {
  field("userId", userId);
  field("deviceId", deviceId);
  field("displayName", displayName);
  field("displayImage", displayImage);
  field("countryISO", countryISO);
  field("chips", chips);
  field("highestChips", highestChips);
  field("handPlayed", handPlayed);
  field("handWon", handWon);
  field("weeklyEarnings", weeklyEarnings);
  field("lastBonusDay", lastBonusDay);
  field("weeklyReward", weeklyReward);
  field("weeklyRewardRank", weeklyRewardRank);
}

void Accounts::Book::Fields(util::Archive& field) {
  field("week", week);
  field("accounts", accounts);
}

Accounts::Accounts(World& world) : world_(world), book_{.week = WeekOf(world.now)} {
  const util::Environment::Scope scope(world_.environment);
  if (!world_.environment.dataFolder().Exists(kFileName)) return;
  // A loaded book brings its own week, not the current one, so a week that ended while the server
  // was down is still closed by the next `CloseWeekIfDue`. If nothing could be loaded, the empty
  // book stays.
  if (const auto saved = util::SaveAndLoad::Load<Book>(kFileName)) book_ = *saved;
}

// The pointer leads into the book's vector and holds only until an account is added or removed.
// That is why callers copy the account before they change it.
const Account* Accounts::Find(std::string_view userId) const {
  const auto found = std::ranges::find(book_.accounts, userId, &Account::userId);
  return found == book_.accounts.end() ? nullptr : &*found;
}

const Account* Accounts::FindGuest(std::string_view deviceId) const {
  const auto found = std::ranges::find(book_.accounts, deviceId, &Account::deviceId);
  // Accounts without a device all have an empty `deviceId`, so an empty one would find the first
  // of them and sign in a stranger.
  return deviceId.empty() || found == book_.accounts.end() ? nullptr : &*found;
}

const Account& Accounts::Get(std::string_view userId) const {
  const Account* account = Find(userId);
  Require(account, "User not found", ResponseError::kUserNotFound);
  return *account;
}

void Accounts::Put(Account account) {
  Store(std::move(account));
  Save();
}

auth::AuthResult Accounts::SignIn(const auth::AuthWithDeviceIdRequest& request) {
  RequireId(request.deviceId);
  const Account* known = FindGuest(request.deviceId);
  Require(known || request.isCreateAccount, "User not found", ResponseError::kUserNotFound);
  // A new guest is not in the book yet; `Welcome` commits it together with the bonus and the chips
  // reported.
  const Account account = known ? *known : NewGuest(request.deviceId);
  return Welcome(account, request, account.userId);
}

auth::AuthResult Accounts::SignIn(const auth::AuthWithFacebookRequest& request) {
  const auto id = util::FromJson<engine::FacebookAccessToken>(request.accessTokenJson).userId;
  RequireId(id);
  // An account that exists wins over a link: the guest on the device is then left untouched. For
  // an unknown id without leave to create, `Get` raises the refusal.
  if (Find(id) || !request.isCreateAccount) return Welcome(Get(id), request, id);

  // A linked guest becomes the Facebook user, and the device is free for a new guest.
  const Account* guest = request.isLinkGuestAccount ? FindGuest(request.deviceId) : nullptr;
  // A linked guest keeps the chips, the history and the display name; the id, the device and the
  // picture are replaced.
  Account account = guest ? *guest : NewAccount(id, "Player " + id);
  account.userId = id;
  account.deviceId.clear();
  account.displayImage = kFacebookPicture;
  // Passing the guest's old id makes `Commit` erase that record. With the new id, guest and
  // Facebook user would both stay in the book with the same chips.
  return Welcome(account, request, guest ? guest->userId : id);
}

Account Accounts::NewGuest(const std::string& deviceId) {
  constexpr int kFirstNumber = 100'000;
  util::Random& random = world_.environment.random();
  // Starts at a random number and counts up past those taken, so the id is unique.
  int number = random.Range(kFirstNumber, 10 * kFirstNumber);
  while (Find(fmt::format("guest-{}", number))) ++number;

  Account account = NewAccount(fmt::format("guest-{}", number), fmt::format("G-{}", number));
  account.deviceId = deviceId;
  account.displayImage = random.Range(0, kAvatarCount);
  return account;
}

Account Accounts::NewAccount(std::string userId, std::string displayName) const {
  // With today as the last bonus day, a new account gets its starting chips but no daily bonus
  // until a later day.
  return {.userId = std::move(userId),
          .displayName = std::move(displayName),
          .countryISO = world_.settings.country,
          .chips = world_.settings.startingChips,
          .lastBonusDay = DayOf(world_.now)};
}

// The request's hand counts are running totals of offline play, which is not counted here.
auth::AuthResult Accounts::Welcome(Account account, const auth::AuthRequest& request,
                                   const std::string& formerId) {
  const int today = DayOf(world_.now);
  // The day is replaced and compared in one step: with 20000 on record and today 20001 there is a
  // bonus, and a second sign-in today compares 20001 with itself and gets none.
  const bool isNewDay = std::exchange(account.lastBonusDay, today) < today;
  const Chips bonus = isNewDay ? world_.settings.dailyBonus : 0;
  // Taken out of the copy, so that the reward is paid once. If the commit fails, the book still
  // holds it for the next sign-in.
  const Chips reward = std::exchange(account.weeklyReward, 0);
  const int rank = std::exchange(account.weeklyRewardRank, 0);
  // May refuse the request; nothing has been stored by then, so neither bonus nor reward is used
  // up.
  CreditReported(account, request.pendingChips);
  account.Credit(bonus + reward);
  Commit(formerId, account);
  return {.userId = account.userId,
          .displayName = account.displayName,
          .displayImage = account.displayImage,
          .countryISO = account.countryISO,
          .chips = account.chips,
          .highestChips = account.highestChips,
          .handPlayed = account.handPlayed,
          .handWon = account.handWon,
          .hasDailyBonus = bonus > 0,
          .dailyBonusAmount = bonus,
          .hasWeeklyReward = reward > 0,
          .weeklyRewardAmount = reward,
          .weeklyRewardRank = rank};
}

void Accounts::AddChips(const requests::UpdateUserChipsDataRequest& request) {
  Account account = Get(request.sender);
  CreditReported(account, request.pendingChips);
  Commit(request.sender, account);
}

void Accounts::Rename(const requests::UpdateUserInfoRequest& request) {
  Account account = Get(request.sender);
  account.displayName = request.displayName;
  // A name of blanks alone counts as empty too.
  Require(account.displayName.find_first_not_of(" \t\r\n") != std::string::npos,
          "The name is empty");
  // Counts code points, not bytes: 64 Bengali letters are allowed although they take 192 bytes.
  Require(util::DecodeUtf8(account.displayName).size() <= kLongestName, "The name is too long");
  Commit(request.sender, account);
}

void Accounts::ChangeImage(const UpdateDisplayImageRequest& request) {
  Account account = Get(request.sender);
  const int image = request.newDisplayImageId;
  // The Facebook picture lies outside the range of the avatars, 0 to 11, and needs its own case.
  Require((image >= 0 && image < kAvatarCount) || image == kFacebookPicture,
          "There is no such avatar");
  account.displayImage = image;
  Commit(request.sender, account);
}

// `Get` refuses an unknown user, and the empty second argument makes `Commit` erase without
// storing. The id is passed by value, so it outlives the erased account.
void Accounts::Remove(std::string_view userId) { Commit(Get(userId).userId, {}); }

GetParticipantProfileRequest::Result Accounts::Profile(std::string_view userId) const {
  const Account* account = Find(userId);
  // An unknown user is an answer with a code here, not a refusal as in `Get`.
  if (!account) return {.code = kProfileNotFound};
  return {.code = GetParticipantProfileRequest::Result::kFound,
          .participantProfile = {{.countryISO = account->countryISO,
                                  .currentChips = Narrowed(account->chips),
                                  .highestChips = Narrowed(account->highestChips),
                                  .handPlayed = account->handPlayed,
                                  .handWon = account->handWon}}};
}

GetLeaderboardRequest::Result Accounts::Leaderboard(const GetLeaderboardRequest& request) const {
  const bool isWeekly = request.name == "WeeklyEarn";
  Require(isWeekly || request.name == "HighestChips", "There is no such leaderboard");
  // A pointer to the member lets ranking, entries and the user's own score all read the same
  // column.
  const Score score = isWeekly ? &Account::weeklyEarnings : &Account::highestChips;
  const Account& user = Get(request.sender);

  std::vector<const Account*> ranking = Ranking(score);
  if (request.regionScope == LeaderboardRegionScope::LOCAL) {
    const std::string country = util::ToLower(request.countryISO);
    // Ranks are counted after this, so a local board starts at 1 within its country. Case is
    // ignored on both sides.
    std::erase_if(ranking,
                  [&](auto* other) { return util::ToLower(other->countryISO) != country; });
  }
  // The end comes from the book's week and not from the clock, so it stays that of the week whose
  // earnings are shown. Times go out in milliseconds: week 0 ends 11 days after the start of 1970,
  // at 950,400,000.
  GetLeaderboardRequest::Result board{.endTime = (kFirstMonday + (book_.week + 1) * kWeek) * 1000,
                                      .currentTime = world_.now * 1000,
                                      .rewards = world_.settings.weeklyRewards,
                                      .userEntry = EntryOf(user, user.*score)};
  for (int rank = 1; const Account* account : ranking) {
    // The loop goes on past the limit to find the user's rank further down. A user who is not in
    // the ranking, for want of a score or by country, leaves `userRank` as it was.
    if (rank <= request.limit) board.topEntries.push_back(EntryOf(*account, account->*score));
    // Comparing addresses works because both point into the book, which does not change in
    // between.
    if (account == &user) board.userRank = rank;
    ++rank;
  }
  return board;
}

std::vector<const Account*> Accounts::Ranking(Score score) const {
  std::vector<const Account*> ranking;
  for (const Account& account : book_.accounts) {
    if (account.*score > 0) ranking.push_back(&account);
  }
  std::ranges::sort(ranking, [score](const Account* left, const Account* right) {
    // Swapping the sides of the score sorts it downwards while ids go upwards: with a and b at 500
    // and c at 900 the order is c, a, b. Ids are unique, so the order is the same each time.
    return std::tie(right->*score, left->userId) < std::tie(left->*score, right->userId);
  });
  return ranking;
}

void Accounts::TakeBet(std::string_view userId, Chips bet) {
  // A player without an account is passed over, so the table can play on.
  if (!Find(userId)) return;
  Account account = Get(userId);
  account.chips -= bet;
  ++account.handPlayed;
  Put(account);
}

void Accounts::PayWinnings(std::string_view userId, Chips winnings) {
  if (!Find(userId)) return;
  Account account = Get(userId);
  account.Credit(winnings);
  // Counts the winnings in full; the bet taken earlier is not subtracted.
  account.weeklyEarnings += winnings;
  ++account.handWon;
  Put(account);
}

void Accounts::CloseWeekIfDue() {
  // The book's week moves forward only, and however many weeks have passed, they are closed as
  // one.
  if (WeekOf(world_.now) <= book_.week) return;
  book_.week = WeekOf(world_.now);
  const std::vector<Chips>& rewards = world_.settings.weeklyRewards;
  // The ranking holds pointers into the book. They stay good through the loop because `Store`
  // finds each of these accounts and overwrites it in place, without growing the vector.
  for (int rank = 1; const Account* ranked : Ranking(&Account::weeklyEarnings)) {
    Account account = *ranked;
    account.weeklyEarnings = 0;
    if (rank <= std::ssize(rewards)) {
      // Rewards that were never collected add up over the weeks, while the rank is that of the
      // last one.
      account.weeklyReward += rewards[rank - 1];
      account.weeklyRewardRank = rank;
    }
    Store(account);
    ++rank;
  }
  Save();
}

void Accounts::Store(Account account) {
  // Replaces the account with this id or appends a new one, which may move the others in memory.
  const auto known = std::ranges::find(book_.accounts, account.userId, &Account::userId);
  (known == book_.accounts.end() ? book_.accounts.emplace_back() : *known) = std::move(account);
}

void Accounts::Commit(std::string formerId, std::optional<Account> account) {
  Book before = book_;
  // Erasing by the former id and storing by the new one covers a plain change, a change of id and
  // a removal alike. A changed account moves to the end of the book, which no lookup or ranking
  // depends on.
  std::erase_if(book_.accounts, [&](const Account& other) { return other.userId == formerId; });
  if (account) Store(*account);
  if (Save()) return;
  // Undoes the change in memory as well, so that the book and its file do not drift apart.
  book_ = std::move(before);
  throw Refusal("The account could not be saved", Refusal::kServerFault);
}

bool Accounts::Save() {
  // `SaveAndLoad` is given no folder, so the world's environment has to be the current one during
  // the call.
  const util::Environment::Scope scope(world_.environment);
  try {
    util::SaveAndLoad::Save(kFileName, book_);
    return true;
  } catch (const util::DataError& error) {
    util::LogError("Could not save the accounts: {}", error.what());
    return false;
  }
}

}  // namespace lobby_server
