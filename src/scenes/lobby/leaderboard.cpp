// The leaderboard panel: the boards' tabs on the left, opening like a folder into the results.
#include "scenes/lobby/parts.h"

namespace scenes::lobby {
namespace {

using engine::Color;
using engine::kWhite;

constexpr float kTabsWidth = 340;
constexpr float kLine = 6;
constexpr float kRowHeight = 78;  // The last row in sight is cut, which shows that more follow.
constexpr float kInset = 20;
// Both shapes of flag have the same height, so a row looks even whichever one a country has.
constexpr Vec2 kSquareFlag{48, 48};
constexpr Vec2 kWideFlag{72, 48};

// White, for the view to colour.
constexpr theme::Surface kTile{16, kWhite, kWhite};

// The accent sets the border and, much fainter, the ground of the rank and the line above each
// entry. The rest is the same for every board, so two boards differ just in their accent and chip.
LeaderboardView::BoardLook LookOf(Color accent, const std::string& chip) {
  return {.border = accent,
          .resultBg = theme::kWell,
          .entryBg = theme::kPanelTop,
          .scoreBg = theme::kWell.WithAlpha(0.6f),
          .rankBg = accent.WithAlpha(0.2f),
          .entryBorder = accent.WithAlpha(0.12f),
          .region = {theme::kPanelTop, theme::kTeal},
          .chip = Picture(chip)};
}

// A strip along the side of `parent` that runs from the corner `from` to the corner `to`.
Image& AddEdge(Object& parent, Vec2 from, Vec2 to) {
  // The corners must share a side of the parent. With equal x the line is upright: kLine wide and
  // stretched over the full height. The pivot is the middle of that side, which keeps the line
  // inside the parent: from kBottomRight to kTopRight it is (1, 0.5), so the line grows to the
  // left from the right side.
  const Vec2 thickness = from.x == to.x ? Vec2{kLine, 0} : Vec2{0, kLine};
  return AddBar(parent, "edge", {from, to, (from + to) * 0.5f, {}, thickness});
}

// Its parent is its frame, which shows only for a country without a flag.
Image& AddFlag(Object& parent, const Place& place) {
  // The flag is returned, not the frame, and callers who want the frame go up to the flag's
  // parent, as AddEntry does. Nothing may be put between the two. The flag fills its frame
  // whatever its own proportions are, so resizing the frame resizes both.
  Object& frame =
      AddImage(parent, "flagFrame", place, Sprite::FromAsset("flags/rect/ZZ.png")).object();
  Image& flag = AddImage(frame, "flag", Fill(), {});
  flag.preserveAspect = false;
  return flag;
}

// Builds the parts that a row of the list and the player's own row share, and leaves texts, chip
// and flag empty for the view to fill. The white surfaces are coloured later. The avatar is not
// set here, as only the player's row has one.
LeaderboardEntryView& AddEntry(Object& parent, std::string name, const Place& place,
                               float rankWidth, float nameLeft) {
  Image& ground = AddSurface(parent, std::move(name), place, kTile);
  Object& row = ground.object();
  auto& view = row.Add<LeaderboardEntryView>();
  view.imgBg = &ground;
  view.imgBorderTop = &AddBar(row, "border", Band(0, 2, 16));
  view.imgRankBg = &AddSurface(row, "rank", At(kLeft, {10, 0}, {rankWidth, 64}), kTile);
  view.txtRank = &AddText(view.imgRankBg->object(), "label", Fill(6), {}, theme::kLabel.Sized(36));
  view.txtDisplayName = &AddText(row, "name", Fill(nameLeft, 0, 500, 0), {},
                                 theme::kLabel.Sized(36).Aligned(Align::Left));
  view.txtDisplayName->style.smallestShare = 0.85f;
  // Placed by its centre, so that it stays put when it changes between the two flag shapes.
  // Counted from the right side, the score ends at 386, the wide flag spans 408 to 480 and the
  // name stops at 500, so none of them touch.
  view.imgCountryImage = &AddFlag(row, CentredAt(kRight, {-444, 0}, kWideFlag));
  view.imgCountryBorder = &view.imgCountryImage->object().parent()->Get<Image>();
  view.countryFlagSqaure = kSquareFlag;
  view.countryFlagRect = kWideFlag;
  view.imgScoreBg = &AddSurface(row, "score", At(kRight, {-10, 0}, {376, 64}), kTile);
  view.txtScore =
      &AddText(view.imgScoreBg->object(), "label", Fill(64, 0, 16, 0), {},
               theme::kLabel.Sized(36).Colored(theme::kLightGold).Aligned(Align::Right));
  // The chip ends at 12 + 44 = 56, just short of the 64 where the score's text begins.
  view.imgChip = &AddImage(view.imgScoreBg->object(), "chip", At(kLeft, {12, 0}, {44, 44}), {});
  return view;
}

// The view gets this function as its template and calls it to make a row, so no hidden sample row
// is needed. The rank ends at 10 + 96 = 106 and the name begins at 132.
Object& AddRow(Object& parent) {
  return AddEntry(parent, "row", Band(0, kRowHeight), 96, 132).object();
}

// The rank here is wider and is followed by the avatar: the rank ends at 186, the avatar spans 202
// to 286 and the name starts at 304. The row's own colours are set once, apart from that of the
// rank's ground, which the view gets as clrUserRankBg.
void AddUserRow(Object& results, LeaderboardView& view) {
  constexpr Place kPlace{kBottomLeft, kBottomRight, kBottom, {0, kInset}, {-2 * kInset, 104}};
  LeaderboardEntryView& user = AddEntry(results, "userRow", kPlace, 176, 304);
  user.imgBg->color = theme::kTeal;
  user.imgBorderTop->color = engine::kTransparent;
  user.imgScoreBg->color = theme::kWell.WithAlpha(0.7f);
  user.imgDisplayImage = &AddImage(user.object(), "avatar", At(kLeft, {202, 0}, {84, 84}), {});
  user.imgDisplayImage->isRound = true;
  view.userEntry = &user;
  view.clrUserRankBg = theme::kWell.WithAlpha(0.7f);
}

TabButton& AddTab(Image& ground) {
  ground.object().Add<com::quarnel::cardgames::views::OnClickPlaySound>();
  return ground.object().Add<TabButton>();
}

TabButton& AddBoardTab(Object& folder, std::string name, bool isUpper, std::string label,
                       const std::string& icon, Color accent, LeaderboardView::Border& border) {
  // The two tabs share the height of the folder: the upper one runs from 0.5 to 1, the lower one
  // from 0 to 0.5.
  const float bottom = isUpper ? 0.5f : 0;
  const Place place{{0, bottom}, {0, bottom + 0.5f}, kLeft, {}, {kTabsWidth, 0}};
  TabButton& button = AddTab(AddBar(folder, std::move(name), place));
  button.colors = {theme::kPanelTop, theme::kWell};
  button.showsPress = false;
  Object& tab = button.object();
  AddIcon(tab, icon, At(kTop, {0, -64}, {104, 104}), accent);
  AddText(tab, "label", Band(180, 64, 16), std::move(label), theme::kLabel.Sized(38));

  border.colors = {theme::kTeal, accent};
  border.imgLeft = &AddEdge(tab, kBottomLeft, kTopLeft);
  border.imgOuter =
      isUpper ? &AddEdge(tab, kTopLeft, kTopRight) : &AddEdge(tab, kBottomLeft, kBottomRight);
  // The opening is a patch in the colour of the results that covers the line between them and the
  // tab. It is 9 shorter than the tab and moved by 1.5, so on the upper tab it stops 6 below the
  // top, under the outer edge, and 3 above the bottom, where half of the shared dividing line
  // lies. The lower tab mirrors this. Across, it spans -3 to 9 around a line that runs from 0 to
  // 6.
  const float shift = isUpper ? -kLine / 4 : kLine / 4;
  border.imgRight =
      &AddBar(tab, "opening",
              {kBottomRight, kTopRight, kCentre, {kLine / 2, shift}, {2 * kLine, -1.5f * kLine}});
  border.imgRight->color = theme::kWell;
  return button;
}

// Takes the accents from the two looks, so these must be set before it is called.
void AddBoardTabs(Object& folder, LeaderboardView& view) {
  view.btnWeeklyEarn = &AddBoardTab(folder, "weekly", /*isUpper=*/true, "This Week", "clock",
                                    view.weeklyLook.border, view.borderWeeklyButton);
  view.btnHighestChips = &AddBoardTab(folder, "highest", /*isUpper=*/false, "All Time", "trophy",
                                      view.highestLook.border, view.borderHighestButton);
  // The line between the tabs, centred on their boundary. It is longer than they are wide by
  // kLine, to run on across the left edge of the results.
  view.imgCommonLeaderboardSelectButtonBorder =
      &AddBar(folder, "edge", At(kLeft, {}, {kTabsWidth + kLine, kLine}));

  Object& weekly = view.btnWeeklyEarn->object();
  AddText(weekly, "caption", Band(240, 44, 16), "Chips won. Ends in", theme::kCaption);
  view.txtTime =
      &AddText(weekly, "time", Band(288, 56, 16), {}, theme::kLabel.Colored(theme::kGold));
  AddText(view.btnHighestChips->object(), "caption", Band(240, 44, 16), "Most chips held",
          theme::kCaption);
}

void AddRegionTabs(Object& results, LeaderboardView& view) {
  constexpr Vec2 kSize{618, theme::kTouchSize};
  view.btnGlobal =
      &AddTab(AddSurface(results, "global", At(kTopLeft, {kInset, -kInset}, kSize), kTile));
  view.btnLocal =
      &AddTab(AddSurface(results, "local", At(kTopRight, {-kInset, -kInset}, kSize), kTile));
  view.txtGlobalRegion = &AddText(view.btnGlobal->object(), "label", Fill(72, 0, 0, 0), "World");
  // The margins on the left push each label aside for the picture before it. The flag is wider
  // than the globe, 72 to 52, so this one is pushed further.
  view.txtLocalRegion = &AddText(view.btnLocal->object(), "label", Fill(88, 0, 0, 0), "My Country");
  AddIcon(view.btnGlobal->object(), "globe", At(kCentre, {-72, 0}, {52, 52}));
  view.imgLocalButtonImage = &AddFlag(view.btnLocal->object(), At(kCentre, {-128, 0}, kWideFlag));
  view.clrNormalRegionText = theme::kMist;
  view.clrDisabledRegionText = theme::kIvory;
}

void AddPrizes(Object& listArea, LeaderboardView& view) {
  constexpr float kPitch = 300;
  Object& prizes = AddBox(listArea, "prizes", Band(0, 90));
  view.goPrizeMoneyContainer = &prizes;
  AddText(prizes, "caption", At(kLeft, {theme::kGap, 0}, {300, 60}), "Weekly prizes",
          theme::kCaption.Sized(34).Aligned(Align::Left));
  // Goes by reference, so that each pointer is stored in the view itself. The rank counts from 1
  // and goes up only in the medal's name, after the box has used it: the first prize is prize1 at
  // x = 340 with medal_1, the second prize2 at 640 with medal_2.
  for (int rank = 1; Text * &reward : view.txtRewards) {
    Object& prize = AddBox(prizes, fmt::format("prize{}", rank),
                           At(kLeft, {40 + kPitch * static_cast<float>(rank), 0}, {kPitch, 84}));
    AddImage(prize, "medal", At(kLeft, {}, {80, 80}),
             Picture(fmt::format("lobby/medal_{}", rank++)));
    reward = &AddText(prize, "amount", Fill(92, 0, 8, 0), {},
                      theme::kLabel.Colored(theme::kGold).Aligned(Align::Left));
  }
}

void AddResults(Object& folder, LeaderboardView& view) {
  view.imgResultBg = &AddBar(folder, "results", Fill(kTabsWidth, 0, 0, 0));
  Object& results = view.imgResultBg->object();
  view.imgRightPanelBorders = {
      &AddEdge(results, kBottomLeft, kTopLeft), &AddEdge(results, kBottomRight, kTopRight),
      &AddEdge(results, kTopLeft, kTopRight), &AddEdge(results, kBottomLeft, kBottomRight)};
  AddRegionTabs(results, view);

  // The player's row takes 20 + 104 = 124 at the bottom, so a margin of 136 leaves 12 between it
  // and the list.
  Object& listArea = AddBox(results, "listArea", Fill(kInset, 128, kInset, 136));
  AddPrizes(listArea, view);
  view.topEntriesScrollRect = &AddList(listArea, "rows", Fill());
  view.tfListItemContainer = view.topEntriesScrollRect->content;
  view.tfListItemContainer->Get<engine::Layout>().padding = 0;
  view.tfListItemContainer->Get<engine::Layout>().spacing = 8;
  view.goListItemTemplate = AddRow;
  view.emptyNotice = &AddText(listArea, "empty", Fill(theme::kPadding),
                              "Nobody is ranked yet. Win an online game to be the first!",
                              theme::kBody.Colored(theme::kMist))
                          .object();
  AddUserRow(results, view);

  // It hides the rows of the last tab until those of the new one have come.
  Image& cover = AddDim(results, "loading");
  // The top margin leaves the region tabs uncovered, and the other sides stay clear of the border,
  // which is half as thick as the margin.
  Put(cover.object(), Fill(kLine * 2, 124, kLine * 2, kLine * 2));
  cover.color = theme::kWell;
  AddSpinner(cover.object(), At(kCentre, {}, {120, 120}));
  view.goLoading = &cover.object();
}

}  // namespace

// The order of the steps matters. The looks come first, as the board tabs read their accents from
// them. The results come before the tabs, so that the opening of a tab lies over the left edge of
// the results and not under it.
void AddLeaderboard(Object& popups, LobbyController& lobby) {
  constexpr theme::Surface kGlow{16, kWhite.WithAlpha(0.06f), kWhite.WithAlpha(0.03f)};
  Object& window = AddWindow(popups, "leaderboardPanel", "Leaderboard", {1728, 1000});
  auto& view = window.Add<LeaderboardView>();
  lobby.leaderboardView = &view;
  view.weeklyLook = LookOf(theme::kGold, "table/chip");
  view.highestLook = LookOf(theme::kGreen, "table/chip_green");

  Object& folder =
      AddBox(window, "folder", Fill(theme::kPadding, kTitleHeight + 8, theme::kPadding, 44));
  view.imgBg = &AddSurface(folder, "glow", Fill(-12), kGlow);
  AddResults(folder, view);
  AddBoardTabs(folder, view);
  view.btnClose = &AddCloseButton(window);
}

}  // namespace scenes::lobby
