// Popups, dialogs, labels and toasts in the theme's look. Popups start hidden.
#pragma once

#include "scenes/kit.h"
#include "ui/popup.h"
#include "ui/toast.h"
#include "ui/widgets.h"

namespace scenes {

namespace ui = com::quarnel::ui;

// What lies behind an open popup.
enum class Backdrop {
  Clear,   // In sight and within reach.
  Dimmed,  // Darkened and shielded.
};

// Gives `view`, whose object fills the screen, its backdrop and a panel that pops in and out.
void DressPopup(ui::BasePopupView& view, const Place& place, Backdrop backdrop);

// `View` is a `BasePopupView`; `place` is that of its panel. Add the content to `PanelOf(view)`.
template <class View = ui::BasePopupView>
View& AddPopup(Object& parent, std::string name, const Place& place,
               Backdrop backdrop = Backdrop::Dimmed) {
  View& view = AddBox(parent, std::move(name), Fill()).template Add<View>();
  DressPopup(view, place, backdrop);
  return view;
}

Object& PanelOf(const ui::BasePopupView& popup);

// What a panel's title takes of its height.
inline constexpr float kTitleHeight = 132;
// The text "title" at the top of a panel, over a gold rule.
engine::Text& AddTitle(Object& panel, std::string title);

struct DialogLook {
  std::string title;
  std::string message;
  // The buttons' labels. A button without one is there, but hidden.
  std::string positive = "OK";
  std::string negative;
  Place place = At(kCentre, {}, {960, 540});
  Backdrop backdrop = Backdrop::Dimmed;
  theme::ButtonLook positiveLook = theme::kMainButton;
};

// Its parts are named "title", "message", "positive" (on the right) and "negative".
ui::DialogView& AddDialog(Object& parent, std::string name, const DialogLook& look);

// A text, the child "label", on a surface.
ui::TextLabelView& AddTextLabel(Object& parent, std::string name, const Place& place,
                                std::string text = {},
                                const theme::Surface& surface = theme::kPlate,
                                const theme::TextLook& look = theme::kLabel);

// The scene's "toast", on a canvas of its own above the popups. It drops from the top and hides by
// itself; touches pass through it.
Toast& AddToast(Object& scene);

// A turning ring, for as long as it is shown.
Object& AddSpinner(Object& parent, const Place& place);

}  // namespace scenes
