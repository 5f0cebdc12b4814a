/*
 * Turns what the screen shows into queued input. `Step` either posts one queued event or, with the
 * queue empty, runs down a wait and lets `Act` choose. `Act` deals with ads at once, while taps,
 * slides and keys only join `pending_` and reach the app over the following calls. The tables of
 * questions serve both sides: `AnswerQuestion` picks from them, and `OpenQuestion` and `IsInMenu`
 * use them to tell callers what is waiting.
 */
#include "simulate/common/user.h"

#include <algorithm>
#include <span>

#include "engine/ui/control.h"
#include "simulate/common/chance.h"
#include "simulate/common/referee.h"

namespace simulate {
namespace {

using driver::SeenCard;
using engine::TouchPhase;
using engine::Vec2;

struct Answer {
  std::string_view button;
  int weight;
};

// `answers` must not be empty and its first weight must be above zero: the first button is both
// the cautious choice and the one `TakesTaps` probes.
struct Question {
  std::string_view popup;
  std::vector<Answer> answers;
};

// The order matters, since `FindShown` takes the first entry in sight: the exit dialog is answered
// before a page that shows with it.
const Question kMenuPages[] = {
    {"exitDialog", {{"negative", 1}}},
    {"settingsPage", {{"close", 1}}},
    {"chatPage", {{"text", 2}, {"emojis", 1}, {"emoji", 2}, {"close", 1}}},
    {"roomInfoPage", {{"close", 1}}},
    {"away", {{"imBack", 1}}},
    {"profile", {{"close", 1}}},
};

// The cautious answer comes first. The weights keep games long enough to reach every kind of round.
const Question kQuestions[] = {
    {"bidPopup", {{"pass", 10}, {"bid", 8}, {"more", 3}, {"less", 1}, {"slider", 1}}},
    {"trumpPopup", {{"diamonds", 1}, {"clubs", 1}, {"hearts", 1}, {"spades", 1}, {"seventh", 2}}},
    {"doubleDialog", {{"negative", 3}, {"positive", 1}}},
    {"redoubleDialog", {{"negative", 3}, {"positive", 1}}},
    {"singleHandDialog", {{"negative", 14}, {"positive", 1}}},
    {"invalidDealAlert", {{"positive", 1}}},
    {"roundOverAlert", {{"positive", 1}}},
};

// A repeated name is a heavier weight: "trump" fills two of the six places.
constexpr std::array<std::string_view, 6> kIdleButtons{
    "trump", "trump", "peek", "marriageAlert/positive", "navigation", "settings"};
constexpr std::array<std::string_view, 5> kOnlineButtons{"chat", "chat", "roomInfo", "seat1/player",
                                                         "seat2/player"};

// Seconds between two looks at the screen.
constexpr float kShortestWait = 0.05f;
constexpr float kLongestWait = 1.5f;
constexpr float kDaydream = 3.5f;  // Long enough for an alert to close by itself.

// Percentages.
constexpr int kDaydreams = 4;
constexpr int kFidgets = 15;
constexpr int kBackKeys = 10;
constexpr int kIdleButtonTaps = 50;
constexpr int kOnlineButtonTaps = 15;
constexpr int kDoubleTaps = 20;
constexpr int kCautiousAnswers = 95;
constexpr int kSkips = 4;
constexpr int kAsksForTrump = 40;
constexpr int kSlides = 20;
constexpr int kFailingAds = 20;

// The remainder drops the suit, so cards compare by rank alone, and the first wins a tie. If
// `kHandSize` is 8, cards 5 and 11 give 5 and 3, and 11 is chosen. `cards` must not be empty.
SeenCard JackOrLowest(const std::vector<SeenCard>& cards) {
  return std::ranges::min(cards, {}, [](const SeenCard& seen) { return seen.card % kHandSize; });
}

std::string PathOf(const Question& question, std::string_view button) {
  return fmt::format("{}/{}", question.popup, button);
}

// The first whose buttons are in sight, be it still coming in or already going.
const Question* FindShown(driver::Driver& app, std::span<const Question> questions) {
  const auto shown = std::ranges::find_if(
      questions, [&app](const Question& question) { return app.IsShown(question.popup); });
  return shown == questions.end() ? nullptr : &*shown;
}

// Stricter than `FindShown`: the popup's first button must exist and be usable, not merely in
// sight.
bool TakesTaps(driver::Driver& app, const Question& question) {
  const engine::Object* button = app.Find(PathOf(question, question.answers.front().button));
  return button && button->Get<engine::Control>().IsUsable();
}

}  // namespace

void User::Step(double elapsed) {
  // The wait stands still while events are queued, so a new decision comes only after the last
  // gesture is fully posted.
  if (!pending_.empty()) {
    witness_.See(pending_.front());
    app_.runtime().Post(pending_.front());
    pending_.pop_front();
  } else if ((wait_ -= elapsed) <= 0) {
    wait_ = Chance(kDaydreams, random_) ? kDaydream : random_.Between(kShortestWait, kLongestWait);
    Act();
  }
}

driver::FakeAdNetwork::FakeAd* User::ShowingAd() const {
  return app_.googleAds.showing ? app_.googleAds.showing.get() : app_.audienceNetwork.showing.get();
}

std::string_view User::OpenQuestion() {
  for (const Question& question : kQuestions) {
    if (TakesTaps(app_, question)) return question.popup;
  }
  return {};
}

bool User::HasSomethingToDo() {
  return ShowingAd() || driver::IsUsersTurn(app_) || !OpenQuestion().empty() || IsInMenu();
}

bool User::IsInMenu() {
  return std::ranges::any_of(kMenuPages,
                             [&](const Question& page) { return TakesTaps(app_, page); });
}

void User::Act() {
  if (auto* ad = ShowingAd()) return Chance(kFailingAds, random_) ? ad->FailToShow() : ad->Close();
  // While this shows, even a leaving user does nothing.
  if (app_.IsShown("reconnecting")) return;
  if (isLeaving_) return MakeForExit();
  if (Chance(kFidgets, random_)) return Fidget();
  if (AnswerQuestion()) return;
  // There is no return here, so in the user's turn a card or a tap on the trump may be queued
  // behind the skip.
  if (Chance(kSkips, random_)) Tap("skip");
  if (!driver::IsUsersTurn(app_)) return;
  Chance(kAsksForTrump, random_) ? Tap("trump") : PlayCard();
}

void User::MakeForExit() {
  if (app_.IsShown("exitDialog")) return Tap("exitDialog/positive");
  // The key is pressed again at each act until the dialog shows, and a later act then confirms it.
  pending_.push_back(engine::KeyPress{engine::Key::Back});
}

// Menu pages go before the game's questions. The result is true once a popup is in sight, even if
// its button was not found, so that `Act` does not go on to play a card behind it.
bool User::AnswerQuestion() {
  const Question* question = FindShown(app_, kMenuPages);
  if (!question) question = FindShown(app_, kQuestions);
  if (!question) return false;

  std::vector<std::string_view> lots;
  for (const Answer& answer : question->answers) {
    // Each button enters as often as its weight. In "bidPopup" that makes 23 lots, 8 of them
    // "bid". A cautious user passes outright in 95 of 100 cases and draws from the same lots in
    // the other 5, which comes to a pass about 97 times in 100.
    lots.insert(lots.end(), answer.weight, answer.button);
  }
  const bool holdsBack = temper_ == Temper::Cautious && Chance(kCautiousAnswers, random_);
  Tap(PathOf(*question, holdsBack ? lots.front() : AnyOf(lots, random_)));
  return true;
}

void User::PlayCard() {
  std::vector<SeenCard> hand = driver::SeeHand(app_);
  if (hand.empty()) return;
  // Drawn before the filter below, so a slide may begin on a grey or covered card. It still ends
  // on a playable one.
  const Vec2 start = AnyOf(hand, random_).pixel;
  // The mark of the seventh card hides the bidder's trump, which cannot be played while hidden, and
  // the mark keeps the card from looking grey.
  std::erase_if(hand, [](const SeenCard& card) { return card.isGrey || card.isCovered; });
  if (hand.empty()) return;
  const Vec2 card =
      temper_ == Temper::Cautious ? JackOrLowest(hand).pixel : AnyOf(hand, random_).pixel;
  Chance(kSlides, random_) ? Slide(start, card) : TapAt(card);
}

void User::Fidget() {
  if (Chance(kBackKeys, random_)) return pending_.push_back(engine::KeyPress{engine::Key::Back});
  // The chat button stands for an online table; elsewhere these buttons are not tried.
  if (app_.IsShown("chat") && Chance(kOnlineButtonTaps, random_)) {
    return Tap(AnyOf(kOnlineButtons, random_));
  }
  if (Chance(kIdleButtonTaps, random_)) return Tap(AnyOf(kIdleButtons, random_));
  if (app_.IsShown("exitDialog")) return;  // A card may be passing behind its "Yes".
  const std::vector<SeenCard> cards = driver::SeeHand(app_);
  if (!cards.empty()) TapAt(AnyOf(cards, random_).pixel);
}

void User::Tap(std::string_view path) {
  // A path that finds nothing queues nothing, so callers need not check first.
  if (const engine::Object* widget = app_.Find(path)) TapAt(app_.PixelOf(*widget));
}

void User::TapAt(Vec2 pixel) {
  // Both taps keep the pixel chosen now, whatever the first one changes. A double tap makes four
  // events and so takes four calls of `Step`.
  for (int taps = Chance(kDoubleTaps, random_) ? 2 : 1; taps > 0; --taps) {
    pending_.push_back(engine::Touch{TouchPhase::Began, pixel});
    pending_.push_back(engine::Touch{TouchPhase::Ended, pixel});
  }
}

void User::Slide(Vec2 from, Vec2 to) {
  pending_.push_back(engine::Touch{TouchPhase::Began, from});
  pending_.push_back(engine::Touch{TouchPhase::Moved, engine::Lerp(from, to, 0.5f)});
  pending_.push_back(engine::Touch{TouchPhase::Moved, to});
  pending_.push_back(engine::Touch{TouchPhase::Ended, to});
}

}  // namespace simulate
