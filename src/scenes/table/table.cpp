/*
 * Builds the card table for a scene and keeps it fitted to the screen. `AddTable` lays the felt,
 * then passes one `Table` through the builders, which add the widgets and note them in it.
 * `TableFit` takes a copy of the result and, at the start and at each resize, works out anew where
 * the hands, the dealer spots and the trick belong. `AddOfflineTable` adds its own buttons and
 * alert to a finished table.
 */
#include "scenes/table/table.h"

#include "engine/runtime.h"
#include "scenes/table/parts.h"
#include "services/scene_glue.h"

namespace scenes {
namespace table {
namespace {

constexpr std::array<Spot, kViewCount> kDealerChips{{
    kAboveFan + Vec2{-604, -40},
    kSeats[1] + Vec2{-156, -94},
    kSeats[2] + Vec2{144, 4},
    kSeats[3] + Vec2{174, -94},
}};

// The trick lies between the top seat and the fan, and grows with the room there.
constexpr float kSmallestTrick = 0.76f;
constexpr float kLargestTrick = 1;
// Has to stay above the reference canvas's height, as `FitTrick` divides by the difference.
constexpr float kHeightForLargestTrick = 1400;

// Keeps all that is measured from the middle of the table with the seats at the screen's edges.
class TableFit : public engine::Component {
 public:
  explicit TableFit(Table table) : table_(std::move(table)) {}

 protected:
  void Start() override { Fit(); }
  void OnScreenResize() override { Fit(); }

 private:
  void Fit() {
    const engine::Camera& camera = runtime().camera();
    const Vec2 canvas = camera.screenSize * (1 / camera.CanvasScale());
    for (int view = 0; view < kViewCount; ++view) {
      FitHand(view, canvas);
      FitDealerChip(view, canvas);
    }
    FitTrick(canvas);
  }

  void FitHand(int view, Vec2 canvas) {
    views::HandView& hand = *table_.handViews[view];
    hand.chipsPosition = ToWorld(kSeats[view].On(canvas));
    hand.object().position = view == kUserView ? ToWorld(kFan.On(canvas)) : hand.chipsPosition;
    table_.playedSetViews[view]->handPosition = hand.object().position;
  }

  void FitDealerChip(int view, Vec2 canvas) {
    const auto spot = engine::Vec3::From(kDealerChips[view].On(canvas));
    const engine::Vec3 oldSpot = std::exchange(table_.tableView->positionDealerChip[view], spot);
    // Moves the chip only if it lay exactly on this view's old spot, so a resize takes it along
    // and a chip elsewhere is left alone. At the first fit the old spots and the chip are all at
    // zero: view 0 claims it, and the later views no longer match.
    if (table_.rtDelaerChip->position == oldSpot) table_.rtDelaerChip->position = spot;
  }

  void FitTrick(Vec2 canvas) {
    const float least = engine::kReferenceCanvas.y;
    // 0 up to the reference height, 1 from 1400 on. Halfway between, the scale is 0.76 + 0.5 *
    // 0.24 = 0.88.
    const float room = engine::Clamp01((canvas.y - least) / (kHeightForLargestTrick - least));
    const float scale = engine::Lerp(kSmallestTrick, kLargestTrick, room);
    table_.deckView->object().parent()->scale = {scale, scale};
  }

  Table table_;
};

void AddFelt(Object& scene) {
  auto& felt = scene.AddChild("felt").Add<engine::SpriteRenderer>();
  felt.sprite = Sprite::FromAsset("table/felt.svg");
  felt.size = engine::kReferenceCanvas * kUnitsPerPixel;
  felt.sortingOrder = theme::kBackground;
  felt.isRasterisedToScale = true;
  auto& fit = felt.object().Add<CameraSizeController>();
  fit.area = &felt;
  fit.areaObject = &felt.object();
}

}  // namespace
}  // namespace table

Table AddTable(Object& scene) {
  Table built;
  table::AddFelt(scene);
  table::AddCards(scene, built);
  table::AddBoards(scene, built);
  table::AddSeats(scene, built);
  table::AddQuestions(scene, built);
  table::AddMenu(scene, built);
  // `TableFit` writes to these entries by index, so they must exist before it starts.
  built.tableView->positionDealerChip.resize(table::kViewCount);
  built.tableView->object().Add<table::TableFit>(built);
  return built;
}

OfflineTable AddOfflineTable(Object& scene, bool hasSavedGame) {
  constexpr Vec2 kStartButtonSize{420, 116};
  OfflineTable built{AddTable(scene)};
  const Place first = At(kCentre, table::kTrickCentre, kStartButtonSize);
  const Place second = At(kCentre, {0, -110}, kStartButtonSize);
  built.resumeButton = table::Hidden(
      AddButton(*built.controls, "resume", first, "Resume", theme::kMainButton, "play"));
  // Without a saved game it takes Resume's place, so the two must not be shown together then.
  built.newGameButton =
      table::Hidden(AddButton(*built.controls, "newGame", hasSavedGame ? second : first, "New Game",
                              hasSavedGame ? theme::kPlainButton : theme::kMainButton, "cards"));
  built.invalidDistribution = &table::AddAlert(*built.popups, "invalidDealAlert", "Dealing Again");
  return built;
}

}  // namespace scenes
