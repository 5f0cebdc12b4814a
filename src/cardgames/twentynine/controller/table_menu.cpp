// The table's menu, which its animator opens and closes.
#include "cardgames/twentynine/controller/table_display.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

// The flag set here is what `IsMenuOpen` reads back. The navigation button goes the opposite way,
// and `TriggerExitDialog` relies on that, so the two must change together.
void SetMenuOpen(const TableWidgets& widgets, bool isOpen, std::string_view trigger) {
  widgets.animator->SetTrigger(trigger);
  widgets.animator->SetBool(kIsMenuOpen, isOpen);
  widgets.settingsButton->isInteractable = widgets.navigationButton->isInteractable = !isOpen;
  widgets.tableView->SetDragEnabled(!isOpen);
}

}  // namespace

bool IsMenuOpen(const TableWidgets& widgets) { return widgets.animator->GetBool(kIsMenuOpen); }

void OpenMenu(const TableWidgets& widgets, std::string_view trigger) {
  SetMenuOpen(widgets, true, trigger);
}

void CloseMenu(const TableWidgets& widgets) { SetMenuOpen(widgets, false, kCloseMenuTrigger); }

// Leaves the open flag, the buttons and dragging as they are, so it suits a menu that `OpenMenu`
// has already opened.
void OpenSubMenu(const TableWidgets& widgets, std::string_view trigger) {
  widgets.animator->SetTrigger("secondaryOpen");
  widgets.animator->SetTrigger(trigger);
}

void TriggerExitDialog(const TableWidgets& widgets) {
  // Asks the button and not `IsMenuOpen`, so whatever else disables the button holds back the back
  // key too.
  if (widgets.navigationButton->isInteractable) widgets.animator->SetTrigger(kBackKeyTrigger);
}

}  // namespace com::quarnel::cardgames::twentynine::controller
