// The about pages, which teach the rules: each is a picture on a strip of felt over a few lines.
#include "scenes/lobby/parts.h"

namespace scenes::lobby {
namespace {

constexpr Vec2 kWindowSize{1720, 1000};
// The scroll view of the pages is set in from the window by the same padding on both sides, so one
// page fills it exactly. The strip's width and the place of each page are multiples of this
// number, and must go on using it for the pages to line up.
constexpr float kPageWidth = kWindowSize.x - 2 * theme::kPadding;
constexpr Vec2 kCardSize{200, 272};
constexpr theme::Surface kFeltStrip{24, theme::kFelt,
                                    theme::kFelt* engine::Color{0.7f, 0.7f, 0.7f, 1},
                                    theme::kGold.WithAlpha(0.3f), 2};
constexpr theme::TextLook kNote = theme::kLabel.Sized(34);

// From the weakest card to the strongest in this game, where the seven is the lowest and the jack
// the highest. The values serve as the index into the points of DrawRanks, as the test for cards
// that carry points (kTen and above), and as part of the picture's number in CardOf, so a change
// of order reaches all three. kRankCount has to stay last: it is the number of ranks, 8.
enum Rank { kSeven, kEight, kQueen, kKing, kTen, kAce, kNine, kJack, kRankCount };
// The order picks the block of eight picture numbers that CardOf reads from, so it has to match
// the order of the card pictures.
enum Suit { kDiamonds, kClubs, kHearts, kSpades };

// The pictures are numbered from 1, suit after suit, eight to a suit. The seven of diamonds is 0 *
// 8 + 0 + 1 = 1, the seven of clubs is 1 * 8 + 0 + 1 = 9, and the jack of spades is 3 * 8 + 7 + 1
// = 32.
std::string CardOf(Rank rank, Suit suit) {
  return fmt::format("cards/{}", static_cast<int>(suit) * kRankCount + rank + 1);
}

// Positions are from the middle of the felt.
void Lay(Object& felt, const std::string& picture, Vec2 position, float tilt = 0) {
  AddCardPicture(felt, picture, At(kCentre, position, kCardSize), tilt);
}

// A stressed note borrows the surface and text colour of the main button, so that the point of a
// picture stands out from the plain labels around it. It is still only a label and has no action.
void Note(Object& felt, std::string text, Vec2 position, float width, bool isStressed = false) {
  const theme::ButtonLook look =
      isStressed ? theme::kMainButton : theme::ButtonLook{theme::kPlate, theme::kIvory};
  AddTextLabel(felt, "note", At(kCentre, position, {width, 68}), std::move(text), look.surface,
               kNote.Colored(look.content));
}

void Say(Object& felt, std::string call, Vec2 position, float width) {
  AddTextLabel(felt, "call", At(kCentre, position, {width, 84}), std::move(call), theme::kBubble,
               theme::kLabel.Sized(44).Colored(theme::kInk));
}

void Show(Object& felt, const std::string& picture, Vec2 position, float side) {
  AddImage(felt, "picture", At(kCentre, position, {side, side}), Picture(picture));
}

void Arrow(Object& felt, Vec2 position) {
  AddIcon(felt, "next", At(kCentre, position, {72, 72}), theme::kGold);
}

// Avatar 0 is the reader, 1 the partner, 2 and 3 the opponents. The pages on bidding and stakes
// show the same faces without names, so the numbers must keep these meanings there too. Positive y
// is up, which seats the partner at the top.
void DrawTeams(Object& felt) {
  constexpr float kAvatar = 150;
  Lay(felt, "cards/back", {-330, 0}, 8);
  Lay(felt, "cards/back", {330, 0}, -8);
  Show(felt, "avatars/1", {0, 135}, kAvatar);
  Show(felt, "avatars/0", {0, -75}, kAvatar);
  Note(felt, "Partner", {0, 52}, 220, true);
  Note(felt, "You", {0, -165}, 220, true);
  Show(felt, "avatars/2", {-600, 30}, kAvatar);
  Show(felt, "avatars/3", {600, 30}, kAvatar);
  Note(felt, "Opponent", {-600, -60}, 240);
  Note(felt, "Opponent", {600, -60}, 240);
}

void DrawRanks(Object& felt) {
  // Indexed by Rank, so the entries follow the order of that enum. They add up to 1 + 1 + 2 + 3 =
  // 7 a suit, and to the 28 for four suits that the text of this page gives.
  constexpr const char* kPoints[kRankCount] = {"0",       "0",       "0",        "0",
                                               "1 point", "1 point", "2 points", "3 points"};
  for (int rank = kSeven; rank < kRankCount; ++rank) {
    // The ranks run from right to left: the jack, rank 7, lands at -3.5 * 196 = -686 and the
    // seven, rank 0, at 686. That puts the highest card first, as the text promises, and centres
    // the eight on the felt.
    const float x = (3.5f - static_cast<float>(rank)) * 196;
    Lay(felt, CardOf(static_cast<Rank>(rank), kSpades), {x, 48});
    Note(felt, kPoints[rank], {x, -144}, 176, rank >= kTen);
  }
}

void DrawBidding(Object& felt) {
  float tilt = 15;
  // A hand held as a fan: each card sits 500 from one shared point below it, (-500, -450), turned
  // by its own tilt. The tilts are 15, 5, -5 and -15, so the fan is even about x = -500, where its
  // note stands. Another number of cards would need another first tilt to stay even.
  for (const std::string& card : {CardOf(kJack, kHearts), CardOf(kNine, kHearts),
                                  CardOf(kTen, kHearts), CardOf(kJack, kClubs)}) {
    Lay(felt, card, Vec2{-500, -450} + Rotated(Vec2{0, 500}, tilt), tilt);
    tilt -= 10;
  }
  Note(felt, "Your first four cards", {-500, -160}, 420);

  const std::pair<const char*, const char*> calls[] = {
      {"avatars/2", "16"}, {"avatars/0", "17"}, {"avatars/3", "Pass"}, {"avatars/1", "Pass"}};
  // The callers stand at x = -40, 184, 408 and 632, in the order in which they speak. The reader's
  // 17 is at 184, and the stressed note below is centred there to point at the winning bid.
  for (float x = -40; const auto& [avatar, call] : calls) {
    Show(felt, avatar, {x, -20}, 160);
    Say(felt, call, {x, 120}, 160);
    x += 224;
  }
  Note(felt, "The highest bid wins", {184, -160}, 420, true);
}

void DrawTrump(Object& felt) {
  // The five cards stand at x = -640, -444, -248, -52 and 144. The first four are the suits to
  // choose from, and their note is centred on them at (-640 - 52) / 2 = -346; the fifth has its
  // own note at 144.
  for (float x = -640; const char* suit : {"diamonds", "clubs", "hearts", "spades", "seventh"}) {
    Lay(felt, std::string("trump/") + suit, {x, 48});
    x += 196;
  }
  Note(felt, "Choose a suit", {-346, -144}, 760);
  Note(felt, "7th card", {144, -144}, 180);
  Arrow(felt, {356, 48});
  Lay(felt, "trump/cover", {570, 48});
  Note(felt, "It stays hidden", {570, -144}, 340, true);
}

// Four cards in the order of play; the last wins.
void DrawTrick(Object& felt, float middle, std::initializer_list<std::string> cards,
               std::string note) {
  // The start and the step of 160 suit exactly four cards: they fall at -240, -80, 80 and 240 from
  // the middle. The cards are 200 wide, so each overlaps its neighbour by 40.
  float x = middle - 240;
  for (const std::string& card : cards) {
    // The winner is found by its address, not its value, so the loop must take each card by
    // reference; a copy would never match and no card would be raised or crowned.
    const bool isWinner = &card == cards.end() - 1;
    Lay(felt, card, {x, isWinner ? 48.f : 20.f});
    // The winner's centre is at y = 48, so its top edge is at 48 + 136 = 184 and its right edge at
    // x + 100. The crown's centre therefore falls just inside its upper right corner.
    if (isWinner) Show(felt, "table/crown", {x + 72, 176}, 88);
    x += 160;
  }
  Note(felt, std::move(note), {middle, -168}, 660);
}

// Each example has to end with its winner, since DrawTrick crowns the last card. In the first, the
// jack of diamonds is the highest rank but not of the led suit, so the nine of clubs beats it
// along with the ace and king. In the second, the lowest heart beats even the jack of the led
// spades.
void DrawTricks(Object& felt) {
  DrawTrick(felt, -400,
            {CardOf(kAce, kClubs), CardOf(kKing, kClubs), CardOf(kJack, kDiamonds),
             CardOf(kNine, kClubs)},
            "The highest card of the led suit wins");
  DrawTrick(felt, 400,
            {CardOf(kJack, kSpades), CardOf(kTen, kSpades), CardOf(kQueen, kSpades),
             CardOf(kSeven, kHearts)},
            "Hearts are trump: even the 7 wins");
}

void DrawMarriage(Object& felt) {
  Lay(felt, CardOf(kKing, kHearts), {-560, 0}, 8);
  Lay(felt, CardOf(kQueen, kHearts), {-390, 0}, -8);
  Show(felt, "table/marriage", {-180, 0}, 140);
  Arrow(felt, {-20, 0});
  Note(felt, "On the bidding side", {290, 70}, 440);
  Note(felt, "Bid – 4", {630, 70}, 200, true);
  Note(felt, "On the other side", {290, -70}, 440);
  Note(felt, "Bid + 4", {630, -70}, 200, true);
}

// A table of cases, and what each does to the score, on the right half of the felt.
void ListOutcomes(Object& felt, std::initializer_list<std::pair<const char*, const char*>> rows) {
  constexpr float kPitch = 96;
  // Centres the rows on the middle of the felt, whatever their number: two rows stand at 48 and
  // -48, four at 144, 48, -48 and -144.
  float y = kPitch * static_cast<float>(rows.size() - 1) / 2;
  for (const auto& [situation, outcome] : rows) {
    Note(felt, situation, {240, y}, 540);
    Note(felt, outcome, {640, y}, 220, true);
    y -= kPitch;
  }
}

void DrawScoring(Object& felt) {
  Show(felt, "score/red_3", {-610, 44}, 290);
  Show(felt, "score/black_2", {-270, 44}, 290);
  Note(felt, "Red: won", {-610, -160}, 260);
  Note(felt, "Black: lost", {-270, -160}, 260);
  ListOutcomes(felt,
               {{"The bidders reach their bid", "Score + 1"}, {"They fall short", "Score – 1"}});
}

void DrawStakes(Object& felt) {
  Show(felt, "avatars/2", {-600, -60}, 200);
  Show(felt, "avatars/0", {-280, -60}, 200);
  Say(felt, "Double", {-600, 108}, 260);
  Say(felt, "Redouble", {-280, 108}, 260);
  ListOutcomes(felt, {{"A plain round", "1 point"},
                      {"Doubled by the opponents", "2 points"},
                      {"Redoubled by the bidders", "4 points"},
                      {"Single hand", "3 points"}});
}

// One row of the table below. The draw function gets the empty felt of its page and fills it;
// AddPage makes everything else. The strings are plain pointers, which suits literals, as these
// live as long as the program.
struct Page {
  const char* heading;
  void (*draw)(Object& felt);
  const char* text;
};

// The order here is the order of the pages. The width of the strip, the view's element count and
// the "1 of 8" line all come from the size of this table, so a page can be added or removed here
// alone.
constexpr Page kPages[] = {
    {"Two Teams of Two", DrawTeams,
     "Twenty-nine is played by four, with partners facing each other. Everyone gets eight cards. "
     "One team promises a number of points; the other tries to stop it."},
    {"Jacks Are High", DrawRanks,
     "Each suit has eight cards, shown here from the highest to the lowest. Only the top four "
     "carry points, so the whole deck holds 28."},
    {"The Bidding", DrawBidding,
     "After the first four cards, bid how many points your team will win, from 16 to 28, or pass. "
     "The earlier bidder need only match a raise, and the third pass ends the bidding. "
     "Jacks, nines and a long suit make a strong hand."},
    {"The Hidden Trump", DrawTrump,
     "The highest bidder chooses the trump in secret, or leaves it to the suit of their seventh "
     "card. Then the other four cards are dealt. If you cannot follow suit you may reveal the "
     "trump, and must then play one if you can."},
    {"Winning Tricks", DrawTricks,
     "Follow the suit that was led if you can. Once the trump is revealed, it beats every other "
     "suit. When a trick has been trumped, you may play a lower trump only if you have no other "
     "choice. The winner takes the points and leads."},
    {"Marriage", DrawMarriage,
     "The King and Queen of trump in one hand, at the moment the trump is revealed, move the bid "
     "by four in their holder's favour, but never below 16, whoever reveals the trump."},
    {"Scoring", DrawScoring,
     "After the eighth trick only the bidding team's score moves. The game ends when a team is "
     "six points up or six points down. An online table may also set a limit on the number of "
     "rounds."},
    {"Raising the Stakes", DrawStakes,
     "Once the trump is chosen, the opponents may double the round and the bidders may redouble. "
     "With all eight cards in hand you may call a single hand: you lead, and must win every trick "
     "without your partner and without trump."},
};

// The page's number is the count of children the strip already has, read before the new page joins
// them. Pages must therefore be added in order, to a strip that holds nothing else. The first gets
// number 0, stands at x = 0 and is called page1; the third stands at 2 * kPageWidth and is called
// page3.
void AddPage(Object& strip, const Page& content) {
  const int number = strip.ChildCount();
  const Place place{
      kBottomLeft, kTopLeft, kLeft, {kPageWidth * static_cast<float>(number), 0}, {kPageWidth, 0}};
  Object& page = AddBox(strip, fmt::format("page{}", number + 1), place);
  AddTitle(page, content.heading);
  // The felt is 464 high, so the draw functions have 232 above and below its middle to work with.
  // The crown of a trick comes closest to the edge, at 176 + 44 = 220.
  content.draw(AddSurface(page, "felt", Band(kTitleHeight + 12, 464, 4), kFeltStrip).object());
  AddText(page, "text", Band(628, 196, 40), content.text, theme::kBody.Sized(40));
  AddText(page, "number", At(kBottom, {0, kButtonMargin}, {400, kButtonHeight}),
          fmt::format("{} of {}", number + 1, std::size(kPages)), theme::kCaption.Sized(34));
}

}  // namespace

// The window is built hidden and handed to the lobby through aboutView. The view gets its scroll
// view, strip and buttons from here, and they must be set before the lines that bind or look them
// up, which go through those same pointers.
void AddAboutPages(Object& popups, LobbyController& lobby) {
  constexpr float kButtonOffset = 618;
  Object& window = AddPanel(popups, "aboutPages", At(kCentre, {}, kWindowSize)).object();
  window.SetActive(false);
  auto& view = window.Add<InfoViewController>();
  lobby.aboutView = &view;
  view.elementCount = std::size(kPages);

  view.scrollRect = &AddBox(window, "pages", Fill(theme::kPadding, 0, theme::kPadding, 0))
                         .Add<engine::ScrollView>();
  view.scrollRect->isHorizontal = true;
  // Dragging is off, so the pages turn through the view's Previous and Next, which the two foot
  // buttons call.
  view.scrollRect->isMovedByUser = false;
  view.scrollRect->content =
      &AddBox(view.scrollRect->object(), "strip",
              {kBottomLeft, kTopLeft, kLeft, {}, {kPageWidth * std::size(kPages), 0}});
  for (const Page& page : kPages) AddPage(*view.scrollRect->content, page);

  view.prevButton = &AddFootButton(window, "previous", -kButtonOffset, "Back", theme::kPlainButton);
  view.nextButton = &AddFootButton(window, "next", kButtonOffset, "Next");
  view.closeButton = &AddCloseButton(window);
  Bind(*view.prevButton, view, &InfoViewController::Previous);
  Bind(*view.nextButton, view, &InfoViewController::Next);
  // The strip's children are the pages and nothing else, so the last one is at elementCount - 1.
  // This works only after the loop above has added them.
  Object& lastPage = view.scrollRect->content->Child(view.elementCount - 1);
  // "Got It" belongs to the last page, not to the window, so it slides in with that page. It has
  // the same offset as Next and comes to rest in the same spot across the window. Both ways out
  // tell the view to close as well as closing the window for the lobby, so that they behave alike.
  for (Button* wayOut :
       {view.closeButton, &AddFootButton(lastPage, "done", kButtonOffset, "Got It")}) {
    Bind(*wayOut, view, &InfoViewController::Close);
    BindClose(*wayOut, lobby, window);
  }
}

}  // namespace scenes::lobby
