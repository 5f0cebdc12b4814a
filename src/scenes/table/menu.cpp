// The table's menu. Each page is a child of the menu's canvas, tagged with the trigger that opens
// it.
#include "scenes/table/parts.h"
#include "services/sound_controller.h"
#include "util/preferences.h"

namespace scenes::table {
namespace {

// Builds the table's menu and switches between its pages. AddMenu hangs an animator on the menu's
// canvas, and when its controller runs, ShowAskedPage gets from PagesOf the canvas's direct
// children that hold a popup and tries their tags as triggers. So a page needs no registration,
// only a place on that canvas and a tag, and AddMenuPage gives it both. AddMenuPage finds the
// canvas through `table.animator`, so other builders can add pages only after AddMenu has run.
std::vector<ui::BasePopupView*> PagesOf(const Object& menu) {
  std::vector<ui::BasePopupView*> pages;
  for (int index = 0; index < menu.ChildCount(); ++index) {
    if (auto* page = menu.Child(index).Find<ui::BasePopupView>()) pages.push_back(page);
  }
  return pages;
}

void ShowAskedPage(engine::Animator& animator, Object& dim) {
  const auto pages = PagesOf(animator.object());
  ui::BasePopupView* asked = nullptr;
  // There is no break, so the trigger of each page is taken. If two are raised at once, the later
  // child wins.
  for (ui::BasePopupView* page : pages) {
    if (animator.TakeTrigger(page->object().tag)) asked = page;
  }
  // The trigger is taken before the flag is read, so it doesn't linger when the flag says the menu
  // is open; it then closes nothing.
  const bool isClosing = animator.TakeTrigger(controller::kCloseMenuTrigger) &&
                         !animator.GetBool(controller::kIsMenuOpen);
  if (!asked && !isClosing) return;

  for (ui::BasePopupView* page : pages) {
    if (page->IsVisible()) page->Close();
  }
  dim.SetActive(!isClosing);
  // Past the early return, not closing means that `asked` is set. If both come together, closing
  // wins and no page opens.
  if (!isClosing) asked->Open();
}

// A row whose switch stores 1 or 0 under `key`.
void AddSetting(Object& panel, float fromTop, const std::string& icon, std::string label,
                const char* key) {
  Object& off =
      AddSwitchRow(panel, icon, Band(fromTop, 104, theme::kPadding), std::move(label)).object();
  auto& toggle = off.parent()->Add<engine::Toggle>();
  toggle.checkmark = &AddImage(off, "on", Fill(), SwitchSprite(true)).object();
  // The stored state is set before the listener is added, so loading a setting can't write it
  // back. The listener keeps the bare `key` pointer, so the key must outlive the toggle.
  toggle.SetIsOn(util::Preferences::Current().IsOn(key));
  toggle.onValueChanged.Add(toggle,
                            [key](bool isOn) { util::Preferences::Current().SetInt(key, isOn); });
}

void AddExitQuestion(Object& canvas, Table& table) {
  TableMenu& menu = table.menu;
  menu.exitDialog = &AddDialog(canvas, "exitDialog",
                               {.title = "Leave the Table",
                                .message = controller::kExitQuestion,
                                .positive = "Yes",
                                .negative = "No",
                                .place = At(kCentre, {}, {880, 440}),
                                .backdrop = Backdrop::Clear,
                                .positiveLook = theme::kDangerButton});
  menu.exitDialog->object().tag = controller::kBackKeyTrigger;
  table.exitDialogObject = &menu.exitDialog->object();
  table.exitToLobbyText = menu.exitDialog->txtMessage;
  menu.closeButtons.push_back(menu.exitDialog->btnNegetive);
}

}  // namespace

engine::Button& AddCornerButton(Object& controls, std::string name, const std::string& icon,
                                Vec2 cell) {
  constexpr float kPitch = theme::kTouchSize + 20;
  // Cells count leftwards and upwards: {1, 0} gives {-(52 + kPitch), 52}, which leaves 20 pixels
  // between neighbours.
  const Vec2 offset = (Vec2{kRimMargin + 4, kRimMargin + 4} + cell * kPitch) * Vec2{-1, 1};
  const Place place = At(kBottomRight, offset, {theme::kTouchSize, theme::kTouchSize});
  return AddIconButton(controls, std::move(name), place, icon);
}

ui::BasePopupView& AddMenuPage(Table& table, std::string name, std::string trigger,
                               std::string title, Vec2 size) {
  auto& page =
      AddPopup(table.animator->object(), std::move(name), At(kCentre, {}, size), Backdrop::Clear);
  page.object().tag = std::move(trigger);
  AddTitle(PanelOf(page), std::move(title));
  table.menu.closeButtons.push_back(&AddCloseButton(PanelOf(page)));
  return page;
}

void AddMenu(Object& scene, Table& table) {
  TableMenu& menu = table.menu;
  table.navigationButton = &AddCornerButton(*table.controls, "navigation", "exit", {0, 0});
  table.settingsButton = &AddCornerButton(*table.controls, "settings", "settings", {1, 0});

  Object& canvas = AddCanvas(scene, "menu", kMenu);
  Object& dim = *Hidden(AddDim(canvas, "menuDim").object());
  menu.dimButton = &dim.Add<engine::Button>();
  menu.dimButton->showsPress = false;
  table.animator = &canvas.Add<engine::Animator>();
  table.animator->controller = [&dim](engine::Animator& animator) { ShowAskedPage(animator, dim); };

  AddExitQuestion(canvas, table);
  menu.settingsPage =
      &AddMenuPage(table, "settingsPage", controller::kSettingsTrigger, "Settings", {720, 416});
  Object& panel = PanelOf(*menu.settingsPage);
  AddSetting(panel, kTitleHeight + 12, "sound", "Sound", SoundController::kEffectsKey);
  // 128 is 12 + 104 + 12, one row and one gap further down.
  AddSetting(panel, kTitleHeight + 128, "vibration", "Vibration", controller::kVibrationKey);
}

}  // namespace scenes::table
