// What the source files of the lobby scene share. Each builder fills in its part of the
// controller's widgets and binds its buttons.
#pragma once

#include "lobby/lobby_controller.h"
#include "scenes/popups.h"

namespace scenes::lobby {

using engine::Align;
using engine::Button;
using engine::Image;
using engine::Text;

inline constexpr float kButtonHeight = 104;
inline constexpr float kButtonMargin = 44;  // Below the buttons at the foot of a panel.

inline Sprite Picture(const std::string& name) { return Sprite::FromAsset(name + ".svg"); }
Image& AddCardPicture(Object& parent, const std::string& picture, const Place& place,
                      float tilt = 0);
// A picture, or an icon in gold.
Image& AddIllustration(Object& parent, const std::string& picture, const Place& place);
// A plain rectangle, for the caller to colour.
Image& AddBar(Object& parent, std::string name, const Place& place);

// A titled panel in the middle of the screen, hidden.
Object& AddWindow(Object& parent, std::string name, std::string title, Vec2 size);
// Makes the button close the popup and clear its dim layer.
void BindClose(Button& button, LobbyController& lobby, Object& popup);
Button& AddFootButton(Object& panel, std::string name, float x, std::string label,
                      const theme::ButtonLook& look = theme::kMainButton,
                      const std::string& icon = {});

void AddHome(Object& canvas, LobbyController& lobby);
void AddSidePanels(Object& canvas, LobbyController& lobby);
void AddDialogs(Object& popups, LobbyController& lobby);
void AddTableChoices(Object& popups, LobbyController& lobby);
void AddLeaderboard(Object& popups, LobbyController& lobby);
void AddAboutPages(Object& popups, LobbyController& lobby);
void AddNotices(Object& canvas, LobbyController& lobby);

}  // namespace scenes::lobby
